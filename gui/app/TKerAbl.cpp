/*
 * Builds the dialog once and leaves Edit1's text alone between showings. OK and Cancel only set
 * the dialog's result; the caller reads the text from Edit1 itself.
 */
#include "gui/app/TKerAbl.h"

#include "gui/app/ContextHelp.h"

#include <QDialogButtonBox>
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
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(buttons);
    // Comes after both widgets are in the layout, because sizeHint() is computed from it, Edit1's
    // 280-pixel minimum included.
    setFixedSize(sizeHint());
}

void TKerAbl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Typing replaces the old text at once, while Enter accepts it again.
    Edit1->selectAll();
    Edit1->setFocus();
}

} // namespace vordex::gui
