// Drawings written by ezdxf (an independent DXF library) in both layouts,
// processed, and the G-code replayed against the drawing's geometry: every
// end point, radius and arc direction within the output precision.

#include "core/codegen/TForr.h"
#include "tests/core/codegen/CodegenSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace vordex;
using namespace vordex::test;

namespace {

// One polyline as the drawing script recorded it. This is the reference that the generated moves
// are measured against.
struct Shape {
    bool closed = false;
    double elevation = 0, thickness = 0;
    std::vector<Vertex> vertices;
};

// Reads whitespace-separated records: "P" with closed flag, elevation and thickness starts a
// polyline, and any other word introduces a vertex with x, y and bulge. A vertex is added to the
// latest polyline, so a P record has to come first.
std::vector<Shape> readGeometry(const std::filesystem::path& file)
{
    std::vector<Shape> shapes;
    std::ifstream in(file);
    std::string kind;
    while (in >> kind) {
        if (kind == "P") {
            Shape s;
            int closed = 0;
            in >> closed >> s.elevation >> s.thickness;
            s.closed = closed != 0;
            shapes.push_back(s);
        } else {
            Vertex v;
            in >> v.x >> v.y >> v.bulge;
            shapes.back().vertices.push_back(v);
        }
    }
    return shapes;
}

// One move of the machine as the NC program commands it.
struct Move {
    // The G number in force for this block, which may have been set several blocks earlier.
    int motion = 0;
    double x0 = 0, y0 = 0, x = 0, y = 0, z = 0;
    bool hasRadius = false;
    double radius = 0;
    // Exact comparison is right here: a word missing from a block leaves the old value untouched,
    // so no rounding can make the two differ.
    bool xy() const { return x != x0 || y != y0; }
};

// The moves of each polyline: the program is cut at the retract lines.
std::vector<std::vector<Move>> replay(const std::string& nc, const std::string& retract)
{
    std::vector<std::vector<Move>> chunks(1);
    // Motion and position outlive the line because NC words are modal. After "G1 X4", a bare "Y4"
    // is still a G1 move, from X4 to X4 Y4.
    int motion = 0;
    double x = 0, y = 0, z = 0;
    for (const std::string& line : splitCrlf(nc)) {
        if (line == retract) {
            // A retract line only closes the current list. Its words are not applied, so motion
            // and Z keep their old values until a later block sets them.
            chunks.emplace_back();
            continue;
        }
        Move m;
        m.x0 = x;
        m.y0 = y;
        std::istringstream words(line);
        std::string w;
        while (words >> w) {
            if (w[0] == 'G')
                motion = std::stoi(w.substr(1));
            else if (w[0] == 'X')
                x = std::stod(w.substr(1));
            else if (w[0] == 'Y')
                y = std::stod(w.substr(1));
            else if (w[0] == 'Z')
                z = std::stod(w.substr(1));
            else if (w[0] == 'R' || w.starts_with("CR=")) {
                m.hasRadius = true;
                // Cuts off "R" or "CR=" and keeps the sign: R-1 gives -1 and CR=5 gives 5.
                m.radius = std::stod(w.substr(w[0] == 'R' ? 1 : 3));
            }
        }
        m.motion = motion;
        m.x = x;
        m.y = y;
        m.z = z;
        chunks.back().push_back(m);
    }
    chunks.pop_back();  // nothing after the last retract
    return chunks;
}

// Walks the segments of a drawn polyline and the blocks of the program side by side. The counters
// add up over all polylines of a variant, so the test can tell that each kind of segment really
// occurred.
struct Checker {
    double tol;
    bool split;  // arcs over a half circle come in two halves
    int arcs = 0, halves = 0, lines = 0;

