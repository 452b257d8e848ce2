/*
 * Works out arcs in two coordinates, the first and second axis that planeAxes() gives, so one set
 * of formulas serves all three planes. centreFromRadius() finds a centre from a radius. The other
 * two take a Move with its centre known, and arcExtremes() relies on arcSweep() to tell which
 * quadrant points the arc passes.
 */
#include "core/ncprogram/ArcGeometry.h"

#include <cmath>
#include <numbers>

namespace vordex::nc {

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
    // The centre lies h from the chord's middle, square to it. From (0,0) to (10,0) with r = 13,
    // half is 5 and h is 12: counterclockwise gives (5,12), and r = -13 gives (5,-12). A radius
    // short by no more than the tolerance gets h = 0, which keeps the root's argument from going
    // negative.
    const double h = radius > half ? std::sqrt(radius * radius - half * half) : 0;
    // Left of the chord for a counterclockwise arc the short way.
    double side = clockwise ? -1 : 1;
    if (r < 0)
        side = -side;
    setAxis(centre, ax.first, u0 + du / 2 - side * h * dv / chord);
    setAxis(centre, ax.second, v0 + dv / 2 + side * h * du / chord);
    return true;
}

double arcSweep(const Move& arc, double* startAngle)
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
    if (startAngle)
        *startAngle = a0;
    double sweep = arc.clockwise ? a0 - a1 : a1 - a0;
    // atan2 jumps at ±180°, so the difference may be negative: counterclockwise from 90° to -90°
    // gives -180° and becomes 180°. The small margin turns a difference of practically zero into a
    // whole circle.
    while (sweep <= 1e-12)
        sweep += kTwoPi;
    while (sweep > kTwoPi + 1e-12)
        sweep -= kTwoPi;
    return sweep + kTwoPi * arc.turns;
}

int arcExtremes(const Move& arc, Vec3 (&points)[4])
{
    const PlaneAxes ax = planeAxes(arc.plane);
    const double sx = arc.xIsDiameter ? 0.5 : 1;
    const Vec3 from{arc.from.x * sx, arc.from.y, arc.from.z};
    const Vec3 centre{arc.centre.x * sx, arc.centre.y, arc.centre.z};
    const double cu = axisOf(centre, ax.first), cv = axisOf(centre, ax.second);
    const double du = axisOf(from, ax.first) - cu, dv = axisOf(from, ax.second) - cv;
    const double r = std::hypot(du, dv);
    const double a0 = std::atan2(dv, du);
    const double sweep = arcSweep(arc);
    const double dir = arc.clockwise ? -1 : 1;
    const double n0 = axisOf(arc.from, ax.normal), n1 = axisOf(arc.to, ax.normal);
    constexpr double kQuarter = std::numbers::pi / 2;
    int count = 0;
    for (int q = 0; q < 4; ++q) {
        // How far along the sweep the direction q * 90° lies.
        double along = dir * (q * kQuarter - a0);
        // fmod keeps the sign, hence the correction below it. For a counterclockwise arc from 45°
        // sweeping 90°, direction 90° lies 45° along and is kept, while direction 0° lies at -45°,
        // becomes 315° and is skipped.
        along = std::fmod(along, 4 * kQuarter);
        if (along < 0)
            along += 4 * kQuarter;
        if (along > sweep)
            continue;
        Vec3 p = from;
        setAxis(p, ax.first, cu + (q == 0 ? r : q == 2 ? -r : 0));
        setAxis(p, ax.second, cv + (q == 1 ? r : q == 3 ? -r : 0));
        setAxis(p, ax.normal, sweep > 0 ? n0 + (n1 - n0) * along / sweep : n0);
        p.x /= sx;
        points[count++] = p;
    }
    return count;
}

} // namespace vordex::nc
