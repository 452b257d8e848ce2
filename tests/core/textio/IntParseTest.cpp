/*
 * Checks two readers of 32-bit integers through tables of inputs and expected optionals: one must
 * use up the whole text, the other takes the number at its start.
 */
#include "core/textio/IntParse.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(IntParse, WholeNumbers)
{
    // Eight hex digits fill all 32 bits, so $FFFFFFFF comes out as -1, while decimal 2147483648 is
    // one past the maximum and refused.
    struct Case { const char* text; std::optional<std::int32_t> value; } cases[] = {
        {"42", 42}, {"  42", 42}, {"-7", -7}, {"+7", 7}, {"$1F", 31}, {"0x1f", 31}, {"-$10", -16},
        {"$FFFFFFFF", -1}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt}, {"0x", std::nullopt},
        {"5x", std::nullopt}, {"42 ", std::nullopt}, {"1.5", std::nullopt}, {"$123456789", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInt32(c.text), c.value) << c.text;
}

TEST(IntParse, LeadingDigits)
{
    // A number out of range clamps to the nearest limit here, where parseInt32 gives nullopt.
    struct Case { const char* text; std::optional<std::int32_t> value; } cases[] = {
        {"500ms", 500}, {"abc", std::nullopt}, {" 12 34", 12}, {"-5x", -5}, {"", std::nullopt},
        {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseLeadingInt32(c.text), c.value) << c.text;
}
