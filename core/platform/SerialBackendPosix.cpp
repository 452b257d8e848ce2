#include "core/platform/SerialBackend.h"

#include "core/platform/SerialTermios.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace vordex {
namespace {

using Clock = std::chrono::steady_clock;

// With XON/XOFF at most this many bytes wait in the OS's transmit queue, so
// after an XOFF the machine receives only a handful more.
constexpr int kMaxQueuedForXoff = 16;
// A Linux tty holds this much; the own queue is never smaller.
constexpr std::size_t kMinQueue = 4096;

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// A termios device. A reader thread drains the device into the own receive
// queue while it is open (the kernel's queue is only a few KB), and with
// XON/XOFF it takes the incoming 17/19 out of the data and steers output
// with them: many USB-serial drivers ignore the kernel's IXON.
class PosixSerialBackend : public SerialBackend {
public:
    ~PosixSerialBackend() override { close(); }

    OsError open(const std::string& device) override
    {
        close();
        const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return lastError_ = osErrorFromErrno(errno);
        termios t{};
        OsError error = OsError::None;
        if (::tcgetattr(fd, &t) != 0)
            error = OsError::NotFound;  // not a serial device
        // TIOCEXCL keeps other users out, but not root: the lock stops a
        // second Vordex, or any program that locks the device, in any case.
        else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            error = errno == EWOULDBLOCK ? OsError::InUse : osErrorFromErrno(errno);
        else if (::ioctl(fd, TIOCEXCL) != 0 || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
            error = osErrorFromErrno(errno);
        if (error != OsError::None) {
            ::close(fd);
            return lastError_ = error;
        }
        fd_ = fd;
        outBudget_ = 0;
        stop_ = false;
        failed_ = OsError::None;
        held_ = false;
        reading_ = false;  // a reader that ended on a hang-up left it set
        reader_ = std::thread([this] { readLoop(); });
        return OsError::None;
    }

    OsError configure(const LineSettings& settings) override
    {
        termios t{};
        if (fd_ < 0)
            return lastError_ = OsError::NotFound;
        if (::tcgetattr(fd_, &t) != 0)
            return lastError_ = osErrorFromErrno(errno);
        if (!lineSettingsToTermios(settings, t))
            return lastError_ = OsError::Other;
        if (::tcsetattr(fd_, TCSANOW, &t) != 0)
            return lastError_ = osErrorFromErrno(errno);
        std::lock_guard lock(mutex_);
        xonXoff_ = settings.flow == FlowControl::XonXoff;
        outBudget_ = 0;
        if (!xonXoff_)
            held_ = false;
        return OsError::None;
    }

    OsError setQueueSizes(std::uint32_t bytes) override
    {
        std::lock_guard lock(mutex_);
        capacity_ = bytes < kMinQueue ? kMinQueue : bytes;
        changed_.notify_all();
        return OsError::None;
    }

    PortIo write(std::uint8_t byte, std::chrono::milliseconds wait) override
    {
        std::size_t written = 0;
        return writeSome(&byte, 1, written, wait);
    }

    PortIo writeSome(const std::uint8_t* data, std::size_t size, std::size_t& written,
                     std::chrono::milliseconds wait) override
    {
        written = 0;
        const Clock::time_point deadline = Clock::now() + wait;
        while (written < size) {
            std::unique_lock lock(mutex_);
            if (fd_ < 0 || failed_ != OsError::None) {
                lastError_ = fd_ < 0 ? OsError::NotFound : failed_;
                return PortIo::Failed;
            }
            if (xonXoff_ && held_) {
                outBudget_ = 0;
                if (!changed_.wait_until(lock, deadline, [this] { return !held_ || failed_ != OsError::None; }))
                    return PortIo::TimedOut;
                continue;
            }
            if (xonXoff_ && outBudget_ <= 0) {
                // Checked once per budget: system calls cost more than the
                // byte. What the budget lets out is never more than the OS
                // queue may hold anyway.
                if (queue_.size() < capacity_ && (reading_ || incomingWaiting())) {
                    // An XOFF may be among the bytes not yet taken in: let
                    // the reader see them first.
                    const std::uint64_t seen = taken_;
                    changed_.wait_for(lock, std::chrono::milliseconds(1),
                                      [&] { return taken_ != seen || failed_ != OsError::None; });
                    if (Clock::now() >= deadline)
                        return PortIo::TimedOut;
                    continue;
                }
                int queued = 0;
                if (::ioctl(fd_, TIOCOUTQ, &queued) != 0)
                    queued = 0;
                if (queued >= kMaxQueuedForXoff) {
                    // The queue drains at line speed; no event says when.
                    if (Clock::now() >= deadline)
                        return PortIo::TimedOut;
                    changed_.wait_for(lock, std::chrono::milliseconds(1));
                    continue;
                }
                outBudget_ = kMaxQueuedForXoff - queued;
            }
            // Under XON/XOFF no more than the budget, so the OS never holds
            // more than a machine saying XOFF would still receive.
            std::size_t chunk = size - written;
            if (xonXoff_)
                chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(outBudget_));
            lock.unlock();
            const ssize_t n = ::write(fd_, data + written, chunk);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
                if (xonXoff_)
                    outBudget_ -= static_cast<int>(n);
                continue;
            }
            outBudget_ = 0;
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return fail(osErrorFromErrno(errno));
            // The OS queue is full (or the handshake holds the line).
            pollfd p{fd_, POLLOUT, 0};
            const int ready = ::poll(&p, 1, millisecondsUntil(deadline));
            if (ready > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
                return fail(OsError::Io);
            if (ready == 0 && Clock::now() >= deadline)
                return PortIo::TimedOut;
        }
        return PortIo::Done;
    }

