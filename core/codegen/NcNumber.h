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

#include <cmath>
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
// characters, any of which may be overwritten; returns the end of the text.
char* writeNcNumber(char* out, double value, std::int32_t factor, int decimals);

// The scales of the decimals: 10^0 to 10^kMaxNcDecimals.
inline constexpr double kNcScales[kMaxNcDecimals + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// x to the nearest whole number, a tie to the even one, for |x| below 2^51:
// the sum with 1.5 x 2^52 keeps no fraction bits, so the addition itself
// rounds (in the default mode), far cheaper than a call to rint.
inline double nearestWhole(double x)
{
    constexpr double kShift = 6755399441055744.0;  // 1.5 x 2^52
    return (x + kShift) - kShift;
}

// The general way of writeNcNumber: the product in extended precision
// (`decimals` 0 to kMaxNcDecimals).
char* writeNcNumberExtended(char* out, double value, std::int32_t factor, int decimals);

// The text of a value already scaled and rounded in double precision: a
// whole number below 2^32 in magnitude, `decimals` of its digits after the
// point. Written as writeNcNumber writes the same value.
char* writeNcWhole(char* out, double whole, int decimals);

// A factor and a count of decimals, set up once (an axis of a program):
// the common value is written without the general checks, in double
// precision where that provably gives the extended-precision result.
class NcNumberFormat {
public:
    NcNumberFormat() = default;
    NcNumberFormat(std::int32_t factor, int decimals);

    char* write(char* out, double value) const
    {
        // With a factor that is a power of two, value x factor is exact, so
        // value x scale rounds once; the double and the extended product
        // then both lie within 2^-20 of the exact one below 2^32 (a double
        // below 2^32 keeps 20 bits after the point, so its rounding error is
        // at most 2^-21), and round to the same whole number when more than
        // 2^-20 away from a half. Below 2^32 the whole number also fits the
        // 32-bit groups. NumberAgreement checks this way against the
        // extended one (writeNcNumberExtended, the plain reference).
        if (scale_ != 0) {
            const double x = value * scale_;
            if (std::fabs(x) < 4294967296.0) {  // 2^32; false for NaN too
                const double k = nearestWhole(x);
                if (std::fabs(x - k) < 0.5 - 0x1p-20) {
                    if (k == 0) {
                        *out = '0';
                        return out + 1;
                    }
                    if (k < 0)
                        *out++ = '-';
                    // (Through a signed whole number: one instruction.)
                    const auto n = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fabs(k)));
                    // groupsFrom_ <= n < groupsBelow_ in one unsigned test
                    // (below groupsFrom_ the difference wraps to a huge value).
                    if (n - groupsFrom_ < groupsBelow_ - groupsFrom_)
                        return groups_(out, n);
                    return writeNcWhole(out, std::fabs(k), decimals_);
                }
            }
        }
        return writeNcNumberExtended(out, value, factor_, decimals_);
    }

private:
    std::int32_t factor_ = 1;
    int decimals_ = 0;
    double scale_ = 0;  // factor x 10^decimals where the quick way holds, otherwise 0
    // The digits of the usual magnitudes (no exponent form, at most six
    // digits before the point) in groups of three, `decimals` of them after
    // the point.
    char* (*groups_)(char* out, std::uint32_t n) = nullptr;
    std::uint32_t groupsFrom_ = 0;
    std::uint32_t groupsBelow_ = 0;
};

} // namespace vordex
