// The words of a block as the lexer reads them, and the agreement with the
// editor's colouring on what a word and a comment are.

#include "core/ncprogram/NcLexer.h"
#include "core/nctext/SyntaxSpans.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vordex::nc {
namespace {

// Each token as "kind:text", the text as the line holds it.
std::string tokens(std::string_view line, Dialect dialect = Dialect::Iso)
{
    // Indexed by the token kind's number, so the names must stand in the order of TokenKind.
    static constexpr const char* kNames[] = {"end", "word", "assign", "name", "comment", "slash", "macro", "bad"};
    std::string out;
    NcLexer lexer(line, dialect);
    // The end token stops the loop and is not written, so an empty line gives an empty string.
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
    // An assignment or a bracketed condition comes out as macro tokens, one for each character,
    // but letters with digits behind them stay a name, as GT3 does. X#1 makes the X a macro token
    // too, since its value is no number. A bad word keeps its text and the reading goes on: F100
    // is still found after it.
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
    // A value or argument list belongs to its word up to the closing bracket. Quotes are respected
    // on the way: the bracket inside "a ) b" does not end MSG.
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
        // On success the index stands just behind the number, where the caller reads on.
        EXPECT_EQ(i, std::string_view(text).size()) << text;
    }
    for (const char* text : {"", "-", ".", "+.", "x1"}) {
        std::size_t i = 0;
        double v = 0;
        EXPECT_FALSE(readNumber(text, i, v)) << text;
        // On failure the index has not moved, even when a sign or a point was looked at first.
        EXPECT_EQ(i, 0u);
    }
}

// The short way of reading a number gives the plain reading's double bit
// for bit, its digits, point and end, over numbers of every length around
// the 17 digits where the short way stops.
TEST(NcLexer, NumbersReadTheShortWayAsPlainly)
{
    std::mt19937_64 random(20270103);
    std::uniform_int_distribution<int> length(0, 24);
    const auto digitsOf = [&](int n) {
        std::string d;
        for (int k = 0; k < n; ++k)
            d += static_cast<char>('0' + random() % 10);
        if (n > 0 && random() % 4 == 0)
            d[0] = '0';  // leading zeros
        return d;
    };
    static constexpr const char* kSigns[] = {"", "", "-", "+"};
    static constexpr const char* kTails[] = {"", "", " X1", ".", ".5", "=", "A", ")"};
    for (int n = 0; n < 200000; ++n) {
        // Odd rounds draw up to 24 digits on each side of the point, to reach past 17; even rounds
        // up to 7, the lengths of ordinary words.
        std::string text = kSigns[random() % 4] + digitsOf(length(random) % (n % 2 ? 25 : 8));
        if (random() % 3 != 0)
            text += '.' + digitsOf(length(random) % (n % 2 ? 25 : 8));
        // What follows must end the number in both readings at the same place: a second point, a
        // letter, a bracket or a blank.
        text += kTails[random() % 8];
        // Each pair of results starts out different, so a value that one reading leaves unset
        // shows up as a mismatch.
        std::size_t fastEnd = 0, plainEnd = 0;
        double fast = -1, plain = -2;
        std::uint8_t fastDigits = 0, plainDigits = 1;
        bool fastPoint = false, plainPoint = true;
        const bool fastRead = readNumber(text, fastEnd, fast, &fastDigits, &fastPoint);
        ASSERT_EQ(fastRead, readNumberPlain(text, plainEnd, plain, &plainDigits, &plainPoint)) << text;
        ASSERT_EQ(fastEnd, plainEnd) << text;
        // After a failed reading the results mean nothing; the verdict and the index have been
        // compared already.
        if (!fastRead)
            continue;
        // Compared as bits, because == takes 0 and -0 as equal and would miss a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(plain)) << text;
        ASSERT_EQ(fastDigits, plainDigits) << text;
        ASSERT_EQ(fastPoint, plainPoint) << text;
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
        // The colouring gives spans as start and length, the lexer as start and end, so the
        // lengths are worked out before comparing.
        std::vector<SyntaxSpan> spans;
        ncSyntaxSpans(line, spans, NcDialect::Iso);
        NcLexer lexer(line, Dialect::Iso);
        for (NcToken t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
            // Other kinds are passed over: the agreement asked for covers words and comments
            // alone.
            if (t.kind != TokenKind::Word && t.kind != TokenKind::Comment)
                continue;
            bool found = false;
            // A comment must match a comment span; for a word any other kind of span will do, as
            // long as start and length agree.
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
