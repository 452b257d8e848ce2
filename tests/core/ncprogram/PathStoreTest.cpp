/*
 * Checks that moves survive compact storage, that stored arcs turn back into points on their
 * circle, and that a machine choice survives in an ini file. Moves enter a PathStore through
 * move(), by hand or from the interpreter, and are read back by index, source line and tool slot.
 * Each test builds its own store or ini, so the order they run in does not matter.
 */
#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/MachineChoice.h"
#include "core/ncprogram/PathStore.h"
#include "core/textio/IniFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vordex::nc {
namespace {

constexpr double kPi = 3.14159265358979323846;

Move line(MoveKind kind, std::uint32_t l, Vec3 from, Vec3 to, std::int32_t tool = 0)
{
    Move m;
    m.kind = kind;
    m.line = l;
    m.from = from;
    m.to = to;
    m.tool = tool;
    return m;
}

TEST(PathStore, KeepsMovesCompactlyInLineOrder)
{
    // Checked at compile time: a field that takes StoredMove past 32 bytes stops the build.
    static_assert(sizeof(StoredMove) <= 32);
    PathStore store;
    store.move(line(MoveKind::Rapid, 2, {0, 0, 0}, {10, 0, 5}));
    store.move(line(MoveKind::Feed, 3, {10, 0, 5}, {10, 0, -1}));
    store.move(line(MoveKind::Feed, 3, {10, 0, -1}, {20, 0, -1}));
    store.move(line(MoveKind::ToolChange, 5, {20, 0, -1}, {20, 0, -1}, 7));
    // Starts elsewhere than the last move ended: reached by a step not drawn.
    store.move(line(MoveKind::Feed, 6, {30, 0, 0}, {40, 0, 0}, 7));
    // Five moves give six entries: the last starts at (30, 0, 0) while the one before ended at
    // (20, 0, -1), so an entry that does not draw goes in between, at index 4.
    ASSERT_EQ(store.size(), 6U);
    EXPECT_EQ(store.start(0), (Vec3{0, 0, 0}));
    EXPECT_EQ(store.start(2), (Vec3{10, 0, -1}));
    EXPECT_FALSE(store.moves()[4].draws());
    EXPECT_EQ(store.start(5), (Vec3{30, 0, 0}));
    // A slot is an index into tools(): tool 7 came second, after tool 0, so its slot is 1.
    EXPECT_EQ(store.moves()[5].toolSlot, 1);
    EXPECT_EQ(store.tools(), (std::vector<std::int32_t>{0, 7}));

    // Ranges are half open. A line without moves gets an empty range where its moves would stand,
    // as 4 gives {3, 3}. The entry for a jump belongs to the line of the move after it, so 6 gives
    // {4, 6}.
    const std::pair<std::uint32_t, PathStore::Range> lines[] = {
        {1, {0, 0}}, {2, {0, 1}}, {3, {1, 3}}, {4, {3, 3}}, {6, {4, 6}}, {9, {6, 6}},
    };
    for (const auto& [l, range] : lines) {
        const auto found = store.movesOfLine(l);
        EXPECT_EQ(found.first, range.first) << l;
        EXPECT_EQ(found.last, range.last) << l;
    }
}

// Arcs by geometry: every point on the circle, the direction of travel,
// whole circles and extra turns, a helix's travel along the axis.
TEST(PathStore, ArcPointsFollowTheCircle)
{
    struct Case {
        const char* name;
        Plane plane;
        bool clockwise;
        Vec3 from, to, centre;
        std::uint32_t turns;
        double sweep;  // signed, in turns
    };
    const Case cases[] = {
        {"quarter ccw", Plane::XY, false, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}, 0, 0.25},
        {"three quarters cw", Plane::XY, true, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}, 0, -0.75},
        {"whole circle", Plane::XY, false, {10, 0, 0}, {10, 0, 0}, {0, 0, 0}, 0, 1},
        {"helix, two turns", Plane::XY, true, {10, 0, 0}, {10, 0, -4}, {0, 0, 0}, 1, -2},
        {"G18 quarter", Plane::ZX, false, {0, 0, 10}, {10, 0, 0}, {0, 0, 0}, 0, 0.25},
        {"G19 half", Plane::YZ, true, {0, 10, 0}, {0, -10, 0}, {0, 0, 0}, 0, -0.5},
        {"lathe, X a diameter", Plane::ZX, false, {20, 0, 0}, {0, 0, -10}, {0, 0, 0}, 0, 0.25},
    };
    for (const Case& c : cases) {
        Move m = line(MoveKind::Arc, 1, c.from, c.to);
        m.plane = c.plane;
        m.clockwise = c.clockwise;
        m.centre = c.centre;
        m.turns = c.turns;
        // Only the lathe row starts at X 20; halved, that makes its radius 10 like the others.
        m.xIsDiameter = c.from.x == 20;
        PathStore store;
        store.move(m);
        std::vector<Vec3> points;
        arcPoints(store.moves()[0], store.start(0), 0.001, points);
        ASSERT_GT(points.size(), 10U) << c.name;
        EXPECT_EQ(points.back(), c.to) << c.name;
        // In the plane's own axes, counter-clockwise positive.
        auto ab = [&](const Vec3& p) {
            switch (c.plane) {
            case Plane::ZX: return std::pair{p.z, m.xIsDiameter ? p.x / 2 : p.x};
            case Plane::YZ: return std::pair{p.y, p.z};
            case Plane::XY: break;
            }
            return std::pair{p.x, p.y};
        };
        double swept = 0;
        auto [pa, pb] = ab(c.from);
        for (const Vec3& p : points) {
            const auto [a, b] = ab(p);
            EXPECT_NEAR(std::hypot(a, b), 10, 1e-4) << c.name;
            // The remainder keeps each step within half a turn either way, so crossing the 180°
            // seam adds only the small real step. Summing steps also keeps whole turns, which the
            // end angle alone would lose.
            swept += std::remainder(std::atan2(b, a) - std::atan2(pb, pa), 2 * kPi);
            pa = a;
            pb = b;
        }
        EXPECT_NEAR(swept / (2 * kPi), c.sweep, 1e-6) << c.name;
    }
}

