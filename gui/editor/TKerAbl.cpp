/*
 * Builds the search dialog once and gives its check boxes back as SearchOptions. Nothing here
 * resets the field or the boxes, so text and ticks last from one showing to the next for as long
 * as the dialog object lives.
 */
#include "gui/editor/TKerAbl.h"

#include "gui/widgets/ContextHelp.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vordex::gui {

TKerAbl::TKerAbl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KerAbl"));
    setWindowTitle(QStringLiteral("Keresendő szöveg"));
    setHelpTopic(this, 1513);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(280);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Set here, so the label is Hungarian even when Qt's translation could not be loaded.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Visszafele = new QCheckBox(QStringLiteral("Visszafelé"), this);
    Visszafele->setObjectName(QStringLiteral("Visszafele"));
    Korbe = new QCheckBox(QStringLiteral("Körbe (a végén elölről)"), this);
    Korbe->setObjectName(QStringLiteral("Korbe"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    auto* options = new QHBoxLayout;
    options->addWidget(Visszafele);
    options->addWidget(Korbe);
    options->addStretch();
    layout->addLayout(options);
    layout->addWidget(buttons);
    // Must come after the widgets are in the layout, since the size hint is worked out from them.
    setFixedSize(sizeHint());
}

// The order must follow SearchOptions, backwards then wrap: both are bool, so a swap would still
// compile.
SearchOptions TKerAbl::options() const { return {Visszafele->isChecked(), Korbe->isChecked()}; }

void TKerAbl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Done at each showing, as the constructor runs only once; typing then replaces the old text.
    Edit1->selectAll();
    Edit1->setFocus();
}

} // namespace vordex::gui
