#pragma once
// Rewrites the whole text of an editor through a text transform, keeping the
// caret and the view, as one edit: one undo step brings the old text back,
// with the caret and view it had. The transform runs on a thread of its own
// while the window shows `what` it is doing.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace vordex::gui {

class CodeEditor;

// `transform` gets the text as UTF-8, lines separated by '\n', and gives the
// new text.
void rewriteEditorText(CodeEditor* editor, const QString& what,
                       const std::function<std::string(std::string_view text)>& transform);

} // namespace vordex::gui
