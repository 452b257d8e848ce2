#include "core/textio/AsciiText.h"

#include <cstdint>
#include <cstring>

namespace vordex {

bool isAscii(std::string_view s)
{
    // 32 bytes a look: a byte of 0x80 or above has its top bit set, so the
    // words or'ed together show one anywhere among them. The rest a byte at
    // a time.
    constexpr std::uint64_t kTopBits = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 32 <= s.size(); i += 32) {
        std::uint64_t w[4];
        std::memcpy(w, s.data() + i, sizeof w);
        if ((w[0] | w[1] | w[2] | w[3]) & kTopBits)
            return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

std::string_view trim(std::string_view s, Blanks blanks)
{
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b], blanks))
        ++b;
    while (e > b && isBlank(s[e - 1], blanks))
        --e;
    return s.substr(b, e - b);
}

} // namespace vordex
