#pragma once
// Machine words: text looked at eight bytes at a time, as one 64-bit
// integer, for the loops that go through millions of short lines.

#include <bit>
#include <cstdint>
#include <cstring>

namespace vordex {

inline constexpr std::size_t kTextWord = 8;  // bytes in a word
inline constexpr std::uint64_t kWordTops = 0x8080808080808080ULL;  // the top bit of every byte

// Eight bytes of text as a word, the first byte the lowest whatever the
// machine's byte order (so a byte's position is the same bit lane on every machine).
inline std::uint64_t loadTextWord(const char* p)
{
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, p, kTextWord);
    } else {
        for (std::size_t i = kTextWord; i-- > 0;)
            word = (word << 8) | static_cast<unsigned char>(p[i]);
    }
    return word;
}

} // namespace vordex
