#include "gui/editor/CodeEditor.h"

#include "gui/editor/CodeEditorAccessible.h"

#include "core/textio/TextSearch.h"
#include "core/textio/Utf8.h"

#include <Qsci/qsciprinter.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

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
    SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, kModEvents);
    freshDocument();

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &CodeEditor::modified);
    connect(this, &QsciScintilla::cursorPositionChanged, this, &CodeEditor::notifyCaret);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &CodeEditor::scheduleColouring);
    // Assistive tools get an interface of this class's, not the component's.
    CodeEditorAccessible::install();
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &CodeEditor::reportCaretToTools);
}

// ---------------------------------------------------------------------------
// Positions

long CodeEditor::bytePosition(int characters) const
{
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
    return int(SendScintilla(Base::SCI_COUNTCHARACTERS, SendScintilla(Base::SCI_POSITIONFROMLINE, line), caret)) + 1;
}

int CodeEditor::lineCount() const { return int(SendScintilla(Base::SCI_GETLINECOUNT)); }

void CodeEditor::goToLine(int line)
{
    const long target = std::clamp(long(line), 1L, long(lineCount())) - 1;
    SendScintilla(Base::SCI_GOTOLINE, target);
    // The line comes to the middle of the editor rather than its edge.
    const long onScreen = SendScintilla(Base::SCI_LINESONSCREEN);
    SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, std::max(0L, target - onScreen / 2));
    setFocus();
}

QString CodeEditor::lineText(int line) const
{
    if (line < 1 || line > lineCount())
        return QString();
    const long start = SendScintilla(Base::SCI_POSITIONFROMLINE, long(line - 1));
    const long end = SendScintilla(Base::SCI_GETLINEENDPOSITION, long(line - 1));
    const std::string_view text = utf8();
    return QString::fromUtf8(text.data() + start, qsizetype(end - start));
}

void CodeEditor::notifyCaret()
{
    const int line = caretLine();
    const int column = caretColumn();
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
    if (!match && wrap)
        match = findIgnoringCase(text, wanted, backwards ? text.size() : 0, backwards);
    if (!match) {
        SendScintilla(Base::SCI_SETEMPTYSELECTION,
                      static_cast<unsigned long>(backwards ? selectionStart : selectionEnd));
        return false;
    }
    SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(match->start), long(match->end));
    SendScintilla(Base::SCI_SCROLLCARET);
    return true;
}

// ---------------------------------------------------------------------------
// Looks

void CodeEditor::setTextFont(const QFont& font)
{
    font_ = font;
    // The component knows a font by a single family name and looks it up
    // without a style hint: it gets the family that Qt finds for the font,
    // a stand-in included, not the first one asked for.
    const QByteArray family = QFontInfo(font).family().toUtf8();
    double points = font.pointSizeF();
    if (points <= 0)
        points = font.pixelSize() * 72.0 / std::max(1, logicalDpiY());
    for (long style : {long(Base::STYLE_DEFAULT)}) {
        SendScintilla(Base::SCI_STYLESETFONT, static_cast<uintptr_t>(style), family.constData());
        SendScintilla(Base::SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(style), long(points * 100 + 0.5));
        SendScintilla(Base::SCI_STYLESETBOLD, static_cast<unsigned long>(style), long(font.bold()));
        SendScintilla(Base::SCI_STYLESETITALIC, static_cast<unsigned long>(style), long(font.italic()));
        SendScintilla(Base::SCI_STYLESETUNDERLINE, static_cast<unsigned long>(style), long(font.underline()));
    }
    setTextColor(textColor_);
    QFont shown(QString::fromUtf8(family));
    shown.setPointSizeF(points);
    shown.setBold(font.bold());
    shown.setItalic(font.italic());
    giveGlyphsRoom(shown);
    // font() answers what the text is shown in.
    QWidget::setFont(font);
}

void CodeEditor::giveGlyphsRoom(const QFont& shown)
{
    // A line is as high as the font's ascent (cut to whole pixels) and
    // descent, and each line is painted over its own box only. The accents
    // of capitals such as Ő and Ű reach above the ascent in common
    // fixed-pitch fonts: they were painted over whenever the line above was
    // repainted. Each line gets the room its glyphs take, at any size.
    static const QString sample = [] {
        QString text = QStringLiteral("ÁÉÍÓÖŐÚÜŰáéíóöőúüű");
        for (char16_t c = 0x21; c < 0x7F; ++c)
            text += QChar(c);
        return text;
    }();
    SendScintilla(Base::SCI_SETEXTRAASCENT, 0L);
    SendScintilla(Base::SCI_SETEXTRADESCENT, 0L);
    const QFontMetricsF metrics(shown, viewport());
    const QRectF ink = metrics.tightBoundingRect(sample);
    const long ascent = long(metrics.ascent());
    const long descent = SendScintilla(Base::SCI_TEXTHEIGHT, 0UL) - ascent;
    SendScintilla(Base::SCI_SETEXTRAASCENT, std::max(0L, long(std::ceil(-ink.top())) - ascent));
    SendScintilla(Base::SCI_SETEXTRADESCENT, std::max(0L, long(std::ceil(ink.bottom())) - descent));
}

void CodeEditor::setTextColor(const QColor& color)
{
    textColor_ = color;
    const QPalette& palette = QApplication::palette();
    const QColor text = color.isValid() ? color : palette.color(QPalette::Text);
    SendScintilla(Base::SCI_STYLESETFORE, static_cast<unsigned long>(Base::STYLE_DEFAULT), text);
    SendScintilla(Base::SCI_STYLESETBACK, static_cast<unsigned long>(Base::STYLE_DEFAULT),
                  palette.color(QPalette::Base));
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
    const long digit = SendScintilla(Base::SCI_TEXTWIDTH, static_cast<uintptr_t>(Base::STYLE_DEFAULT), "0");
    SendScintilla(Base::SCI_SETSCROLLWIDTH, std::max(1L, long(longest) * digit));
}

void CodeEditor::setLineNumbers(bool on)
{
    lineNumbers_ = on;
    marginDigits_ = -1;
    updateMarginWidth();
}

void CodeEditor::updateMarginWidth()
{
    if (!lineNumbers_) {
        SendScintilla(Base::SCI_SETMARGINWIDTHN, 0UL, 0L);
        return;
    }
    int digits = 3;
    for (int lines = lineCount(); lines >= 1000; lines /= 10)
        ++digits;
    if (digits == marginDigits_)
        return;
    marginDigits_ = digits;
    const QByteArray sample(digits + 1, '9');
    const long width = SendScintilla(Base::SCI_TEXTWIDTH, static_cast<uintptr_t>(Base::STYLE_LINENUMBER),
                                     sample.constData());
    SendScintilla(Base::SCI_SETMARGINWIDTHN, 0UL, width);
}

bool CodeEditor::printTo(QPrinter& printer)
{
    auto* sciPrinter = dynamic_cast<QsciPrinter*>(&printer);
    if (!sciPrinter)
        return false;
    sciPrinter->setWrapMode(WrapNone);
    return sciPrinter->printRange(this) >= 0;
}

} // namespace vordex::gui
