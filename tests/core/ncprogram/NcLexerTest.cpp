// The words of a block as the lexer reads them, and the agreement with the
// editor's colouring on what a word and a comment are.

#include "core/ncprogram/NcLexer.h"
#include "core/nctext/SyntaxSpans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vordex::nc {
namespace {

// Each token as "kind:text", the text as the line holds it.
std::string tokens(std::string_view line, Dialect dialect = Dialect::Iso)
{
    static constexpr const char* kNames[] = {"end", "word", "assign", "name", "comment", "slash", "macro", "bad"};
    std::string out;
    NcLexer lexer(line, dialect);
    for (NcToken t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        if (!out.empty())
            out += ' ';
        out += kNames[static_cast<int>(t.kind)];
        out += ':';
        out += line.substr(t.start, t.end - t.start);
    }
    return out;
}

TEST(NcLexer, ReadsTheWordsOfABlock)
{
    const std::pair<const char*, const char*> iso[] = {
        {"n10g01x-10.5y.5 F200", "word:n10 word:g01 word:x-10.5 word:y.5 word:F200"},
        {"G0 X 10 (COMMENT) Z5 ; end", "word:G0 word:X 10 comment:(COMMENT) word:Z5 comment:; end"},
        {"#100=5", "macro:# macro:1 macro:0 macro:0 macro:= macro:5"},
        {"IF[#1GT3]GOTO10", "name:IF macro:[ macro:# macro:1 name:GT3 macro:] name:GOTO10"},
        {"G1 X#1", "word:G1 macro:X macro:# macro:1"},
        {"G1 X F100", "word:G1 bad:X word:F100"},
        {"G1 X1.2.3 F100", "word:G1 bad:X1.2.3 word:F100"},
        {"/G1 X1", "slash:/ word:G1 word:X1"},
        {"(unclosed", "comment:(unclosed"},
    };
    for (const auto& [line, expected] : iso)
        EXPECT_EQ(tokens(line), expected) << line;
    const std::pair<const char*, const char*> siemens[] = {
        {"G2 X=AC(20) Y=IC(-10) CR=-10", "word:G2 assign:X=AC(20) assign:Y=IC(-10) assign:CR=-10"},
        {"T=\"MARO 10\" M6", "assign:T=\"MARO 10\" word:M6"},
        {"MSG(\"a ) b\") R1=5", "name:MSG(\"a ) b\") assign:R1=5"},
        {"CYCLE81(10, 0, 2) ; drill", "name:CYCLE81(10, 0, 2) comment:; drill"},
        {"DIAMON G1 X20", "name:DIAMON word:G1 word:X20"},
    };
    for (const auto& [line, expected] : siemens)
        EXPECT_EQ(tokens(line, Dialect::Siemens), expected) << line;
}

TEST(NcLexer, NumbersAsWritten)
{
    const std::pair<const char*, double> cases[] = {
        {"10", 10}, {"-2.5", -2.5}, {".5", 0.5}, {"+3", 3}, {"7.", 7}, {"0.001", 0.001},
        {"123456789.123456789", 123456789.123456789}, {"-0", 0},
    };
    for (const auto& [text, value] : cases) {
        std::size_t i = 0;
        double v = -1;
        ASSERT_TRUE(readNumber(text, i, v)) << text;
        EXPECT_DOUBLE_EQ(v, value) << text;
        EXPECT_EQ(i, std::string_view(text).size()) << text;
    }
    for (const char* text : {"", "-", ".", "+.", "x1"}) {
        std::size_t i = 0;
        double v = 0;
        EXPECT_FALSE(readNumber(text, i, v)) << text;
        EXPECT_EQ(i, 0u);
    }
}

// Where the colouring and the lexer both see an address word or a comment,
// they see the same bytes: one notion of a word and a comment.
TEST(NcLexer, AgreesWithTheColouringOnWordsAndComments)
{
    const char* lines[] = {
        "N10 G01 X-10.5 Y.5 F200 (KONTUR 3 SIMITAS)",
        "n20g02x1.5y-2r3.25",
        "G0 Z5 ; a comment (with parentheses)",
        "T5 M6 S1200 M3",
        "G81 X10 Y10 Z-5 R2 F100",
        "(comment only)",
    };
    for (const char* line : lines) {
        std::vector<SyntaxSpan> spans;
        ncSyntaxSpans(line, spans, NcDialect::Iso);
        NcLexer lexer(line, Dialect::Iso);
        for (NcToken t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
            if (t.kind != TokenKind::Word && t.kind != TokenKind::Comment)
                continue;
            bool found = false;
            for (const SyntaxSpan& s : spans)
                if (s.start == t.start && s.length == t.end - t.start &&
                    (t.kind == TokenKind::Comment) == (s.kind == SyntaxKind::Comment))
                    found = true;
            EXPECT_TRUE(found) << line << " at " << t.start;
        }
    }
}

} // namespace
} // namespace vordex::nc
