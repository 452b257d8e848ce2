#pragma once
// What the first byte of a UTF-8 sequence tells.

#include <cstddef>

namespace vordex {

// The bytes of the sequence that `lead` starts: 1 for ASCII, 2 to 4 for a
// lead byte (0xC0..0xF7), 0 for a byte that cannot start one (0x80..0xBF
// continue a sequence, 0xF8..0xFF are never used).
constexpr std::size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 0;
}

} // namespace vordex
