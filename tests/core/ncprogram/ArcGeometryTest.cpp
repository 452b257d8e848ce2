// Arcs checked by their geometry: whatever way the program gives an arc
// (R, negative R, I/J/K, CR=, I=AC), its start and end lie on the circle,
// it turns the programmed way, and a negative R sweeps more than 180°.

#include "core/ncprogram/ArcGeometry.h"
#include "core/ncprogram/MoveGeometry.h"
#include "tests/core/ncprogram/RecordingSink.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace vordex::nc {
namespace {

double planeRadius(const Move& m, const Vec3& p)
{
    const PlaneAxes ax = planeAxes(m.plane);
    const double sx = m.xIsDiameter ? 0.5 : 1;
    const Vec3 q{p.x * sx, p.y, p.z}, c{m.centre.x * sx, m.centre.y, m.centre.z};
    return std::hypot(axisOf(q, ax.first) - axisOf(c, ax.first), axisOf(q, ax.second) - axisOf(c, ax.second));
}

// The signed area swept from the start to the end around the centre,
// sampled: positive counterclockwise in the plane.
double turnSign(const Move& m)
{
    const PlaneAxes ax = planeAxes(m.plane);
    const double sx = m.xIsDiameter ? 0.5 : 1;
    const double fu = axisOf(Vec3{m.from.x * sx, m.from.y, m.from.z}, ax.first) -
                      axisOf(Vec3{m.centre.x * sx, m.centre.y, m.centre.z}, ax.first);
    const double fv = axisOf(Vec3{m.from.x * sx, m.from.y, m.from.z}, ax.second) -
                      axisOf(Vec3{m.centre.x * sx, m.centre.y, m.centre.z}, ax.second);
    // The tangent at the start for the programmed direction, against the
    // direction from the start toward the middle of the sweep.
    const double mid = arcSweep(m) / 2 * (m.clockwise ? -1 : 1);
    const double mu = fu * std::cos(mid) - fv * std::sin(mid);
    const double mv = fu * std::sin(mid) + fv * std::cos(mid);
    return fu * mv - fv * mu;  // cross product: > 0 when the middle lies counterclockwise
}

struct ArcCase {
    const char* program;
    MachineKind machine;
    Plane plane;
    bool clockwise;
    double sweepDegrees;  // the expected sweep
};

TEST(ArcGeometry, ArcsLieOnTheirCircleAndTurnAsProgrammed)
{
    const ArcCase cases[] = {
        {"G17 G0 X10 Y0\nG3 X0 Y10 R10 F100", MachineKind::Mill, Plane::XY, false, 90},
        {"G17 G0 X10 Y0\nG3 X0 Y10 R-10 F100", MachineKind::Mill, Plane::XY, false, 270},
        {"G17 G0 X10 Y0\nG2 X0 Y10 R10 F100", MachineKind::Mill, Plane::XY, true, 90},
        {"G17 G0 X10 Y0\nG2 X0 Y10 R-10 F100", MachineKind::Mill, Plane::XY, true, 270},
        {"G17 G0 X10 Y0\nG2 X0 Y10 I-10 J0 F100", MachineKind::Mill, Plane::XY, true, 270},
        {"G17 G0 X10 Y0\nG3 I-10 F100", MachineKind::Mill, Plane::XY, false, 360},
        {"G18 G0 X10 Z0\nG3 X0 Z10 K10 F100", MachineKind::Mill, Plane::ZX, false, 90},
        {"G18 G0 X10 Z0\nG2 X0 Z10 R10 F100", MachineKind::Mill, Plane::ZX, true, 90},
        {"G19 G0 Y10 Z0\nG3 Y0 Z10 R10 F100", MachineKind::Mill, Plane::YZ, false, 90},
        {"G19 G0 Y10 Z0\nG2 Y0 Z10 R-10 F100", MachineKind::Mill, Plane::YZ, true, 270},
        {"G91 G0 X10 Y0\nG3 X-10 Y10 R10 F100", MachineKind::Mill, Plane::XY, false, 90},
        {"T=\"A\"\nG0 X10 Y0\nG3 X0 Y10 CR=-10 F100", MachineKind::Mill, Plane::XY, false, 270},
        {"T=\"A\"\nG0 X10 Y0\nG2 X0 Y10 I=AC(0) J=AC(0) F100", MachineKind::Mill, Plane::XY, true, 270},
        // A lathe: X a diameter (40 is 20 from the axis), I a radius.
        {"G18 G0 X40 Z0\nG3 X20 Z-10 R10 F0.2", MachineKind::LatheDiameter, Plane::ZX, false, 90},
        {"G18 G0 X20 Z0\nG2 X40 Z-10 I10 K0 F0.2", MachineKind::LatheDiameter, Plane::ZX, true, 90},
        {"G18 G0 X20 Z0\nG2 X30 Z-10 R10 F0.2", MachineKind::LatheRadius, Plane::ZX, true, 90},
    };
    for (const ArcCase& c : cases) {
        InterpretOptions options;
        options.machine = c.machine;
        const auto sink = test::run(c.program, options);
        SCOPED_TRACE(c.program);
        ASSERT_FALSE(sink.moves.empty());
        const Move& arc = sink.moves.back();
        ASSERT_EQ(arc.kind, MoveKind::Arc) << sink.text;
        EXPECT_EQ(arc.plane, c.plane);
        EXPECT_EQ(arc.clockwise, c.clockwise);
        EXPECT_NEAR(planeRadius(arc, arc.from), planeRadius(arc, arc.to), 1e-9);
        EXPECT_NEAR(arcSweep(arc) * 180 / std::numbers::pi, c.sweepDegrees, 1e-6) << sink.text;
        if (c.sweepDegrees < 360) {
            EXPECT_EQ(turnSign(arc) < 0, c.clockwise) << sink.text;
        }
        EXPECT_TRUE(sink.messages.empty()) << sink.text;
    }
}

TEST(ArcGeometry, RadiiThatDifferAndAShortRadiusAreReported)
{
    const auto differ = test::run("G0 X10 Y0\nG3 X0 Y10.01 I-10 J0 F100");
    ASSERT_EQ(differ.messages.size(), 1u);
    EXPECT_EQ(differ.messages[0].line, 2u);
    EXPECT_EQ(differ.messages[0].kind, NcMessage::Kind::Check);
    EXPECT_EQ(differ.messages[0].text, "Az ív sugara a kezdőpontban 10, a végpontban 10.01: az eltérés nagyobb a tűrésnél");
    // Within 0.002 mm: no message; in inches the tolerance is 0.002 mm too.
    EXPECT_TRUE(test::run("G0 X10 Y0\nG3 X0 Y10.0019 I-10 J0 F100").messages.empty());
    EXPECT_EQ(test::run("G20 G0 X1 Y0\nG3 X0 Y1.0001 I-1 J0 F10").messages.size(), 1u);
    const auto shortR = test::run("G0 X0 Y0\nG2 X10 Y0 R4 F100");
    ASSERT_EQ(shortR.messages.size(), 1u);
    EXPECT_EQ(shortR.messages[0].text, "Az ív sugara (4) kisebb a húr felénél (5)");
    ASSERT_EQ(shortR.moves.back().kind, MoveKind::Arc);
    EXPECT_EQ(shortR.moves.back().centre, (Vec3{5, 0, 0}));
}

TEST(ArcGeometry, ExtremesAreTheQuadrantPointsPassed)
{
    Move arc;
    arc.kind = MoveKind::Arc;
    arc.from = {10, 0, 0};
    arc.to = {-10, 0, -4};  // half a turn of a helix, counterclockwise over the top
    arc.centre = {0, 0, 0};
    Vec3 points[4];
    ASSERT_EQ(arcExtremes(arc, points), 3);
    EXPECT_EQ(points[0], (Vec3{10, 0, 0}));
    EXPECT_NEAR(points[1].x, 0, 1e-12);
    EXPECT_EQ(points[1].y, 10);
    EXPECT_NEAR(points[1].z, -2, 1e-12);
    EXPECT_EQ(points[2].y, 0);
    EXPECT_EQ(points[2].x, -10);
    arc.clockwise = true;  // under the bottom instead
    ASSERT_EQ(arcExtremes(arc, points), 3);
    EXPECT_EQ(points[2].y, -10);
    // A lathe's diameters: the quadrant point of a radius-10 arc about X20 (10 from the axis) is X40.
    arc = Move{};
    arc.kind = MoveKind::Arc;
    arc.plane = Plane::ZX;
    arc.xIsDiameter = true;
    arc.from = {20, 0, 10};
    arc.to = {20, 0, -10};
    arc.centre = {20, 0, 0};
    ASSERT_EQ(arcExtremes(arc, points), 3);
    EXPECT_EQ(points[1].x, 40);
}

// The start angle an arc's shape takes over from its sweep is the angle of
// its start in the shape's own (geometric) coordinates, bit for bit, in
// every plane, for diameters and radii, in millimetres and inches.
TEST(ArcGeometry, ShapeStartsAtTheAngleOfItsGeometricStart)
{
    std::mt19937 random(20270103);
    std::uniform_real_distribution<double> coordinate(-500, 500);
    for (int n = 0; n < 20000; ++n) {
        Move arc;
        arc.kind = MoveKind::Arc;
        arc.plane = static_cast<Plane>(n % 3);
        arc.xIsDiameter = n % 2 == 0;
        arc.units = n % 5 == 0 ? Units::Inch : Units::Millimetre;
        arc.clockwise = n % 7 < 3;
        arc.from = {coordinate(random), coordinate(random), coordinate(random)};
        arc.to = {coordinate(random), coordinate(random), coordinate(random)};
        arc.centre = {coordinate(random), coordinate(random), coordinate(random)};
        if (n % 11 == 0)
            arc.from.x = -0.0;
        const ArcShape shape = arcShape(arc);
        const Vec3 from = geometricPoint(arc.from, arc), centre = geometricPoint(arc.centre, arc);
        const double plain = std::atan2(axisOf(from, shape.b) - axisOf(centre, shape.b),
                                        axisOf(from, shape.a) - axisOf(centre, shape.a));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(shape.startAngle), std::bit_cast<std::uint64_t>(plain)) << n;
    }
}

} // namespace
} // namespace vordex::nc
