/*
 * Answers assistive tools' questions about an editor widget and carries out their edits by sending
 * messages to its Scintilla buffer. Once the factory is installed, Qt creates an interface object
 * for an editor on request. Tools speak in character offsets and the buffer in UTF-8 byte
 * positions, so offsets are converted on the way in and positions on the way out. No text is
 * cached here: answers are read from the widget at the time of the call. The static members
 * separately route events to the platform or to a test's listener.
 */
#include "gui/editor/CodeEditorAccessible.h"

#include "gui/editor/CharacterIndex.h"
#include "gui/editor/CodeEditor.h"

#include <Qsci/qsciscintillabase.h>

#include <QFontMetrics>

#include <cstdint>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

// Asked for every class of an object from the most derived one on, so an
// editor gets this interface before the component's factory is asked for
// its base class.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // The name must match exactly, and the widget check is what makes the cast below valid.
    if (className == QLatin1String(CodeEditor::staticMetaObject.className()) && object && object->isWidgetType())
        return new CodeEditorAccessible(static_cast<QWidget*>(object));
    // Null lets Qt go on to the other factories and then to the base class.
    return nullptr;
}

} // namespace

CodeEditorAccessible::CodeEditorAccessible(QWidget* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

void CodeEditorAccessible::install()
{
    // The static initialiser runs once, however often install() is called. Qt asks the factory
    // installed last first.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

namespace {
// Shared by the three static functions below, with no lock around it.
void (*testListener)(QAccessibleEvent*) = nullptr;
} // namespace

// Callers ask this before working out offsets and texts, so a change costs less while nobody
// listens. A test's listener counts as a tool.
bool CodeEditorAccessible::toolsListen() { return testListener || QAccessible::isActive(); }

void CodeEditorAccessible::tell(QAccessibleEvent& event)
{
    // An event goes to one receiver, not both. Callers pass events that live on their stack, so a
    // listener must copy what it wants to keep.
    if (testListener)
        testListener(&event);
    else
        QAccessible::updateAccessibility(&event);
}

void CodeEditorAccessible::listenInstead(void (*listener)(QAccessibleEvent*)) { testListener = listener; }

// The cast relies on the constructor having been given a Scintilla widget, as the factory ensures;
// the constructor itself accepts any QWidget.
QsciScintillaBase& CodeEditorAccessible::editor() const { return *static_cast<QsciScintillaBase*>(widget()); }

// The result is a void pointer, so each cast must name the exact base: with several bases their
// parts lie at different addresses, and a plain `this` would point at the wrong one.
void* CodeEditorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State CodeEditorAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    // Asked of the buffer on each call, so a later switch to read-only shows without any notice.
    if (editor().SendScintilla(Base::SCI_GETREADONLY))
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

// Characters to bytes: in "éa" offset 1 is position 2, because é takes two bytes in UTF-8.
long CodeEditorAccessible::position(int offset) const { return bytePositionOf(editor(), offset); }

int CodeEditorAccessible::offset(long position) const { return int(characterOffsetOf(editor(), position)); }

QString CodeEditorAccessible::range(long start, long end) const
{
    if (end <= start)
        return QString();
    // Scintilla writes a closing NUL after the text, hence the extra byte: the range 3 to 5 needs
    // three.
    QByteArray bytes(qsizetype(end - start) + 1, '\0');
    editor().SendScintilla(Base::SCI_GETTEXTRANGE, start, end, bytes.data());
    return QString::fromUtf8(bytes.constData(), qsizetype(end - start));
}

// ---------------------------------------------------------------------------
// Caret and selection

void CodeEditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = offset(editor().SendScintilla(Base::SCI_GETSELECTIONSTART));
    *endOffset = offset(editor().SendScintilla(Base::SCI_GETSELECTIONEND));
}

int CodeEditorAccessible::selectionCount() const
{
    return editor().SendScintilla(Base::SCI_GETSELECTIONEMPTY) ? 0 : 1;
}

// One selection is exposed, so this replaces the current one.
void CodeEditorAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void CodeEditorAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        editor().SendScintilla(Base::SCI_CLEARSELECTIONS);
}

void CodeEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // Offsets in reverse order leave an empty selection at endOffset, as Scintilla pulls the start
    // along. Neither message scrolls the view.
    editor().SendScintilla(Base::SCI_SETSELECTIONSTART, static_cast<unsigned long>(position(startOffset)));
    editor().SendScintilla(Base::SCI_SETSELECTIONEND, static_cast<unsigned long>(position(endOffset)));
}

int CodeEditorAccessible::cursorPosition() const { return offset(editor().SendScintilla(Base::SCI_GETCURRENTPOS)); }

void CodeEditorAccessible::setCursorPosition(int position)
{
    // Unlike the selection messages, this also drops the selection and scrolls the caret into
    // view.
    editor().SendScintilla(Base::SCI_GOTOPOS, static_cast<unsigned long>(this->position(position)));
}

// ---------------------------------------------------------------------------
// Text

QString CodeEditorAccessible::text(QAccessible::Text t) const { return QAccessibleWidget::text(t); }

QString CodeEditorAccessible::text(int startOffset, int endOffset) const
{
    return range(position(startOffset), position(endOffset));
}

int CodeEditorAccessible::characterCount() const { return int(characterTotal(editor())); }

