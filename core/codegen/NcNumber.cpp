#include "core/codegen/NcNumber.h"

#include "core/codegen/ExtendedPrecision.h"
#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace vordex {
namespace {

// To the nearest integer, a tie to the even one. Below 2^(mantissa - 2) the
// sum with 1.5 * 2^(mantissa - 1) has no fraction bits left, so the addition
// itself rounds (to nearest, ties to even: the default mode) - far cheaper
// than a call to rint. Larger values are whole numbers already.
Extended roundToEven(Extended x)
{
    constexpr int kMantissa = std::numeric_limits<Extended>::digits;
    static const Extended kShift = std::ldexp(static_cast<Extended>(1.5), kMantissa - 1);
    static const Extended kLimit = std::ldexp(static_cast<Extended>(1), kMantissa - 2);
    if (!(std::fabs(x) < kLimit))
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

constexpr std::uint64_t kWholePowers[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000};

// Number of decimal digits of 0 < n < 1E15: the bit length gives it to
// within one (1233 / 4096 is just above log10(2)).
int digitCount(std::uint64_t n)
{
    const int guess = static_cast<int>((static_cast<unsigned>(std::bit_width(n)) * 1233) >> 12);
    return guess + (n >= kWholePowers[guess] ? 1 : 0);
}

// The rare forms.

// 1E15 and more: `magnitude` is whole and positive.
char* writeLarge(char* out, Extended magnitude, int decimals)
{
    std::string large;
    appendLarge(large, magnitude, decimals);
    std::memcpy(out, large.data(), large.size());
    return out + large.size();
}

// Below 0.0001: the significant digits of n (scaled by 10^decimals) in exponent form.
char* writeSmall(char* out, std::uint64_t n, int decimals)
{
    char text[24] = {};
    char* end = std::to_chars(text, text + sizeof text, n).ptr;
    while (end[-1] == '0')
        --end;
    *out++ = text[0];
    if (end - text > 1) {
        *out++ = '.';
        std::memcpy(out, text + 1, static_cast<std::size_t>(end - text - 1));
        out += end - text - 1;
    }
    *out++ = 'E';
    return std::to_chars(out, out + 8, digitCount(n) - 1 - decimals).ptr;
}

// The text of a whole number of magnitude below 1E15 whose last `decimals`
// digits are the fraction.
char* writeRounded(char* out, double rounded, int decimals)
{
    if (rounded == 0) {
        *out = '0';
        return out + 1;
    }
    if (rounded < 0)
        *out++ = '-';
    // At most 15 digits: the number as it is, the point set into it.
    // (Through a signed whole number: the value fits, and the conversion is one instruction.)
    const std::uint64_t n = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::fabs(rounded)));
    static constexpr std::uint64_t kExponentFormBelow[kMaxNcDecimals + 1] = {0, 0, 0, 0, 0, 10, 100};
    if (n < kExponentFormBelow[decimals])
        return writeSmall(out, n, decimals);
    // The digits with zeros in front up to one whole digit, the point before
    // the last `decimals`, the fraction without its trailing zeros.
    char digits[8 + 15];
    char* begin = digits + 8;
    char* end = std::to_chars(begin, digits + sizeof digits, n).ptr;
    while (end - begin < decimals + 1)
        *--begin = '0';
    char* const point = end - decimals;
    std::memcpy(out, begin, static_cast<std::size_t>(point - begin));
    out += point - begin;
    while (end > point && end[-1] == '0')
        --end;
    if (end > point) {
        *out++ = '.';
        std::memcpy(out, point, static_cast<std::size_t>(end - point));
        out += end - point;
    }
    return out;
}

// The 1000 groups of three digits, "000" to "999", four bytes apart (the
// fourth and the four after the last are scratch, so that a group is copied
// in one four-byte move), with how many digits each has without its leading
// zeros (at least one: "0") and without its trailing zeros (none for "000").
struct DigitGroups {
    char text[1000 * 4 + 4] = {};
    std::uint8_t lead[1000] = {};
    std::uint8_t trail[1000] = {};
};

constexpr DigitGroups makeDigitGroups()
{
    DigitGroups groups;
    for (int g = 0; g < 1000; ++g) {
        const char digits[3] = {static_cast<char>('0' + g / 100), static_cast<char>('0' + g / 10 % 10),
                                static_cast<char>('0' + g % 10)};
        for (int i = 0; i < 3; ++i)
            groups.text[4 * g + i] = digits[i];
        groups.lead[g] = static_cast<std::uint8_t>(g >= 100 ? 3 : g >= 10 ? 2 : 1);
        groups.trail[g] = static_cast<std::uint8_t>(g == 0 ? 0 : g % 100 == 0 ? 1 : g % 10 == 0 ? 2 : 3);
    }
    return groups;
}

constexpr DigitGroups kGroups = makeDigitGroups();

