#pragma once
// A call that may hang in a driver (opening a device that does not answer),
// made with a deadline: it runs on a thread of its own, and the caller waits
// for it only until the deadline. A result that comes later goes to `late`,
// which releases what the call took (closes the descriptor it opened).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace vordex {

template <class Result>
std::optional<Result> callWithin(std::chrono::steady_clock::time_point deadline, std::function<Result()> call,
                                 std::function<void(Result)> late)
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
        bool abandoned = false;
    };
    const auto shared = std::make_shared<Shared>();
    auto run = [shared, call, late = std::move(late)] {
        Result result = call();
        std::unique_lock lock(shared->mutex);
        if (shared->abandoned) {
            lock.unlock();
            late(std::move(result));
            return;
        }
        shared->result = std::move(result);
        shared->done.notify_all();
    };
    try {
        std::thread(std::move(run)).detach();
    } catch (const std::system_error&) {
        return call();  // no thread to be had: the call as it is
    }
    std::unique_lock lock(shared->mutex);
    if (!shared->done.wait_until(lock, deadline, [&] { return shared->result.has_value(); })) {
        shared->abandoned = true;
        return std::nullopt;
    }
    return std::move(shared->result);
}

} // namespace vordex
