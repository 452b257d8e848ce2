#pragma once
// Character offsets (code points from the start of the text) of an editing
// component's UTF-8 text, and back to byte positions, through the
// component's index of the characters before each line: logarithmic in the
// number of lines, where counting from the start of the text is linear in
// its size. The index belongs to the buffer and is made on first use (one
// pass over the text); the component keeps it up to date with every change.
//
// Byte positions inside a character count as the character's end, as the
// component counts them; offsets out of the text give the start of the
// text, as the component's own relative positions do.

class QsciScintillaBase;

namespace vordex::gui {

long characterOffsetOf(const QsciScintillaBase& editor, long bytes);
long bytePositionOf(const QsciScintillaBase& editor, long characters);
// The characters in the whole text.
long characterTotal(const QsciScintillaBase& editor);

// The plain way, counting from the start of the text every time: the
// reference the indexed answers are checked against.
long characterOffsetCounting(const QsciScintillaBase& editor, long bytes);
long bytePositionCounting(const QsciScintillaBase& editor, long characters);

} // namespace vordex::gui
