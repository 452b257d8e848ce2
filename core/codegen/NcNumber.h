#pragma once
// Numbers as they are written into NC programs. A machine tool runs these
// digits, so the format is fixed and independent of the regional settings:
//
//  - the product value x factor is formed in extended precision (64-bit
//    mantissa) where the compiler has such a type;
//  - it is rounded to `decimals` places (0 to 6), ties going to the even
//    neighbour;
//  - it is written with "." as the decimal point, at most 15 significant
//    digits, without trailing zeros and without a point for whole values;
//    a value that rounds to zero is "0", never "-0";
//  - a non-zero magnitude below 0.0001 is written in exponent form ("5E-5",
//    "1.5E-5"); so is one of 1E15 or more, which no machine travels, so that
//    the 15 digits are never padded with invented zeros.
//
// Only finite values have a text; callers check std::isfinite first.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vordex {

inline constexpr int kMaxNcDecimals = 6;

// The room writeNcNumber needs: more than the longest text (sign, 15
// digits, point, exponent), for the digits are copied in fixed-size pieces.
inline constexpr std::size_t kMaxNcNumberLength = 32;

std::string formatNcNumber(double value, std::int32_t factor, int decimals);

// The same, appended to `out`.
void appendNcNumber(std::string& out, double value, std::int32_t factor, int decimals);

// The same, written at `out`, which has room for kMaxNcNumberLength
// characters, any of which may be overwritten; returns the end of the text
// (the generator's hot path).
char* writeNcNumber(char* out, double value, std::int32_t factor, int decimals);

} // namespace vordex
