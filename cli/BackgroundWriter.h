#pragma once
// Hands text to a slow output (a pipe nobody reads for a while, a network
// share) on a thread of its own, so that whoever produces the text never
// waits for it. A reception must go on taking bytes from the port while the
// output is stuck: the port's queue is only so large.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vordex::cli {

class BackgroundWriter {
public:
    // `write` is called on the writer's thread, in order; false stops it.
    explicit BackgroundWriter(std::function<bool(std::string_view)> write);
    ~BackgroundWriter();

    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues `text`; it is written after everything queued before it.
    void push(std::string text);
    // A write has failed: later text is dropped.
    bool failed() const;
    // Waits until everything queued is written (or a write failed). True when
    // all of it was written.
    bool finish();

private:
    void run();

    std::function<bool(std::string_view)> write_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> pending_;
    bool closing_ = false;
    bool failed_ = false;
    std::thread thread_;
};

} // namespace vordex::cli
