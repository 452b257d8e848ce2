#pragma once
// A serial line played by a test instead of a device, for every test that
// needs a port. It opens the devices it is told are there, records what the
// program wrote, hands out what the machine "sends" from a script, and can
// hold the line (as XOFF or CTS does), refuse a setting or fail (as an
// unplugged adapter does). Every backend made from one line shares it.
//
// A wait that finds nothing takes its time on the line's clock: with a
// FakeClock the wait moves it, so a job reading that clock sees the time
// pass and nothing sleeps; without one (a window's timers run on the real
// clock) the wait sleeps for real.

#include "tests/support/FakeClock.h"

#include "core/platform/SerialBackend.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vordex::test {

struct ScriptedLine {
    // One step of what the machine sends: a byte, or a read that finds
    // nothing (Gap: at once; Pause: after waiting its whole time; Quiet: so
    // does every read from here on, until `quiet` is cleared), or a failure
    // of the device.
    struct Incoming {
        enum Kind : std::uint8_t { Byte, Gap, Pause, Quiet, Failure };
        // Implicit, so that a script reads as a list of bytes and steps.
        Incoming(Kind k) : kind(k) {}
        Incoming(std::uint8_t b) : byte(b) {}
        Kind kind = Byte;
        std::uint8_t byte = 0;
    };

    // Opening: with `onlyPresent`, the devices in `present` open and any
    // other fails as missing; otherwise every device gives `openError`.
    bool onlyPresent = false;
    std::set<std::string> present{};
    OsError openError = OsError::None;
    std::vector<std::string> opened{};  // every open() asked for, in order
    std::string openNow{};              // the device open at the moment, if any
    bool open = false;
    int opens = 0;
    int discards = 0;  // discard() calls
    std::function<void(const std::string&)> onOpen{};  // first thing open() does, with the device

    // Settings: the last ones configured; a refused part fails configure().
    LineSettings settings{};
    std::optional<LineRefusal> refuse{};

    // Writing. Once `holdAfter` bytes went out, the line takes nothing for
    // `holdAttempts` write attempts (each waits its time out), or for good
    // without a count. Once `failAfter` bytes went out, the device fails,
    // still holding `unsent` of them.
    std::string written{};
    std::string attempts{};  // every byte offered, taken or not
    std::optional<std::size_t> holdAfter{};
    std::optional<int> holdAttempts{};
    int heldAttempts = 0;
    std::chrono::milliseconds waited{0};  // the time writes waited on the held line, in all
    std::optional<std::size_t> failAfter{};
    std::optional<std::uint64_t> unsent = 0;
    std::function<void(std::size_t)> onWrite{};  // after each byte written, with the count so far

    // Reading: `incoming`, then, with `endless`, a machine that never stops
    // sending that byte (about one a millisecond). Once `failReadAfter`
    // bytes came in, the device fails.
    std::deque<Incoming> incoming{};
    std::optional<std::uint8_t> endless{};
    bool quiet = false;
    std::optional<std::size_t> failReadAfter{};
    std::uint64_t dropped = 0;  // bytes the device's queue had no room for, as its backend counts them
    std::function<void(std::size_t)> onRead{};  // after each byte read, with the count so far
    std::size_t read = 0;  // bytes read
    int reads = 0;         // read() calls

    FakeClock* clock = nullptr;

    // The bytes of `bytes` join the script.
    void queue(std::string_view bytes);
    // The bytes of the script not read yet.
    std::string leftOver() const;
    // Lets `wait` pass: on the clock, or for real without one.
    void pass(std::chrono::milliseconds wait);
    // A backend on this line, which must outlive it.
    std::unique_ptr<SerialBackend> backend();
};

// A backend on a line it shares the ownership of.
std::unique_ptr<SerialBackend> scriptedBackend(std::shared_ptr<ScriptedLine> line);

} // namespace vordex::test
