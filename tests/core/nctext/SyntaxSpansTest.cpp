#include "core/nctext/SyntaxSpans.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace vordex;

namespace {

const char* kindName(SyntaxKind kind)
{
    switch (kind) {
    case SyntaxKind::Plain: return "Plain";
    case SyntaxKind::BlockNumber: return "BlockNumber";
    case SyntaxKind::ProgramNumber: return "ProgramNumber";
    case SyntaxKind::GCode: return "GCode";
    case SyntaxKind::MCode: return "MCode";
    case SyntaxKind::Axis: return "Axis";
    case SyntaxKind::FeedSpeed: return "FeedSpeed";
    case SyntaxKind::Tool: return "Tool";
    case SyntaxKind::Word: return "Word";
    case SyntaxKind::Comment: return "Comment";
    case SyntaxKind::Variable: return "Variable";
    case SyntaxKind::Keyword: return "Keyword";
    case SyntaxKind::Number: return "Number";
    case SyntaxKind::String: return "String";
    case SyntaxKind::Directive: return "Directive";
    case SyntaxKind::Error: return "Error";
    }
    return "?";
}

// The spans as "text:Kind" separated by "|", checking on the way that they
// are in order, inside the line, not empty and not Plain.
template <typename Tokenizer>
std::string render(std::string_view line, Tokenizer tokenize)
{
    std::vector<SyntaxSpan> spans{{0, 0, SyntaxKind::Plain}};  // what the caller had is kept
    tokenize(line, spans);
    EXPECT_EQ(spans.front(), (SyntaxSpan{0, 0, SyntaxKind::Plain}));
    std::string out;
    std::size_t after = 0;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const SyntaxSpan& s = spans[i];
        EXPECT_GE(s.start, after) << line;
        EXPECT_GT(s.length, 0u) << line;
        EXPECT_LE(s.start + s.length, line.size()) << line;
        EXPECT_NE(s.kind, SyntaxKind::Plain) << line;
        after = s.start + s.length;
        if (!out.empty())
            out += '|';
        out.append(line.substr(s.start, s.length)).append(":").append(kindName(s.kind));
    }
    return out;
}

std::string nc(std::string_view line, NcDialect dialect = NcDialect::Iso)
{
    return render(line, [dialect](std::string_view l, std::vector<SyntaxSpan>& out) { ncSyntaxSpans(l, out, dialect); });
}

std::string source(std::string_view line, bool firstLine = false)
{
    return render(line, [firstLine](std::string_view l, std::vector<SyntaxSpan>& out) {
        sourceSyntaxSpans(l, out, firstLine);
    });
}

struct Case {
    const char* line;
    const char* spans;
};

} // namespace

