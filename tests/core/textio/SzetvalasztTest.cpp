/*
 * Checks the split at the first comma: the string itself keeps the trimmed head and the second
 * argument receives the rest.
 */
#include "core/textio/Szetvalaszt.h"

#include <gtest/gtest.h>

#include <string>

using namespace vordex;

TEST(Szetvalaszt, SplitsOffTheFirstField)
{
    struct Case { const char* text; const char* head; const char* rest; } cases[] = {
        {"  ^CODE ,  MARO , X ", "^CODE", "MARO , X"},
        {"no comma here ", "no comma here", ""},
        {",first empty", "", "first empty"},
        {"a,", "a", ""},
    };
    for (const auto& c : cases) {
        // The old value shows that rest is overwritten even when there is no comma.
        std::string s = c.text, rest = "old";
        Szetvalaszt(s, rest);
        EXPECT_EQ(s, c.head);
        EXPECT_EQ(rest, c.rest);
    }
    // The rest holds at most 255 characters (UTF-16 units), never half a character.
    std::string s = "a," + std::string(254, 'x') + "őő";
    std::string rest;
    Szetvalaszt(s, rest);
    // 254 x and one ő make 255 units, so the second ő is dropped whole.
    EXPECT_EQ(rest, std::string(254, 'x') + "ő");
}
