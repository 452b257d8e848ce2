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
        {1200, 1000, {150, 300, 435, 165, 150}},
        {1200, 300, {150, 300, 300, 165, 150}},
        // Just enough for panel 2's minimum.
        {925, 1000, {150, 300, 160, 165, 150}},
        // Narrower: panel 1 gives up room, then panel 3 with it.
        {900, 1000, {150, 275, 160, 165, 150}},
        {780, 185, {150, 160, 160, 160, 150}},
        // The smallest window: every panel keeps a readable width.
        {770, 185, {150, 155, 160, 155, 150}},
        {761, 185, {150, 150, 161, 150, 150}},
        {700, 185, {135, 135, 160, 135, 135}},
        // Below the minimums panel 2 gets what is left.
        {500, 185, {120, 120, 30, 110, 120}},
        {0, 185, {120, 120, 0, 110, 120}},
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