TEST(SyntaxSpans, NcLines)
{
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"N10 G01 X5", "N10:BlockNumber|G01:GCode|X5:Axis"},
        {"N20 G1 X-12.5 Y.5 Z-.25 F1200 S2000 M3", "N20:BlockNumber|G1:GCode|X-12.5:Axis|Y.5:Axis|Z-.25:Axis|"
                                                   "F1200:FeedSpeed|S2000:FeedSpeed|M3:MCode"},
        {"n10g1x5.0y-3z1", "n10:BlockNumber|g1:GCode|x5.0:Axis|y-3:Axis|z1:Axis"},  // lower case, no spaces
        {"T0101 D1 H2 M6", "T0101:Tool|D1:Tool|H2:Tool|M6:MCode"},
        {"G02 X10 Y0 I5 J0 R5 P2 Q1 L3", "G02:GCode|X10:Axis|Y0:Axis|I5:Axis|J0:Axis|R5:Axis|P2:Word|Q1:Word|L3:Word"},
        {"G1 X10 (roughing) Y5", "G1:GCode|X10:Axis|(roughing):Comment|Y5:Axis"},
        {"G1 X10 (unclosed Y5", "G1:GCode|X10:Axis|(unclosed Y5:Comment"},
        {"(a (b) c)", "(a (b):Comment"},  // comments do not nest: the first ")" closes; a letter without value is plain
        {"G0 X0 ; rapid (home)", "G0:GCode|X0:Axis|; rapid (home):Comment"},
        {"(a ; b) X1", "(a ; b):Comment|X1:Axis"},
        {"(Kezdőpont, simítás) G0", "(Kezdőpont, simítás):Comment|G0:GCode"},
        {"%", "%:ProgramNumber"},
        {"O1000 (MAIN)", "O1000:ProgramNumber|(MAIN):Comment"},
        {":1234", ":1234:ProgramNumber"},
        {"#100=#101+1.5", "#100:Variable|#101:Variable|1.5:Number"},
        {"#1=-5*#2-3", "#1:Variable|-5:Number|#2:Variable|3:Number"},  // a sign belongs to a number only where no value is before it
        {"#[#1+2]=SIN[30]", "#:Variable|#1:Variable|2:Number|SIN:Keyword|30:Number"},
        {"IF[#1GT5]GOTO10", "IF:Keyword|#1:Variable|GT:Keyword|5:Number|GOTO:Keyword|10:Number"},
        {"while [#1 lt 10] do1", "while:Keyword|#1:Variable|lt:Keyword|10:Number|do:Keyword|1:Number"},
        {"G01X[#1+2]Y#5", "G01:GCode|X:Axis|#1:Variable|2:Number|Y:Axis|#5:Variable"},
        {"R3=5 G2 R5", "R3:Variable|5:Number|G2:GCode|R5:Axis"},  // R is a radius unless assigned
        {"/N30 G0 X1", "N30:BlockNumber|G0:GCode|X1:Axis"},
        {"CYCLE81 MÉLY_1 X1", "X1:Axis"},  // names of the program's own stay plain
        {"É X1", "X1:Axis"},
        {"G1 X10 ^ Y2", "G1:GCode|X10:Axis|Y2:Axis"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nc(c.line), c.spans) << c.line;
}

