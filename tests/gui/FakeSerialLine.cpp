/*
 * Plays the device end of a serial port from the state in a shared FakeSerialLine, so a test can
 * steer and inspect the line while the program holds the backend. Writes and reads look for a set
 * failure first, then for a hold or an empty queue; only a byte that really passes is counted and
 * reported to the callback.
 */
#include "tests/gui/FakeSerialLine.h"

#include <algorithm>
#include <thread>

namespace vordex::test {

OsError FakeLineBackend::open(const std::string&)
{
    error_ = line_->openError;
    line_->open = error_ == OsError::None;
    line_->opens += line_->open ? 1 : 0;
    return error_;
}

PortIo FakeLineBackend::write(std::uint8_t byte, std::chrono::milliseconds wait)
{
    FakeSerialLine& line = *line_;
    if (line.failAfter && line.written.size() >= *line.failAfter) {
        error_ = OsError::Io;
        return PortIo::Failed;
    }
    // With holdAfter 2 and holdAttempts 3, the third byte times out three times and then goes
    // through. heldAttempts is not reset here, so a counted hold happens once per line.
    const bool held = line.holdAfter && line.written.size() >= *line.holdAfter
                      && (!line.holdAttempts || line.heldAttempts < *line.holdAttempts);
    if (held) {
        ++line.heldAttempts;
        std::this_thread::sleep_for(wait);
        return PortIo::TimedOut;
    }
    line.written += static_cast<char>(byte);
    if (line.onWrite)
        line.onWrite(line.written.size());
    return PortIo::Done;
}

PortIo FakeLineBackend::read(std::uint8_t& byte, std::chrono::milliseconds wait)
{
    FakeSerialLine& line = *line_;
    if (line.failReadAfter && line.read >= *line.failReadAfter) {
        error_ = OsError::Io;
        return PortIo::Failed;
    }
    if (!line.incoming.empty()) {
        byte = line.incoming.front();
        line.incoming.pop_front();
    } else if (line.endless) {
        // About a byte a millisecond, as from a fast line.
        std::this_thread::sleep_for(std::min(wait, std::chrono::milliseconds(1)));
        byte = *line.endless;
    } else {
        std::this_thread::sleep_for(wait);
        return PortIo::TimedOut;
    }
    ++line.read;
    if (line.onRead)
        line.onRead(line.read);
    return PortIo::Done;
}

void FakeLineBackend::close()
{
    line_->open = false;
    line_->incoming.clear();
}

} // namespace vordex::test
