#pragma once
// Reading decimal numbers written with "." whatever the regional settings:
// optional sign, digits with an optional decimal point, optional exponent.
// Never "inf" or "nan", never a value that does not fit a double.
// (The calculator reads its numbers its own way, NumberText.h: the longest
// prefix that can still grow into a number, infinity beyond the range;
// whole numbers with hexadecimal forms are IntParse.h.)

#include "core/textio/MachineWords.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vordex {

// The whole text must be such a number (the safety height of ^ZMAG).
std::optional<double> parseDecimal(std::string_view text);

// The number the text begins with, after optional leading blanks; what
// follows it is ignored. Nothing when the text does not begin with a number
// (drawing values, which then count as 0).
// `decimals`, when given, receives the number of digits after the point, or
// -1 when the number has an exponent or more than 15 digits.
std::optional<double> parseLeadingDecimal(std::string_view text, int* decimals = nullptr);

namespace decimal_detail {

inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline constexpr std::uint64_t kZeros = 0x3030303030303030ULL;  // '0' in every byte
inline constexpr std::uint64_t kTops = kWordTops;

// The top bit set in every byte that is not a digit. Exact for each byte on
// its own: no borrow or carry crosses from one byte into the next.
inline std::uint64_t nonDigits(std::uint64_t word)
{
    const std::uint64_t aboveNine = (word & ~kTops) + 0x4646464646464646ULL;  // top bit: low seven bits >= ':'
    const std::uint64_t fromZero = (word | kTops) - kZeros;                   // top bit: low seven bits >= '0'
    return (aboveNine | ~fromZero | word) & kTops;
}

// The value of eight digits given as byte values 0 to 9, the first digit in
// the lowest byte: pairs, then fours, then all eight, each step one
// multiplication for all lanes. Relies on every byte being 0 to 9: a pair
// is then at most 99 and fits its byte, a four at most 9999 and fits its
// 32-bit lane, and no product spills into the lane above.
inline std::uint64_t eightDigitValue(std::uint64_t digits)
{
    constexpr std::uint64_t kLanes = 0x000000FF000000FFULL;
    digits = digits * 10 + (digits >> 8);
    digits = ((digits & kLanes) * (100 + (1000000ULL << 32)) + ((digits >> 16) & kLanes) * (1 + (10000ULL << 32))) >> 32;
    return digits & 0xFFFFFFFF;
}

// Digits, point, digits, eight characters or more: up to seven digits
// before the point and one to eight after it are read a word at a time.
// The text has at least eight bytes (both loads stay inside it); a shift of
// the word by whole bytes moves the wanted digits to the top and fills the
// bytes below with zeros, which eightDigitValue reads as leading zeros.
// Anything else refuses, and parsePlainDecimal reads it a character at a
// time (its plain reference; NumberAgreement checks both give the same).
inline bool parseWordwise(const char* p, std::size_t n, std::uint64_t& mantissa, std::size_t& fraction)
{
    const std::uint64_t first = loadTextWord(p);
    const std::uint64_t marks = nonDigits(first);
    if (marks == 0)
        return false;  // eight digits or more before the point
    const std::size_t whole = static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    if (p[whole] != '.')
        return false;
    fraction = n - whole - 1;
    if (n <= 9 && fraction != 0) {
        // Eight digits at most, all but the ninth in the first word: the
        // point's byte is taken out and one conversion makes them all.
        if ((marks & ~(std::uint64_t{0x80} << (8 * whole))) != 0)
            return false;
        const std::uint64_t digits = first ^ kZeros;
        const std::uint64_t below = (std::uint64_t{1} << (8 * whole)) - 1;
        std::uint64_t joined = (digits & below) | ((digits >> 8) & ~below);
        if (n == 9) {
            const unsigned ninth = static_cast<unsigned char>(p[8]) - unsigned{'0'};
            if (ninth > 9)
                return false;
            joined |= static_cast<std::uint64_t>(ninth) << 56;
        }
        mantissa = eightDigitValue(joined << (8 * (9 - n)));
        return true;
    }
    if (fraction == 0 || fraction > 8 || whole + fraction > 15)
        return false;
    // The fraction is the top bytes of the text's last eight; the bytes below it are masked off.
    const std::uint64_t keep = ~std::uint64_t{0} << (8 * (8 - fraction));
    const std::uint64_t last = loadTextWord(p + n - 8);
    if (nonDigits(last) & keep)
        return false;
    const std::uint64_t wholeValue = whole == 0 ? 0 : eightDigitValue((first ^ kZeros) << (8 * (8 - whole)));
    const std::uint64_t fractionValue = eightDigitValue((last ^ kZeros) & keep);
    mantissa = wholeValue * static_cast<std::uint64_t>(kPowersOfTen[fraction]) + fractionValue;
    return true;
}

} // namespace decimal_detail

// The common drawing value, quickly: when the whole text is an optional
// "-", digits and an optional point with digits, 1 to 15 digits in all,
// true with the value and the count of decimals parseLeadingDecimal gives
// (the digits as a whole number divided by a power of ten: both exact, so
// the quotient is correctly rounded). False for anything else, which takes
// the general way.
inline bool parsePlainDecimal(std::string_view text, double& value, int& decimals)
{
    using namespace decimal_detail;
    const char* p = text.data();
    std::size_t n = text.size();
    const bool negative = n != 0 && *p == '-';
    if (negative)
        ++p, --n;
    std::uint64_t mantissa = 0;
    std::size_t fraction = 0;
    if (n < 8 || !parseWordwise(p, n, mantissa, fraction)) {
        // Short, or of a rarer shape: a character at a time.
        mantissa = 0;
        fraction = 0;
        const char* const end = p + n;
        const char* const start = p;
        unsigned digit = 0;
        while (p != end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9) {
            mantissa = mantissa * 10 + digit;  // wraps beyond 19 digits, which are refused below
            ++p;
        }
        std::size_t digits = static_cast<std::size_t>(p - start);
        if (p != end && *p == '.') {
            const char* const point = ++p;
            while (p != end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9) {
                mantissa = mantissa * 10 + digit;
                ++p;
            }
            fraction = static_cast<std::size_t>(p - point);
            digits += fraction;
        }
        if (p != end || digits == 0 || digits > 15)
            return false;
    }
    // (At most 15 digits: the whole number fits a signed one, whose conversion is one instruction.)
    const double magnitude = static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowersOfTen[fraction];
    value = negative ? -magnitude : magnitude;
    decimals = static_cast<int>(fraction);
    return true;
}

} // namespace vordex
