#pragma once
// Rewrites the whole text of an editor through a text transform, keeping the
// caret and both scroll positions, as one edit: the document's change
// notification fires once and one undo step brings the old text back.

#include <functional>
#include <string>

class QPlainTextEdit;

namespace vordex::gui {

// `transform` gets the text as UTF-8, lines separated by '\n', and changes it
// in place.
void rewriteEditorText(QPlainTextEdit* editor, const std::function<void(std::string& text)>& transform);

} // namespace vordex::gui
