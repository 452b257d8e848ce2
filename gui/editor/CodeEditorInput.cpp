// Input methods see the caret's line as the text around the caret, with
// positions in the characters of that text. The component's own answer is
// the paragraph up to the next empty lines (in a program without empty
// lines, the whole program, copied for every question) with the caret in
// bytes.

#include "gui/editor/CodeEditor.h"

#include <QVariant>

#include <algorithm>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

} // namespace

QVariant CodeEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImSurroundingText:
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        break;
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
    const long caret = SendScintilla(Base::SCI_GETCURRENTPOS);
    const long line = SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long start = SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = SendScintilla(Base::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const long anchor = std::clamp(SendScintilla(Base::SCI_GETANCHOR), start, end);
    QByteArray bytes(qsizetype(end - start) + 1, '\0');
    SendScintilla(Base::SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.truncate(qsizetype(end - start));
    // Positions in the UTF-16 units of the text handed over.
    auto units = [&](long position) { return int(QString::fromUtf8(bytes.left(qsizetype(position - start))).size()); };
    switch (query) {
    case Qt::ImSurroundingText:
        return QString::fromUtf8(bytes);
    case Qt::ImCursorPosition:
        return units(caret);
    case Qt::ImAnchorPosition:
        return units(anchor);
    case Qt::ImTextBeforeCursor:
        return QString::fromUtf8(bytes.left(qsizetype(caret - start)));
    default:
        return QString::fromUtf8(bytes.mid(qsizetype(caret - start)));
    }
}

} // namespace vordex::gui
