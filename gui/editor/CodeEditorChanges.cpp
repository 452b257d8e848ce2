// What follows a change of the text: the line-number margin, colouring,
// textChanged() and the notices to assistive tools. The component is asked
// only for its notices before a change, which cost nothing; its notices
// after one would count the characters from the start of the text for every
// typed key. Offsets for assistive tools come from the line character
// index, and only while a tool listens.

#include "gui/editor/CharacterIndex.h"
#include "gui/editor/CodeEditor.h"
#include "gui/editor/CodeEditorAccessible.h"

#include <QAccessible>
#include <QTimer>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

QString textRange(const QsciScintillaBase& editor, long start, long end)
{
    if (end <= start)
        return QString();
    QByteArray bytes(qsizetype(end - start) + 1, '\0');
    editor.SendScintilla(Base::SCI_GETTEXTRANGE, start, end, bytes.data());
    return QString::fromUtf8(bytes.constData(), qsizetype(end - start));
}

} // namespace

void CodeEditor::modified(int position, int type, const char*, int length, int, int, int, int, int, int)
{
    if (type & Base::SC_MOD_BEFOREINSERT)
        noteChange(true, position, length);
    else if (type & Base::SC_MOD_BEFOREDELETE)
        noteChange(false, position, length);
}

void CodeEditor::noteChange(bool insert, long position, long length)
{
    // Told before the change is made; the one before it is complete now.
    completePendingInsertion();
    ++version_;
    changesPending_ = true;
    if (CodeEditorAccessible::toolsListen()) {
        PendingChange change;
        change.insert = insert;
        change.position = position;
        change.length = length;
        change.offset = int(characterOffsetOf(*this, position));
        if (!insert) {
            change.text = textRange(*this, position, position + length);
            change.textKnown = true;
        }
        toolChanges_.push_back(std::move(change));
    }
    if (!flushScheduled_) {
        flushScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            flushScheduled_ = false;
            flushChanges();
        });
    }
}

void CodeEditor::completePendingInsertion()
{
    if (toolChanges_.empty() || toolChanges_.back().textKnown)
        return;
    PendingChange& change = toolChanges_.back();
    change.text = textRange(*this, change.position, change.position + change.length);
    change.textKnown = true;
}

void CodeEditor::flushChanges()
{
    if (!changesPending_)
        return;
    changesPending_ = false;
    completePendingInsertion();
    const std::vector<PendingChange> changes = std::move(toolChanges_);
    toolChanges_.clear();
    updateMarginWidth();
    scheduleColouring();
    for (const PendingChange& change : changes) {
        if (change.insert) {
            QAccessibleTextInsertEvent event(this, change.offset, change.text);
            CodeEditorAccessible::tell(event);
        } else {
            QAccessibleTextRemoveEvent event(this, change.offset, change.text);
            CodeEditorAccessible::tell(event);
        }
    }
    emit textChanged();
}

void CodeEditor::reportCaretToTools()
{
    if (!CodeEditorAccessible::toolsListen())
        return;
    const int caret = int(characterOffsetOf(*this, SendScintilla(Base::SCI_GETCURRENTPOS)));
    if (caret == toolCaret_)
        return;
    toolCaret_ = caret;
    QAccessibleTextCursorEvent event(this, caret);
    CodeEditorAccessible::tell(event);
}

bool CodeEditor::event(QEvent* event)
{
    const bool handled = QsciScintilla::event(event);
    flushChanges();
    return handled;
}

bool CodeEditor::viewportEvent(QEvent* event)
{
    const bool handled = QsciScintilla::viewportEvent(event);
    flushChanges();
    return handled;
}

} // namespace vordex::gui
