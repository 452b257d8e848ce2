#include "core/codegen/ArcRadius.h"

#include "core/codegen/NcNumber.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vordex {

double arcRadiusByAngle(double c, double t, bool& overHalf)
{
    const double theta = 4 * std::atan(t);
    overHalf = theta > std::numbers::pi;
    return (c / 2) / std::sin(theta / 2);
}

bool arcRadiusToWrite(double c, double t, int decimals, double& r, bool& overHalf)
{
    // Bulges from 2^-20 to 2^20, kept clear of 1, where 4 atan t and pi
    // might compare either way; chords of sensible lengths.
    if (!(t >= 0x1p-20 && t <= 0x1p20) || std::fabs(t - 1) < 0x1p-30 || !(c > 0 && c < 1e9))
        return false;
    const double radius = c * (1 + t * t) / (4 * t);
    const double scaled = radius * kNcScales[std::clamp(decimals, 0, kMaxNcDecimals)];
    if (!(scaled < 0x1p31))
        return false;
    // Both forms lie within a few units of the last place of the exact
    // radius, the formula's more so the nearer the arc comes to a full
    // circle: sin magnifies the error of its argument x = 2 atan t by
    // |x cot x|, which is at most 1 up to a half circle and
    // pi (t^2 - 1) / (2 t) beyond. The margin asked for is some 2^30 times
    // the sum of those errors; a value that far from a rounding step
    // rounds alike in either form.
    const double magnified = t < 1 ? 1 : 2 * (t * t - 1) / t;
    const double margin = scaled * 0x1p-36 * (8 + 4 * magnified);
    if (!(std::fabs(scaled - nearestWhole(scaled)) < 0.5 - margin))
        return false;
    r = radius;
    overHalf = t > 1;
    return true;
}

} // namespace vordex