    // Checks the moves of one polyline.
    void check(const Shape& s, const std::vector<Move>& moves, const std::string& where)
    {
        // Blocks that move in Z alone are dropped, which leaves the positioning block followed by
        // one or two blocks per segment. A polyline must therefore not begin where the machine
        // already stands, or its positioning block would be dropped too.
        std::vector<Move> xy;
        for (const Move& m : moves)
            if (m.xy() || m.hasRadius)
                xy.push_back(m);
        ASSERT_FALSE(xy.empty()) << where;
        // Positioning to the first vertex.
        EXPECT_EQ(xy[0].motion, 0) << where;
        EXPECT_NEAR(xy[0].x, s.vertices[0].x, tol) << where;
        EXPECT_NEAR(xy[0].y, s.vertices[0].y, tol) << where;
        std::size_t k = 1;
        const std::size_t n = s.vertices.size();
        // A closed polyline has one segment more, from the last vertex back to the first. The
        // modulo below supplies that end point.
        const std::size_t segments = s.closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const Vertex& a = s.vertices[i];
            const Vertex& b = s.vertices[(i + 1) % n];
            std::string at = where + " segment " + std::to_string(i);
            // Checked before each access, because a program with too few blocks would otherwise be
            // read past its end.
            ASSERT_LT(k, xy.size()) << at;
            if (a.bulge == 0) {
                const Move& m = xy[k++];
                EXPECT_EQ(m.motion, 1) << at;
                EXPECT_FALSE(m.hasRadius) << at;
                EXPECT_NEAR(m.x, b.x, tol) << at;
                EXPECT_NEAR(m.y, b.y, tol) << at;
                EXPECT_NEAR(m.z, s.elevation + s.thickness, tol) << at;  // cut at depth
                ++lines;
                continue;
            }
            // The true arc: centre and radius from the bulge.
            const double theta = 4 * std::atan(std::fabs(a.bulge));
            const double dx = b.x - a.x, dy = b.y - a.y, c = std::hypot(dx, dy);
            // For bulge 0.5 over a chord of 10, half the angle is 53.13°, so r = 5 / 0.8 = 6.25
            // and the centre lies 6.25 * 0.6 = 3.75 from the chord. Above a half circle the cosine
            // turns negative and moves the centre to the other side by itself.
            const double r = c / 2 / std::sin(theta / 2);
            const double toCentre = (a.bulge > 0 ? 1 : -1) * r * std::cos(theta / 2);  // left of the chord for ccw
            const double cx = (a.x + b.x) / 2 - toCentre * dy / c, cy = (a.y + b.y) / 2 + toCentre * dx / c;
            // Strictly greater: bulge 1 gives exactly a half circle, which is expected as a single
            // block with a positive radius.
            const bool major = theta > std::numbers::pi;
            const int halvesHere = major && split ? 2 : 1;
            for (int h = 0; h < halvesHere; ++h) {
                ASSERT_LT(k, xy.size()) << at;
                const Move& m = xy[k++];
                EXPECT_EQ(m.motion, a.bulge > 0 ? 3 : 2) << at;  // counter-clockwise is G3
                ASSERT_TRUE(m.hasRadius) << at;
                EXPECT_NEAR(std::fabs(m.radius), r, tol) << at;
                EXPECT_EQ(m.radius < 0, major && !split) << at;  // the controller's major/minor choice
                // Both coordinates of a point may be off by tol, so its distance from the centre
                // can be off by about 1.41 times that. Hence the doubled tolerance.
                EXPECT_NEAR(std::hypot(m.x0 - cx, m.y0 - cy), r, 2 * tol) << at;
                EXPECT_NEAR(std::hypot(m.x - cx, m.y - cy), r, 2 * tol) << at;
                // The index k has already moved on, so xy[k - 2] is the first half and m the
                // second.
                if (h == 1) {
                    // The midpoint halves the arc: both halves have the same chord.
                    EXPECT_NEAR(std::hypot(m.x - m.x0, m.y - m.y0),
                                std::hypot(xy[k - 2].x - xy[k - 2].x0, xy[k - 2].y - xy[k - 2].y0), 3 * tol)
                        << at;
                    ++halves;
                }
            }
            // After the halves, k - 1 is the block that ends the arc. It must reach the next
            // vertex at full depth.
            EXPECT_NEAR(xy[k - 1].x, b.x, tol) << at;
            EXPECT_NEAR(xy[k - 1].y, b.y, tol) << at;
            EXPECT_NEAR(xy[k - 1].z, s.elevation + s.thickness, tol) << at;
            ++arcs;
        }
        // (A first cut that is a split arc may ramp down to the depth through
        // its midpoint, when the polyline has no thickness to plunge by.)
        EXPECT_EQ(k, xy.size()) << where << ": moves left over";
    }
};

} // namespace

