#pragma once
// A serial line played by a test instead of a device: it records what the
// program wrote, hands out what the machine "sends", and can hold the line
// (as XOFF does) or fail (as an unplugged adapter does).

#include "core/platform/SerialBackend.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vordex::test {

struct FakeSerialLine {
    std::string written;
    std::deque<std::uint8_t> incoming;
    // After `incoming`, a machine that never stops sending this byte.
    std::optional<std::uint8_t> endless;
    // Once this many bytes went out, the line takes nothing for this many
    // write attempts (each waits its time out), or for good without a count.
    std::optional<std::size_t> holdAfter;
    std::optional<int> holdAttempts;
    // Once this many bytes went out, or came in, the device fails.
    std::optional<std::size_t> failAfter;
    std::optional<std::size_t> failReadAfter;
    OsError openError = OsError::None;  // what the next open gives
    // Bytes the device's queue had no room for, as its backend counts them.
    std::uint64_t dropped = 0;
    // After each byte written or read, with the count so far.
    std::function<void(std::size_t)> onWrite;
    std::function<void(std::size_t)> onRead;

    bool open = false;
    int opens = 0;
    std::size_t read = 0;
    int heldAttempts = 0;

    std::string leftOver() const { return {incoming.begin(), incoming.end()}; }
};

class FakeLineBackend : public SerialBackend {
public:
    explicit FakeLineBackend(std::shared_ptr<FakeSerialLine> line) : line_(std::move(line)) {}

    OsError open(const std::string& device) override;
    OsError configure(const LineSettings&) override { return OsError::None; }
    OsError setQueueSizes(std::uint32_t) override { return OsError::None; }
    PortIo write(std::uint8_t byte, std::chrono::milliseconds wait) override;
    PortIo read(std::uint8_t& byte, std::chrono::milliseconds wait) override;
    void discard() override { line_->incoming.clear(); }
    OsError lastError() const override { return error_; }
    std::uint64_t droppedBytes() const override { return line_->dropped; }
    // Closing a device drops what waited in its queues.
    void close() override;

private:
    std::shared_ptr<FakeSerialLine> line_;
    OsError error_ = OsError::None;
};

} // namespace vordex::test
