#include "core/textio/DecimalText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vordex {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// The digits after the point of the number at the start of `s` when it is
// a plain decimal (1 to 15 digits, no exponent); -1 for any other.
int plainDecimals(std::string_view s)
{
    std::size_t i = 0, digits = 0, fraction = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++fraction;
    }
    digits += fraction;
    const bool exponent = i < s.size() && (s[i] == 'e' || s[i] == 'E');
    return digits > 0 && digits <= 15 && !exponent ? static_cast<int>(fraction) : -1;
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
    length = 0;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (decimals)
        *decimals = plainDecimals(s.substr(i));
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
