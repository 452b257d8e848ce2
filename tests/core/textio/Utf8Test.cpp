/*
 * Checks the UTF-8 helpers: the sequence length a lead byte announces, and the way between
 * character counts and byte offsets.
 */
#include "core/textio/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

using namespace vordex;

TEST(Utf8, SequenceLengthByLeadByte)
{
    // The length follows from the high bits alone, so C0 and F7 get 2 and 4 although they start no
    // valid character; 0 marks a byte that cannot lead.
    struct Case { unsigned char lead; std::size_t length; } cases[] = {
        {0x00, 1}, {'A', 1}, {0x7F, 1},
        {0x80, 0}, {0xBF, 0},              // continuation bytes
        {0xC0, 2}, {0xC5, 2}, {0xDF, 2},   // ő is C5 91
        {0xE0, 3}, {0xE2, 3}, {0xEF, 3},   // € is E2 82 AC
        {0xF0, 4}, {0xF4, 4}, {0xF7, 4},
        {0xF8, 0}, {0xFE, 0}, {0xFF, 0},   // never in UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8SequenceLength(c.lead), c.length) << int{c.lead};
}

// Editors count in characters; the buffer counts in bytes.
TEST(Utf8, CharactersAndByteOffsets)
{
    const std::string_view text = "G1 (\xC5\x91\xE2\x82\xAC)\n\xF0\x9F\x94\xA7X";  // G1 (ő€)\n🔧X
    EXPECT_EQ(utf8CharacterCount(""), 0u);
    EXPECT_EQ(utf8CharacterCount(text), 10u);
    // Five characters, up to ő, take 4 + 2 = 6 bytes, and € adds 3 to make 9. Counts past the end
    // stop at the size.
    struct Case { std::size_t characters, byte; } cases[] = {
        {0, 0}, {4, 4}, {5, 6}, {6, 9}, {7, 10}, {8, 11}, {9, 15}, {10, text.size()}, {99, text.size()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ByteOffset(text, c.characters), c.byte) << c.characters;
        EXPECT_EQ(utf8CharacterCount(text.substr(0, c.byte)), std::min<std::size_t>(c.characters, 10)) << c.characters;
    }
}
