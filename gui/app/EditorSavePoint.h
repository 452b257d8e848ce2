#pragma once
// Where a document's text was last saved, opened or made new, so that undo
// and redo back to that text count as no change.
//
// The component keeps a save point per buffer, but the text tools put a
// new buffer in place and undo brings the old one back; a buffer that was
// freed can come back at the same address. So the save point is the buffer
// with the component's own mark, checked against the text's length and
// hash: the hash is taken only when the component says the buffer is at
// its save point, which an undo or redo seldom reaches.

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

    long document_ = 0;
    std::size_t length_ = 0;
    std::size_t hash_ = 0;
};

} // namespace vordex::gui
