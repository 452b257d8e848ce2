#include "gui/app/Kereses.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace vordex::gui {

bool KeresRichEditben(QPlainTextEdit* Hol, const QString& Mit, Dialogs& dialogs, bool* suppressChanges)
{
    bool unused = false;
    bool& suppress = suppressChanges ? *suppressChanges : unused;
    suppress = true;

    const int start = Hol->textCursor().selectionEnd();
    QTextCursor from(Hol->document());
    from.setPosition(start);
    // Without FindCaseSensitively the document matches letters in any case.
    QTextCursor match = Hol->document()->find(Mit, from);
    bool found = !match.isNull();
    if (found) {
        Hol->setTextCursor(match);
        Hol->ensureCursorVisible();
    } else {
        // On a miss the selection collapses to its end, so repeating the search starts from the
        // same position.
        Hol->setTextCursor(from);
        dialogs.show({"Vordex - Figyelem", "Nem találtam!", DialogIcon::None, DialogButtons::Ok});
    }

    suppress = false;
    return found;
}

} // namespace vordex::gui
