/*
 * Lets the user edit one setup's rapid rate, tool change time and optional travel limits. The
 * constructor fills the fields from the given data, data() builds a new value from them, and
 * accept() lets the dialog close only when the limits pass their check. Nothing is stored here:
 * the caller reads data() after the dialog was accepted.
 */
#include "gui/backplot/MachineDataDialog.h"

#include "core/platform/Dialogs.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vordex::gui {
namespace {

// Range and decimals are set here, before the caller sets a value, because QDoubleSpinBox rounds
// and clamps whatever setValue gets. A rate of 12000.4 in a box without decimals becomes 12000.
QDoubleSpinBox* spinBox(QWidget* parent, const QString& name, double least, double most, int decimals)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(least, most);
    box->setDecimals(decimals);
    box->setAccelerated(true);
    return box;
}

} // namespace

MachineDataDialog::MachineDataDialog(const QString& setup, const nc::MachineData& data, Dialogs* dialogs,
                                     QWidget* parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Gepadatok"));
    setWindowTitle(setup.isEmpty() ? QStringLiteral("Gépadatok") : QStringLiteral("Gépadatok: %1").arg(setup));
    auto* layout = new QVBoxLayout(this);

    auto* rates = new QFormLayout;
    rapid_ = spinBox(this, QStringLiteral("Gyorsmenet"), nc::kLeastRapidRate, nc::kMostRapidRate, 0);
    rapid_->setSingleStep(500);
    rapid_->setValue(data.rapidRate);
    toolChange_ = spinBox(this, QStringLiteral("Szerszamcsere"), 0, nc::kMostToolChangeSeconds, 1);
    toolChange_->setValue(data.toolChangeSeconds);
    rates->addRow(QStringLiteral("Gyorsmenet (mm/perc):"), rapid_);
    rates->addRow(QStringLiteral("Szerszámcsere ideje (mp):"), toolChange_);
    layout->addLayout(rates);

    limitsBox_ = new QGroupBox(QStringLiteral("Munkaterület ellenőrzése (mm, a program koordinátáiban)"), this);
    limitsBox_->setObjectName(QStringLiteral("Munkaterulet"));
    limitsBox_->setCheckable(true);
    // Unticking the group disables its fields but keeps their numbers, so ticking it again brings
    // them back.
    limitsBox_->setChecked(data.limits.has_value());
    auto* grid = new QGridLayout(limitsBox_);
    grid->addWidget(new QLabel(QStringLiteral("legkisebb"), limitsBox_), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("legnagyobb"), limitsBox_), 0, 2);
    // Without stored limits the fields offer -500 to 500 on each axis as a starting point; they
    // count only once the box is ticked.
    const nc::TravelLimits shown = data.limits.value_or(nc::TravelLimits{{-500, -500, -500}, {500, 500, 500}});
    const double lo[3] = {shown.min.x, shown.min.y, shown.min.z};
    const double hi[3] = {shown.max.x, shown.max.y, shown.max.z};
    for (int a = 0; a < 3; ++a) {
        // The letter also forms the object names, such as Xmin and Xmax for a = 0. Grid rows start
        // at a + 1 because row 0 holds the headings.
        const QString axis(QChar("XYZ"[a]));
        min_[a] = spinBox(limitsBox_, axis + QStringLiteral("min"), -nc::kMostTravel, nc::kMostTravel, 3);
        max_[a] = spinBox(limitsBox_, axis + QStringLiteral("max"), -nc::kMostTravel, nc::kMostTravel, 3);
        min_[a]->setValue(lo[a]);
        max_[a]->setValue(hi[a]);
        grid->addWidget(new QLabel(axis + ':', limitsBox_), a + 1, 0);
        grid->addWidget(min_[a], a + 1, 1);
        grid->addWidget(max_[a], a + 1, 2);
    }
    layout->addWidget(limitsBox_);
    auto* note = new QLabel(QStringLiteral("Eszterga X-e úgy, ahogy a program írja (átmérő vagy sugár)."), this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &MachineDataDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MachineDataDialog::reject);
    layout->addWidget(buttons);
}

nc::MachineData MachineDataDialog::data() const
{
    nc::MachineData data;
    data.rapidRate = rapid_->value();
    data.toolChangeSeconds = toolChange_->value();
    // An unticked box leaves limits empty, whatever the fields hold, and that is how "no check" is
    // passed on.
    if (limitsBox_->isChecked())
        data.limits = nc::TravelLimits{{min_[0]->value(), min_[1]->value(), min_[2]->value()},
                                       {max_[0]->value(), max_[1]->value(), max_[2]->value()}};
    return data;
}

// Limits with a problem keep the dialog open with the entries as typed, even when there is no
// dialogs_ to show the message. With the box unticked there is nothing to check.
void MachineDataDialog::accept()
{
    const nc::MachineData chosen = data();
    if (chosen.limits) {
        const std::string problem = nc::travelLimitsProblem(*chosen.limits);
        if (!problem.empty()) {
            if (dialogs_)
                dialogs_->error("Gépadatok", problem);
            return;
        }
    }
    QDialog::accept();
}

} // namespace vordex::gui
