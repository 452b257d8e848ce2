#include "core/platform/SerialLine.h"

#include <algorithm>

namespace vordex {
namespace {

using Clock = SerialLine::Clock;

// With XON/XOFF at most this many bytes wait in the device's transmit
// queue, so after an XOFF the machine receives only a handful more.
constexpr int kMaxQueuedForXoff = 16;
// After a write the line counts as sending for this long more.
constexpr std::chrono::milliseconds kSendingLingers{1000};
// A Linux tty holds this much; the own queue is never smaller.
constexpr std::size_t kMinQueue = 4096;

} // namespace

// Marks a writeSome() in progress for the reader.
class SerialLine::Sending {
public:
    explicit Sending(SerialLine& line) : line_(line)
    {
        std::lock_guard lock(line_.mutex_);
        ++line_.writers_;
        line_.changed_.notify_all();
    }
    ~Sending()
    {
        std::lock_guard lock(line_.mutex_);
        --line_.writers_;
        line_.lastWrite_ = Clock::now();
    }
    Sending(const Sending&) = delete;
    Sending& operator=(const Sending&) = delete;

private:
    SerialLine& line_;
};

SerialLine::SerialLine(std::unique_ptr<SerialDevice> device) : device_(std::move(device)), capacity_(kMinQueue) {}

SerialLine::~SerialLine() { close(); }

OsError SerialLine::open(const std::string& device) { return open(device, Clock::now() + kSerialOpenWithin); }

OsError SerialLine::open(const std::string& device, Clock::time_point deadline)
{
    close();
    if (const OsError error = device_->open(device, deadline); error != OsError::None)
        return lastError_ = error;
    open_ = true;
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

OsError SerialLine::configure(const LineSettings& settings)
{
    refusal_ = LineRefusal::None;
    if (!open_)
        return lastError_ = OsError::NotFound;
    if (const OsError error = device_->configure(settings, refusal_); error != OsError::None)
        return lastError_ = error;
    std::lock_guard lock(mutex_);
    xonXoff_ = settings.flow == FlowControl::XonXoff;
    outBudget_ = 0;
    if (!xonXoff_)
        held_ = false;
    return OsError::None;
}

OsError SerialLine::setQueueSizes(std::uint32_t bytes)
{
    std::lock_guard lock(mutex_);
    capacity_ = bytes < kMinQueue ? kMinQueue : bytes;
    changed_.notify_all();
    return OsError::None;
}

PortIo SerialLine::write(std::uint8_t byte, std::chrono::milliseconds wait)
{
    std::size_t written = 0;
    return writeSome(&byte, 1, written, wait);
}

PortIo SerialLine::writeSome(const std::uint8_t* data, std::size_t size, std::size_t& written,
                             std::chrono::milliseconds wait)
{
    const Sending sending(*this);
    written = 0;
    const Clock::time_point deadline = Clock::now() + wait;
    while (written < size) {
        std::unique_lock lock(mutex_);
        if (!open_ || failed_ != OsError::None) {
            lastError_ = !open_ ? OsError::NotFound : failed_;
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
            if (reading_ || device_->inputWaiting()) {
                // An XOFF may be among the bytes not yet taken in: let
                // the reader see them first.
                const std::uint64_t seen = taken_;
                changed_.wait_for(lock, std::chrono::milliseconds(1),
                                  [&] { return taken_ != seen || failed_ != OsError::None; });
                if (Clock::now() >= deadline)
                    return PortIo::TimedOut;
                continue;
            }
            const int queued =
                static_cast<int>(std::min<std::size_t>(device_->queued().value_or(0), kMaxQueuedForXoff));
            if (queued >= kMaxQueuedForXoff) {
                // The queue drains at line speed; no event says when.
                if (Clock::now() >= deadline)
                    return PortIo::TimedOut;
                changed_.wait_for(lock, std::chrono::milliseconds(1));
                continue;
            }
            outBudget_ = kMaxQueuedForXoff - queued;
        }
        // Under XON/XOFF no more than the budget, so the device never holds
        // more than a machine saying XOFF would still receive.
        std::size_t chunk = size - written;
        if (xonXoff_)
            chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(outBudget_));
        lock.unlock();
        const DeviceTransfer moved = device_->write(data + written, chunk);
        if (moved.bytes > 0) {
            written += moved.bytes;
            if (xonXoff_)
                outBudget_ -= static_cast<int>(moved.bytes);
            continue;
        }
        outBudget_ = 0;
        if (moved.error != OsError::None)
            return fail(moved.error);
        // The device's queue is full (or the handshake holds the line).
        const DeviceWait ready = device_->waitWritable(deadline);
        if (ready == DeviceWait::Failed)
            return fail(OsError::Io);
        if (ready == DeviceWait::Nothing && Clock::now() >= deadline)
            return PortIo::TimedOut;
    }
    return PortIo::Done;
}

PortIo SerialLine::read(std::uint8_t& byte, std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    // What arrived before a failure is still delivered.
    const auto ready = [this] { return !queue_.empty() || failed_ != OsError::None || !open_; };
    changed_.wait_for(lock, wait, ready);
    // Bytes the device holds but the reader has not taken in yet have
    // arrived all the same: an empty queue says nothing came only when
    // the device holds none.
    if (!ready() && (reading_ || device_->inputWaiting())) {
        const std::uint64_t seen = taken_;
        changed_.wait_for(lock, std::chrono::milliseconds(20), [&] { return taken_ != seen || ready(); });
    }
    if (!queue_.empty()) {
        byte = queue_.front();
        queue_.pop_front();
        if (queue_.size() + 1 == capacity_)
            changed_.notify_all();  // a reader waiting for room
        return PortIo::Done;
    }
    if (!open_ || failed_ != OsError::None) {
        lastError_ = !open_ ? OsError::NotFound : failed_;
        return PortIo::Failed;
    }
    return PortIo::TimedOut;
}

void SerialLine::discard()
{
    std::lock_guard lock(mutex_);
    if (open_)
        device_->flush();
    queue_.clear();
    ++discards_;
    outBudget_ = 0;
    changed_.notify_all();
}

std::optional<std::uint64_t> SerialLine::unsentAtFailure() const
{
    std::lock_guard lock(mutex_);
    return unsent_;
}

void SerialLine::close()
{
    if (!open_)
        return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        changed_.notify_all();
    }
    device_->wake();
    reader_.join();
    device_->close();
    std::lock_guard lock(mutex_);
    open_ = false;
    queue_.clear();
    held_ = false;
    failed_ = OsError::None;
}

