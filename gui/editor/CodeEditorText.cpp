// The text of the editor as a whole: loading, whole-text changes kept for
// undo as buffers of their own, and undo that brings the view back.

#include "gui/editor/CodeEditor.h"

#include "core/textio/Utf8.h"

#include <QKeyEvent>

#include <algorithm>
#include <cstdint>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

// Pieces in which large texts go into the buffer, so that the window can
// repaint between them.
constexpr std::size_t kPiece = std::size_t(4) << 20;

// The end of the piece that starts at `from`: after a line end, so that no
// character is cut in two.
std::size_t pieceEnd(std::string_view text, std::size_t from)
{
    if (text.size() - from <= kPiece)
        return text.size();
    const std::size_t newline = text.find('\n', from + kPiece);
    return newline == std::string_view::npos ? text.size() : newline + 1;
}

} // namespace

// ---------------------------------------------------------------------------
// The buffer

void CodeEditor::freshDocument()
{
    // No style bytes: colours come from indicators on the visible lines, so
    // the buffer costs one byte per byte of text. Positions are 64-bit.
    const long options = Base::SC_DOCUMENTOPTION_STYLES_NONE | Base::SC_DOCUMENTOPTION_TEXT_LARGE;
    const long document = SendScintilla(Base::SCI_CREATEDOCUMENT, 0UL, options);
    SendScintilla(Base::SCI_SETDOCPOINTER, 0UL, reinterpret_cast<void*>(document));
    SendScintilla(Base::SCI_RELEASEDOCUMENT, 0UL, reinterpret_cast<void*>(document));
    applyDocumentSettings();
    colouredFirst_ = colouredLast_ = -1;
    ++version_;
}

void CodeEditor::forgetEarlierTexts()
{
    for (const Earlier& earlier : earlier_)
        SendScintilla(Base::SCI_RELEASEDOCUMENT, 0UL, reinterpret_cast<void*>(earlier.document));
    earlier_.clear();
}

CodeEditor::~CodeEditor() { forgetEarlierTexts(); }

void CodeEditor::applyDocumentSettings()
{
    // Code page, line-end mode and read-only belong to the buffer.
    SendScintilla(Base::SCI_SETCODEPAGE, long(Base::SC_CP_UTF8));
    SendScintilla(Base::SCI_SETEOLMODE, long(Base::SC_EOL_LF));
    SendScintilla(Base::SCI_SETREADONLY, long(readOnly_));
}

void CodeEditor::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    QsciScintilla::setReadOnly(readOnly);
}

CodeEditor::QuietChanges::QuietChanges(CodeEditor& editor) : editor_(editor)
{
    editor_.flushChanges();
    // The component reports each change with its text converted and its
    // position counted in characters from the start of the text, for
    // accessibility: for a piece of megabytes that costs more than the
    // change itself.
    editor_.SendScintilla(Base::SCI_SETMODEVENTMASK, 0L);
}

CodeEditor::QuietChanges::~QuietChanges()
{
    editor_.SendScintilla(Base::SCI_SETMODEVENTMASK, kModEvents);
    ++editor_.version_;
    editor_.updateMarginWidth();
    editor_.scheduleColouring();
    emit editor_.textChanged();
}