// A group with its leading zeros left out.
char* leadGroup(char* out, std::uint32_t g)
{
    const unsigned shown = kGroups.lead[g];
    std::memcpy(out, kGroups.text + 4 * g + 3 - shown, 4);
    return out + shown;
}

// A group whole, its three digits all shown.
char* fullGroup(char* out, std::uint32_t g)
{
    std::memcpy(out, kGroups.text + 4 * g, 4);
    return out + 3;
}

// A group with its trailing zeros left out (the last group of a fraction).
char* trailGroup(char* out, std::uint32_t g)
{
    std::memcpy(out, kGroups.text + 4 * g, 4);
    return out + kGroups.trail[g];
}

constexpr std::uint32_t kGroupPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// 0 < n < 10^(D + 6), not of the exponent form: the digits of n with D of
// them after the point, as writeRounded writes them. The divisions are by
// constants, each a multiplication.
template <int D>
char* writeGroups(char* out, std::uint32_t n)
{
    constexpr std::uint32_t kScale = kGroupPowers[D];
    const std::uint32_t whole = n / kScale;
    const std::uint32_t fraction = n - whole * kScale;
    if (whole < 1000) {
        out = leadGroup(out, whole);
    } else {
        const std::uint32_t high = whole / 1000;
        out = leadGroup(out, high);
        out = fullGroup(out, whole - high * 1000);
    }
    if constexpr (D == 0) {
        return out;
    } else {
        if (fraction == 0)
            return out;
        *out++ = '.';
        if constexpr (D <= 3) {
            return trailGroup(out, fraction * kGroupPowers[3 - D]);
        } else {
            constexpr std::uint32_t kLow = kGroupPowers[D - 3];
            const std::uint32_t high = fraction / kLow;
            const std::uint32_t low = (fraction - high * kLow) * kGroupPowers[6 - D];
            if (low == 0)
                return trailGroup(out, high);
            return trailGroup(fullGroup(out, high), low);
        }
    }
}

} // namespace

char* writeNcNumber(char* out, double value, std::int32_t factor, int decimals)
{
    return NcNumberFormat(factor, decimals).write(out, value);
}

char* writeNcNumberExtended(char* out, double value, std::int32_t factor, int decimals)
{
    const Extended product = static_cast<Extended>(value) * static_cast<Extended>(factor);
    const Extended k = roundToEven(product * kPowers[decimals]);
    // The tests are made on k as a double: exact below 1E15 (a whole number
    // of at most 50 bits), at or above 1E15 when k is, zero only when k is.
    // That leaves the extended registers at once.
    const double rounded = static_cast<double>(k);
    if (!(std::fabs(rounded) < 1e15)) {
        if (rounded < 0)
            *out++ = '-';
        return writeLarge(out, k < 0 ? -k : k, decimals);
    }
    return writeRounded(out, rounded, decimals);
}

char* writeNcWhole(char* out, double whole, int decimals)
{
    return writeRounded(out, whole, decimals);
}

NcNumberFormat::NcNumberFormat(std::int32_t factor, int decimals)
    : factor_(factor), decimals_(std::clamp(decimals, 0, kMaxNcDecimals))
{
    // Only where double arithmetic is done in double itself.
#if FLT_EVAL_METHOD == 0
    // |factor| in unsigned arithmetic, where the most negative factor has one too.
    const std::uint32_t magnitude = factor < 0 ? 0u - static_cast<std::uint32_t>(factor) : static_cast<std::uint32_t>(factor);
    // factor x 10^decimals is exact: below 2^31 x 10^6 < 2^53. A power of
    // two has a single bit set, which taking one clears.
    if (magnitude != 0 && (magnitude & (magnitude - 1)) == 0)
        scale_ = static_cast<double>(factor) * kNcScales[decimals_];
#endif
    static constexpr char* (*kWriters[kMaxNcDecimals + 1])(char*, std::uint32_t) = {
        writeGroups<0>, writeGroups<1>, writeGroups<2>, writeGroups<3>,
        writeGroups<4>, writeGroups<5>, writeGroups<6>};
    // From where the exponent form ends to where the whole part would need
    // a seventh digit (the whole numbers of the quick way stay below 2^32).
    static constexpr std::uint32_t kFrom[kMaxNcDecimals + 1] = {1, 1, 1, 1, 1, 10, 100};
    static constexpr std::uint32_t kBelow[kMaxNcDecimals + 1] = {1000000,    10000000,   100000000, 1000000000,
                                                                 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    groups_ = kWriters[decimals_];
    groupsFrom_ = kFrom[decimals_];
    groupsBelow_ = kBelow[decimals_];
}

void appendNcNumber(std::string& out, double value, std::int32_t factor, int decimals)
{
    char text[kMaxNcNumberLength];
    out.append(text, writeNcNumber(text, value, factor, decimals));
}

std::string formatNcNumber(double value, std::int32_t factor, int decimals)
{
    std::string out;
    appendNcNumber(out, value, factor, decimals);
    return out;
}

} // namespace vordex
