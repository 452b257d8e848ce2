#include "core/ncprogram/MoveGeometry.h"

#include <cmath>

namespace vordex::nc {
namespace {

constexpr double kTurn = 6.283185307179586;

} // namespace

ArcShape arcShape(const Move& arc)
{
    ArcShape s;
    s.from = geometricPoint(arc.from, arc);
    s.to = geometricPoint(arc.to, arc);
    s.centre = geometricPoint(arc.centre, arc);
    const PlaneAxes axes = planeAxes(arc.plane);
    s.a = axes.first;
    s.b = axes.second;
    s.n = axes.normal;
    const double sa = axisOf(s.from, s.a) - axisOf(s.centre, s.a);
    const double sb = axisOf(s.from, s.b) - axisOf(s.centre, s.b);
    s.radius = std::hypot(sa, sb);
    // Counter-clockwise positive: the interpreter's sweep, turns included.
    double start = 0;
    const double sweep = arcSweep(arc, &start);
    // In millimetres the sweep's start angle is this one's, from the same
    // two differences (a diameter halved is the same number whether
    // multiplied by 0.5 or divided by 2); in inches these are scaled first.
    s.startAngle = arc.units == Units::Millimetre ? start : std::atan2(sb, sa);
    s.sweep = arc.clockwise ? -sweep : sweep;
    return s;
}

Vec3 ArcShape::at(double t) const
{
    if (t >= 1)
        return to;
    const double angle = startAngle + sweep * t;
    Vec3 p = centre;
    axisOf(p, a) += radius * std::cos(angle);
    axisOf(p, b) += radius * std::sin(angle);
    // The axes outside the plane go straight from start to end.
    axisOf(p, n) = axisOf(from, n) + (axisOf(to, n) - axisOf(from, n)) * t;
    return p;
}

double ArcShape::length() const
{
    const double rise = axisOf(to, n) - axisOf(from, n);
    // hypot(x, 0) is |x| exactly: a flat arc needs no hypot.
    return rise == 0 ? std::fabs(radius * sweep) : std::hypot(radius * sweep, rise);
}

double ArcShape::fractionAt(double angle) const
{
    if (sweep == 0)
        return 2;
    double d = sweep > 0 ? angle - startAngle : startAngle - angle;
    d = std::fmod(d, kTurn);
    if (d < 0)
        d += kTurn;
    return d / std::fabs(sweep);
}

double straightLength(const Vec3& a, const Vec3& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

double pathLength(const Move& move)
{
    switch (move.kind) {
    case MoveKind::Rapid:
    case MoveKind::Feed: return straightLength(geometricPoint(move.from, move), geometricPoint(move.to, move));
    case MoveKind::Arc: return arcShape(move).length();
    case MoveKind::Dwell:
    case MoveKind::ToolChange: return 0;
    }
    return 0;
}

} // namespace vordex::nc
