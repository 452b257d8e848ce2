#pragma once
// A steady clock a test moves by hand: the transfer jobs read it instead of
// the real one, and the scripted line (ScriptedLine.h) moves it by the time
// each wait would have taken, so nothing in the test sleeps.

#include <chrono>
#include <functional>

namespace vordex::test {

class FakeClock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    time_point now() const { return now_; }
    void advance(std::chrono::milliseconds by) { now_ += by; }
    // The clock as a job takes it; this object must outlive the job.
    std::function<time_point()> reader() const
    {
        return [this] { return now_; };
    }

private:
    time_point now_ = time_point{} + std::chrono::hours(1);
};

} // namespace vordex::test
