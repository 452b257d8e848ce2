#include "core/textio/Utf8.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(Utf8, SequenceLengthByLeadByte)
{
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
