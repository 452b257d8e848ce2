#include "core/textio/Szetvalaszt.h"

#include "core/textio/AsciiText.h"
#include "core/textio/Utf8.h"

namespace vordex {

std::string_view leadingUtf16Units(std::string_view text, std::size_t units)
{
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t len = utf8SequenceLength(lead);
        if (len == 0)
            len = lead >= 0xF8 ? 4 : 1;  // a stray byte is a character of its own; 0xF8..0xFF have always taken four
        std::size_t need = len == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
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
        rest = std::string(leadingUtf16Units(std::string_view(s).substr(p + 1), kMaxCommandText));
        s.erase(p);
    }
    s = std::string(trim(s, Blanks::UpToSpace));
    rest = std::string(trim(rest, Blanks::UpToSpace));
}

} // namespace vordex
