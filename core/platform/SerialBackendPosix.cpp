/*
 * Builds the POSIX serial backend by stacking the buffering line over a termios device it owns.
 */
#include "core/platform/SerialBackend.h"

#include "core/platform/SerialLine.h"
#include "core/platform/TermiosDevice.h"

namespace vordex {

std::unique_ptr<SerialBackend> makeOsSerialBackend()
{
    return std::make_unique<SerialLine>(std::make_unique<TermiosDevice>());
}

// Linux counts ttyS from 0, so 1 gives /dev/ttyS0.
std::string defaultSerialDevice(int comNumber) { return "/dev/ttyS" + std::to_string(comNumber - 1); }

} // namespace vordex