QString CodeEditor::toPlainText() const
{
    const std::string_view text = utf8();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string_view CodeEditor::utf8() const
{
    const long length = SendScintilla(Base::SCI_GETLENGTH);
    const auto* data = reinterpret_cast<const char*>(SendScintilla(Base::SCI_GETCHARACTERPOINTER));
    return length > 0 && data ? std::string_view(data, std::size_t(length)) : std::string_view();
}

void CodeEditor::setPlainText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    load(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void CodeEditor::clear() { load({}); }

void CodeEditor::load(std::string_view text, const Progress& progress)
{
    beginLoad(text.size());
    appendInPieces(text, progress);
    endLoad(longestLineOf(text));
}

void CodeEditor::appendInPieces(std::string_view text, const Progress& progress)
{
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = pieceEnd(text, from);
        appendLoaded(text.substr(from, end - from));
        from = end;
        if (progress)
            progress(double(from) / double(text.size()));
    }
}

void CodeEditor::beginLoad(std::size_t expectedSize)
{
    SendScintilla(Base::SCI_SETMODEVENTMASK, 0L);
    forgetEarlierTexts();
    freshDocument();
    SendScintilla(Base::SCI_ALLOCATE, static_cast<unsigned long>(expectedSize + 1));
    SendScintilla(Base::SCI_SETUNDOCOLLECTION, 0L);
}

void CodeEditor::appendLoaded(std::string_view piece)
{
    SendScintilla(Base::SCI_SETREADONLY, 0L);
    SendScintilla(Base::SCI_APPENDTEXT, static_cast<uintptr_t>(piece.size()), piece.data());
    SendScintilla(Base::SCI_SETREADONLY, long(readOnly_));
}

void CodeEditor::endLoad(std::size_t longestLine)
{
    QuietChanges quiet(*this);
    SendScintilla(Base::SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(Base::SCI_EMPTYUNDOBUFFER);
    SendScintilla(Base::SCI_SETSAVEPOINT);
    SendScintilla(Base::SCI_GOTOPOS, 0L);
    setScrollWidth(longestLine);
    // A text set while the editor is still disabled must show its
    // start once enabled.
    notifyCaret();
}

void CodeEditor::replaceAll(std::string_view text, const Progress& progress)
{
    beginReplace();
    appendInPieces(text, progress);
    endReplace(longestLineOf(text));
}

std::string_view CodeEditor::beginReplace()
{
    SendScintilla(Base::SCI_SETMODEVENTMASK, 0L);
    const View before = currentView();
    replacedText_ = utf8();
    // Only the caret's line matters for where the caret goes afterwards.
    replacedCaretLine_ = SendScintilla(Base::SCI_LINEFROMPOSITION, before.caret);
    const long lineStart = SendScintilla(Base::SCI_POSITIONFROMLINE, replacedCaretLine_);
    const long lineEnd = SendScintilla(Base::SCI_GETLINEENDPOSITION, replacedCaretLine_);
    replacedCaretText_ = replacedText_.substr(std::size_t(lineStart), std::size_t(lineEnd - lineStart));
    replacedCaretOffset_ = std::size_t(before.caret - lineStart);

    // The old text stays as it was, with its own undo history, in a buffer
    // of its own: undo() goes back to it whole. Cheaper in time and memory
    // than recording the removal and insertion of every byte. Nothing
    // changes it meanwhile, so the view of it stays valid.
    const long old = SendScintilla(Base::SCI_GETDOCPOINTER);
    SendScintilla(Base::SCI_ADDREFDOCUMENT, 0UL, reinterpret_cast<void*>(old));
    earlier_.push_back({old, before});
    freshDocument();
    SendScintilla(Base::SCI_ALLOCATE, static_cast<unsigned long>(replacedText_.size() + replacedText_.size() / 8 + 1));
    SendScintilla(Base::SCI_SETUNDOCOLLECTION, 0L);
    return replacedText_;
}

bool CodeEditor::endReplace(std::size_t longestLine, const PlaceInLine& placeInLine)
{
    SendScintilla(Base::SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(Base::SCI_EMPTYUNDOBUFFER);
    SendScintilla(Base::SCI_SETMODEVENTMASK, kModEvents);
    const Earlier earlier = earlier_.back();
    const std::string_view text = utf8();
    const bool changed = text != replacedText_;
    const long caret = changed ? caretAfterReplace(text, placeInLine) : 0;
    replacedText_ = replacedCaretText_ = {};
    if (!changed) {
        // The same text: back to the old buffer, and no undo step.
        earlier_.pop_back();
        SendScintilla(Base::SCI_SETDOCPOINTER, 0UL, reinterpret_cast<void*>(earlier.document));
        SendScintilla(Base::SCI_RELEASEDOCUMENT, 0UL, reinterpret_cast<void*>(earlier.document));
        applyDocumentSettings();
        colouredFirst_ = -1;
        scheduleColouring();
        restoreView(earlier.view);
        return false;
    }
    setScrollWidth(longestLine);
    View after = earlier.view;
    after.caret = caret;
    restoreView(after);
    // The byte position may be the same on another line: the component
    // would not report the move.
    notifyCaret();
    ++version_;
    updateMarginWidth();
    scheduleColouring();
    emit textChanged();
    return true;
}

long CodeEditor::caretAfterReplace(std::string_view text, const PlaceInLine& placeInLine) const
{
    // The caret keeps its line, and its place in it: the same word and
    // offset where the rewrite moves words apart, the end of the line where
    // the line got shorter than that. A text with fewer lines: its end.
    const long lines = SendScintilla(Base::SCI_GETLINECOUNT);
    const long line = std::min(replacedCaretLine_, lines - 1);
    const long start = SendScintilla(Base::SCI_POSITIONFROMLINE, line);
    const std::size_t length = std::size_t(SendScintilla(Base::SCI_GETLINEENDPOSITION, line) - start);
    std::size_t offset = length;
    if (line == replacedCaretLine_)
        offset = std::min(length, placeInLine ? placeInLine(replacedCaretText_, replacedCaretOffset_)
                                              : replacedCaretOffset_);
    // Never inside a character.
    const std::string_view lineText = text.substr(std::size_t(start), length);
    while (offset > 0 && offset < length && (static_cast<unsigned char>(lineText[offset]) & 0xC0) == 0x80)
        --offset;
    return start + long(offset);
}

void CodeEditor::insertPlainText(const QString& text)
{
    SendScintilla(Base::SCI_REPLACESEL, text.toUtf8().constData());
    flushChanges();
}

void CodeEditor::appendText(std::string_view text)
{
    SendScintilla(Base::SCI_SETREADONLY, 0L);
    SendScintilla(Base::SCI_APPENDTEXT, static_cast<uintptr_t>(text.size()), text.data());
    SendScintilla(Base::SCI_SETREADONLY, long(readOnly_));
    flushChanges();
}

void CodeEditor::insertSelected(const QString& text)
{
    const long at = SendScintilla(Base::SCI_GETSELECTIONSTART);
    const QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty()) {
        // An undo step of its own: it must not take typing or a text tool
        // before it along.
        SendScintilla(Base::SCI_BEGINUNDOACTION);
        SendScintilla(Base::SCI_INSERTTEXT, static_cast<uintptr_t>(at), bytes.constData());
        SendScintilla(Base::SCI_ENDUNDOACTION);
    }
    SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(at), at + long(bytes.size()));
    flushChanges();
    setFocus();
}

void CodeEditor::removeSelection()
{
    if (!hasSelectedText())
        return;
    SendScintilla(Base::SCI_BEGINUNDOACTION);
    SendScintilla(Base::SCI_REPLACESEL, "");
    SendScintilla(Base::SCI_ENDUNDOACTION);
    flushChanges();
}

// ---------------------------------------------------------------------------
// Undo with the view

CodeEditor::View CodeEditor::currentView()
{
    return {SendScintilla(Base::SCI_GETCURRENTPOS), SendScintilla(Base::SCI_GETFIRSTVISIBLELINE),
            SendScintilla(Base::SCI_GETXOFFSET)};
}

void CodeEditor::restoreView(const View& view)
{
    SendScintilla(Base::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(view.caret));
    SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, view.firstLine);
    SendScintilla(Base::SCI_SETXOFFSET, view.xOffset);
}

