#include "core/textio/Cp1250Lines.h"

#include <gtest/gtest.h>

#include <string>

using namespace vordex;

namespace {

struct Case {
    std::string text;
    std::size_t number;  // 0: none
    std::string line;
};

} // namespace

// The first line with a character the code page lacks, however far in;
// everything the code page has (Hungarian, Czech, Polish letters) passes.
TEST(Cp1250Lines, FirstLineOutsideTheCodePage)
{
    const Case cases[] = {
        {"", 0, ""},
        {"G01 X10\nG02 (őűŐŰáé řťľ)\n", 0, ""},
        {"€‰„”–", 0, ""},
        {"G1\nG1 X\xC3\xB8\nG2 \xCE\xB1", 2, "G1 X\xC3\xB8"},  // ø is U+00F8: not Windows-1250's "ř"
        {"\xCE\xB1", 1, "\xCE\xB1"},                             // α
        {"A\r\nB\r\n(\xE2\x9C\x93)\r\nC", 3, "(\xE2\x9C\x93)"},  // ✓, the CR left off
        {"N1\n\nN3 \xFF", 3, "N3 \xFF"},                       // not UTF-8
        {"\xC3\xA1\n\xC3", 2, "\xC3"},                          // a sequence cut at the end
    };
    for (const Case& c : cases) {
        const auto found = firstLineOutsideCp1250(c.text);
        if (c.number == 0) {
            EXPECT_FALSE(found) << c.text;
            continue;
        }
        ASSERT_TRUE(found) << c.text;
        EXPECT_EQ(found->number, c.number) << c.text;
        EXPECT_EQ(found->text, c.line) << c.text;
    }
}

// A long program: the line is counted exactly.
TEST(Cp1250Lines, CountsLinesOfALargeText)
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "N" + std::to_string(i) + " G01 X1.5 (Kész)\n";
    text += "N9 \xE2\x9C\x93\nN10";
    const auto found = firstLineOutsideCp1250(text);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, 200001u);
    EXPECT_EQ(lineNaming(*found), "200001. sor: N9 \xE2\x9C\x93");
}
