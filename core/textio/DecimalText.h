#pragma once
// Reading decimal numbers written with "." whatever the regional settings:
// optional sign, digits with an optional decimal point, optional exponent.
// Never "inf" or "nan", never a value that does not fit a double.
// (The calculator reads its numbers its own way, NumberText.h: the longest
// prefix that can still grow into a number, infinity beyond the range;
// whole numbers with hexadecimal forms are IntParse.h.)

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

// The common drawing value, quickly: when the whole text is an optional
// "-", digits and an optional point with digits, 1 to 15 digits in all,
// true with the value and the count of decimals parseLeadingDecimal gives
// (the digits as a whole number divided by a power of ten: both exact, so
// the quotient is correctly rounded). False for anything else, which takes
// the general way.
inline bool parsePlainDecimal(std::string_view text, double& value, int& decimals)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text.data();
    std::size_t n = text.size();
    const bool negative = n != 0 && *p == '-';
    if (negative)
        ++p, --n;
    // A character at a time (reading eight at once in machine words saved
    // only 2 to 3 % of the LWPOLYLINE benchmark, bench/README.md).
    std::uint64_t mantissa = 0;
    std::size_t fraction = 0;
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
    // (At most 15 digits: the whole number fits a signed one, whose conversion is one instruction.)
    const double magnitude = static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowersOfTen[fraction];
    value = negative ? -magnitude : magnitude;
    decimals = static_cast<int>(fraction);
    return true;
}

} // namespace vordex
