// Syntax colouring of the lines on screen. Colours are indicators, which
// the buffer keeps as runs: only the lines shown carry any, so colouring
// costs the same on a program of ten lines and of ten million.

#include "gui/editor/CodeEditor.h"

#include "core/nctext/SyntaxSpans.h"

#include <QTimer>

#include <algorithm>
#include <array>

namespace vordex::gui {
namespace {

using Base = QsciScintillaBase;

constexpr int kFirstIndicator = 8;

struct KindColour {
    SyntaxKind kind;
    QColor colour;
};

// Dark enough to read on a light background, distinct at a glance.
const std::array<KindColour, 15> kColours{{
    {SyntaxKind::BlockNumber, QColor(0x80, 0x80, 0x80)},
    {SyntaxKind::ProgramNumber, QColor(0x60, 0x00, 0xA0)},
    {SyntaxKind::Word, QColor(0x50, 0x50, 0x50)},
    {SyntaxKind::String, QColor(0x80, 0x40, 0x00)},
    {SyntaxKind::Error, QColor(0xFF, 0x00, 0x00)},
    {SyntaxKind::GCode, QColor(0x00, 0x30, 0xC0)},
    {SyntaxKind::MCode, QColor(0xB0, 0x00, 0x00)},
    {SyntaxKind::Axis, QColor(0x00, 0x50, 0x70)},
    {SyntaxKind::FeedSpeed, QColor(0x90, 0x60, 0x00)},
    {SyntaxKind::Tool, QColor(0x80, 0x00, 0x90)},
    {SyntaxKind::Comment, QColor(0x00, 0x80, 0x00)},
    {SyntaxKind::Variable, QColor(0xA0, 0x40, 0x00)},
    {SyntaxKind::Keyword, QColor(0x00, 0x00, 0xFF)},
    {SyntaxKind::Directive, QColor(0x00, 0x80, 0x80)},  // teal: never to be taken for the red of an error
    {SyntaxKind::Number, QColor(0x30, 0x30, 0x30)},
}};

// What the processor refuses is red on a pale red box as well, so that it
// stands out from every colour of the text around it.
constexpr int kErrorBoxIndicator = kFirstIndicator + int(std::tuple_size_v<decltype(kColours)>);

void setUpErrorBox(QsciScintillaBase& editor)
{
    const auto box = static_cast<unsigned long>(kErrorBoxIndicator);
    editor.SendScintilla(Base::SCI_INDICSETSTYLE, box, long(Base::INDIC_STRAIGHTBOX));
    editor.SendScintilla(Base::SCI_INDICSETFORE, box, QColor(0xFF, 0x00, 0x00));
    editor.SendScintilla(Base::SCI_INDICSETALPHA, box, 50L);
    editor.SendScintilla(Base::SCI_INDICSETOUTLINEALPHA, box, 160L);
    editor.SendScintilla(Base::SCI_INDICSETUNDER, box, 1L);
}

int indicatorOf(SyntaxKind kind)
{
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (kColours[i].kind == kind)
            return kFirstIndicator + int(i);
    return -1;
}

} // namespace

void CodeEditor::setColouring(bool on)
{
    if (on == colouring_)
        return;
    colouring_ = on;
    if (on) {
        colouredFirst_ = -1;
        scheduleColouring();
    } else {
        clearColours();
    }
}

void CodeEditor::setNcDialect(NcDialect dialect)
{
    if (dialect == dialect_)
        return;
    dialect_ = dialect;
    colouredFirst_ = -1;
    scheduleColouring();
}

void CodeEditor::scheduleColouring()
{
    if (!colouring_ || colouringScheduled_)
        return;
    colouringScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        colouringScheduled_ = false;
        colourVisibleLines();
    });
}

void CodeEditor::clearColours()
{
    const long length = SendScintilla(Base::SCI_GETLENGTH);
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        SendScintilla(Base::SCI_SETINDICATORCURRENT, long(kFirstIndicator + int(i)));
        SendScintilla(Base::SCI_INDICATORCLEARRANGE, 0UL, length);
    }
    SendScintilla(Base::SCI_SETINDICATORCURRENT, long(kErrorBoxIndicator));
    SendScintilla(Base::SCI_INDICATORCLEARRANGE, 0UL, length);
    colouredFirst_ = colouredLast_ = -1;
}

void CodeEditor::colourVisibleLines()
{
    if (!colouring_)
        return;
    const long first = SendScintilla(Base::SCI_GETFIRSTVISIBLELINE);
    const long last = std::min(first + SendScintilla(Base::SCI_LINESONSCREEN) + 1,
                               SendScintilla(Base::SCI_GETLINECOUNT) - 1);
    if (first == colouredFirst_ && last == colouredLast_ && version_ == colouredVersion_)
        return;

    for (std::size_t i = 0; i < kColours.size(); ++i) {
        const int indicator = kFirstIndicator + int(i);
        SendScintilla(Base::SCI_INDICSETSTYLE, static_cast<unsigned long>(indicator), long(Base::INDIC_TEXTFORE));
        SendScintilla(Base::SCI_INDICSETFORE, static_cast<unsigned long>(indicator), kColours[i].colour);
    }
    setUpErrorBox(*this);
    clearColours();

    // The lines on screen only: the whole text as one piece would have the
    // buffer move its gap (the place of the last change) to the end of the
    // text, megabytes away, after every typed key.
    const long from = SendScintilla(Base::SCI_POSITIONFROMLINE, first);
    const long to = SendScintilla(Base::SCI_GETLINEENDPOSITION, last);
    const auto* shown = reinterpret_cast<const char*>(
        SendScintilla(Base::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), std::max(0L, to - from)));
    std::vector<SyntaxSpan> spans;
    for (long line = first; line <= last && shown; ++line) {
        const long start = SendScintilla(Base::SCI_POSITIONFROMLINE, line);
        const long end = SendScintilla(Base::SCI_GETLINEENDPOSITION, line);
        if (end <= start)
            continue;
        spans.clear();
        const std::string_view lineText(shown + (start - from), std::size_t(end - start));
        if (language_ == Language::Nc)
            ncSyntaxSpans(lineText, spans, dialect_);
        else
            sourceSyntaxSpans(lineText, spans, line == 0);
        for (const SyntaxSpan& span : spans) {
            const int indicator = indicatorOf(span.kind);
            if (indicator < 0)
                continue;
            SendScintilla(Base::SCI_SETINDICATORCURRENT, long(indicator));
            SendScintilla(Base::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start + long(span.start)),
                          long(span.length));
            if (span.kind == SyntaxKind::Error) {
                SendScintilla(Base::SCI_SETINDICATORCURRENT, long(kErrorBoxIndicator));
                SendScintilla(Base::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start + long(span.start)),
                              long(span.length));
            }
        }
    }
    colouredFirst_ = first;
    colouredLast_ = last;
    colouredVersion_ = version_;
}

} // namespace vordex::gui
