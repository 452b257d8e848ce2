#pragma once
// Whether the moves of a program written from a drawing retrace the
// drawing's polylines: the feed moves that travel in the drawing's plane, in
// order, cover each segment from its start vertex to its end vertex; a
// straight segment by one feed move, a bulged one by one or more arcs (the
// processor may split an arc over 180°) about the bulge's centre, of its
// radius and direction, whose sweeps add up to the bulge's.

#include "core/ncprogram/ArcGeometry.h"
#include "core/ncprogram/MoveJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace vordex::nc::test {

struct Vertex {
    double x = 0, y = 0, bulge = 0;
};
struct Polyline {
    std::vector<Vertex> vertices;
    bool closed = false;
};

// How the processor's profile puts the drawing's X and Y on the machine.
struct AxisMap {
    char x = 'X', y = 'Y';
    double xMul = 1, yMul = 1;
};

std::string readFile(const std::filesystem::path& path);
// A file's lines without their CR LF or LF.
std::vector<std::string> fileLines(const std::string& text);
// The polylines of a small DXF drawing: POLYLINE with VERTEX entities, or
// LWPOLYLINE; group codes 10, 20, 42 and 70.
std::vector<Polyline> polylines(const std::filesystem::path& dxf);
// The axes of `profile` in a Codes.ini.
AxisMap axisMap(const std::filesystem::path& codesIni, const std::string& profile);

inline Vec3 place(const AxisMap& map, double x, double y)
{
    Vec3 p;
    setAxis(p, map.x - 'X', x * map.xMul);
    setAxis(p, map.y - 'X', y * map.yMul);
    return p;
}

inline void expectRetraces(const std::vector<Move>& moves, const std::vector<Polyline>& drawing, const AxisMap& map,
                           double tolerance = 1e-6)
{
    const int u = map.x - 'X', v = map.y - 'X';
    std::vector<Move> path;
    for (const Move& m : moves)
        if ((m.kind == MoveKind::Feed || m.kind == MoveKind::Arc) &&
            (axisOf(m.from, u) != axisOf(m.to, u) || axisOf(m.from, v) != axisOf(m.to, v)))
            path.push_back(m);
    for (std::size_t i = 1; i < moves.size(); ++i)
        EXPECT_EQ(moves[i].from, moves[i - 1].to) << "move " << i;
    std::size_t k = 0;
    auto near = [&](const Vec3& p, const Vec3& q) {
        return std::fabs(axisOf(p, u) - axisOf(q, u)) <= tolerance && std::fabs(axisOf(p, v) - axisOf(q, v)) <= tolerance;
    };
    for (const Polyline& p : drawing) {
        const std::size_t segments = p.closed ? p.vertices.size() : p.vertices.size() - 1;
        for (std::size_t s = 0; s < segments; ++s) {
            const Vertex& a = p.vertices[s];
            const Vertex& b = p.vertices[(s + 1) % p.vertices.size()];
            const Vec3 from = place(map, a.x, a.y), to = place(map, b.x, b.y);
            ASSERT_LT(k, path.size()) << "segment " << s << " not drawn";
            EXPECT_TRUE(near(path[k].from, from)) << "segment " << s << " starts elsewhere: " << moveJson(path[k]);
            if (a.bulge == 0) {
                EXPECT_EQ(path[k].kind, MoveKind::Feed) << moveJson(path[k]);
                EXPECT_TRUE(near(path[k].to, to)) << "segment " << s << ": " << moveJson(path[k]);
                ++k;
                continue;
            }
            // The bulge's circle, in the drawing.
            const double dx = b.x - a.x, dy = b.y - a.y, chord = std::hypot(dx, dy);
            const double offset = chord / 2 * (1 - a.bulge * a.bulge) / (2 * a.bulge);
            const double cx = (a.x + b.x) / 2 - offset * dy / chord, cy = (a.y + b.y) / 2 + offset * dx / chord;
            const double radius = chord / 2 * (1 + a.bulge * a.bulge) / (2 * std::fabs(a.bulge));
            const Vec3 centre = place(map, cx, cy);
            double swept = 0;
            for (bool first = true; first || !near(path[k - 1].to, to); first = false) {
                ASSERT_LT(k, path.size()) << "segment " << s << " ends short";
                const Move& m = path[k++];
                SCOPED_TRACE(moveJson(m));
                ASSERT_EQ(m.kind, MoveKind::Arc);
                EXPECT_NEAR(axisOf(m.centre, u), axisOf(centre, u), 0.005);
                EXPECT_NEAR(axisOf(m.centre, v), axisOf(centre, v), 0.005);
                const double sx = m.xIsDiameter ? 0.5 : 1;
                const PlaneAxes ax = planeAxes(m.plane);
                auto r = [&](const Vec3& q) {
                    const Vec3 q2{q.x * sx, q.y, q.z}, c{m.centre.x * sx, m.centre.y, m.centre.z};
                    return std::hypot(axisOf(q2, ax.first) - axisOf(c, ax.first),
                                      axisOf(q2, ax.second) - axisOf(c, ax.second));
                };
                // The drawing's units in the machine's geometry (a diameter's half).
                const double su = std::fabs(map.xMul) * (u == 0 ? sx : 1);
                const double sv = std::fabs(map.yMul) * (v == 0 ? sx : 1);
                EXPECT_DOUBLE_EQ(su, sv) << "the profile draws circles as ellipses";
                EXPECT_NEAR(r(m.from), radius * su, 0.002);
                EXPECT_NEAR(r(m.to), radius * su, 0.002);
                // Counterclockwise in the drawing is counterclockwise in the
                // plane when the drawing's axes are the plane's in order.
                const bool inOrder = (u == ax.first && v == ax.second) == (map.xMul * map.yMul > 0);
                EXPECT_EQ(m.clockwise, (a.bulge < 0) == inOrder);
                swept += arcSweep(m);
            }
            EXPECT_NEAR(swept, 4 * std::atan(std::fabs(a.bulge)), 1e-3) << "segment " << s;
        }
    }
    EXPECT_EQ(k, path.size()) << "feed moves beyond the drawing";
}

} // namespace vordex::nc::test