TEST(PathStore, FilledByTheInterpreter)
{
    PathStore store;
    const auto result = interpret("G0 X0 Y0 Z5\nG1 Z-1 F100\nG1 X10\nG2 X20 Y0 I5 J0\n", {}, store);
    EXPECT_EQ(result.moves, store.size());
    ASSERT_EQ(store.size(), 4U);
    EXPECT_EQ(store.moves()[3].kind(), MoveKind::Arc);
    EXPECT_EQ(store.moves()[3].line, 4U);
    EXPECT_EQ(store.moves()[3].end(), (Vec3{20, 0, -1}));
    EXPECT_EQ(store.moves()[3].arcCentre(), (Vec3{15, 0, -1}));
}

TEST(MachineChoice, KeptPerSetup)
{
    IniFile ini;
    EXPECT_EQ(readMachineChoice(ini, "Eszterga"), std::nullopt);
    writeMachineChoice(ini, "Eszterga", MachineKind::LatheRadius);
    writeMachineChoice(ini, "Maro", MachineKind::Mill);
    EXPECT_EQ(readMachineChoice(ini, "Eszterga"), MachineKind::LatheRadius);
    EXPECT_EQ(readMachineChoice(ini, "Maro"), MachineKind::Mill);
    EXPECT_NE(ini.text().find("[Backplot]\r\nGep.Eszterga=lathe-radius"), std::string::npos) << ini.text();
    ini.writeString(kBackplotSection, "Gep.Maro", "valami");
    // A value that names no known machine reads as no choice, just like a missing key.
    EXPECT_EQ(readMachineChoice(ini, "Maro"), std::nullopt);
}

} // namespace
} // namespace vordex::nc
