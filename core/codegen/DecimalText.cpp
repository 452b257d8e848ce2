#include "core/codegen/DecimalText.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vordex {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::uint64_t kWholePowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
using decimal_detail::eightDigitValue;
using decimal_detail::kZeros;

// Reads the run of digits at p, which ends before `end` at the latest, into
// `mantissa` (more than 19 digits wrap it, but those go the long way
// anyway); returns where the run ends. In a text of eight bytes or more
// (it begins at `start`) eight bytes are looked at at once: those at p, or,
// near the end, the last eight of the text moved so that p comes first.
inline const char* readDigits(const char* start, const char* p, const char* end, std::uint64_t& mantissa)
{
    if (end - start < 8) {
        while (p != end && isDigit(*p))
            mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
        return p;
    }
    for (;;) {
        const std::size_t left = static_cast<std::size_t>(end - p);
        if (left == 0)
            return p;
        const std::uint64_t word = left >= 8 ? loadTextWord(p) : loadTextWord(end - 8) >> (8 * (8 - left));
        // A byte's top bit is set below '0' (taking '0' borrows, or the
        // byte had it) and above '9' (adding 0x46 reaches it). Borrows and
        // carries may mark the bytes after the first non-digit too, never
        // one before it.
        const std::uint64_t marks = ((word - kZeros) | (word + 0x4646464646464646ULL)) & 0x8080808080808080ULL;
        const std::size_t count = marks == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(marks)) / 8;
        if (count == 0)
            return p;
        // The digits moved to the top: the bytes below them are leading zeros.
        mantissa = mantissa * kWholePowers[count] + eightDigitValue((word - kZeros) << (8 * (8 - count)));
        p += count;
        if (count < 8)
            return p;
    }
}

// Length of the number at the start of `s` (after the sign is handled by the
// caller), or 0 when there is none.
std::size_t numberLength(std::string_view s)
{
    std::size_t i = 0, digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Decimal exponent of the leading non-zero digit of a number text as
// numberLength accepts it (only asked when the value is out of range, so
// there is such a digit).
long magnitude(std::string_view body)
{
    std::size_t e = body.find_first_of("eE");
    std::string_view mantissa = body.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string digits(body.substr(e + 1));
        exponent = std::strtol(digits.c_str(), nullptr, 10);  // saturates, which is enough here
    }
    std::size_t point = mantissa.find('.');
    if (point == std::string_view::npos)
        point = mantissa.size();
    std::size_t lead = mantissa.find_first_of("123456789");
    if (lead == std::string_view::npos)
        return -1;
    long position = lead < point ? static_cast<long>(point - lead) - 1 : -static_cast<long>(lead - point);
    if (exponent > 0 && position > LONG_MAX - exponent)
        return LONG_MAX;
    if (exponent < 0 && position < LONG_MIN - exponent)
        return LONG_MIN;
    return position + exponent;
}

// Parses the number at the start of `s`; `length` receives how much it took.
std::optional<double> parseAt(std::string_view s, std::size_t& length, int* decimals = nullptr)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    length = 0;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // The common case of a drawing value, a plain decimal of at most 15
    // digits without exponent: the digits as a whole number divided by a
    // power of ten. Both are exact doubles, so the quotient is correctly
    // rounded: the same double std::from_chars gives. The digits before and
    // after the point are gathered as two runs.
    const char* const begin = s.data() + i;
    const char* const end = s.data() + s.size();
    std::uint64_t mantissa = 0;
    const char* p = readDigits(s.data(), begin, end, mantissa);
    std::size_t digits = static_cast<std::size_t>(p - begin);
    std::size_t fraction = 0;
    if (p != end && *p == '.') {
        const char* const first = ++p;
        p = readDigits(s.data(), first, end, mantissa);
        fraction = static_cast<std::size_t>(p - first);
        digits += fraction;
    }
    const bool exponent = p != end && (*p == 'e' || *p == 'E');
    if (digits > 0 && digits <= 15 && !exponent) {
        length = static_cast<std::size_t>(p - s.data());
        if (decimals)
            *decimals = static_cast<int>(fraction);
        // (At most 15 digits: the whole number fits a signed one, whose conversion is one instruction.)
        const double value = static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowers[fraction];
        return negative ? -value : value;
    }
    if (decimals)
        *decimals = -1;
    const std::size_t n = numberLength(s.substr(i));
    if (n == 0)
        return std::nullopt;
    std::string_view body = s.substr(i, n);
    double value = 0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double is zero; too large is no usable number.
        if (magnitude(body) < 0)
            value = 0;
        else
            return std::nullopt;
    } else if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    length = i + n;
    return negative ? -value : value;
}

} // namespace

std::optional<double> parseDecimal(std::string_view text)
{
    std::size_t length = 0;
    auto value = parseAt(text, length);
    if (!value || length != text.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseLeadingDecimal(std::string_view text, int* decimals)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::size_t length = 0;
    return parseAt(text.substr(i), length, decimals);
}

} // namespace vordex
