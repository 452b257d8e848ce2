#include "core/textio/AsciiText.h"

#include <gtest/gtest.h>

#include <string>

using namespace vordex;

TEST(AsciiText, IsAscii)
{
    struct Case { std::string text; bool ascii; } cases[] = {
        {"", true},
        {"G01 X10", true},
        {std::string("\0\x7F", 2), true},
        {"\x80", false},
        {"abc\xFF", false},
        {"\xC5\x91", false},  // ő in UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(isAscii(c.text), c.ascii) << c.text;
    // Read many bytes a look: a high byte is found wherever it stands, and
    // every byte from 0x80 up counts.
    for (std::size_t size : {1u, 31u, 32u, 33u, 64u, 100u}) {
        EXPECT_TRUE(isAscii(std::string(size, '\x7F'))) << size;
        for (std::size_t at = 0; at < size; ++at)
            for (int high : {0x80, 0xC5, 0xFF}) {
                std::string text(size, 'G');
                text[at] = static_cast<char>(high);
                EXPECT_FALSE(isAscii(text)) << size << " " << at << " " << high;
            }
    }
}

TEST(AsciiText, UpperCasesOnlyAToZ)
{
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        // The range test is made on the int, since char may be signed: 'a' is 97 and becomes 65,
        // while 0xE1 must stay as it is.
        const char expected = b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : c;
        EXPECT_EQ(asciiUpper(c), expected) << b;
    }
}

TEST(AsciiText, TrimTakesItsBlankSet)
{
    struct Case { std::string text; std::string upToSpace, spaceTabCrLf; } cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {" \t a b \r\n", "a b", "a b"},
        {"\x01x\x1F", "x", "\x01x\x1F"},              // other control bytes: blanks for one set only
        {std::string("\0x\v", 3), "x", std::string("\0x\v", 3)},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},      // bytes from 0x80 up are never blanks
        {"\xC5\x91 ", "\xC5\x91", "\xC5\x91"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trim(c.text, Blanks::UpToSpace), c.upToSpace) << c.text;
        EXPECT_EQ(trim(c.text, Blanks::SpaceTabCrLf), c.spaceTabCrLf) << c.text;
    }
}
