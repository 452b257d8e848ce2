#include "core/calc/Trig.h"

#include <cmath>

namespace vordex {
namespace {

// mingw-w64's sin and cos use the x87 instructions, whose 66-bit pi misses
// cos(90°) by 3e-5 of its value. The argument is reduced here instead, by
// n·π/2 in three parts (the first two with 33 bits, so n·part is exact for
// n below 2^20), to at most π/4, where the instructions are exact to far
// below a double's last bit.
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kPiOver2Part1 = 1.57079632673412561417e+00;  // first 33 bits of π/2
constexpr double kPiOver2Part2 = 6.07710050630396597660e-11;  // next 33 bits
constexpr double kPiOver2Part3 = 2.02226624879595063154e-21;  // the rest
constexpr double kLargest = 1048576.0 * 1.5707963267948966;   // n below 2^20

struct Reduced {
    long double r;  // |r| <= π/4 (a little more at the edges)
    int quadrant;   // n mod 4
};

Reduced reduce(double x)
{
    const double n = std::nearbyint(x * kTwoOverPi);
    // Each product is exact and each difference nearly so; the last part
    // is taken in long double so that nothing of it is lost.
    const long double r = (static_cast<long double>(x - n * kPiOver2Part1) - n * kPiOver2Part2)
                          - static_cast<long double>(n) * kPiOver2Part3;
    return {r, static_cast<int>(static_cast<long long>(n) & 3)};
}

// sin(r + k·π/2) for the quadrant k.
double inQuadrant(long double r, int k)
{
    switch (k & 3) {
    case 0:
        return static_cast<double>(std::sin(r));
    case 1:
        return static_cast<double>(std::cos(r));
    case 2:
        return static_cast<double>(-std::sin(r));
    default:
        return static_cast<double>(-std::cos(r));
    }
}

} // namespace

double calcSin(double radians)
{
    if (!(std::fabs(radians) < kLargest))
        return std::sin(radians);
    const Reduced a = reduce(radians);
    return inQuadrant(a.r, a.quadrant);
}

// cos x = sin(x + π/2)
double calcCos(double radians)
{
    if (!(std::fabs(radians) < kLargest))
        return std::cos(radians);
    const Reduced a = reduce(radians);
    return inQuadrant(a.r, a.quadrant + 1);
}

} // namespace vordex
