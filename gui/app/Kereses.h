#pragma once
// Forward search in a plain-text view, ignoring letter case, without wrapping
// round: it starts after the current selection (or at the caret), so
// searching again walks through the matches from top to bottom.

#include "core/platform/Dialogs.h"

#include <QString>

class QPlainTextEdit;

namespace vordex::gui {

// Selects the next match of `Mit` in `Hol`, or reports "Nem találtam!".
// `suppressChanges` is held set meanwhile, so a search never counts as an
// edit of the document. True when found.
bool KeresRichEditben(QPlainTextEdit* Hol, const QString& Mit, Dialogs& dialogs, bool* suppressChanges = nullptr);

} // namespace vordex::gui
