#pragma once
// Rewrites the whole text of an editor through a text transform, keeping the
// caret and the view, as one edit: one undo step brings the old text back,
// with the caret and view it had. The transform runs on a thread of its own,
// a few megabytes of lines at a time, while the editor takes what it has
// given so far and the window shows `what` it is doing.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace vordex::gui {

class CodeEditor;

// `transform` works line by line: it gets a run of whole lines (UTF-8,
// separated by '\n', none after the last) and gives their new text, with as
// many lines; the runs' results joined by '\n' are the new text.
// The caret stays on its line; `placeInLine` gives its byte offset in the
// new line from the old line and its offset there (by default the same
// offset, for a transform that keeps the lengths).
void rewriteEditorText(CodeEditor* editor, const QString& what,
                       const std::function<std::string(std::string_view lines)>& transform,
                       const std::function<std::size_t(std::string_view line, std::size_t offset)>& placeInLine = {});

} // namespace vordex::gui
