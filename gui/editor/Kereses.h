#pragma once
// Search in an editor, ignoring letter case. By default forwards and
// without wrapping round: it starts after the current selection (or at the
// caret), so searching again walks through the matches from top to bottom.
// Backwards it starts before the selection; with wrapping, a miss goes on
// from the other end.

#include "core/platform/Dialogs.h"

#include <QString>

namespace vordex::gui {

class CodeEditor;

struct SearchOptions {
    bool backwards = false;
    bool wrap = false;
};

// Selects the next match of `Mit` in `Hol`, or reports "Nem találtam!".
// `suppressChanges` is held set meanwhile, so a search never counts as an
// edit of the document. True when found.
bool KeresRichEditben(CodeEditor* Hol, const QString& Mit, Dialogs& dialogs, bool* suppressChanges = nullptr,
                      SearchOptions options = {});

} // namespace vordex::gui
