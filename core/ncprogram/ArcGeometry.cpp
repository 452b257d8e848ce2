#include "core/ncprogram/ArcGeometry.h"

#include <cmath>
#include <numbers>

namespace vordex::nc {

PlaneAxes planeAxes(Plane plane)
{
    switch (plane) {
    case Plane::XY: return {0, 1, 2};
    case Plane::ZX: return {2, 0, 1};
    case Plane::YZ: return {1, 2, 0};
    }
    return {0, 1, 2};
}

double axisOf(const Vec3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

void setAxis(Vec3& p, int axis, double value) { (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value; }

bool centreFromRadius(const Vec3& start, const Vec3& end, Plane plane, bool clockwise, double r, double tolerance,
                      Vec3& centre)
{
    const PlaneAxes ax = planeAxes(plane);
    const double u0 = axisOf(start, ax.first), v0 = axisOf(start, ax.second);
    const double du = axisOf(end, ax.first) - u0, dv = axisOf(end, ax.second) - v0;
    const double chord = std::hypot(du, dv);
    centre = start;
    setAxis(centre, ax.first, u0 + du / 2);
    setAxis(centre, ax.second, v0 + dv / 2);
    const double radius = std::fabs(r);
    if (chord == 0)
        return false;
    const double half = chord / 2;
    if (radius < half - tolerance)
        return false;
    const double h = radius > half ? std::sqrt(radius * radius - half * half) : 0;
    // Left of the chord for a counterclockwise arc the short way.
    double side = clockwise ? -1 : 1;
    if (r < 0)
        side = -side;
    setAxis(centre, ax.first, u0 + du / 2 - side * h * dv / chord);
    setAxis(centre, ax.second, v0 + dv / 2 + side * h * du / chord);
    return true;
}

double arcSweep(const Move& arc)
{
    const PlaneAxes ax = planeAxes(arc.plane);
    const double sx = arc.xIsDiameter ? 0.5 : 1;  // a lathe's diameters as radii
    const Vec3 from{arc.from.x * sx, arc.from.y, arc.from.z};
    const Vec3 to{arc.to.x * sx, arc.to.y, arc.to.z};
    const Vec3 centre{arc.centre.x * sx, arc.centre.y, arc.centre.z};
    const double cu = axisOf(centre, ax.first), cv = axisOf(centre, ax.second);
    const double a0 = std::atan2(axisOf(from, ax.second) - cv, axisOf(from, ax.first) - cu);
    const double a1 = std::atan2(axisOf(to, ax.second) - cv, axisOf(to, ax.first) - cu);
    constexpr double kTwoPi = 2 * std::numbers::pi;
    double sweep = arc.clockwise ? a0 - a1 : a1 - a0;
    while (sweep <= 1e-12)
        sweep += kTwoPi;
    while (sweep > kTwoPi + 1e-12)
        sweep -= kTwoPi;
    return sweep + kTwoPi * arc.turns;
}

} // namespace vordex::nc
