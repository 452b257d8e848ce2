#include "ReferenceNumbers.h"

#include "codegen/ExtendedPrecision.h"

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

// Decimal digits of a whole, non-negative value.
std::string wholeDigits(Extended k)
{
    if (k < static_cast<Extended>(9.2e18)) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(k));
        (void)ec;
        return std::string(buf, end);
    }
    std::string big(5000, '\0');
    int n = std::snprintf(big.data(), big.size(), "%.0Lf", static_cast<long double>(k));
    big.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return big;
}

// Rounds a digit string to `keep` digits, ties to even; true when the
// rounding carried into a new leading digit.
bool roundDigits(std::string& digits, std::size_t keep)
{
    if (digits.size() <= keep)
        return false;
    const char first = digits[keep];
    const bool beyond = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool up = first > '5' || (first == '5' && (beyond || ((digits[keep - 1] - '0') & 1)));
    digits.resize(keep);
    if (!up)
        return false;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
    std::string digits = wholeDigits(std::fabs(k));
    // Decimal exponent of the leading digit.
    long exponent = static_cast<long>(digits.size()) - 1 - decimals;
    if (roundDigits(digits, kSignificant))
        ++exponent;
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
