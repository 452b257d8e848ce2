// The contour generator, block for block: a table of drawings, profiles and
// commands with the NC lines they must give.

#include "core/codegen/TForr.h"
#include "tests/core/codegen/CodegenSupport.h"

#include <gtest/gtest.h>

using namespace vordex;
using namespace vordex::test;

namespace {

using Lines = std::vector<std::string>;

// A bulge is the tangent of a quarter of the arc's angle: tan(67.5°) = 1 + √2. The sign gives the
// direction, positive being counter-clockwise.
const double kThreeQuarter = 2.414213562373095;  // tan(270° / 4)

Polyline open(std::vector<Vertex> v, double elevation = 0, double thickness = 0)
{
    return {std::move(v), 0, elevation, thickness};
}

// Flag 1 makes the generator add a segment from the last vertex to the first, with the last
// vertex's bulge.
Polyline closed(std::vector<Vertex> v, double elevation = 0, double thickness = 0)
{
    return {std::move(v), 1, elevation, thickness};
}

// The worked milling example: a closed polyline with a half circle.
Polyline example() { return closed({{0, 0, -2, 0}, {10, 0, -2, 1}, {10, 10, -2, 0}, {0, 10, -2, 0}}); }

// Y and Z stay the same along the line, so after positioning the cut consists of an X word alone.
// That keeps the approach variants easy to compare.
const Polyline kLine = open({{2, 3, -1, 0}, {5, 3, -1, 0}});

struct Case {
    const char* name;
    // Only the keys that differ from millProfile are listed, and the rest keep their values.
    Section profile;               // overrides of the milling profile
    std::vector<Polyline> drawing;
    bool r13;
    Lines source;                  // "R.DXF" is the drawing
    Lines nc;
};

} // namespace

