/*
 * Cuts a line at its first comma into two trimmed halves, the second capped in UTF-16 units;
 * feeding that half back in walks a comma list field by field.
 */
#include "core/codegen/Szetvalaszt.h"

namespace vordex {

std::string trimLine(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return std::string(s.substr(b, e - b));
}

std::string_view leadingUtf16Units(std::string_view text, std::size_t units)
{
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::size_t need = len == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
        // A pair is never split: with 3 units, two four-byte characters give only the first.
        if (used + need > units)
            break;
        used += need;
        i = i + len > text.size() ? text.size() : i + len;
    }
    return text.substr(0, i);
}

void Szetvalaszt(std::string& s, std::string& rest)
{
    std::size_t p = s.find(',');
    if (p == std::string::npos) {
        rest.clear();
    } else {
        // Copied before the erase below drops it; blanks after the comma still count towards the
        // cap.
        rest = std::string(leadingUtf16Units(std::string_view(s).substr(p + 1), kMaxCommandText));
        s.erase(p);
    }
    s = trimLine(s);
    rest = trimLine(rest);
}

} // namespace vordex
