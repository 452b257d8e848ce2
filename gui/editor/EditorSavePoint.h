#pragma once
// Where a document's text was last saved, opened or made new, so that undo
// and redo back to that text count as no change.
//
// The component keeps a save point per buffer, but the text tools put a
// new buffer in place (itself at its save point) and undo brings the old
// one back. So the text counts as saved when its buffer is at the
// component's save point and the text is the one saved: the same length
// and hash. The hash is taken only then, which an edit seldom reaches.

#include <cstddef>

namespace vordex::gui {

class CodeEditor;

class EditorSavePoint {
public:
    // The editor's text as it is now is the saved one.
    void set(CodeEditor& editor);
    // The editor's text is the saved one again.
    bool reached(const CodeEditor& editor) const;

private:
    static std::size_t hashOf(const CodeEditor& editor);

    bool set_ = false;
    std::size_t length_ = 0;
    std::size_t hash_ = 0;
};

} // namespace vordex::gui
