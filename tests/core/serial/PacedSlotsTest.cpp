#include "core/serial/PacedSlots.h"

#include <gtest/gtest.h>

namespace vordex {
namespace {

using namespace std::chrono_literals;

TEST(PacedSlots, LateEventsTakeTheSlotsTheyMissed)
{
    const PacedSlots::Clock::time_point start{};
    struct Event {
        std::chrono::microseconds at;
        long steps;
    };
    // Events a little late each: every millisecond still gets its step.
    const Event events[] = {
        {1100us, 1}, {2200us, 1}, {3300us, 1}, {4400us, 1}, {5500us, 1}, {6600us, 1}, {7700us, 1},
        {8800us, 1}, {9900us, 1}, {11000us, 2},
        // An early event still takes its one step; the next on time makes up.
        {11100us, 1}, {13000us, 1},
        // A stall of 50 ms is not sent in one burst.
        {63000us, PacedSlots::kMaxSteps}, {64000us, PacedSlots::kMaxSteps},
    };
    PacedSlots slots(start);
    for (const Event& event : events)
        EXPECT_EQ(slots.stepsDue(start + event.at), event.steps) << event.at.count() << " us";
}

TEST(PacedSlots, StepsFollowTheClockOverALongRun)
{
    const PacedSlots::Clock::time_point start{};
    PacedSlots slots(start);
    long steps = 0;
    for (int event = 1; event <= 1000; ++event)
        steps += slots.stepsDue(start + std::chrono::microseconds(1150 * event));
    EXPECT_EQ(steps, 1150);  // one per millisecond, not one per event
}

} // namespace
} // namespace vordex
