#include "gui/app/CodeEditor.h"

#include "core/textio/TextSearch.h"
#include "core/textio/Utf8.h"

#include <Qsci/qsciprinter.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

// The changes reported while no bulk change runs.
constexpr long kModEvents = Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT | Base::SC_PERFORMED_USER
                            | Base::SC_PERFORMED_UNDO | Base::SC_PERFORMED_REDO | Base::SC_LASTSTEPINUNDOREDO;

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

CodeEditor::CodeEditor(Language language, QWidget* parent) : QsciScintilla(parent), language_(language)
{
    setUtf8(true);
    setWrapMode(WrapNone);
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    SendScintilla(Base::SCI_SETSCROLLWIDTH, 1L);
    SendScintilla(Base::SCI_SETSCROLLWIDTHTRACKING, 1L);
    SendScintilla(Base::SCI_SETLAYOUTCACHE, long(Base::SC_CACHE_PAGE));
    // Undo goes through undo() so that the view comes back with the text.
    SendScintilla(Base::SCI_CLEARCMDKEY, long('Z' + (Base::SCMOD_CTRL << 16)));
    SendScintilla(Base::SCI_CLEARCMDKEY, long(Base::SCK_BACK + (Base::SCMOD_ALT << 16)));
    SendScintilla(Base::SCI_SETMODEVENTMASK, kModEvents);
    freshDocument();

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &CodeEditor::modified);
    connect(this, &QsciScintilla::cursorPositionChanged, this, &CodeEditor::notifyCaret);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &CodeEditor::scheduleColouring);
}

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

void CodeEditor::fill(std::string_view text, const Progress& progress)
{
    SendScintilla(Base::SCI_ALLOCATE, static_cast<unsigned long>(text.size() + 1));
    SendScintilla(Base::SCI_SETUNDOCOLLECTION, 0L);
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = pieceEnd(text, from);
        SendScintilla(Base::SCI_APPENDTEXT, static_cast<unsigned long>(end - from), text.data() + from);
        from = end;
        if (progress)
            progress(double(from) / double(text.size()));
    }
    SendScintilla(Base::SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(Base::SCI_EMPTYUNDOBUFFER);
    updateScrollWidth(text);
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
    // Code page and line-end mode belong to the buffer.
    SendScintilla(Base::SCI_SETCODEPAGE, long(Base::SC_CP_UTF8));
    SendScintilla(Base::SCI_SETEOLMODE, long(Base::SC_EOL_LF));
}

CodeEditor::QuietChanges::QuietChanges(CodeEditor& editor) : editor_(editor)
{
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
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = pieceEnd(text, from);
        appendLoaded(text.substr(from, end - from));
        from = end;
        if (progress)
            progress(double(from) / double(text.size()));
    }
    endLoad(longestLineOf(text));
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
    SendScintilla(Base::SCI_APPENDTEXT, static_cast<unsigned long>(piece.size()), piece.data());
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
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = pieceEnd(text, from);
        appendLoaded(text.substr(from, end - from));
        from = end;
        if (progress)
            progress(double(from) / double(text.size()));
    }
    endReplace(longestLineOf(text));
}

