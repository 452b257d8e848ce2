/*
 * Queues text under a mutex and writes it from one thread, which sleeps on a condition variable
 * until there is text or the end is announced. Closing still drains the queue, while a failed
 * write empties it and ends the thread. From either moment on, push drops what it is given.
 */
#include "cli/BackgroundWriter.h"

#include <utility>

namespace vordex::cli {

// thread_ is the last member, so run() starts only when the mutex, queue and flags exist.
BackgroundWriter::BackgroundWriter(std::function<bool(std::string_view)> write)
    : write_(std::move(write)), thread_([this] { run(); })
{
}

BackgroundWriter::~BackgroundWriter() { finish(); }

void BackgroundWriter::push(std::string text)
{
    std::lock_guard lock(mutex_);
    if (failed_ || closing_)
        return;
    pending_.push_back(std::move(text));
    changed_.notify_all();
}

bool BackgroundWriter::failed() const
{
    std::lock_guard lock(mutex_);
    return failed_;
}

bool BackgroundWriter::finish()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
    std::lock_guard lock(mutex_);
    return !failed_;
}

void BackgroundWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !pending_.empty(); });
        if (pending_.empty())
            return;
        // Everything waiting goes out in one write: fewer system calls
        // when the output has been stuck for a while.
        std::string text;
        while (!pending_.empty()) {
            text += pending_.front();
            pending_.pop_front();
        }
        // Unlocked during the write, so push never waits for a stuck output.
        lock.unlock();
        const bool written = write_(text);
        lock.lock();
        if (!written) {
            failed_ = true;
            pending_.clear();
            return;
        }
    }
}

} // namespace vordex::cli