TEST(Kontur, EdgeCases)
{
    // The command has two sets of approach, cutting text and retract text, then the drawing. The
    // expected lines show the first set used for the first polyline and the second set for those
    // after it.
    const std::string kG55 = "^KONTUR,^G55,F200,G0 Z5,^G55,F200,G0 Z5,r.dxf";
    // In the worked example the tool goes to X0 Y0, down to Z1 and at feed to Z-2. Words that do
    // not change are left out, so the first cut is just X10. Bulge 1 over a chord of 10 gives G3
    // with R5, and "Y0" closes the shape. The three-quarter arc from (1, 0) runs round the origin,
    // so its split point lies at 135°: X-0.707 Y0.707. With Melyseg=1 the depth is -2 + 0.5 =
    // -1.5. The values 0.125 and 0.375 are exact in binary, so they are true ties and give 0.12
    // and 0.38.
    const Case cases[] = {
        {"worked example", {}, {example()}, true, {kG55},
         {"G0 X0 Y0", "Z1", "G1 Z-2", "G1 F200 X10", "G3 Y10 R5", "G1 X0", "Y0", "G0 Z5"}},
        {"same from the 2012 layout (no vertex Z)", {{"DXF", "2012"}}, {example()}, false, {kG55},
         {"G0 X0 Y0", "Z1", "G1 Z0", "G1 F200 X10", "G3 Y10 R5", "G1 X0", "Y0", "G0 Z5"}},
        {"G word on every block", {{"G_Kod", "1"}}, {example()}, true, {kG55},
         {"G0 X0 Y0", "G0 Z1", "G1 Z-2", "G1 F200 X10", "G3 Y10 R5", "G1 X0", "G1 Y0", "G0 Z5"}},
        {"changes below the precision still write their word; identical blocks once", {},
         {open({{0, 0, 0, 0}, {1, 0, 0, 0}, {1.0001, 0, 0, 0}, {1.0002, 0, 0, 0}, {2, 0, 0, 0}})}, true,
         {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X0 Y0 Z0", "G1 X1", "X1", "X2"}},
        {"a word outside ASCII, in Windows-1250", {}, {kLine}, true, {"^KONTUR,G0,F200 (ő),,G0,,,r.dxf"},
         {"G0 X2 Y3 Z-1", "G1 F200 (\xD5) X5"}},
        {"bulge -1 is one clockwise half circle", {}, {open({{0, 0, 0, -1}, {10, 0, 0, 0}})}, true,
         {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X0 Y0 Z0", "G2 X10 R5"}},
        {"three-quarter arc split in two", {}, {open({{1, 0, 0, kThreeQuarter}, {0, -1, 0, 0}})}, true,
         {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X1 Y0 Z0", "G3 X-0.707 Y0.707 R1", "X0 Y-1 R1"}},
        {"three-quarter arc as a negative radius", {{"Felkor", "1"}},
         {open({{1, 0, 0, kThreeQuarter}, {0, -1, 0, 0}})}, true, {"^KONTUR,G0,,,G0,,,r.dxf"},
         {"G0 X1 Y0 Z0", "G3 X0 Y-1 R-1"}},
        {"clockwise three-quarter arc split", {}, {open({{1, 0, 0, -kThreeQuarter}, {0, 1, 0, 0}})}, true,
         {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X1 Y0 Z0", "G2 X-0.707 Y-0.707 R1", "X0 Y1 R1"}},
        {"G2 and G3 swapped", {{"G2G3", "1"}}, {open({{0, 0, 0, 0.5}, {10, 0, 0, -0.5}, {20, 0, 0, 0}})},
         true, {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X0 Y0 Z0", "G2 X10 R6.25", "G3 X20 R6.25"}},
        {"CR= radius", {{"Radiusz", "1"}}, {example()}, true, {kG55},
         {"G0 X0 Y0", "Z1", "G1 Z-2", "G1 F200 X10", "G3 Y10 CR=5", "G1 X0", "Y0", "G0 Z5"}},
        {"depth from elevation and thickness, coordinates again after a retract", {{"Melyseg", "1"}},
         {closed({{0, 0, 0, 0}, {4, 0, 0, 0}, {0, 4, 0, 0}}, -2, 0.5), open({{10, 0, 0, 0}, {12, 0, 0, 0}}, -3)},
         true, {"^KONTUR,^G55,F100,G0 Z5,^G55,F50,G0 Z6,r.dxf"},
         {"G0 X0 Y0", "Z1", "G1 Z0", "G1 Z-1.5", "G1 F100 X4", "G1 X0 Y4", "Y0", "G0 Z5",
          "G0 X10 Y0", "Z1", "G1 Z0", "G1 F50 X12 Z-3", "G0 Z6"}},
        {"without a retract text the next polyline is approached at depth", {{"Melyseg", "1"}},
         {open({{0, 0, 0, 0}, {4, 0, 0, 0}}, -2), open({{10, 0, 0, 0}, {12, 0, 0, 0}}, -2)}, true,
         {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X0 Y0 Z0", "G1 X4 Z-2", "G0 X10", "G1 X12"}},
        {"^G51", {}, {kLine}, true, {"^KONTUR,^G51,F100,,,,,r.dxf"}, {"G0 Y3", "X2 Z-1", "G1 F100 X5"}},
        {"^G52", {}, {kLine}, true, {"^KONTUR,^G52,F100,,,,,r.dxf"}, {"G0 X2", "Y3 Z-1", "G1 F100 X5"}},
        {"^G53", {}, {kLine}, true, {"^KONTUR,^G53,F100,,,,,r.dxf"}, {"G0 X2 Y3", "Z-1", "G1 F100 X5"}},
        {"^G54 moves in Z first", {}, {kLine}, true, {"^KONTUR,^G54,F100,,,,,r.dxf"},
         {"G0 Z-1", "X2 Y3", "G1 F100 X5"}},
        {"^G55 with text after it and a safety height", {}, {kLine}, true,
         {"^ZMAG,12.5", "^KONTUR,^G55 M8,F100,,,,,r.dxf"}, {"G0 M8 X2 Y3", "Z12.5", "G1 Z-1", "G1 F100 X5"}},
        {"^G5 is ^G51, an unknown ^ text positions nothing", {}, {kLine, kLine}, true,
         {"^KONTUR,^G5,,,^Q,,,r.dxf"}, {"G0 Y3", "X2 Z-1", "G1 X5", "X2", "X5"}},
        {"no closing move when open; closing arc from the last bulge", {},
         {open({{0, 0, 0, 0}, {4, 0, 0, 0}}), closed({{0, 0, 0, 0}, {4, 0, 0, 0}, {4, 4, 0, -1}})}, true,
         {"^KONTUR,G0,,G0 Z9,G0,,G0 Z8,r.dxf"},
         {"G0 X0 Y0 Z0", "G1 X4", "G0 Z9", "G0 X0", "G1 X4", "Y4", "G2 X0 Y0 R2.828", "G0 Z8"}},
        {"retract texts of both sets, an empty one writes nothing", {},
         {kLine, kLine, kLine}, true, {"^KONTUR,G0,,G0 Z9,G0,,,r.dxf"},
         {"G0 X2 Y3 Z-1", "G1 X5", "G0 Z9", "G0 X2", "G1 X5", "G0 X2", "G1 X5"}},
        {"ties to even at 2 decimals, exponent form at 6", {{"Tizedesek", "2"}},
         {open({{0.125, 0.375, 0, 0}, {1, 0.00005, 0, 0}})}, true, {"^KONTUR,G0,,,G0,,,r.dxf"},
         {"G0 X0.12 Y0.38 Z0", "G1 X1 Y0"}},
        {"6 decimals", {{"Tizedesek", "6"}}, {open({{0.125, 0.375, 0, 0}, {1, 0.00005, 0, 0}})}, true,
         {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X0.125 Y0.375 Z0", "G1 X1 Y5E-5"}},
        {"lathe axes: drawing Y as diameter X first, no Z",
         {{"CAD_X", "Z"}, {"CAD_Y", "X"}, {"CAD_Z", "-"}, {"CAD_Y_Mul", "2"}},
         {open({{0, 0, 0, 0}, {-5, 10, 0, 0}})}, true, {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X0 Z0", "G1 X20 Z-5"}},
        {"every command starts with its G word", {}, {kLine}, true,
         {"^KONTUR,G1,,,,,,r.dxf", "^KONTUR,G1,,,,,,r.dxf"}, {"G1 X2 Y3 Z-1", "X5", "G1 X2 Y3 Z-1", "X5"}},
        {"a drawing without vertices writes nothing", {}, {}, true, {"^KONTUR,^G55,,,,,,r.dxf", "M30"},
         {"M30"}},
        {"coinciding end points give no arc", {}, {open({{0, 0, 0, 1}, {0, 0, 0, 0}, {5, 0, 0, 0}})}, true,
         {"^KONTUR,G0,,,G0,,,r.dxf"}, {"G0 X0 Y0 Z0", "G1", "X5"}},
    };
    for (const Case& c : cases) {
        // A new Workshop for each case keeps profile overrides and separator state from leaking
        // into the next one.
        Workshop w;
        for (const auto& [k, v] : c.profile)
            w.codes["Maro"][k] = v;
        // The file is stored as R.DXF while the commands say r.dxf, so every case also depends on
        // the name being found in upper case.
        w.drawing("R.DXF", drawingText(c.drawing, c.r13));
        // The profile has to be chosen before the first ^KONTUR, so this line is put in front of
        // every case's source. It adds no NC line of its own.
        Lines source = {"^CODE,MARO"};
        source.insert(source.end(), c.source.begin(), c.source.end());
        RunResult r = w.run(source);
        // A failed case is reported and the loop goes on, so one run shows all the cases that
        // broke.
        EXPECT_TRUE(r.ok) << c.name << (r.shown.empty() ? "" : ": " + r.shown[0].text);
        // The whole program is compared, so an extra or missing block fails as much as a wrong
        // one.
        EXPECT_EQ(splitCrlf(r.nc), c.nc) << c.name;
    }
}

TEST(Kontur, VertexWithoutPolylineMarker)
{
    Workshop w;
    // The section goes straight to a VERTEX with no POLYLINE before it. The lines end in a bare LF
    // here, unlike those from drawingText.
    w.drawing("R.DXF", "0\nSECTION\n2\nENTITIES\n0\nVERTEX\n100\nAcDb2dVertex\n10\n1\n20\n2\n30\n3\n0\n"
                       "VERTEX\n100\nAcDb2dVertex\n10\n4\n20\n2\n30\n3\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n");
    RunResult r = w.run({"^CODE,MARO", "^KONTUR,^G55,F1,,,,,r.dxf"});
    ASSERT_TRUE(r.ok);
    // The approach and the F1 text belong to the start of a polyline, so neither appears. Both
    // vertices become cutting moves, and the second writes X alone because Y2 and Z3 are
    // unchanged.
    EXPECT_EQ(splitCrlf(r.nc), (Lines{"G1 X1 Y2 Z3", "X4"}));  // no positioning, all coordinates
}

TEST(Kontur, NumbersOutOfRangeStopTheRun)
{
    // Elevation plus thickness beyond a double: refused, never "inf".
    Workshop w;
    // Without this the vertex Z would be used and the sum of elevation and thickness would not be
    // formed.
    w.codes["Maro"]["Melyseg"] = "1";
    // Each value fits a double, but their sum of 3e308 is above the largest one, about 1.8e308.
    w.drawing("R.DXF", drawingText({open({{0, 0, 0, 0}, {1, 0, 0, 0}}, 1.5e308, 1.5e308)}, true));
    // The failing command is the third source line, after a plain "G1" line, so the message must
    // count source lines and not commands.
    RunResult r = w.run({"^CODE,MARO", "G1", "^KONTUR,G0,,,G0,,,r.dxf"});
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.shown.size(), 1u);
    EXPECT_EQ(r.shown[0].title, "Vordex - Hiba kontúr generálásánál!");
    // The message quotes the command in upper case, although the source names r.dxf.
    EXPECT_EQ(r.shown[0].text, "3. sor: ^KONTUR,G0,,,G0,,,R.DXF");
    // The run fails after an ordinary line has gone through, and still no partial NC file may be
    // left behind.
    EXPECT_FALSE(r.ncExists);
}

// The list runs from 4.9e-324, the smallest positive double, where the radius would grow without
// limit, to 1e300, where the arc is practically a full circle. The two values next to 1 and -1 are
// the closest doubles beyond a half circle.
TEST(Kontur, NearlyHalfCirclesAndTinyBulgesStayFinite)
{
    // Bulges just above 1 (r² − c²/4 may round below zero) and bulges too
    // small to bend a segment: numbers, never "nan" or "inf".
    for (double b : {1.0000000000000002, 1.000001, -1.0000000000000002, 1e-300, 4.9e-324, 1e300}) {
        Workshop w;
        w.seq["R13"]["Round"] = "0";
        // Six decimals let small differences reach the output, where a coarser setting would round
        // them away.
        w.codes["Maro"]["Tizedesek"] = "6";
        w.drawing("R.DXF", drawingText({open({{0, 0, 0, b}, {10, 0, 0, 0}})}, true));
        RunResult r = w.run({"^CODE,MARO", "^KONTUR,G0,,,G0,,,r.dxf"});
        EXPECT_TRUE(r.ok) << b;
        // Searches for any of the four letters in "nan" and "inf". That works because the command
        // passes no text of its own, and the generator's words and exponents are in upper case.
        EXPECT_EQ(r.nc.find_first_of("naif"), std::string::npos) << b << "\n" << r.nc;
    }
}