std::string_view CodeEditor::beginReplace()
{
    SendScintilla(Base::SCI_SETMODEVENTMASK, 0L);
    const View before = currentView();
    replacedText_ = utf8();
    replacedCaret_ = utf8CharacterCount(replacedText_.substr(0, std::size_t(before.caret)));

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

bool CodeEditor::endReplace(std::size_t longestLine)
{
    SendScintilla(Base::SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(Base::SCI_EMPTYUNDOBUFFER);
    SendScintilla(Base::SCI_SETMODEVENTMASK, kModEvents);
    const Earlier earlier = earlier_.back();
    const std::string_view text = utf8();
    const bool changed = text != replacedText_;
    replacedText_ = {};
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
    // The caret stays at the same character count, or at the end of a
    // text that got shorter than that.
    View after = earlier.view;
    after.caret = long(utf8ByteOffset(text, replacedCaret_));
    restoreView(after);
    ++version_;
    updateMarginWidth();
    scheduleColouring();
    emit textChanged();
    return true;
}

void CodeEditor::insertPlainText(const QString& text)
{
    SendScintilla(Base::SCI_REPLACESEL, text.toUtf8().constData());
}

void CodeEditor::appendText(std::string_view text)
{
    SendScintilla(Base::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
}

void CodeEditor::insertSelected(const QString& text)
{
    const long at = SendScintilla(Base::SCI_GETSELECTIONSTART);
    const QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty()) {
        // An undo step of its own: it must not take typing or a text tool
        // before it along.
        SendScintilla(Base::SCI_BEGINUNDOACTION);
        SendScintilla(Base::SCI_INSERTTEXT, static_cast<unsigned long>(at), bytes.constData());
        SendScintilla(Base::SCI_ENDUNDOACTION);
    }
    SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(at), at + long(bytes.size()));
    setFocus();
}

void CodeEditor::removeSelection()
{
    if (!hasSelectedText())
        return;
    SendScintilla(Base::SCI_BEGINUNDOACTION);
    SendScintilla(Base::SCI_REPLACESEL, "");
    SendScintilla(Base::SCI_ENDUNDOACTION);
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

void CodeEditor::modified(int, int type, const char*, int, int linesAdded, int, int, int, int, int)
{
    if (type & (Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT)) {
        ++version_;
        if (linesAdded != 0)
            updateMarginWidth();
        scheduleColouring();
    }
}

// ---------------------------------------------------------------------------
// Positions

long CodeEditor::bytePosition(int characters) const
{
    // Negative positions count as 0. In a text starting with "Új", character 1 is byte 2, because
    // Ú takes two bytes.
    return long(utf8ByteOffset(utf8(), characters < 0 ? 0 : std::size_t(characters)));
}

int CodeEditor::characterPosition(long bytes) const
{
    return int(utf8CharacterCount(utf8().substr(0, std::size_t(std::max(0L, bytes)))));
}

int CodeEditor::caretPosition() const { return characterPosition(SendScintilla(Base::SCI_GETCURRENTPOS)); }

void CodeEditor::setCaretPosition(int position)
{
    SendScintilla(Base::SCI_GOTOPOS, bytePosition(position));
}

int CodeEditor::selectionStartPosition() const
{
    return characterPosition(SendScintilla(Base::SCI_GETSELECTIONSTART));
}

int CodeEditor::selectionEndPosition() const { return characterPosition(SendScintilla(Base::SCI_GETSELECTIONEND)); }

void CodeEditor::selectRange(int from, int to)
{
    // The first argument is the anchor and the second the caret, so the caret ends up at `to`.
    SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(bytePosition(from)), bytePosition(to));
}

int CodeEditor::caretLine() const
{
    return int(SendScintilla(Base::SCI_LINEFROMPOSITION, SendScintilla(Base::SCI_GETCURRENTPOS))) + 1;
}

int CodeEditor::caretColumn() const
{
    const long caret = SendScintilla(Base::SCI_GETCURRENTPOS);
    const long line = SendScintilla(Base::SCI_LINEFROMPOSITION, caret);
    // Counts the characters between the line start and the caret, so a tab or an accented letter
    // is one column; a caret after two characters is in column 3.
    return int(SendScintilla(Base::SCI_COUNTCHARACTERS, SendScintilla(Base::SCI_POSITIONFROMLINE, line), caret)) + 1;
}

int CodeEditor::lineCount() const { return int(SendScintilla(Base::SCI_GETLINECOUNT)); }

void CodeEditor::goToLine(int line)
{
    // From here on the line is zero-based: in a text of 100 lines, both 100 and 500 give 99, and 0
    // or less gives 0.
    const long target = std::clamp(long(line), 1L, long(lineCount())) - 1;
    SendScintilla(Base::SCI_GOTOLINE, target);
    // The line comes to the middle of the editor rather than its edge.
    const long onScreen = SendScintilla(Base::SCI_LINESONSCREEN);
    // With 40 lines on screen, target 99 puts line index 79 at the top; target 4 would give -16
    // and is held at 0.
    SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, std::max(0L, target - onScreen / 2));
    setFocus();
}

