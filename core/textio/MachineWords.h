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

// Eight ASCII characters upper-cased at once: 0x20 taken from every byte
// from 'a' to 'z'. Only for a word of ASCII bytes: with no byte above 0x7F,
// adding 0x1F or 0x05 to a byte never carries into the next, so the top bit
// of each sum says whether that byte is at least 'a' (0x61 + 0x1F) or above
// 'z' (0x7B + 0x05). Its plain reference is asciiUpper on every byte.
inline std::uint64_t upperAsciiWord(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    const std::uint64_t lower = (word + 0x1F * kOnes) & ~(word + 0x05 * kOnes) & (0x80 * kOnes);
    return word - (lower >> 2);
}

// The n bytes at `from` copied to `to` (the two apart), a word at a time
// where there are eight or more: the short texts of a line loop are not
// worth a library call. Nothing is read or written outside the n bytes.
inline void copyText(char* to, const char* from, std::size_t n)
{
    if (n < kTextWord) {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
        return;
    }
    std::size_t i = 0;
    for (; i + kTextWord < n; i += kTextWord)
        std::memcpy(to + i, from + i, kTextWord);
    std::memcpy(to + n - kTextWord, from + n - kTextWord, kTextWord);  // the last word, overlapping
}

// Two texts of the same length n are equal, compared a word at a time.
inline bool sameText(const char* a, const char* b, std::size_t n)
{
    std::size_t i = 0;
    for (; i + kTextWord <= n; i += kTextWord)
        if (loadTextWord(a + i) != loadTextWord(b + i))
            return false;
    for (; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace vordex
