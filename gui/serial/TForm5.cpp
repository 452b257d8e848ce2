/*
 * Removes spaces from the name field during editing and keeps the cursor in place.
 */
#include "gui/serial/TForm5.h"

#include <QLineEdit>

namespace vordex::gui {

TForm5::TForm5(QWidget* parent) : NameDialog("Form5", "Új soros adatátvitel neve:", 1515, parent)
{
    // Spaces are dropped as they come, typed or pasted.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.contains(QLatin1Char(' ')))
            return;
        // Taken before setText() moves the cursor: "a b c" with the cursor at 3 gives 2.
        const int cursor = Edit1->cursorPosition() - int(text.left(Edit1->cursorPosition()).count(QLatin1Char(' ')));
        Edit1->setText(QString(text).remove(QLatin1Char(' ')));
        Edit1->setCursorPosition(cursor);
    });
}

} // namespace vordex::gui
