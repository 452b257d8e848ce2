#include "codegen/NcNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vordex {
namespace {

// Extended precision where the compiler has an x87-style long double; plain
// double elsewhere (a wider quad type would round differently, and slowly).
#if LDBL_MANT_DIG == 64
using Extended = long double;
#else
using Extended = double;
#endif

// To the nearest integer, a tie to the even one. Below 2^(mantissa - 2) the
// sum with 1.5 * 2^(mantissa - 1) has no fraction bits left, so the addition
// itself rounds (to nearest, ties to even: the default mode) - far cheaper
// than a call to rint. Larger values are whole numbers already.
Extended roundToEven(Extended x)
{
    constexpr int kMantissa = std::numeric_limits<Extended>::digits;
    static const Extended kShift = std::ldexp(static_cast<Extended>(1.5), kMantissa - 1);
    static const Extended kLimit = std::ldexp(static_cast<Extended>(1), kMantissa - 2);
    if (!(x < kLimit && x > -kLimit))
        return std::rint(x);
    const Extended shifted = x + kShift;
    return shifted - kShift;
}

constexpr Extended kPowers[kMaxNcDecimals + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr std::size_t kSignificant = 15;

// Decimal digits of a whole, non-negative value (exact: it is an integer).
std::string wholeDigits(Extended k)
{
    char buf[64];
    if (k < static_cast<Extended>(9.2e18)) {
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(k));
        (void)ec;
        return std::string(buf, end);
    }
    std::string big(5000, '\0');
    int n = std::snprintf(big.data(), big.size(), "%.0Lf", static_cast<long double>(k));
    big.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return big;
}

// Rounds a digit string to `keep` digits, ties to even, on the exact decimal
// value. Returns true when the rounding carried into a new leading digit.
bool roundDigits(std::string& digits, std::size_t keep)
{
    if (digits.size() <= keep)
        return false;
    char first = digits[keep];
    bool beyond = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    bool up = first > '5' || (first == '5' && (beyond || ((digits[keep - 1] - '0') & 1)));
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

// Values of more than 15 digits: rounded to 15 significant digits, in
// exponent form from 1E15 on. `magnitude` is whole and positive.
void appendLarge(std::string& out, Extended magnitude, int decimals)
{
    std::string digits = wholeDigits(magnitude);
    long exponent = static_cast<long>(digits.size()) - 1 - decimals;
    if (roundDigits(digits, kSignificant))
        ++exponent;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (exponent >= static_cast<long>(kSignificant)) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.append(std::to_string(exponent));
        return;
    }
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out.append(digits);
        out.append(whole - digits.size(), '0');
        return;
    }
    out.append(digits, 0, whole);
    out.push_back('.');
    out.append(digits, whole);
}

} // namespace

void appendNcNumber(std::string& out, double value, std::int32_t factor, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > kMaxNcDecimals)
        decimals = kMaxNcDecimals;
    const Extended product = static_cast<Extended>(value) * static_cast<Extended>(factor);
    const Extended k = roundToEven(product * kPowers[decimals]);
    if (k == 0) {
        out.push_back('0');
        return;
    }
    const Extended magnitude = k < 0 ? -k : k;
    if (k < 0)
        out.push_back('-');
    if (magnitude < static_cast<Extended>(1e15)) {
        // At most 15 digits: the number as it is, the point set into it.
        char buf[24];
        char* end = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(magnitude)).ptr;
        int count = static_cast<int>(end - buf);
        int shown = decimals;
        while (shown > 0 && end[-1] == '0') {  // trailing zeros of the fraction
            --end;
            --count;
            --shown;
        }
        const int whole = count - shown;  // digits before the point
        const long exponent = static_cast<long>(count) - 1 - shown;
        if (exponent < -4) {
            // Below 0.0001: the significant digits in exponent form.
            out.push_back(buf[0]);
            if (count > 1) {
                out.push_back('.');
                out.append(buf + 1, static_cast<std::size_t>(count - 1));
            }
            out.push_back('E');
            out.append(std::to_string(exponent));
            return;
        }
        if (whole > 0) {
            out.append(buf, static_cast<std::size_t>(whole));
        } else {
            out.push_back('0');
        }
        if (shown > 0) {
            out.push_back('.');
            out.append(static_cast<std::size_t>(shown > count ? shown - count : 0), '0');
            const int from = whole > 0 ? whole : 0;
            out.append(buf + from, static_cast<std::size_t>(count - from));
        }
        return;
    }
    appendLarge(out, magnitude, decimals);
}

std::string formatNcNumber(double value, std::int32_t factor, int decimals)
{
    std::string out;
    appendNcNumber(out, value, factor, decimals);
    return out;
}

} // namespace vordex