// Works in bytes, with the end exclusive. The outputs may already be written when it returns
// false, so callers must not use them then.
bool CodeEditorAccessible::boundaries(long at, QAccessible::TextBoundaryType type, long* start, long* end) const
{
    const QsciScintillaBase& e = editor();
    switch (type) {
    case QAccessible::CharBoundary:
        *start = at;
        *end = e.SendScintilla(Base::SCI_POSITIONAFTER, static_cast<unsigned long>(at));
        return true;
    case QAccessible::WordBoundary:
        *start = e.SendScintilla(Base::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(at), 1L);
        *end = e.SendScintilla(Base::SCI_WORDENDPOSITION, static_cast<unsigned long>(at), 1L);
        // In "ab  cd" at 3, between the spaces, both searches stay at 3. Going back over the
        // spaces gives the end 2, and from there the word starts at 0. An end of 0 means that no
        // word comes before.
        if (*start == *end) {
            // Between words: the word before.
            *end = e.SendScintilla(Base::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(at), 0L);
            if (*end == 0)
                return false;
            *start = e.SendScintilla(Base::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(*end), 1L);
        }
        return true;
    // The line end belongs to the piece: in "ab\ncd" the first line is 0 to 3. For the last line,
    // the start of the line after it is the text's length, so an empty last line yields no piece.
    case QAccessible::LineBoundary: {
        const long line = e.SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(at));
        *start = e.SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        *end = e.SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
        return *start != *end;
    }
    case QAccessible::NoBoundary:
        *start = 0;
        *end = e.SendScintilla(Base::SCI_GETLENGTH);
        return true;
    // Not supported: the text queries then return an empty string with both offsets at -1.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
        break;
    }
    return false;
}

QString CodeEditorAccessible::piece(long start, long end, int* startOffset, int* endOffset) const
{
    *startOffset = offset(start);
    *endOffset = offset(end);
    return range(start, end);
}

long CodeEditorAccessible::validPosition(int offset) const
{
    // -1 is the end of the text.
    const int total = characterCount();
    if (offset == -1)
        offset = total;
    // The total itself is valid, as the caret can stand there: with five characters 0 to 5 pass
    // and 6 fails. An empty text has no valid offset.
    if (total == 0 || offset < 0 || offset > total)
        return -1;
    return position(offset);
}

QString CodeEditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const
{
    *startOffset = *endOffset = -1;
    // The offsets were set to -1 beforehand, so an early return reports that there is no piece.
    const long at = validPosition(offset);
    long start = 0, end = 0;
    if (at < 0 || !boundaries(at, boundaryType, &start, &end))
        return QString();
    return piece(start, end, startOffset, endOffset);
}

QString CodeEditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    const long at = validPosition(offset);
    long start = 0, end = 0;
    // The order matters: start is known only after the first call. For lines, one byte back is the
    // previous line's end: in "ab\ncd" from position 4, start is 3, and asking at 2 gives 0 to 3.
    if (at < 0 || !boundaries(at, boundaryType, &start, &end) || start == 0
        || !boundaries(start - 1, boundaryType, &start, &end))
        return QString();
    return piece(start, end, startOffset, endOffset);
}

QString CodeEditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    const long at = validPosition(offset);
    long start = 0, end = 0;
    // For lines, the exclusive end is where the next one starts: in "ab\ncd" from position 0, end
    // is 3, and asking there gives 3 to 5.
    if (at < 0 || !boundaries(at, boundaryType, &start, &end) || end >= editor().SendScintilla(Base::SCI_GETLENGTH)
        || !boundaries(end, boundaryType, &start, &end))
        return QString();
    return piece(start, end, startOffset, endOffset);
}

// ---------------------------------------------------------------------------
// Places on screen

QRect CodeEditorAccessible::characterRect(int offset) const
{
    const QsciScintillaBase& e = editor();
    const long at = position(offset);
    const int x = int(e.SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, at));
    const int y = int(e.SendScintilla(Base::SCI_POINTYFROMPOSITION, 0UL, at));
    const QFontMetrics metrics(e.font());
    QRect rect(x, y, metrics.horizontalAdvance(text(offset, offset + 1)), metrics.height());
    // Scintilla's points are relative to the viewport while tools expect screen coordinates;
    // moveTo() keeps the size.
    rect.moveTo(e.viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int CodeEditorAccessible::offsetAtPoint(const QPoint& point) const
{
    const QsciScintillaBase& e = editor();
    const QPoint p = e.viewport()->mapFromGlobal(point);
    const long at = e.SendScintilla(Base::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(p.x()), long(p.y()));
    return at >= 0 ? offset(at) : -1;
}

void CodeEditorAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Scintilla takes the secondary end first and the primary second. The start is primary, so it
    // stays visible when the range does not fit.
    editor().SendScintilla(Base::SCI_SCROLLRANGE, static_cast<unsigned long>(position(endIndex)), position(startIndex));
}

QString CodeEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One font and colour for the whole text as far as tools are told.
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return QString();
}

// ---------------------------------------------------------------------------
// Editing

void CodeEditorAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void CodeEditorAccessible::insertText(int offset, const QString& text)
{
    // Inserts without going through the selection, unlike replaceText(). The text is passed
    // NUL-terminated, so it ends at the first NUL.
    editor().SendScintilla(Base::SCI_INSERTTEXT, static_cast<uintptr_t>(position(offset)),
                           text.toUtf8().constData());
}

void CodeEditorAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // The replacement works on the selection, so the user's own selection is lost and the caret
    // ends up after the new text. deleteText() shares this.
    setSelection(0, startOffset, endOffset);
    editor().SendScintilla(Base::SCI_REPLACESEL, text.toUtf8().constData());
}

} // namespace vordex::gui