TEST(EzdxfReplay, GeneratedGCodeFollowsTheDrawing)
{
    // Without the library there are no drawings to test, so the test is skipped and does not fail.
    if (std::system(VORDEX_CODEGEN_PYTHON " -c 'import ezdxf' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    Workshop w;
    const std::string script = std::string(VORDEX_CODEGEN_DATA) + "/ezdxf_drawings.py";
    // The script gets the Workshop's folder as its argument and leaves the drawings and
    // geometry.txt there. The quotes allow spaces in the paths.
    ASSERT_EQ(std::system((std::string(VORDEX_CODEGEN_PYTHON) + " '" + script + "' '" + w.dir.str() + "'").c_str()), 0);
    const std::vector<Shape> shapes = readGeometry(w.dir.path() / "geometry.txt");
    // Guards against an empty or cut-off geometry file, with which the loops below would check
    // little or nothing.
    ASSERT_GT(shapes.size(), 10u);

    // The four variants cross both drawing layouts with both ways of writing arcs over a half
    // circle, and vary precision, radius word and G word output along the way.
    struct Variant { const char* drawing; const char* separator; Section profile; bool split; } variants[] = {
        {"PL.DXF", "R13", {{"Felkor", "0"}, {"Tizedesek", "4"}}, true},
        {"LW.DXF", "2012", {{"Felkor", "0"}, {"Tizedesek", "4"}}, true},
        {"PL.DXF", "R13", {{"Felkor", "1"}, {"Tizedesek", "3"}, {"Radiusz", "1"}}, false},
        {"LW.DXF", "2012", {{"Felkor", "1"}, {"Tizedesek", "6"}, {"G_Kod", "1"}}, false},
    };
    for (const Variant& v : variants) {
        w.codes["Replay"] = millProfile(v.separator);
        // Depth then comes from elevation plus thickness, the sum the checker expects. It also
        // makes both layouts comparable, as LWPOLYLINE has no vertex Z.
        w.codes["Replay"]["Melyseg"] = "1";
        for (const auto& [k, value] : v.profile)
            w.codes["Replay"][k] = value;
        // The variants share one source name, so from the second on the NC file already exists and
        // the overwrite question needs a yes.
        w.answers = {DialogAnswer::Yes};
        // Both parameter sets end in the same retract text, "G0 Z5", so the replay can cut the
        // program after every polyline.
        RunResult r = w.run({"^CODE,REPLAY", std::string("^KONTUR,^G55,F100,G0 Z5,^G55,F250,G0 Z5,") + v.drawing});
        ASSERT_TRUE(r.ok) << v.drawing << (r.shown.empty() ? "" : r.shown.back().text);
        const int decimals = std::stoi(w.codes["Replay"]["Tizedesek"]);
        // Rounding moves a coordinate by at most half a unit of the last decimal. With 4 decimals
        // the limit is 0.00006 + 0.000001 = 0.000061.
        Checker checker{0.6 * std::pow(10.0, -decimals) + 1e-6, v.split};
        auto chunks = replay(r.nc, "G0 Z5");
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(chunks.size(), shapes.size()) << v.drawing;
        for (std::size_t i = 0; i < shapes.size(); ++i)
            checker.check(shapes[i], chunks[i], std::string(v.drawing) + " polyline " + std::to_string(i));
        // Lower limits on what was checked, so that a drawing without arcs or lines cannot pass
        // unnoticed.
        EXPECT_GT(checker.arcs, 20) << v.drawing;
        EXPECT_GT(checker.lines, 50) << v.drawing;
        if (v.split) {
            EXPECT_GT(checker.halves, 3) << v.drawing;
        }
    }
}
