/*
 * Pins the exact text that jsonNumber and moveJson write, down to the order of the keys. The
 * golden files of the interpreter compare such lines as whole strings, so a change in form here
 * changes their expected output too.
 */
#include "core/ncprogram/MoveJson.h"

#include <gtest/gtest.h>

namespace vordex::nc {
namespace {

TEST(MoveJson, NumbersAreShortRoundedAndNeverNegativeZero)
{
    // Six decimals are kept and trailing zeros dropped. -0.0000004 rounds to zero and loses its
    // sign, while -0.0000006 rounds to -0.000001 and keeps it.
    const std::pair<double, const char*> cases[] = {
        {10, "10"}, {-2.5, "-2.5"}, {1.0 / 3, "0.333333"}, {-0.0000004, "0"}, {0.1 + 0.2, "0.3"},
        {123456.0000004, "123456"}, {-0.0000006, "-0.000001"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(jsonNumber(value), text) << value;
}

TEST(MoveJson, EachKindOfMove)
{
    Move m;
    m.line = 12;
    m.to = {1, 2, -3.25};
    EXPECT_EQ(moveJson(m), R"({"line":12,"move":"rapid","to":[1,2,-3.25]})");
    m.kind = MoveKind::Feed;
    m.feed = 200;
    EXPECT_EQ(moveJson(m), R"({"line":12,"move":"feed","to":[1,2,-3.25],"f":200})");
    m.kind = MoveKind::Arc;
    m.clockwise = true;
    m.plane = Plane::ZX;
    m.centre = {0, 2, 0};
    m.skippable = true;
    EXPECT_EQ(moveJson(m),
              R"({"line":12,"move":"arc","dir":"cw","plane":"ZX","to":[1,2,-3.25],"center":[0,2,0],"f":200,"skip":true})");
    // Starts afresh, so that the feed, plane and skip mark set above cannot reach the next texts.
    m = Move{};
    m.line = 20;
    m.kind = MoveKind::ToolChange;
    m.tool = 5;
    EXPECT_EQ(moveJson(m), R"({"line":20,"move":"tool","t":5})");
    m.kind = MoveKind::Dwell;
    m.seconds = 2;
    EXPECT_EQ(moveJson(m), R"({"line":20,"move":"dwell","s":2})");
}

} // namespace
} // namespace vordex::nc
