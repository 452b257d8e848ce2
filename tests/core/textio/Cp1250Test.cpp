/*
 * Checks the conversion between UTF-8 and the one-byte code page in both directions, then the case
 * mapping that works on UTF-8 text.
 */
#include "core/textio/Cp1250.h"
#include "core/textio/TextCase.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(Cp1250, HungarianLettersBothWays)
{
    const std::string utf8 = "Árvíztűrő tükörfúrógép ŐŰőű";
    const std::string ansi = utf8ToCp1250(utf8);
    // 9 + 1 + 12 + 1 + 4 characters; the UTF-8 form is longer, as each accented letter takes two
    // bytes there.
    EXPECT_EQ(ansi.size(), 27u);  // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(ansi[0]), 0xC1);       // Á
    EXPECT_EQ(static_cast<unsigned char>(ansi[6]), 0xFB);       // ű
    EXPECT_EQ(cp1250ToUtf8(ansi), utf8);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip)
{
    // Includes bytes such as 0x81 that have no character in the code page; they too must come back
    // unchanged.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp1250(cp1250ToUtf8(all)), all);
}

TEST(Cp1250, MissingCharactersAndBrokenUtf8BecomeQuestionMarks)
{
    // A valid character that is missing gives one mark however long it is, but the encoded
    // surrogate gives one for each of its three bytes.
    struct Case { std::string in, out; } cases[] = {
        {"€ 5", "\x80 5"},
        {"日本", "??"},
        {"a\xC3", "a?"},          // truncated sequence
        {"\xFF" "b", "?b"},       // not UTF-8 at all
        {"ñ", "?"},               // Latin-1 letter the code page lacks
        {"\xED\xA0\x80", "???"},  // surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToCp1250(c.in), c.out) << c.in;
    EXPECT_FALSE(isRepresentableInCp1250("日"));
    EXPECT_TRUE(isRepresentableInCp1250("őű€"));
}

TEST(TextCase, UpperAndLowerForCentralEuropeanLetters)
{
    EXPECT_EQ(toUpperUtf8("maró őű čł g1 x"), "MARÓ ŐŰ ČŁ G1 X");
    EXPECT_EQ(toLowerUtf8("MARÓ ŐŰ ČŁ"), "maró őű čł");
    EXPECT_TRUE(equalsIgnoreCase("Tornádó", "TORNÁDÓ"));
    EXPECT_FALSE(equalsIgnoreCase("Tornado", "Tornád"));
    // ÷ lies 32 above ×, like a small letter above its capital, so a plain offset would wrongly
    // change it.
    EXPECT_EQ(toUpperUtf8("ß÷"), "ß÷");
}
