#pragma once
// A move's path as geometry: in millimetres (an inch program's coordinates
// times 25.4), with a lathe's X as a radius (a diameter halved), so that
// lengths, times, extents and pictures are those of the tool's real path.
// An arc is its circle in its plane (the start radius), the angle it sweeps
// (its full turns included) and, for a helix, the rise along the third axis.

#include "core/ncprogram/ArcGeometry.h"
#include "core/ncprogram/Motion.h"

namespace vordex::nc {

// A point of `move` (its from, to or centre) in the geometry's terms.
inline Vec3 geometricPoint(const Vec3& point, const Move& move)
{
    const double scale = move.units == Units::Inch ? 25.4 : 1.0;
    Vec3 p{point.x * scale, point.y * scale, point.z * scale};
    if (move.xIsDiameter)
        p.x /= 2;
    return p;
}

struct ArcShape {
    Vec3 from;    // geometric
    Vec3 to;      // geometric
    Vec3 centre;  // geometric
    int a = 0;    // the plane's first axis (0 X, 1 Y, 2 Z): G17 X, G18 Z, G19 Y
    int b = 1;    // its second axis
    int n = 2;    // the axis across the plane (the helix's)
    double radius = 0;
    double startAngle = 0;  // radians, from the plane's first axis towards its second
    double sweep = 0;       // radians, positive counter-clockwise; a whole circle when end meets start
    // The point at `t` along the arc (0 the start, 1 the end).
    Vec3 at(double t) const;
    // The length of the path, the helix's rise included.
    double length() const;
    // Calls `point` with each point where the arc reaches an extreme of one
    // of its plane's axes (a quarter of the circle) between its ends.
    template <class F> void extremes(F&& point) const;
    // The fraction of the sweep at which the arc passes `angle`, or a value
    // above 1 when it does not.
    double fractionAt(double angle) const;
};

ArcShape arcShape(const Move& arc);

// The geometric length of a rapid, feed or arc move; 0 for the others.
double pathLength(const Move& move);
// The length of a straight move between two geometric points.
double straightLength(const Vec3& a, const Vec3& b);

// An axis of a point to change in place (ArcGeometry.h reads one).
inline double& axisOf(Vec3& point, int axis) { return axis == 0 ? point.x : axis == 1 ? point.y : point.z; }

template <class F> void ArcShape::extremes(F&& point) const
{
    constexpr double kQuarter = 1.5707963267948966;
    for (int k = 0; k < 4; ++k)
        if (const double t = fractionAt(k * kQuarter); t <= 1)
            point(at(t));
}

} // namespace vordex::nc
