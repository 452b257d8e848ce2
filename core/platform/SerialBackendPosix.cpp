#include "core/platform/SerialBackend.h"

#include "core/platform/SerialSpeed.h"
#include "core/platform/SerialTermios.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
// A send that wrote within this long still counts as going on: between its
// pieces the XON/XOFF and the echo of a machine must be read all the same.
constexpr std::chrono::milliseconds kSendGoesOn{500};

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// The slave side of a pseudo-terminal (a virtual port such as socat's). It
// has no character frame: it always passes 8 bits with no parity bit, and it
// keeps no count of the bytes that wait for the far end.
bool isPseudoTerminal(int fd)
{
#ifdef __linux__
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    const unsigned int m = major(st.st_rdev);
    return (m >= 136 && m <= 143) || m == 3;  // Unix98 and old BSD-style slaves
#else
    (void)fd;
    return false;
#endif
}

// A speed the driver reports as in force counts as the one asked for within
// 2 %: what a UART's divider comes to, and what the far end still reads.
bool closeEnough(std::uint32_t actual, std::uint32_t wanted)
{
    const std::uint64_t diff = actual > wanted ? actual - wanted : wanted - actual;
    return diff * 50 <= wanted;
}

// The part of the requested termios frame that `got` does not hold.
LineRefusal frameRefusal(const termios& wanted, const termios& got)
{
    if ((wanted.c_cflag & CSIZE) != (got.c_cflag & CSIZE))
        return LineRefusal::DataBits;
    if ((wanted.c_cflag & (PARENB | PARODD)) != (got.c_cflag & (PARENB | PARODD)))
        return LineRefusal::Parity;
    if ((wanted.c_cflag & CSTOPB) != (got.c_cflag & CSTOPB))
        return LineRefusal::StopBits;
    if ((wanted.c_cflag & CRTSCTS) != (got.c_cflag & CRTSCTS)
        || (wanted.c_iflag & (IXON | IXOFF)) != (got.c_iflag & (IXON | IXOFF)))
        return LineRefusal::Flow;
    return LineRefusal::None;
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
        // The flag stays on the device until cleared (close() does).
        else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            error = errno == EWOULDBLOCK ? OsError::InUse : osErrorFromErrno(errno);
        else if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
            error = osErrorFromErrno(errno);
        else if (::ioctl(fd, TIOCEXCL) != 0) {
            error = osErrorFromErrno(errno);
            ::close(wake_[0]);
            ::close(wake_[1]);
            wake_[0] = wake_[1] = -1;
        }
        if (error != OsError::None) {
            ::close(fd);
            return lastError_ = error;
        }
        fd_ = fd;
        pty_ = isPseudoTerminal(fd);
        refusal_ = LineRefusal::None;
        dropped_ = 0;
        unsent_ = 0;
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
        refusal_ = LineRefusal::None;
        termios t{};
        if (fd_ < 0)
            return lastError_ = OsError::NotFound;
        if (::tcgetattr(fd_, &t) != 0)
            return lastError_ = osErrorFromErrno(errno);
        LineSettings mapped = settings;
        // A rate with no termios constant is set on its own below; the
        // frame goes first with a placeholder rate.
        const bool anySpeed = termiosSpeed(settings.baud) == B0;
        if (anySpeed && !anySpeedSupported())
            return refuse(LineRefusal::Speed);
        if (anySpeed)
            mapped.baud = 9600;
        // A pseudo-terminal has no character frame: it always carries 8 bits
        // with no parity. Asked for what it keeps, it takes any setting the
        // same way every time.
        if (pty_) {
            mapped.dataBits = 8;
            mapped.parity = 'n';
        }
        if (!lineSettingsToTermios(mapped, t))
            return refuse(LineRefusal::None);
        // EINVAL: the C library found the driver kept only part of it; what
        // is in force tells which part.
        if (::tcsetattr(fd_, TCSANOW, &t) != 0 && errno != EINVAL)
            return lastError_ = osErrorFromErrno(errno);
        if (anySpeed && !setAnySpeed(fd_, settings.baud))
            return errno == EINVAL ? refuse(LineRefusal::Speed) : (lastError_ = osErrorFromErrno(errno));
        termios got{};
        if (::tcgetattr(fd_, &got) != 0)
            return lastError_ = osErrorFromErrno(errno);
        std::uint32_t speed = 0;
        if (speedInForce(fd_, speed) ? !closeEnough(speed, settings.baud) : cfgetospeed(&got) != cfgetospeed(&t))
            return refuse(LineRefusal::Speed);
        if (const LineRefusal refusal = frameRefusal(t, got); refusal != LineRefusal::None)
            return refuse(refusal);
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
        const SendGoesOn sending(*this);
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
                if (reading_ || incomingWaiting()) {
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
        const auto ready = [this] { return !queue_.empty() || failed_ != OsError::None || fd_ < 0; };
        changed_.wait_for(lock, wait, ready);
        // Bytes the device holds but the reader has not taken in yet have
        // arrived all the same: an empty queue says nothing came only when
        // the device holds none.
        if (!ready() && (reading_ || incomingWaiting())) {
            const std::uint64_t seen = taken_;
            changed_.wait_for(lock, std::chrono::milliseconds(20), [&] { return taken_ != seen || ready(); });
        }
        if (!queue_.empty()) {
            byte = queue_.front();
            queue_.pop_front();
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
    LineRefusal lastRefusal() const override { return refusal_; }
    std::uint64_t droppedBytes() const override { return dropped_; }
    std::optional<std::uint64_t> unsentAtFailure() const override
    {
        std::lock_guard lock(mutex_);
        return unsent_;
    }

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
        // Closing the descriptor releases the lock, but not the exclusive
        // use: that flag belongs to the device and would keep every other
        // user out, this program's next open as well.
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
        std::lock_guard lock(mutex_);
        fd_ = -1;
        queue_.clear();
        held_ = false;
        failed_ = OsError::None;
    }

private:
    // Marks a write as going on while it lasts, and wakes a reader that left
    // bytes in the device meanwhile.
    struct SendGoesOn {
        explicit SendGoesOn(PosixSerialBackend& b) : backend(b)
        {
            std::lock_guard lock(backend.mutex_);
            ++backend.writers_;
            backend.lastWrite_ = Clock::now();
            backend.changed_.notify_all();
        }
        ~SendGoesOn()
        {
            std::lock_guard lock(backend.mutex_);
            --backend.writers_;
            backend.lastWrite_ = Clock::now();
        }
        SendGoesOn(const SendGoesOn&) = delete;
        SendGoesOn& operator=(const SendGoesOn&) = delete;
        PosixSerialBackend& backend;
    };

    // How many bytes the reader may take from the device now. A
    // pseudo-terminal has no line that could lose bytes: while nothing is
    // sent, what the queue has no room for stays in it, and the far end
    // waits, as a program writing to it does. During a send every byte is
    // read, so that an XON or XOFF behind them is seen. Called locked.
    std::size_t readRoom(std::size_t buffer) const
    {
        if (!pty_ || writers_ > 0 || Clock::now() - lastWrite_ < kSendGoesOn)
            return buffer;
        const std::size_t room = queue_.size() < capacity_ ? capacity_ - queue_.size() : 0;
        return std::min(room, buffer);
    }

    OsError refuse(LineRefusal refusal)
    {
        refusal_ = refusal;
        return lastError_ = OsError::Other;
    }

    // The device failed: every later call fails the same way until close().
    // What it still held to send then never left; a pseudo-terminal cannot
    // tell how much that is, nor can a device that has gone.
    void markFailed(OsError error)
    {
        int queued = 0;
        const bool known = !pty_ && ::ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued >= 0;
        std::lock_guard lock(mutex_);
        if (failed_ == OsError::None) {
            failed_ = error;
            unsent_ = known ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(queued)) : std::nullopt;
        }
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
                // The queue empties as it is read, with no word to the
                // reader: it looks again every few milliseconds.
                std::unique_lock lock(mutex_);
                while (!stop_ && (room = readRoom(sizeof buffer)) == 0)
                    changed_.wait_for(lock, std::chrono::milliseconds(5));
                if (stop_)
                    return;
            }
            // The reading never stops while the device is open, however full
            // the queue: an XON or XOFF behind the bytes must be seen, and a
            // machine that echoes what it gets must never be held by it.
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
            const ssize_t n = ::read(fd_, buffer, room);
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

    // Bytes read while a discard() ran are dropped with the rest; bytes that
    // find the queue full are dropped and counted.
    void take(const std::uint8_t* bytes, std::size_t count, std::uint64_t discards)
    {
        std::lock_guard lock(mutex_);
        const bool keep = discards == discards_;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t b = bytes[i];
            if (xonXoff_ && (b == kXon || b == kXoff))
                held_ = b == kXoff;
            else if (keep && queue_.size() < capacity_)
                queue_.push_back(b);
            else if (keep)
                dropped_.fetch_add(1, std::memory_order_relaxed);
        }
        reading_ = false;
        ++taken_;
        changed_.notify_all();
    }

    int fd_ = -1;
    int wake_[2] = {-1, -1};
    std::thread reader_;
    OsError lastError_ = OsError::None;
    LineRefusal refusal_ = LineRefusal::None;
    bool pty_ = false;
    int outBudget_ = 0;  // bytes that may go out before the next look at the line

    // Shared with the reader thread.
    mutable std::mutex mutex_;
    std::atomic<std::uint64_t> dropped_{0};
    std::optional<std::uint64_t> unsent_ = 0;  // set when the device failed
    std::condition_variable changed_;  // data, room, XON/XOFF, failure, stop
    std::deque<std::uint8_t> queue_;
    std::size_t capacity_ = kMinQueue;
    bool xonXoff_ = false;
    bool held_ = false;
    bool stop_ = false;
    bool reading_ = false;     // the reader holds bytes it has not taken in yet
    int writers_ = 0;          // writes going on
    Clock::time_point lastWrite_{};  // when the last write began or ended
    std::uint64_t taken_ = 0;     // counts the reader's rounds
    std::uint64_t discards_ = 0;  // counts discard() calls
    OsError failed_ = OsError::None;
};

} // namespace

std::unique_ptr<SerialBackend> makeSystemSerialBackend() { return std::make_unique<PosixSerialBackend>(); }

std::string defaultSerialDevice(int comNumber) { return "/dev/ttyS" + std::to_string(comNumber - 1); }

} // namespace vordex
