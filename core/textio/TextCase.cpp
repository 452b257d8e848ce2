/*
 * Changes letter case one code point at a time by range arithmetic, without tables or a locale.
 * mapText decodes the UTF-8 text, passes each character through one of the two code point
 * functions and encodes the result again. The comparison folds both sides to capitals, but goes
 * byte by byte as long as texts of equal size are ASCII.
 */
#include "core/textio/TextCase.h"

#include "core/textio/AsciiText.h"
#include "core/textio/Cp1250.h"

namespace vordex {
namespace {

// Latin Extended-A pairs capital and small letters as (even, odd) in
// 0x100..0x137 and 0x14A..0x177, and as (odd, even) in 0x139..0x148 and
// 0x179..0x17E.
bool evenIsCapital(char32_t cp)
{
    // 0x130 and 0x131 (İ and ı) stand side by side but are not each other's case; without the
    // exclusion ı would become İ.
    return (cp >= 0x100 && cp <= 0x137 && cp != 0x130 && cp != 0x131) || (cp >= 0x14A && cp <= 0x177);
}
bool oddIsCapital(char32_t cp) { return (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E); }

template <typename Map>
std::string mapText(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(map(c)));
            ++pos;
            continue;
        }
        std::size_t start = pos;
        char32_t cp = 0;
        if (!decodeUtf8(text, pos, cp)) {
            // A broken sequence is copied byte for byte; the loop relies on decodeUtf8 having
            // moved pos past it.
            out.append(text.substr(start, pos - start));
            continue;
        }
        appendUtf8(out, map(cp));
    }
    return out;
}

} // namespace

char32_t toUpperCodePoint(char32_t cp)
{
    if (cp < 0x80) return static_cast<unsigned char>(asciiUpper(static_cast<char>(cp)));
    // 0xF7 is the division sign, in the middle of the small letters.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    if (cp == 0xFF) return 0x178;
    // ő (0x151) is odd and gives Ő (0x150); ł (0x142) is even and gives Ł (0x141) on the next
    // line.
    if (evenIsCapital(cp) && (cp & 1)) return cp - 1;
    if (oddIsCapital(cp) && !(cp & 1)) return cp - 1;
    return cp;
}

char32_t toLowerCodePoint(char32_t cp)
{
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    if (cp < 0x80) return cp;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    if (cp == 0x178) return 0xFF;
    if (evenIsCapital(cp) && !(cp & 1)) return cp + 1;
    if (oddIsCapital(cp) && (cp & 1)) return cp + 1;
    return cp;
}

std::string toUpperUtf8(std::string_view text) { return mapText(text, toUpperCodePoint); }
std::string toLowerUtf8(std::string_view text) { return mapText(text, toLowerCodePoint); }

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() == b.size()) {
        bool same = true;
        for (std::size_t i = 0; i < a.size() && same; ++i) {
            unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            // One byte of a longer sequence has no case of its own: "ő" against "Ő" stops here at
            // 0xC5, and the whole texts are compared.
            if (x >= 0x80 || y >= 0x80)
                return toUpperUtf8(a) == toUpperUtf8(b);
            same = (x == y) || (toUpperCodePoint(x) == toUpperCodePoint(y));
        }
        return same;
    }
    return toUpperUtf8(a) == toUpperUtf8(b);
}

} // namespace vordex
