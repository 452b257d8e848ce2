/*
 * Tests text for pure ASCII and cuts blanks from both ends, giving back a view of the caller's
 * bytes, not a copy.
 */
#include "core/textio/AsciiText.h"

namespace vordex {

bool isAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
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
