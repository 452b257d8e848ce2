#pragma once
// The geometry of an arc in its plane: the plane's axes, the centre of an
// arc given by its radius, and the angle it sweeps.

#include "core/ncprogram/Motion.h"

namespace vordex::nc {

// The plane's first and second axis and its normal (0 = X, 1 = Y, 2 = Z),
// so that a turn from the first to the second axis is counterclockwise
// (G3) seen from the normal's plus side: XY (Z), ZX (Y), YZ (X).
struct PlaneAxes {
    int first;
    int second;
    int normal;
};
inline PlaneAxes planeAxes(Plane plane)
{
    switch (plane) {
    case Plane::XY: return {0, 1, 2};
    case Plane::ZX: return {2, 0, 1};
    case Plane::YZ: return {1, 2, 0};
    }
    return {0, 1, 2};
}

inline double axisOf(const Vec3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
inline void setAxis(Vec3& p, int axis, double value) { (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value; }

// The centre of the arc from `start` to `end` of radius |r| in `plane`, the
// shorter way for r > 0 and the longer (over 180°) for r < 0; on the
// normal axis the centre is at the start. False when the radius is too
// short for the chord by more than `tolerance` (the centre is then the
// chord's middle) or the two ends are one point.
bool centreFromRadius(const Vec3& start, const Vec3& end, Plane plane, bool clockwise, double r, double tolerance,
                      Vec3& centre);

// The angle the arc sweeps, in radians, in (0, 2π], plus 2π for each of its
// `turns`; start and end at one place in the plane make a whole circle.
// A lathe's diameters (xIsDiameter) are taken as the radii they stand for.
// With `startAngle`, also the angle of the start seen from the centre, from
// the plane's first axis toward its second, as atan2 gives it.
double arcSweep(const Move& arc, double* startAngle = nullptr);

// The points where the arc reaches the least or the greatest value of its
// plane's two axes between its ends (at most four: the circle's quadrant
// points it passes), in the move's own coordinates (a lathe's X as a
// diameter when xIsDiameter); a helix's normal axis where the arc is then.
// With the two ends these bound the arc. Returns how many.
int arcExtremes(const Move& arc, Vec3 (&points)[4]);

} // namespace vordex::nc
