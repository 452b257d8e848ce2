#pragma once
// A serial line over any byte device (SerialDevice.h): the backend of the
// systems whose driver does not keep the line's promises itself. A reader
// thread drains the device into the line's own receive queue while it is
// open (a tty's kernel queue is only a few KB), and with XON/XOFF it takes
// the incoming 17/19 out of the data and steers the output with them: many
// USB-serial drivers ignore the kernel's IXON, and a network device has no
// such thing. The writes go out in budgets small enough that a machine
// saying XOFF receives only a handful more.

#include "core/platform/SerialBackend.h"
#include "core/platform/SerialDevice.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace vordex {

class SerialLine : public SerialBackend {
public:
    using Clock = std::chrono::steady_clock;

    explicit SerialLine(std::unique_ptr<SerialDevice> device);
    ~SerialLine() override;
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    OsError open(const std::string& device) override;
    // open() with a deadline of its own instead of kSerialOpenWithin: gives
    // up with OsError::NoAnswer when the device has not answered by then.
    OsError open(const std::string& device, Clock::time_point deadline);
    OsError configure(const LineSettings& settings) override;
    OsError setQueueSizes(std::uint32_t bytes) override;
    PortIo write(std::uint8_t byte, std::chrono::milliseconds wait) override;
    PortIo writeSome(const std::uint8_t* data, std::size_t size, std::size_t& written,
                     std::chrono::milliseconds wait) override;
    PortIo read(std::uint8_t& byte, std::chrono::milliseconds wait) override;
    void discard() override;
    OsError lastError() const override { return lastError_; }
    LineRefusal lastRefusal() const override { return refusal_; }
    std::uint64_t droppedBytes() const override { return dropped_; }
    std::optional<std::uint64_t> unsentAtFailure() const override;
    void close() override;

private:
    class Sending;

    void markFailed(OsError error);
    PortIo fail(OsError error);
    void readLoop();
    bool sendingNow(Clock::time_point now) const;
    std::size_t waitForRoomOrOutput(std::size_t most);
    void take(const std::uint8_t* bytes, std::size_t count, std::uint64_t discards);

    std::unique_ptr<SerialDevice> device_;
    bool open_ = false;
    std::thread reader_;
    OsError lastError_ = OsError::None;
    LineRefusal refusal_ = LineRefusal::None;
    int outBudget_ = 0;  // bytes that may go out before the next look at the line

    // Shared with the reader thread.
    mutable std::mutex mutex_;
    std::atomic<std::uint64_t> dropped_{0};
    std::optional<std::uint64_t> unsent_ = 0;  // set when the device failed
    std::condition_variable changed_;          // data, room, XON/XOFF, failure, stop
    std::deque<std::uint8_t> queue_;
    std::size_t capacity_;
    int writers_ = 0;                // writeSome() calls in progress
    Clock::time_point lastWrite_{};  // when the last one ended
    bool xonXoff_ = false;
    bool held_ = false;
    bool stop_ = false;
    bool reading_ = false;        // the reader holds bytes it has not taken in yet
    std::uint64_t taken_ = 0;     // counts the reader's rounds
    std::uint64_t discards_ = 0;  // counts discard() calls
    OsError failed_ = OsError::None;
};

} // namespace vordex
