#pragma once
// Byte-level text helpers that only know ASCII: a byte from 0x80 up (part
// of a UTF-8 sequence or a code-page letter) is never changed or taken for
// a blank.

#include <string_view>

namespace vordex {

// No byte of `s` is 0x80 or above.
bool isAscii(std::string_view s);

// a-z to A-Z; every other byte as it is.
constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Which bytes trim() drops.
enum class Blanks {
    UpToSpace,     // the space and every byte below it: how editors' lines have always been trimmed
    SpaceTabCrLf,  // space, tab, CR and LF: what settings files allow around names and values
};

constexpr bool isBlank(char c, Blanks blanks)
{
    if (blanks == Blanks::UpToSpace)
        return static_cast<unsigned char>(c) <= ' ';
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// `s` without the blanks at both ends.
std::string_view trim(std::string_view s, Blanks blanks);

} // namespace vordex
