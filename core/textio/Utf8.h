#pragma once
// What the first byte of a UTF-8 sequence tells.

#include <cstddef>
#include <string_view>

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

// Characters in UTF-8 text: every byte but the continuation bytes
// (10xxxxxx) starts one.
inline std::size_t utf8CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The byte where character number `characters` (from 0) starts; the size of
// the text for a character past its end.
inline std::size_t utf8ByteOffset(std::string_view text, std::size_t characters)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == characters)
                return i;
            ++seen;
        }
    }
    return text.size();
}

} // namespace vordex