bool CodeEditor::undoAvailable() const { return isUndoAvailable() || !earlier_.empty(); }

void CodeEditor::undo()
{
    if (isUndoAvailable()) {
        QuietChanges quiet(*this);
        const View before = currentView();
        SendScintilla(Base::SCI_UNDO);
        // Scintilla puts the caret at the change and scrolls to it; the
        // view stays where it was when the change is on screen already.
        const View after = currentView();
        SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, before.firstLine);
        SendScintilla(Base::SCI_SETXOFFSET, before.xOffset);
        SendScintilla(Base::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(after.caret));
        SendScintilla(Base::SCI_SCROLLCARET);
    } else if (!earlier_.empty()) {
        // Everything since the last whole-text change is undone: back to
        // the text before it, with the caret and view of then.
        QuietChanges quiet(*this);
        const Earlier earlier = earlier_.back();
        earlier_.pop_back();
        SendScintilla(Base::SCI_SETDOCPOINTER, 0UL, reinterpret_cast<void*>(earlier.document));
        SendScintilla(Base::SCI_RELEASEDOCUMENT, 0UL, reinterpret_cast<void*>(earlier.document));
        applyDocumentSettings();
        colouredFirst_ = colouredLast_ = -1;
        updateScrollWidth(utf8());
        restoreView(earlier.view);
        notifyCaret();
    }
}

void CodeEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo)
        || (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::AltModifier)) {
        if (!isReadOnly())
            undo();
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

} // namespace vordex::gui
