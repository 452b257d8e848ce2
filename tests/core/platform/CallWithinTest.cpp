#include "core/platform/CallWithin.h"

#include <gtest/gtest.h>

#include <future>

namespace vordex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(CallWithin, AnAnswerInTimeIsTheResult)
{
    bool lateCalled = false;
    const std::optional<int> result =
        callWithin<int>(Clock::now() + 5s, [] { return 42; }, [&](int) { lateCalled = true; });
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(lateCalled);
}

// A call that hangs (a driver that does not answer) leaves the caller at the
// deadline; what it brings back later is handed on to be released.
TEST(CallWithin, NoAnswerByTheDeadlineReturnsThenAndTheLateResultIsReleased)
{
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    std::promise<int> released;
    const auto started = Clock::now();
    const std::optional<int> result = callWithin<int>(
        started + 100ms,
        [answered] {
            answered.wait();
            return 7;
        },
        [&released](int late) { released.set_value(late); });
    EXPECT_FALSE(result.has_value());
    EXPECT_GE(Clock::now() - started, 100ms);
    EXPECT_LT(Clock::now() - started, 5s);
    answer.set_value();
    std::future<int> late = released.get_future();
    ASSERT_EQ(late.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(late.get(), 7);
}

} // namespace
} // namespace vordex
