/*
 * Converts between byte positions and code point offsets in two steps: the component's line index
 * gives the characters before the line, and only the rest is counted inside that line. The indexed
 * functions first make sure the index exists; the counting pair works without it.
 */
#include "gui/editor/CharacterIndex.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

constexpr long kIndex = Base::SC_LINECHARACTERINDEX_UTF32;

void ensureIndex(const QsciScintillaBase& editor)
{
    // Scintilla counts allocations of an index, so it is requested only when missing.
    if ((editor.SendScintilla(Base::SCI_GETLINECHARACTERINDEX) & kIndex) == 0)
        editor.SendScintilla(Base::SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kIndex));
}

} // namespace

long characterOffsetOf(const QsciScintillaBase& editor, long bytes)
{
    ensureIndex(editor);
    // Out of range input is moved to the nearest end: -5 counts as 0, and a position past the text
    // gives the total.
    bytes = std::clamp(bytes, 0L, editor.SendScintilla(Base::SCI_GETLENGTH));
    const long line = editor.SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(bytes));
    const long lineStart = editor.SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // In "Ő\nab" byte 4 is on the second line, which starts at byte 3 with 2 characters before it:
    // 2 + 1 = 3.
    return editor.SendScintilla(Base::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kIndex)
           + editor.SendScintilla(Base::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), bytes);
}

long bytePositionOf(const QsciScintillaBase& editor, long characters)
{
    ensureIndex(editor);
    // An offset equal to the total is valid and means the end of the text.
    if (characters < 0 || characters > characterTotal(editor))
        return 0;
    const long line =
        editor.SendScintilla(Base::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(characters), kIndex);
    const long lineStart = editor.SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long before = editor.SendScintilla(Base::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kIndex);
    // The way back for "Ő\nab": offset 3 is 3 - 2 = 1 character past byte 3, so byte 4.
    return editor.SendScintilla(Base::SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart), characters - before);
}

long characterTotal(const QsciScintillaBase& editor)
{
    ensureIndex(editor);
    const long lines = editor.SendScintilla(Base::SCI_GETLINECOUNT);
    // Lines count from 0, so the line count names the place just past the last line, and the
    // characters before it are the whole text.
    return editor.SendScintilla(Base::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(lines), kIndex);
}

long characterOffsetCounting(const QsciScintillaBase& editor, long bytes)
{
    return editor.SendScintilla(Base::SCI_COUNTCHARACTERS, 0UL, bytes);
}

long bytePositionCounting(const QsciScintillaBase& editor, long characters)
{
    return editor.SendScintilla(Base::SCI_POSITIONRELATIVE, 0UL, characters);
}

} // namespace vordex::gui
