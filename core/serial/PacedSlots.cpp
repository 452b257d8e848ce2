#include "core/serial/PacedSlots.h"

#include <algorithm>

namespace vordex {

long PacedSlots::stepsDue(Clock::time_point now)
{
    // Slot n (from 0) begins n ms after the start; the event of the first
    // slot comes 1 ms in, so the slots begun by `now` are elapsed + 0.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_).count();
    const long due = std::clamp<long>(static_cast<long>(elapsed) - taken_, 1, kMaxSteps);
    taken_ += due;
    return due;
}

} // namespace vordex
