/*
 * Builds a small OK/Cancel dialog with two exclusive choices and puts the choice back to the
 * second one at each showing. The caller runs exec() and, only if it was accepted, reads
 * RadioButton1; unchecked means the NC side.
 */
#include "gui/app/TForm2.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vordex::gui {

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    auto* panel = new QGroupBox(this);
    // Both buttons share the panel as parent, which makes Qt treat them as exclusive: checking one
    // unchecks the other.
    RadioButton1 = new QRadioButton(QStringLiteral("&Forrás"), panel);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("&CNC program"), panel);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(RadioButton1);
    panelLayout->addWidget(RadioButton2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(buttons);
    // Must follow the filling of the layouts, since the size hint is computed from their contents.
    setFixedSize(sizeHint());
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Done here and not in the constructor because one dialog object is shown repeatedly and would
    // otherwise keep the last choice.
    RadioButton2->setChecked(true);
    RadioButton2->setFocus();
}

} // namespace vordex::gui
