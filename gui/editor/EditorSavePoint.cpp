/*
 * Marks the editor's current text as saved and later tells whether the editor is back at it, by
 * save point, length and hash.
 */
#include "gui/editor/EditorSavePoint.h"

#include "gui/editor/CodeEditor.h"

#include <functional>
#include <string_view>

namespace vordex::gui {

using Base = QsciScintillaBase;

void EditorSavePoint::set(CodeEditor& editor)
{
    editor.SendScintilla(Base::SCI_SETSAVEPOINT);
    set_ = true;
    length_ = editor.utf8().size();
    hash_ = hashOf(editor);
}

bool EditorSavePoint::reached(const CodeEditor& editor) const
{
    // Without set_, an empty text would match the initial length_ of 0 before anything was saved.
    if (!set_ || editor.SendScintilla(Base::SCI_GETMODIFY) != 0 || editor.utf8().size() != length_)
        return false;
    return hashOf(editor) == hash_;
}

std::size_t EditorSavePoint::hashOf(const CodeEditor& editor) { return std::hash<std::string_view>{}(editor.utf8()); }

} // namespace vordex::gui
