#pragma once
// The 1 ms slots of a paced transfer, counted on the clock rather than in
// timer events. A 1 ms timer comes a little late on almost every event, and
// a late event does not bring the next one sooner, so one step per event
// moves 10 to 20 % slower than one byte per millisecond. Each event takes
// one step, plus the steps of the slots that passed without an event (at
// most kMaxSteps in one event, so a stalled window does not burst).

#include <chrono>

namespace vordex {

class PacedSlots {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr long kMaxSteps = 10;

    explicit PacedSlots(Clock::time_point start) : start_(start) {}

    // Steps to take for a timer event at `now`: at least one, the slots
    // passed since the start and not yet taken, at most kMaxSteps. Counts
    // them as taken.
    long stepsDue(Clock::time_point now);

private:
    Clock::time_point start_;
    long taken_ = 0;
};

} // namespace vordex
