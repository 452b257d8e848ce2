/*
 * Passes the editor's text through the transform on a background thread while the editor appends
 * finished pieces. LoadPieces carries the new text between the two sides, and all of it happens
 * between beginReplace and endReplace.
 */
#include "gui/editor/EditorRewrite.h"

#include "gui/editor/BusyIndicator.h"
#include "gui/editor/CodeEditor.h"
#include "gui/editor/LoadPieces.h"

namespace vordex::gui {

void rewriteEditorText(CodeEditor* editor, const QString& what,
                       const std::function<std::string(std::string_view lines)>& transform,
                       const std::function<std::size_t(std::string_view line, std::size_t offset)>& placeInLine)
{
    BusyIndicator busy(editor->window(), what);
    const std::string_view text = editor->beginReplace();
    LoadPieces pieces;
    std::size_t done = 0;
    busy.runInBackground(
        [&] {
            for (std::size_t from = 0;;) {
                std::size_t end = std::min(text.size(), from + LoadPieces::kPiece);
                // Moves the cut on to the next '\n', so the transform gets whole lines; when none
                // follows, find gives npos and min turns that into the text's size.
                end = end == text.size() ? end : std::min(text.size(), text.find('\n', end));
                pieces.addLines(transform(text.substr(from, end - from)));
                if (end == text.size())
                    break;
                // Skips the '\n' at the cut, which addLines puts back between runs. If it was the
                // text's last character, one more empty run follows and keeps the empty last line.
                from = end + 1;
            }
            pieces.finish();
        },
        [&] {
            for (std::string piece; pieces.take(piece);) {
                editor->appendLoaded(piece);
                done += piece.size();
            }
            // The max keeps an empty text from dividing by zero.
            busy.progress(double(done) / double(std::max<std::size_t>(1, text.size())));
        });
    editor->endReplace(pieces.longestLine(), placeInLine);
    editor->setFocus();
}

} // namespace vordex::gui
