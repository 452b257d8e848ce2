#pragma once
// Line settings as termios flags (POSIX only). Kept apart from the backend so
// the mapping can be checked without a device: a pseudo-terminal forces 8N1
// and ignores the handshake lines.

#include "core/platform/SerialBackend.h"

#include <termios.h>

namespace vordex {

// Raw mode with the speed, character size, parity, stop bits and flow
// control of `settings`, written over `t`. False (and `t` unchanged) for a
// speed termios has no constant for, or a field out of its range; the
// backend sets such a speed on its own (SerialSpeed.h).
// XON/XOFF turns on IXOFF only: the kernel then holds the far end when its
// input fills, while the output side is steered by the backend itself.
bool lineSettingsToTermios(const LineSettings& settings, termios& t);

// The termios speed constant for a rate in baud, or B0 when there is none.
speed_t termiosSpeed(std::uint32_t baud);

} // namespace vordex