QString CodeEditor::lineText(int line) const
{
    if (line < 1 || line > lineCount())
        return QString();
    const long start = SendScintilla(Base::SCI_POSITIONFROMLINE, long(line - 1));
    // This position is before the line-end character, so the returned text has no '\n'.
    const long end = SendScintilla(Base::SCI_GETLINEENDPOSITION, long(line - 1));
    const std::string_view text = utf8();
    return QString::fromUtf8(text.data() + start, qsizetype(end - start));
}

void CodeEditor::notifyCaret()
{
    const int line = caretLine();
    const int column = caretColumn();
    // Moves that end at the same line and column are not reported again. The remembered values
    // start at 0, which no caret has, so the first report gets through.
    if (line == lastLine_ && column == lastColumn_)
        return;
    lastLine_ = line;
    lastColumn_ = column;
    emit caretMoved(line, column);
}

// ---------------------------------------------------------------------------
// Search

bool CodeEditor::find(const QString& what, bool backwards, bool wrap)
{
    const QByteArray needle = what.toUtf8();
    const std::string_view text = utf8();
    const std::string_view wanted(needle.constData(), std::size_t(needle.size()));
    const std::size_t selectionStart = std::size_t(SendScintilla(Base::SCI_GETSELECTIONSTART));
    const std::size_t selectionEnd = std::size_t(SendScintilla(Base::SCI_GETSELECTIONEND));
    // Letters match in either case, accented ones too.
    std::optional<TextMatch> match = findIgnoringCase(text, wanted, backwards ? selectionStart : selectionEnd, backwards);
    // The second search covers the text from its far end, including the part already searched, so
    // a sole match that is already selected is found again.
    if (!match && wrap)
        match = findIgnoringCase(text, wanted, backwards ? text.size() : 0, backwards);
    if (!match) {
        // A miss drops the selection and leaves the caret at the edge the search began from.
        SendScintilla(Base::SCI_SETEMPTYSELECTION,
                      static_cast<unsigned long>(backwards ? selectionStart : selectionEnd));
        return false;
    }
    // Selecting the match also sets up the next search: forwards it goes on from the match's end,
    // backwards from its start.
    SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(match->start), long(match->end));
    SendScintilla(Base::SCI_SCROLLCARET);
    return true;
}

// ---------------------------------------------------------------------------
// Looks

void CodeEditor::setTextFont(const QFont& font)
{
    font_ = font;
    const QByteArray family = font.family().toUtf8();
    double points = font.pointSizeF();
    // A font sized in pixels reports a point size of -1, so it is converted with the screen's
    // resolution: 16 pixels at 96 dpi are 12 points.
    if (points <= 0)
        points = font.pixelSize() * 72.0 / std::max(1, logicalDpiY());
    for (long style : {long(Base::STYLE_DEFAULT)}) {
        SendScintilla(Base::SCI_STYLESETFONT, static_cast<unsigned long>(style), family.constData());
        // Scintilla takes this size in hundredths of a point: 10.5 becomes 1050, and the 0.5
        // rounds to the nearest.
        SendScintilla(Base::SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(style), long(points * 100 + 0.5));
        SendScintilla(Base::SCI_STYLESETBOLD, static_cast<unsigned long>(style), long(font.bold()));
        SendScintilla(Base::SCI_STYLESETITALIC, static_cast<unsigned long>(style), long(font.italic()));
        SendScintilla(Base::SCI_STYLESETUNDERLINE, static_cast<unsigned long>(style), long(font.underline()));
    }
    // Only the default style has the new font so far; this call copies it to the others.
    setTextColor(textColor_);
    // font() answers what the text is shown in.
    QWidget::setFont(font);
}

