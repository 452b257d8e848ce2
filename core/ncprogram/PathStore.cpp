/*
 * Keeps a program's moves as a chain in which an entry begins where the one before it ended, so
 * only end points are stored, and turns stored arcs into points on request. Moves arrive one at a
 * time and are narrowed to single precision, with the tool swapped for a small slot number.
 * Lookups by index or source line read that same list and depend on its order of arrival.
 * Flattening an arc keeps no state: it appends to the caller's vector and leaves what is already
 * there.
 */
#include "core/ncprogram/PathStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vordex::nc {
namespace {

std::array<float, 3> toFloats(const Vec3& p) { return {float(p.x), float(p.y), float(p.z)}; }

} // namespace

// Tools 5, 12, 5 get slots 0, 1, 0. Once 65536 tools are known, further ones share slot 65535,
// because a slot has to fit in 16 bits.
std::uint16_t PathStore::slotOf(std::int32_t tool)
{
    auto found = std::find(tools_.begin(), tools_.end(), tool);
    if (found != tools_.end())
        return std::uint16_t(found - tools_.begin());
    if (tools_.size() > std::numeric_limits<std::uint16_t>::max())
        return std::numeric_limits<std::uint16_t>::max();
    tools_.push_back(tool);
    return std::uint16_t(tools_.size() - 1);
}

void PathStore::move(const Move& move)
{
    // No earlier entry can supply the first move's start, so it is kept apart for start(0).
    if (moves_.empty())
        origin_ = move.from;
    StoredMove stored;
    stored.kindAndPlane = std::uint8_t(std::uint8_t(move.kind) | std::uint8_t(move.plane) << 4);
    stored.line = move.line;
    // The turns sit above three flag bits: capped at 31 and shifted by 3 they reach 248, so with
    // all flags set the byte is just full at 255.
    stored.flags = std::uint8_t((move.clockwise ? StoredMove::Clockwise : 0) |
                                (move.skippable ? StoredMove::Skippable : 0) |
                                (move.xIsDiameter ? StoredMove::XDiameter : 0) |
                                std::min(move.turns, StoredMove::kMostTurns) << StoredMove::kTurnsShift);
    stored.toolSlot = slotOf(move.tool);
    const bool drawn = move.kind == MoveKind::Rapid || move.kind == MoveKind::Feed || move.kind == MoveKind::Arc;
    const Vec3 here = moves_.empty() ? origin_ : moves_.back().end();
    // Compared after narrowing to float, so digits lost in storing do not count as a gap. The jump
    // copies the move's line number, which keeps the list in line order.
    if (drawn && !moves_.empty() && toFloats(move.from) != moves_.back().to) {
        // A move that does not start where the last one ended: reach its
        // start with an unseen step, so every move starts at the end before.
        StoredMove jump = stored;
        jump.kindAndPlane = std::uint8_t(MoveKind::Dwell);
        jump.to = toFloats(move.from);
        moves_.push_back(jump);
    }
    // A move that is not drawn ends where it began, so the next one still finds the right start.
    stored.to = toFloats(drawn ? move.to : here);
    if (move.kind == MoveKind::Arc)
        stored.centre = toFloats(move.centre);
    moves_.push_back(stored);
}

void PathStore::message(const NcMessage& message) { messages_.push_back(message); }

Vec3 PathStore::start(std::size_t index) const { return index == 0 ? origin_ : moves_[index - 1].end(); }

// Needs moves stored with line numbers that never decrease. For a line without moves both searches
// stop at the same place, which gives the empty range.
PathStore::Range PathStore::movesOfLine(std::uint32_t line) const
{
    auto first = std::lower_bound(moves_.begin(), moves_.end(), line,
                                  [](const StoredMove& m, std::uint32_t l) { return m.line < l; });
    auto last = std::upper_bound(first, moves_.end(), line,
                                 [](std::uint32_t l, const StoredMove& m) { return l < m.line; });
    return {std::size_t(first - moves_.begin()), std::size_t(last - moves_.begin())};
}

} // namespace vordex::nc

