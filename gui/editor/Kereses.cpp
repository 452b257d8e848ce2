/*
 * Runs one search and reports a miss in a message box, holding the change flag set around both.
 */
#include "gui/editor/Kereses.h"

#include "gui/editor/CodeEditor.h"

namespace vordex::gui {

bool KeresRichEditben(CodeEditor* Hol, const QString& Mit, Dialogs& dialogs, bool* suppressChanges,
                      SearchOptions options)
{
    bool unused = false;
    // Without a caller's flag this binds to the local one, sparing null checks below.
    bool& suppress = suppressChanges ? *suppressChanges : unused;
    suppress = true;
    const bool found = Hol->find(Mit, options.backwards, options.wrap);
    if (!found)
        dialogs.show({"Vordex - Figyelem", "Nem találtam!", DialogIcon::None, DialogButtons::Ok});
    suppress = false;
    return found;
}

} // namespace vordex::gui
