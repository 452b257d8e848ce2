#pragma once
// The shortest of several runs: on a busy machine single runs stall, and the
// fastest run is the one least disturbed.

#include <chrono>

namespace vordex::bench {

template <typename F>
double bestSeconds(int runs, F&& f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        best = s < best ? s : best;
    }
    return best;
}

} // namespace vordex::bench
