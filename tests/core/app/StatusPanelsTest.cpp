#include "core/app/StatusPanels.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace vordex;

namespace {

struct Case {
    int room;
    int panel2Cap;
    std::array<int, kStatusPanelCount> widths;
};

} // namespace

TEST(StatusPanels, NarrowRoomTakesFromTheWidestFirst)
{
    const Case cases[] = {
        // Room to spare: designed widths, panel 2 the rest up to its cap.
        {1200, 1000, {150, 300, 397, 165, 188}},
        {1200, 300, {150, 300, 300, 165, 188}},
        // Just enough for panel 2's minimum.
        {963, 1000, {150, 300, 160, 165, 188}},
        // Narrower: panel 1 gives up room, then panel 3 with it; the caret
        // panel keeps room for a 100 MB program's line and column.
        {940, 1000, {150, 277, 160, 165, 188}},
        {810, 185, {150, 160, 160, 160, 180}},
        // The smallest window: every panel keeps a readable width.
        {770, 185, {143, 143, 161, 143, 180}},
        {761, 185, {140, 140, 161, 140, 180}},
        {700, 185, {120, 120, 160, 120, 180}},
        // Below the minimums panel 2 gets what is left.
        {560, 185, {120, 120, 30, 110, 180}},
        {0, 185, {120, 120, 0, 110, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const auto widths = statusPanelWidths(c.room, c.panel2Cap);
        EXPECT_EQ(widths, c.widths);
        // With room for every minimum, all of them hold and nothing sticks out.
        const int minimums = std::accumulate(kStatusPanelMinimums.begin(), kStatusPanelMinimums.end(), 0);
        if (c.room < minimums)
            continue;
        EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), c.room);
        for (std::size_t i = 0; i < widths.size(); ++i) {
            EXPECT_GE(widths[i], kStatusPanelMinimums[i]) << i;
        }
    }
}
