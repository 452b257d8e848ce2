/*
 * Checks the conversion of Latin-1 bytes to UTF-8, first over all 256 byte values by decoding the
 * result again, then on sample texts.
 */
#include "core/textio/Latin1.h"

#include "core/textio/Cp1250.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(Latin1, EveryByteBecomesTheCharacterOfItsCode)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    const std::string text = latin1ToUtf8(bytes);
    ASSERT_TRUE(isValidUtf8(text));
    // decodeUtf8 moves pos past the character it reads, so after 256 characters pos must stand at
    // the end of the text.
    std::size_t pos = 0;
    for (int b = 0; b < 256; ++b) {
        char32_t cp = 0;
        ASSERT_TRUE(decodeUtf8(text, pos, cp));
        EXPECT_EQ(cp, static_cast<char32_t>(b));
    }
    EXPECT_EQ(pos, text.size());
}

TEST(Latin1, ShopTexts)
{
    // The text with a NUL is built with its length, 3, because a string made from the bare literal
    // would end at the NUL.
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"D:\\NC\\A123", "D:\\NC\\A123"},
        {"D:\\NC\\A123\r\n", "D:\\NC\\A123\r\n"},
        {"/srv/gy\xE1rt\xE1s", "/srv/gyártás"},
        // The Central European letters have other codes here: 1250's ő and ű
        // arrive as õ and û.
        {"/srv/f\xF5\xFB", "/srv/fõû"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(latin1ToUtf8(c.bytes), c.text) << c.text;
}