namespace vordex::nc {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The plane's two axes (in the order that makes counter-clockwise positive)
// and its axis: G17 X,Y about Z; G18 Z,X about Y; G19 Y,Z about X.
struct PlaneAxes {
    int a, b, axis;
};
PlaneAxes axesOf(Plane plane)
{
    switch (plane) {
    case Plane::ZX: return {2, 0, 1};
    case Plane::YZ: return {1, 2, 0};
    case Plane::XY: break;
    }
    return {0, 1, 2};
}
double coord(const Vec3& p, int i) { return i == 0 ? p.x : i == 1 ? p.y : p.z; }
void setCoord(Vec3& p, int i, double v) { (i == 0 ? p.x : i == 1 ? p.y : p.z) = v; }

} // namespace

void arcPoints(const StoredMove& arc, const Vec3& startPoint, double tolerance, std::vector<Vec3>& out)
{
    // A lathe's X as a diameter: the circle is one in the radius.
    const double xScale = arc.flags & StoredMove::XDiameter ? 0.5 : 1;
    const auto toCircle = [xScale](Vec3 p) {
        p.x *= xScale;
        return p;
    };
    const Vec3 start = toCircle(startPoint);
    const Vec3 end = toCircle(arc.end());
    const Vec3 c = toCircle(arc.arcCentre());
    const PlaneAxes ax = axesOf(arc.plane());
    const double sa = coord(start, ax.a) - coord(c, ax.a), sb = coord(start, ax.b) - coord(c, ax.b);
    const double ea = coord(end, ax.a) - coord(c, ax.a), eb = coord(end, ax.b) - coord(c, ax.b);
    const double rs = std::hypot(sa, sb), re = std::hypot(ea, eb);
    const double a0 = std::atan2(sb, sa), a1 = std::atan2(eb, ea);
    // The difference of the angles is brought round to the arc's direction: from 90 to 0 degrees
    // is -90 clockwise but 270 counter-clockwise. Equal angles become a whole circle, and the
    // small threshold gives the same result when rounding has left them barely apart.
    double sweep = a1 - a0;
    if (arc.clockwise()) {
        while (sweep >= -1e-12)
            sweep -= 2 * kPi;
        sweep -= 2 * kPi * arc.turns();
    } else {
        while (sweep <= 1e-12)
            sweep += 2 * kPi;
        sweep += 2 * kPi * arc.turns();
    }
    const double r = std::max(rs, re);
    double step = kPi / 2;
    // A chord over an angle s strays r * (1 - cos(s / 2)) from the curve, solved here for s. With
    // r 10 and tolerance 0.1 the step is about 0.283, so a quarter turn takes 6 chords.
    if (tolerance > 0 && r > tolerance)
        step = std::min(step, 2 * std::acos(1 - tolerance / r));
    std::size_t n = std::size_t(std::ceil(std::abs(sweep) / step));
    n = std::clamp<std::size_t>(n, 1, kMaxArcPoints);
    const double s0 = coord(start, ax.axis), s1 = coord(end, ax.axis);
    for (std::size_t i = 1; i < n; ++i) {
        const double t = double(i) / double(n);
        const double angle = a0 + sweep * t;
        const double radius = rs + (re - rs) * t;
        Vec3 p;
        setCoord(p, ax.a, coord(c, ax.a) + radius * std::cos(angle));
        setCoord(p, ax.b, coord(c, ax.b) + radius * std::sin(angle));
        setCoord(p, ax.axis, s0 + (s1 - s0) * t);
        p.x /= xScale;
        out.push_back(p);
    }
    // The stored end itself rather than a computed point, so rounding leaves no gap before the
    // next move.
    out.push_back(arc.end());
}

} // namespace vordex::nc