void CodeEditor::setTextColor(const QColor& color)
{
    textColor_ = color;
    const QPalette& palette = QApplication::palette();
    const QColor text = color.isValid() ? color : palette.color(QPalette::Text);
    SendScintilla(Base::SCI_STYLESETFORE, static_cast<unsigned long>(Base::STYLE_DEFAULT), text);
    SendScintilla(Base::SCI_STYLESETBACK, static_cast<unsigned long>(Base::STYLE_DEFAULT),
                  palette.color(QPalette::Base));
    // Copies the default style over all the others, so the default must be set before it and the
    // line numbers' own colours after it.
    SendScintilla(Base::SCI_STYLECLEARALL);
    SendScintilla(Base::SCI_STYLESETFORE, static_cast<unsigned long>(Base::STYLE_LINENUMBER),
                  palette.color(QPalette::Disabled, QPalette::Text));
    SendScintilla(Base::SCI_STYLESETBACK, static_cast<unsigned long>(Base::STYLE_LINENUMBER),
                  palette.color(QPalette::Window));
    // The selection looks the same with and without the focus: a found
    // text stays marked while the search dialog has it.
    setSelectionBackgroundColor(palette.color(QPalette::Active, QPalette::Highlight));
    setSelectionForegroundColor(palette.color(QPalette::Active, QPalette::HighlightedText));
    setCaretForegroundColor(text);
    // No margin has 0 digits, so the width is measured again even when the line count is the same;
    // the font may have changed.
    marginDigits_ = 0;
    updateMarginWidth();
}

void CodeEditor::updateScrollWidth(std::string_view text)
{
    // The horizontal scroll bar covers the longest line from the start,
    // not only the lines that have been on screen; typing widens it further.
    setScrollWidth(longestLineOf(text));
}

std::size_t CodeEditor::longestLineOf(std::string_view text)
{
    // Lengths are in bytes without the '\n'. For "ab\ncdef" the first line ends at 2 and gives 2,
    // the next runs from 3 to the end at 7 and gives 4, the result. An empty text gives 0.
    std::size_t longest = 0;
    for (std::size_t from = 0; from < text.size();) {
        const void* found = std::memchr(text.data() + from, '\n', text.size() - from);
        const std::size_t end = found ? std::size_t(static_cast<const char*>(found) - text.data()) : text.size();
        longest = std::max(longest, end - from);
        from = end + 1;
    }
    return longest;
}

void CodeEditor::setScrollWidth(std::size_t longest)
{
    // An estimate that avoids measuring each line: 80 bytes at 8 pixels a digit give 640.
    // Characters of several bytes make it wider than needed in a fixed-pitch font.
    const long digit = SendScintilla(Base::SCI_TEXTWIDTH, static_cast<unsigned long>(Base::STYLE_DEFAULT), "0");
    SendScintilla(Base::SCI_SETSCROLLWIDTH, std::max(1L, long(longest) * digit));
}

void CodeEditor::updateMarginWidth()
{
    int digits = 3;
    for (int lines = lineCount(); lines >= 1000; lines /= 10)
        ++digits;
    if (digits == marginDigits_)
        return;
    marginDigits_ = digits;
    const QByteArray sample(digits + 1, '9');
    const long width = SendScintilla(Base::SCI_TEXTWIDTH, static_cast<unsigned long>(Base::STYLE_LINENUMBER),
                                     sample.constData());
    SendScintilla(Base::SCI_SETMARGINWIDTHN, 0UL, width);
}

bool CodeEditor::printTo(QPrinter& printer)
{
    // Only a QsciPrinter can lay out the editor's text; a plain QPrinter is turned down before
    // anything is printed.
    auto* sciPrinter = dynamic_cast<QsciPrinter*>(&printer);
    if (!sciPrinter)
        return false;
    sciPrinter->setWrapMode(WrapNone);
    // No line range is given, so the whole text is printed.
    return sciPrinter->printRange(this) >= 0;
}

} // namespace vordex::gui
