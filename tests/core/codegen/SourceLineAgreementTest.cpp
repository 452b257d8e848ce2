// What the source colouring marks red and what F7 refuses, line by line:
// every line of the table goes through both, the processor in a workshop
// with a profile and a drawing, so that only the line itself can stop it.

#include "core/nctext/SyntaxSpans.h"
#include "tests/core/codegen/CodegenSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

using namespace vordex;
using namespace vordex::test;

namespace {

struct Case {
    const char* line;
    bool first;    // as the program's first line; otherwise after "^CODE,MARO"
    bool refused;  // F7 stops at it, and it is red
};

bool red(std::string_view line, bool first)
{
    std::vector<SyntaxSpan> spans;
    sourceSyntaxSpans(line, spans, first);
    return std::ranges::any_of(spans, [](const SyntaxSpan& s) { return s.kind == SyntaxKind::Error; });
}

// F7 on the line, in its place: refused when the run stops with a message
// that names this line.
bool refusedByF7(Workshop& w, const std::string& line, bool first)
{
    const std::vector<std::string> source =
        first ? std::vector<std::string>{line, "G1"} : std::vector<std::string>{"^CODE,MARO", line};
    const std::string named = (first ? "1" : "2") + std::string(". sor: ");
    w.answers = {DialogAnswer::Yes, DialogAnswer::Yes};  // an NC file of an earlier case is overwritten
    const RunResult r = w.run(source);
    if (r.ok)
        return false;
    EXPECT_FALSE(r.shown.empty()) << line;
    return !r.shown.empty() && r.shown.back().text.starts_with(named);
}

} // namespace

TEST(SourceLineAgreement, RedIsWhatF7Refuses)
{
    const Case cases[] = {
        // NC text and comments: copied
        {"G1 X5", false, false},
        {"N10 (^FOO) ; ^FOO", false, false},
        {"; ^ZMAG,x", false, false},
        // ^ZMAG: the whole value a number
        {"^ZMAG,2,5", false, true},
        {"^ZMAG, 2,5 ; comment", false, true},
        {"^ZMAG, 2.5", false, false},
        {"^zmag,-2.5 ; 2,5", false, false},
        {"^Z,abc", false, true},
        {"^ZMAG,5 X", false, true},
        {"^ZMAG,", false, true},
        {"^ZMAG", false, true},
        {"^ZMAG,1", true, false},
        // the command word
        {"^FOO,1", false, true},
        {"^G55 X1,Y2", false, true},
        {"^CODE", false, true},
        {"  ^KONTUR r.dxf", false, true},
        {"^code , maro", false, false},
        {"^CODE^KONTUR,Maro", false, false},
        {"^KON, , ,,,,,r.dxf", false, false},
        // positionings the generator does not look up are no refusal
        {"^KONTUR,^G55,F200,G0 Z5,^G51,F100,G0 Z5,r.dxf", false, false},
        {"^KONTUR,^G56,,,^G5 X1,,,r.dxf", false, false},
        // "^^": the extension, on the first line only, inside the folder
        {"^^nct", true, false},
        {"^^mpf ;siemens", true, false},
        {"^^nct", false, true},
        {"^^nct,x", false, true},
        {"^^..", true, true},
        {"^^a/b", true, true},
        {"^^c:x", true, true},
    };
    Workshop w;
    w.drawing("r.dxf", drawingText({{{{0, 0, 0, 0}, {10, 0, 0, 0}}, 0, 0, 0}}, true));
    for (const Case& c : cases) {
        EXPECT_EQ(refusedByF7(w, c.line, c.first), c.refused) << "F7: " << c.line << (c.first ? " (first)" : "");
        EXPECT_EQ(red(c.line, c.first), c.refused) << "red: " << c.line << (c.first ? " (first)" : "");
    }
}

// Lines mixed from the characters that matter: wherever F7 stops at a line
// for a reason of the line itself (a command it does not know, a safety
// height that is no number), the line is red, and nowhere else. Refusals
// that come from the files (the profile, the drawing) are left aside.
TEST(SourceLineAgreement, MixedLinesAgree)
{
    constexpr std::string_view starts[] = {"^ZMAG,", "^z ,", "^ZMAG", " ^zmag , ", "^CODE,MARO", "^KONTUR,",
                                           "^K,G0,,,G0,,,r.dxf", "^^", "^", "^ZM"};
    constexpr std::string_view alphabet = "^ZMAGK,,;.. 0123456789-+eE\t";
    std::uint32_t state = 11;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    Workshop w;
    w.drawing("r.dxf", drawingText({{{{0, 0, 0, 0}, {10, 0, 0, 0}}, 0, 0, 0}}, true));
    for (int n = 0; n < 600; ++n) {
        std::string line(starts[next() % std::size(starts)]);
        for (std::uint32_t k = next() % 6; k > 0; --k)
            line += alphabet[next() % alphabet.size()];
        const bool first = n % 5 == 0;
        const std::vector<std::string> source =
            first ? std::vector<std::string>{line, "G1"} : std::vector<std::string>{"^CODE,MARO", line};
        w.answers = {DialogAnswer::Yes, DialogAnswer::Yes};
        const RunResult r = w.run(source);
        bool refused = false;
        if (!r.ok && !r.shown.empty()) {
            const DialogMessage& m = r.shown.back();
            const bool ofTheLine = m.title == TForr::HibasParancs || m.title == TForr::ZMagHiba;
            refused = ofTheLine && m.text.starts_with(first ? "1. sor: " : "2. sor: ");
        }
        EXPECT_EQ(red(line, first), refused) << line << (first ? " (first)" : "") << ": "
                                             << (r.shown.empty() ? "" : r.shown.back().title);
    }
}

