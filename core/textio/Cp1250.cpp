/*
 * Converts between Windows-1250 bytes and UTF-8 by way of code points. One table gives the code
 * point of each high byte, and a copy sorted by code point, built on first use, serves the way
 * back. Pure ASCII text is the same in both forms and skips the tables. Conversion from UTF-8, the
 * test for representable text and validation share decodeUtf8(), so they agree on what is
 * malformed.
 */
#include "core/textio/Cp1250.h"

#include "core/textio/AsciiText.h"
#include "core/textio/Utf8.h"

#include <algorithm>
#include <array>

namespace vordex {
namespace {

// Code points of bytes 0x80..0xFF. The five bytes the code page leaves
// undefined map to the C1 control of the same value, as Windows does, so a
// byte sequence always survives a round trip.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

struct ReverseEntry {
    char32_t cp;
    unsigned char byte;
};

// Sorted by code point for a binary search on the way back.
std::array<ReverseEntry, 128> buildReverse()
{
    std::array<ReverseEntry, 128> r{};
    for (std::size_t i = 0; i < 128; ++i)
        r[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(r.begin(), r.end(), [](const ReverseEntry& a, const ReverseEntry& b) { return a.cp < b.cp; });
    return r;
}

const std::array<ReverseEntry, 128>& reverseTable()
{
    // C++ initializes a local static exactly once, even when several threads arrive together;
    // afterwards the table is only read.
    static const std::array<ReverseEntry, 128> table = buildReverse();
    return table;
}

} // namespace

// The size of the code point picks one to four bytes: the lead byte takes the top bits, each
// following byte six more. U+0141 gives 0xC0 | 5 and 0x80 | 1, the bytes C5 81. The value is not
// checked here, so the caller must not pass a surrogate or anything above 0x10FFFF.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string cp1250ToUtf8(std::string_view bytes)
{
    if (isAscii(bytes))
        return std::string(bytes);
    std::string out;
    // An estimate only: a high byte becomes two or three bytes, and the string still grows if the
    // room runs out.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (unsigned char c : bytes) {
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else
            appendUtf8(out, kHighHalf[c - 0x80]);
    }
    return out;
}

bool decodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(pos);
    if (c < 0x80) {
        cp = c;
        ++pos;
        return true;
    }
    const std::size_t len = utf8SequenceLength(c);
    // Each fault passes over one byte, not the whole announced length, so a good character right
    // after a broken lead is still read. After false, cp may hold a partial value and must not be
    // used.
    if (len == 0) { ++pos; return false; }
    cp = c & (0x7Fu >> len);  // the lead's own bits: 5, 4 or 3
    const char32_t min = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;  // shorter forms are overlong
    if (pos + len > s.size()) { ++pos; return false; }
    for (std::size_t i = 1; i < len; ++i) {
        unsigned char cc = byte(pos + i);
        if ((cc & 0xC0) != 0x80) { ++pos; return false; }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Some faults show only in the assembled value: E0 80 80 gives 0, below the 0x800 that three
    // bytes must reach, and ED A0 80 gives 0xD800, a surrogate.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++pos; return false; }
    pos += len;
    return true;
}

std::string utf8ToCp1250(std::string_view text)
{
    if (isAscii(text))
        return std::string(text);
    const auto& rev = reverseTable();
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        if (!decodeUtf8(text, pos, cp)) {
            // One '?' for each byte passed over, so a sequence cut off after E2 82 becomes two of
            // them.
            out.push_back('?');
            continue;
        }
        // The reverse table starts at 0x80; without this branch every ASCII character would come
        // out as '?'.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        // lower_bound gives the first entry not below cp, which may be a different character or
        // the end, hence both tests before the byte is used.
        auto it = std::lower_bound(rev.begin(), rev.end(), cp,
                                   [](const ReverseEntry& e, char32_t v) { return e.cp < v; });
        out.push_back(it != rev.end() && it->cp == cp ? static_cast<char>(it->byte) : '?');
    }
    return out;
}

// True exactly when utf8ToCp1250() would not have to put in a '?' of its own; it stops at the
// first character that fails.
bool isRepresentableInCp1250(std::string_view text)
{
    if (isAscii(text))
        return true;
    const auto& rev = reverseTable();
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        if (!decodeUtf8(text, pos, cp))
            return false;
        if (cp < 0x80)
            continue;
        auto it = std::lower_bound(rev.begin(), rev.end(), cp,
                                   [](const ReverseEntry& e, char32_t v) { return e.cp < v; });
        if (it == rev.end() || it->cp != cp)
            return false;
    }
    return true;
}

bool isValidUtf8(std::string_view text)
{
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
        if (!decodeUtf8(text, pos, cp))
            return false;
    return true;
}

} // namespace vordex