    PortIo read(std::uint8_t& byte, std::chrono::milliseconds wait) override
    {
        std::unique_lock lock(mutex_);
        // What arrived before a failure is still delivered.
        changed_.wait_for(lock, wait, [this] { return !queue_.empty() || failed_ != OsError::None || fd_ < 0; });
        if (!queue_.empty()) {
            byte = queue_.front();
            queue_.pop_front();
            if (queue_.size() + 1 >= capacity_)
                changed_.notify_all();
            return PortIo::Done;
        }
        if (fd_ < 0 || failed_ != OsError::None) {
            lastError_ = fd_ < 0 ? OsError::NotFound : failed_;
            return PortIo::Failed;
        }
        return PortIo::TimedOut;
    }

    void discard() override
    {
        std::lock_guard lock(mutex_);
        if (fd_ >= 0)
            ::tcflush(fd_, TCIOFLUSH);
        queue_.clear();
        ++discards_;
        outBudget_ = 0;
        changed_.notify_all();
    }

    OsError lastError() const override { return lastError_; }

    void close() override
    {
        if (fd_ < 0)
            return;
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            changed_.notify_all();
        }
        const char wake = 0;
        [[maybe_unused]] const ssize_t ignored = ::write(wake_[1], &wake, 1);
        reader_.join();
        ::close(wake_[0]);
        ::close(wake_[1]);
        wake_[0] = wake_[1] = -1;
        // Closing the descriptor releases the lock as well.
        ::close(fd_);
        std::lock_guard lock(mutex_);
        fd_ = -1;
        queue_.clear();
        held_ = false;
        failed_ = OsError::None;
    }

private:
    // The device failed: every later call fails the same way until close().
    void markFailed(OsError error)
    {
        std::lock_guard lock(mutex_);
        if (failed_ == OsError::None)
            failed_ = error;
        reading_ = false;
        changed_.notify_all();
    }

    PortIo fail(OsError error)
    {
        markFailed(error);
        std::lock_guard lock(mutex_);
        lastError_ = failed_;
        return PortIo::Failed;
    }

    bool incomingWaiting() const
    {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
    }

    void readLoop()
    {
        std::uint8_t buffer[4096];
        for (;;) {
            std::size_t room = 0;
            {
                // A full queue stops the reading: the kernel then keeps the
                // bytes and, with IXOFF, holds the far end.
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return stop_ || queue_.size() < capacity_; });
                if (stop_)
                    return;
                room = capacity_ - queue_.size();
            }
            pollfd p[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(p, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                markFailed(osErrorFromErrno(errno));
                return;
            }
            if (p[1].revents)
                return;
            if (!p[0].revents)
                continue;
            std::uint64_t discards = 0;
            {
                std::lock_guard lock(mutex_);
                reading_ = true;
                discards = discards_;
            }
            const ssize_t n = ::read(fd_, buffer, room < sizeof buffer ? room : sizeof buffer);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                take(buffer, 0, discards);
                continue;
            }
            if (n <= 0) {
                // End of file on a tty is a hang-up.
                markFailed(n == 0 ? OsError::Io : osErrorFromErrno(errno));
                return;
            }
            take(buffer, static_cast<std::size_t>(n), discards);
        }
    }

    // Bytes read while a discard() ran are dropped with the rest.
    void take(const std::uint8_t* bytes, std::size_t count, std::uint64_t discards)
    {
        std::lock_guard lock(mutex_);
        const bool keep = discards == discards_;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t b = bytes[i];
            if (xonXoff_ && (b == kXon || b == kXoff))
                held_ = b == kXoff;
            else if (keep)
                queue_.push_back(b);
        }
        reading_ = false;
        ++taken_;
        changed_.notify_all();
    }

    int fd_ = -1;
    int wake_[2] = {-1, -1};
    std::thread reader_;
    OsError lastError_ = OsError::None;
    int outBudget_ = 0;  // bytes that may go out before the next look at the line

    // Shared with the reader thread.
    std::mutex mutex_;
    std::condition_variable changed_;  // data, room, XON/XOFF, failure, stop
    std::deque<std::uint8_t> queue_;
    std::size_t capacity_ = kMinQueue;
    bool xonXoff_ = false;
    bool held_ = false;
    bool stop_ = false;
    bool reading_ = false;     // the reader holds bytes it has not taken in yet
    std::uint64_t taken_ = 0;     // counts the reader's rounds
    std::uint64_t discards_ = 0;  // counts discard() calls
    OsError failed_ = OsError::None;
};

} // namespace

std::unique_ptr<SerialBackend> makeSystemSerialBackend() { return std::make_unique<PosixSerialBackend>(); }

std::string defaultSerialDevice(int comNumber) { return "/dev/ttyS" + std::to_string(comNumber - 1); }

} // namespace vordex
