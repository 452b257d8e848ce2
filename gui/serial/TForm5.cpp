#include "gui/serial/TForm5.h"

#include "gui/app/ContextHelp.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vordex::gui {

TForm5::TForm5(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Új soros adatátvitel neve:"));
    setHelpTopic(this, 1515);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(260);
    // Spaces are dropped as they come, typed or pasted.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.contains(QLatin1Char(' ')))
            return;
        const int cursor = Edit1->cursorPosition() - int(text.left(Edit1->cursorPosition()).count(QLatin1Char(' ')));
        Edit1->setText(QString(text).remove(QLatin1Char(' ')));
        Edit1->setCursorPosition(cursor);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

void TForm5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setFocus();
}

} // namespace vordex::gui
