#include "tests/core/codegen/ReferenceNumbers.h"

#include "core/codegen/ExtendedPrecision.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vordex::test {
namespace {

constexpr int kMaxDecimals = 6;
constexpr std::size_t kSignificant = 15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits of a whole, positive value rounded to 15 of them,
// ties to even on its exact decimal value (as the C library converts in the
// default rounding mode), and the decimal exponent of the first digit.
std::string significantDigits(Extended k, long& exponent)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", static_cast<int>(kSignificant - 1), static_cast<long double>(k));
    std::string digits;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (isDigit(*p))
            digits += *p;
    exponent = std::strtol(p + 1, nullptr, 10);
    return digits;
}

} // namespace

std::string referenceNcNumber(double value, std::int32_t factor, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > kMaxDecimals)
        decimals = kMaxDecimals;
    Extended scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const Extended product = static_cast<Extended>(value) * static_cast<Extended>(factor);
    const Extended k = std::rint(product * scale);  // the default mode: ties to even
    if (k == 0)
        return "0";
    std::string out = k < 0 ? "-" : "";
    // Decimal exponent of the leading digit.
    long exponent = 0;
    const std::string digits = significantDigits(std::fabs(k), exponent);
    exponent -= decimals;
    // Trailing zeros go, but only those after the point, or all of them in
    // exponent form.
    std::string significant = digits;
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();
    if (exponent < -4 || exponent >= static_cast<long>(kSignificant)) {
        out += significant[0];
        if (significant.size() > 1)
            out += "." + significant.substr(1);
        return out + "E" + std::to_string(exponent);
    }
    if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
        return out;
    }
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (significant.size() <= whole)
        return out + significant + std::string(whole - significant.size(), '0');
    return out + significant.substr(0, whole) + "." + significant.substr(whole);
}

std::optional<double> referenceLeadingDecimal(std::string_view text, int* decimals)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Digits with at most one point.
    std::size_t j = i, digits = 0, fraction = 0;
    bool point = false;
    for (; j < text.size(); ++j) {
        if (isDigit(text[j])) {
            ++digits;
            fraction += point ? 1 : 0;
        } else if (text[j] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    const bool exponentMark = j < text.size() && (text[j] == 'e' || text[j] == 'E');
    if (decimals)
        *decimals = digits > 0 && digits <= 15 && !exponentMark ? static_cast<int>(fraction) : -1;
    if (digits == 0)
        return std::nullopt;
    // An exponent counts only with digits.
    std::size_t end = j;
    long exponent = 0;
    if (exponentMark) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (k < text.size() && isDigit(text[k])) {
            while (k < text.size() && isDigit(text[k]))
                ++k;
            const std::string e(text.substr(j + 1, k - j - 1));
            exponent = std::strtol(e.c_str(), nullptr, 10);
            end = k;
        }
    }
    const std::string_view body = text.substr(i, end - i);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small is zero, too large no number: by the place of the first
        // significant digit.
        const std::string_view mantissa = text.substr(i, j - i);
        const std::size_t lead = mantissa.find_first_of("123456789");
        std::size_t dot = mantissa.find('.');
        if (dot == std::string_view::npos)
            dot = mantissa.size();
        const long place = lead < dot ? static_cast<long>(dot - lead) - 1 : -static_cast<long>(lead - dot);
        const bool tiny = lead == std::string_view::npos ? true
                          : exponent < 0 ? place < LONG_MIN - exponent || place + exponent < 0
                                       : place <= LONG_MAX - exponent && place + exponent < 0;
        if (!tiny)
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace vordex::test
