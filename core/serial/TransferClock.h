#pragma once
// What a transfer reads the time from: the steady clock, unless a test brings
// a clock it moves itself (the job's waits then take no real time).

#include <chrono>
#include <functional>

namespace vordex {

using TransferClock = std::function<std::chrono::steady_clock::time_point()>;

inline TransferClock steadyTransferClock()
{
    return [] { return std::chrono::steady_clock::now(); };
}

} // namespace vordex
