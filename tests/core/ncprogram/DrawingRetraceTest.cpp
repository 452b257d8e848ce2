// The programs the processor wrote from the drawings of its golden cases
// (tests/data/codegen/golden/<case>/expected.vdo), read back: the feed
// moves that travel in the drawing's plane retrace the drawing's polylines
// vertex by vertex, as the case's profile maps the drawing's axes onto the
// machine's (CAD_X, CAD_Y and their multipliers), a bulged segment as an
// arc of the bulge's radius, direction and sweep, and every move starts
// where the one before it ended.

#include "core/ncprogram/ArcGeometry.h"
#include "tests/core/ncprogram/RecordingSink.h"
#include "tests/support/CaseFolders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vordex::nc {
namespace {

const std::filesystem::path kCases = std::filesystem::path(VORDEX_CODEGEN_DATA) / "golden";
const std::filesystem::path kShipped = std::filesystem::path(VORDEX_CODEGEN_DATA) / "../../../dist";

std::string read(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

struct Vertex {
    double x = 0, y = 0, bulge = 0;
};
struct Polyline {
    std::vector<Vertex> vertices;
    bool closed = false;
};

// The polylines of a small DXF drawing: POLYLINE with VERTEX entities, or
// LWPOLYLINE; group codes 10, 20, 42 and 70.
std::vector<Polyline> polylines(const std::filesystem::path& dxf)
{
    const std::vector<std::string> l = lines(read(dxf));
    std::vector<Polyline> out;
    bool inVertex = false, lw = false;
    for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
        const int code = std::stoi(l[i]);
        const std::string& value = l[i + 1];
        if (code == 0) {
            if (value == "POLYLINE" || value == "LWPOLYLINE") {
                out.emplace_back();
                lw = value == "LWPOLYLINE";
            }
            inVertex = value == "VERTEX";
            if (inVertex)
                out.back().vertices.emplace_back();
            continue;
        }
        if (out.empty())
            continue;
        Polyline& p = out.back();
        if (code == 70 && !inVertex)
            p.closed = (std::stoi(value) & 1) != 0;
        if (!inVertex && !lw)
            continue;
        if (code == 10) {
            if (lw)
                p.vertices.emplace_back();
            p.vertices.back().x = std::stod(value);
        } else if (code == 20) {
            p.vertices.back().y = std::stod(value);
        } else if (code == 42) {
            p.vertices.back().bulge = std::stod(value);
        }
    }
    return out;
}

// How the case's profile puts the drawing's X and Y on the machine.
struct AxisMap {
    char x = 'X', y = 'Y';
    double xMul = 1, yMul = 1;
};

AxisMap axisMap(const std::filesystem::path& folder)
{
    const std::string profile = lines(read(folder / "program.vds")).front().substr(std::string("^CODE,").size());
    const std::filesystem::path ini =
        std::filesystem::exists(folder / "Codes.ini") ? folder / "Codes.ini" : kShipped / "Codes.ini";
    AxisMap map;
    bool inSection = false;
    for (const std::string& line : lines(read(ini))) {
        if (line.starts_with('['))
            inSection = line == "[" + profile + "]";
        else if (inSection && line.starts_with("CAD_X="))
            map.x = line.back();
        else if (inSection && line.starts_with("CAD_Y="))
            map.y = line.back();
        else if (inSection && line.starts_with("CAD_X_Mul="))
            map.xMul = std::stod(line.substr(10));
        else if (inSection && line.starts_with("CAD_Y_Mul="))
            map.yMul = std::stod(line.substr(10));
    }
    return map;
}

Vec3 place(const AxisMap& map, const Vertex& v)
{
    Vec3 p;
    setAxis(p, map.x - 'X', v.x * map.xMul);
    setAxis(p, map.y - 'X', v.y * map.yMul);
    return p;
}

class DrawingRetrace : public testing::TestWithParam<std::string> {};

TEST_P(DrawingRetrace, FeedMovesRetraceTheDrawing)
{
    const std::filesystem::path folder = kCases / GetParam();
    std::filesystem::path dxf;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".DXF" || entry.path().extension() == ".dxf")
            dxf = entry.path();
    const std::vector<Polyline> drawing = polylines(dxf);
    ASSERT_FALSE(drawing.empty());
    const AxisMap map = axisMap(folder);
    const int u = map.x - 'X', v = map.y - 'X';

    const auto sink = test::run(read(folder / "expected.vdo"));
    ASSERT_FALSE(sink.moves.empty());
    for (std::size_t i = 1; i < sink.moves.size(); ++i)
        EXPECT_EQ(sink.moves[i].from, sink.moves[i - 1].to) << "move " << i;
    // Everything read and drawn (a check may speak: the mill example plunges
    // with G1 before its first F).
    for (const NcMessage& message : sink.messages)
        EXPECT_EQ(message.kind, NcMessage::Kind::Check) << sink.text;

    // The feed moves that travel in the drawing's plane, in order.
    std::vector<Move> path;
    for (const Move& m : sink.moves)
        if ((m.kind == MoveKind::Feed || m.kind == MoveKind::Arc) &&
            (axisOf(m.from, u) != axisOf(m.to, u) || axisOf(m.from, v) != axisOf(m.to, v)))
            path.push_back(m);
    std::size_t k = 0;
    for (const Polyline& p : drawing) {
        const std::size_t segments = p.closed ? p.vertices.size() : p.vertices.size() - 1;
        for (std::size_t s = 0; s < segments; ++s, ++k) {
            ASSERT_LT(k, path.size()) << sink.text;
            const Vertex& a = p.vertices[s];
            const Vertex& b = p.vertices[(s + 1) % p.vertices.size()];
            const Move& m = path[k];
            SCOPED_TRACE(moveJson(m));
            EXPECT_NEAR(axisOf(m.from, u), axisOf(place(map, a), u), 1e-6);
            EXPECT_NEAR(axisOf(m.from, v), axisOf(place(map, a), v), 1e-6);
            EXPECT_NEAR(axisOf(m.to, u), axisOf(place(map, b), u), 1e-6);
            EXPECT_NEAR(axisOf(m.to, v), axisOf(place(map, b), v), 1e-6);
            if (a.bulge == 0) {
                EXPECT_EQ(m.kind, MoveKind::Feed);
                continue;
            }
            ASSERT_EQ(m.kind, MoveKind::Arc);
            const double chord = std::hypot(b.x - a.x, b.y - a.y);
            const double radius = chord / 2 * (1 + a.bulge * a.bulge) / (2 * std::fabs(a.bulge));
            const double sx = m.xIsDiameter ? 0.5 : 1;
            const PlaneAxes ax = planeAxes(m.plane);
            auto r = [&](const Vec3& q) {
                const Vec3 s2{q.x * sx, q.y, q.z}, c{m.centre.x * sx, m.centre.y, m.centre.z};
                return std::hypot(axisOf(s2, ax.first) - axisOf(c, ax.first), axisOf(s2, ax.second) - axisOf(c, ax.second));
            };
            EXPECT_NEAR(r(m.from), radius, 0.002);
            EXPECT_NEAR(r(m.to), radius, 0.002);
            EXPECT_NEAR(arcSweep(m), 4 * std::atan(std::fabs(a.bulge)), 1e-6);
        }
    }
    EXPECT_EQ(k, path.size()) << "feed moves beyond the drawing\n" << sink.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawingRetrace, testing::ValuesIn(vordex::test::caseFolderNames(kCases)),
                         [](const auto& info) { return vordex::test::caseTestName(info.param); });

} // namespace
} // namespace vordex::nc
