/*
 * Asks for one line of text in a modal dialog of fixed size. The constructor builds the whole
 * dialog and ties the buttons to accept and reject; the caller reads the answer from the public
 * Edit1 afterwards, as nothing here checks it, so it may be empty.
 */
#include "gui/widgets/NameDialog.h"

#include "gui/widgets/ContextHelp.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vordex::gui {

NameDialog::NameDialog(const char* objectName, const char* caption, int helpTopic, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromUtf8(objectName));
    setWindowTitle(QString::fromUtf8(caption));
    setModal(true);
    setHelpTopic(this, helpTopic);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(260);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(buttons);
    // Has to follow the addWidget calls: the size hint comes from the filled layout, and the size
    // is frozen here.
    setFixedSize(sizeHint());
}

void NameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setFocus();
}

} // namespace vordex::gui
