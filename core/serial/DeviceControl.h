#pragma once
// The device-control string of a port setup: baud rate, parity letter, data
// bits and stop bits separated by commas, then ",x" for XON/XOFF or ",p" for
// hardware handshake, or nothing ("9600,e,7,2", "1200,n,8,1,x").

#include "core/platform/SerialBackend.h"

#include <optional>
#include <string>
#include <string_view>

namespace vordex {

// Nothing when the string does not have that form: a baud rate that is not a
// positive whole number, a parity other than n, e or o (lower case), data
// bits outside 5 to 8, stop bits other than 1 or 2, a fifth field other than
// x or p, spaces, or more fields.
std::optional<LineSettings> parseDeviceControl(std::string_view text);

// The string for the settings, in the same form.
std::string deviceControlText(const LineSettings& settings);

// Time one character takes on the line, start and stop bits included.
double characterMilliseconds(const LineSettings& settings);

} // namespace vordex
