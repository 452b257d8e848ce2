#pragma once
// The byte device beneath a serial line: a termios tty (TermiosDevice.h), or
// any other device that moves bytes both ways. The line above it
// (SerialLine.h) keeps the receive queue, steers the output with XON/XOFF,
// budgets the writes and counts what it drops; a device only moves bytes,
// waits for them and says what it still holds to send.
//
// read() and write() never wait: they take or give what the device can at
// once. The waiting is done in waitReadable() (one thread, the line's
// reader, which wake() ends from another) and waitWritable() (the writer).
// An error other than None means the device itself failed (hung up,
// unplugged, I/O error).

#include "core/platform/SerialBackend.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vordex {

// What a device moved in one read() or write().
struct DeviceTransfer {
    std::size_t bytes = 0;          // 0: nothing could move now
    OsError error = OsError::None;  // the device failed
};

enum class DeviceWait : std::uint8_t {
    Ready,    // bytes wait to be read, or the device takes bytes again
    Nothing,  // nothing yet: look again (a signal, or the time ran out)
    Woken,    // wake() was called
    Failed,   // the device failed; the error says why
};

class SerialDevice {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~SerialDevice() = default;

    // Opens the device `name` for exclusive use. A device that has not
    // answered by `deadline` (a driver that hangs in its open) gives
    // OsError::NoAnswer; the open may then finish later, and what it opened
    // is released then.
    virtual OsError open(const std::string& name, Clock::time_point deadline) = 0;
    // Applies the line settings; a setting the device refused is named in
    // `refusal` (the result is then OsError::Other).
    virtual OsError configure(const LineSettings& settings, LineRefusal& refusal) = 0;
    // At most `size` of the bytes that wait.
    virtual DeviceTransfer read(std::uint8_t* data, std::size_t size) = 0;
    // As many of the `size` bytes as the device takes at once.
    virtual DeviceTransfer write(const std::uint8_t* data, std::size_t size) = 0;
    // Waits until bytes wait to be read (or the device hung up), or until
    // wake(). Only one thread waits here.
    virtual DeviceWait waitReadable(OsError& error) = 0;
    // Ends a waitReadable() on another thread, and every later one until
    // close().
    virtual void wake() = 0;
    // Bytes wait to be read now.
    virtual bool inputWaiting() const = 0;
    // Waits until the device takes bytes again, at most until `deadline`:
    // Nothing when the deadline came first, Ready also when the wait was
    // interrupted (the caller looks again).
    virtual DeviceWait waitWritable(Clock::time_point deadline) = 0;
    // The bytes written that wait in the device to go out; nullopt where it
    // cannot tell.
    virtual std::optional<std::size_t> queued() const = 0;
    // After a failure: the bytes written that never left, where the device
    // can tell.
    virtual std::optional<std::uint64_t> unsentAfterFailure() const = 0;
    // Drops what waits in both directions.
    virtual void flush() = 0;
    // Releases the device; harmless when it is not open.
    virtual void close() = 0;
};

} // namespace vordex