TEST(SyntaxSpans, SiemensLines)
{
    const Case cases[] = {
        {"%_N_PART1_MPF", "%_N_PART1_MPF:ProgramNumber"},
        {";$PATH=/_N_WKS_DIR/_N_A_WPD", ";$PATH=/_N_WKS_DIR/_N_A_WPD:Comment"},
        {"N10 R1=R2+5 G2 X10 CR=5", "N10:BlockNumber|R1:Variable|R2:Variable|5:Number|G2:GCode|X10:Axis|5:Number"},
        {"R[3]=1", "R:Variable|3:Number|1:Number"},
        {"$TC_DP3[1,1]=-25.5", "$TC_DP3:Variable|1:Number|1:Number|-25.5:Number"},
        {"$P_UIFR[1]=CTRANS(X1,0,Z1,-350.5)", "$P_UIFR:Variable|1:Number|CTRANS:Keyword|X1:Axis|0:Number|Z1:Axis|"
                                              "-350.5:Number"},
        {"T=\"DRILL 10\" M6", "T:Tool|\"DRILL 10\":String|M6:MCode"},
        {"MSG(\"Mérés\") ; kész", "MSG:Keyword|\"Mérés\":String|; kész:Comment"},
        {"IF R1>0 GOTOF LABEL1", "IF:Keyword|R1:Variable|0:Number|GOTOF:Keyword"},
        {":10 G0 X0", ":10:BlockNumber|G0:GCode|X0:Axis"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nc(c.line, NcDialect::Siemens), c.spans) << c.line;
}

TEST(SyntaxSpans, SourceLines)
{
    const Case cases[] = {
        {"", ""},
        {"^^nct", "^^nct:Error"},  // not the first line: refused
        {"^CODE,MARO ; profile", "^CODE:Directive|; profile:Comment"},
        {"^code , maro", "^code:Directive"},
        {"^ZMAG,10.5", "^ZMAG:Directive|10.5:Number"},
        {"^Z,-2", "^Z:Directive|-2:Number"},  // a leading part of a name is that command
        {"^ZMAG, 2,5 ;x", "^ZMAG:Directive|2,5:Error|;x:Comment"},  // no number: the value is what is wrong
        {"^ZMAG,", "^ZMAG:Error"},
        {"^KONTUR,^G55,F200,G0 Z5,^G51,F100,G0 Z5,PART1.DXF",
         "^KONTUR:Directive|^G55:Directive|F200:FeedSpeed|G0:GCode|Z5:Axis|^G51:Directive|F100:FeedSpeed|"
         "G0:GCode|Z5:Axis"},
        {"^kontur, ^g55 , f200 ,, x1,,, a,b.dxf", "^kontur:Directive|^g55:Directive|f200:FeedSpeed|x1:Axis"},
        // ^G55 is a variant only in a positioning; a text the generator does
        // not look up writes no positioning, which is no error.
        {"^KONTUR,^G51X1 F9,^G55,,^G56,,,a.dxf",
         "^KONTUR:Directive|^G51:Directive|X1:Axis|F9:FeedSpeed|G55:GCode|G56:GCode"},
        {"^KONTUR,^g5", "^KONTUR:Directive|^g5:Directive"},             // a leading part of ^G51 is ^G51
        {"^KONTUR,^G5 X1", "^KONTUR:Directive|G5:GCode|X1:Axis"},       // "^G5 " is not found
        {"^KONTUR", "^KONTUR:Error"},  // no comma
        {"^G55,X1", "^G55:Error"},
        {"^FOO,1", "^FOO:Error"},
        {"N10 G1 X5 ; comment", "N10:BlockNumber|G1:GCode|X5:Axis|; comment:Comment"},
        {"(a;b) X1", "(a:Comment|;b) X1:Comment"},  // the processor drops from the first ";", parentheses or not
        {"$CODE,MARO", "$CODE:Variable"},  // an old "$" command is NC text until "$ -> ^"
    };
    for (const Case& c : cases)
        EXPECT_EQ(source(c.line), c.spans) << c.line;
}

// The first line may give the NC file's extension, one that stays in the
// source's folder; any other line is what it is anywhere.
TEST(SyntaxSpans, FirstSourceLine)
{
    const Case cases[] = {
        {"^^nct", "^^nct:Directive"},
        {"  ^^Kiterjesztés  ", "^^Kiterjesztés:Directive"},
        {"^^mpf ;siemens", "^^mpf:Directive|;siemens:Comment"},
        {"^^..", "^^..:Error"},
        {"^^a/b", "^^a/b:Error"},
        {"^ZMAG,1", "^ZMAG:Directive|1:Number"},
        {"G1 X1", "G1:GCode|X1:Axis"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(source(c.line, true), c.spans) << c.line;
}

// Spans are gathered in batches: a line with many more than one batch keeps
// them all, in order, in both tokenizers.
TEST(SyntaxSpans, LongLineKeepsEverySpan)
{
    std::string line;
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        const std::string word = "X" + std::to_string(i);
        line += word + " ";
        expected += (i ? "|" : "") + word + ":Axis";
    }
    EXPECT_EQ(nc(line), expected);
    EXPECT_EQ(source(line + ";."), expected + "|;.:Comment");
    EXPECT_EQ(source("^KONTUR," + line), "^KONTUR:Directive|" + expected);
}

// Lines mixed from the characters that matter, in every tokenizer: the spans
// stay in order and inside the line (render checks that), and a source line
// that is neither a command nor commented is coloured as the NC line it is.
TEST(SyntaxSpans, MixedLinesKeepTheSpanRules)
{
    constexpr std::string_view alphabet = "NGMXRrgo#$^;()[]\"=+-.,_ 0123456789%:\xC3\x89";
    std::uint32_t state = 7;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        for (std::uint32_t k = next() % 40; k > 0; --k)
            line += alphabet[next() % alphabet.size()];
        const std::string asNc = nc(line);
        nc(line, NcDialect::Siemens);
        const std::string asSource = source(line);
        const std::size_t first = line.find_first_not_of(" ");
        if (line.find(';') == std::string::npos && (first == std::string::npos || line[first] != '^')) {
            EXPECT_EQ(asSource, asNc) << line;
        }
    }
}