// The device failed: every later call fails the same way until close().
// What it still held to send then never left.
void SerialLine::markFailed(OsError error)
{
    const std::optional<std::uint64_t> unsent = device_->unsentAfterFailure();
    std::lock_guard lock(mutex_);
    if (failed_ == OsError::None) {
        failed_ = error;
        unsent_ = unsent;
    }
    reading_ = false;
    changed_.notify_all();
}

PortIo SerialLine::fail(OsError error)
{
    markFailed(error);
    std::lock_guard lock(mutex_);
    lastError_ = failed_;
    return PortIo::Failed;
}

void SerialLine::readLoop()
{
    std::uint8_t buffer[4096];
    for (;;) {
        // While output goes out the reading never stops, however full the
        // queue: an XON or XOFF behind the bytes must be seen, and a
        // machine that echoes what it gets must never be held by it (what
        // finds no room is dropped and counted). Otherwise a full queue
        // stops the reading until the reception makes room: the device
        // then keeps the bytes and holds the far end (a virtual port's
        // writer, RTS or, with IXOFF, an XOFF), so a reception slower
        // than the line loses nothing.
        const std::size_t room = waitForRoomOrOutput(sizeof buffer);
        if (room == 0)
            return;
        OsError error = OsError::None;
        const DeviceWait wait = device_->waitReadable(error);
        if (wait == DeviceWait::Failed) {
            markFailed(error);
            return;
        }
        if (wait == DeviceWait::Woken)
            return;
        if (wait == DeviceWait::Nothing)
            continue;
        std::uint64_t discards = 0;
        {
            std::lock_guard lock(mutex_);
            reading_ = true;
            discards = discards_;
        }
        const DeviceTransfer got = device_->read(buffer, room);
        if (got.error != OsError::None) {
            markFailed(got.error);
            return;
        }
        take(buffer, got.bytes, discards);
    }
}

// Output is going out, or went out a moment ago (a paced send writes
// a byte at a time; a machine answers a little later).
bool SerialLine::sendingNow(Clock::time_point now) const
{
    return writers_ > 0 || now < lastWrite_ + kSendingLingers;
}

// How many bytes the reader may take in next, at most `most`: what the
// queue has room for, or `most` while sending. 0 when the line stops.
std::size_t SerialLine::waitForRoomOrOutput(std::size_t most)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stop_)
            return 0;
        const auto now = Clock::now();
        if (sendingNow(now))
            return most;
        if (queue_.size() < capacity_)
            return std::min(most, capacity_ - queue_.size());
        if (writers_ == 0 && now < lastWrite_ + kSendingLingers)
            changed_.wait_until(lock, lastWrite_ + kSendingLingers);
        else
            changed_.wait(lock);
    }
}

// Bytes read while a discard() ran are dropped with the rest; bytes that
// find the queue full are dropped and counted.
void SerialLine::take(const std::uint8_t* bytes, std::size_t count, std::uint64_t discards)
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

} // namespace vordex
