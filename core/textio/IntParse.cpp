/*
 * Turns text into a signed 32-bit number in two ways: one parser demands that the whole text fits,
 * the other takes the leading digits and clamps. Both skip blanks and read the sign first. Decimal
 * digits are gathered in 64 bits and the sign is applied last, so -2147483648 can be reached
 * through 2147483648.
 */
#include "core/textio/IntParse.h"

#include <limits>

namespace vordex {
namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::size_t skipBlanks(std::string_view s, std::size_t i)
{
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return i;
}

} // namespace

std::optional<std::int32_t> parseInt32(std::string_view s)
{
    std::size_t i = skipBlanks(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Stops a lone sign or prefix such as "-" or "$", so both loops below see at least one
    // character.
    if (i >= s.size())
        return std::nullopt;

    std::int64_t value = 0;
    if (hex) {
        std::size_t digits = 0;
        std::uint32_t u = 0;
        for (; i < s.size(); ++i, ++digits) {
            int d = hexValue(s[i]);
            // A ninth digit is refused even after leading zeros, so the shift never loses bits.
            if (d < 0 || digits >= 8)
                return std::nullopt;
            u = (u << 4) | static_cast<std::uint32_t>(d);
        }
        value = static_cast<std::int32_t>(u);
        if (negative)
            value = -value;
        // Only a negated 80000000 fails here: it wraps to -2147483648, and 2147483648 does not
        // fit.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    }

    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        value = value * 10 + (s[i] - '0');
        // Testing after each digit keeps the 64-bit value from overflowing; the extra one lets
        // -2147483648 through.
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseLeadingInt32(std::string_view s)
{
    std::size_t i = skipBlanks(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    bool any = false;
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        any = true;
        // Once the limit is reached, further digits are passed over without being added, so long
        // runs cannot overflow.
        if (value < limit)
            value = value * 10 + (s[i] - '0');
    }
    if (!any)
        return std::nullopt;
    if (value > limit)
        value = limit;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        value = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace vordex
