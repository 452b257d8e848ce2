#pragma once
// Whole-number conversions with the rules the settings files and the
// command line have always followed.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vordex {

// Optional leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$" or "0x". Anything else, an empty number or a
// value outside 32 bits gives nothing. Hexadecimal takes up to eight digits
// and wraps into the signed range ("$FFFFFFFF" is -1).
std::optional<std::int32_t> parseInt32(std::string_view text);

// The number formed by the leading part of the text that reads as a decimal
// number (blanks, sign, digits), stopping at the first character that does
// not fit; nothing when there are no digits at all. Saturates at the 32-bit
// limits.
std::optional<std::int32_t> parseLeadingInt32(std::string_view text);

} // namespace vordex
