#pragma once
// Line speeds beyond the termios constants (POSIX only). On Linux the
// termios2 interface sets any rate the driver accepts; elsewhere only the
// constants of <termios.h> exist. Kept in a file of its own because the
// kernel's termios2 headers cannot stand beside <termios.h>.

#include <cstdint>

namespace vordex {

// True when setAnySpeed() can set a rate that termios has no constant for.
bool anySpeedSupported();

// Sets the input and output rate of the open tty `fd` to `baud`, leaving
// its other settings as they are. False with errno set when the OS refused.
bool setAnySpeed(int fd, std::uint32_t baud);

// The output rate in force on `fd`, as the driver reports it. False when the
// OS cannot tell it as a number (then the caller compares the constant).
bool speedInForce(int fd, std::uint32_t& baud);

} // namespace vordex
