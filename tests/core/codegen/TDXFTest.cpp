#include "core/codegen/TDXF.h"
#include "tests/support/TempDir.h"
#include "tests/core/codegen/CodegenSupport.h"

#include <gtest/gtest.h>

using namespace vordex;
using namespace vordex::test;

namespace {

TDXFElvalaszto separator(const std::string& layout, int round = 6)
{
    if (layout == "R13")
        return {"R13", "ENTITIES", "ACDB2DPOLYLINE", "ACDB2DVERTEX", static_cast<std::int8_t>(round)};
    return {"2012", "ENTITIES", "ACDBPOLYLINE", "-", static_cast<std::int8_t>(round)};
}

Polyline square(double z0 = 0, int flags = 1)
{
    return {{{0, 0, 0, 0}, {10, 0, 0, 0.5}, {10, 10, 0, 0}, {0, 10, 0, 0}}, flags, z0, 0};
}

// Every answer and vertex the reader gives for a drawing.
struct Reading {
    std::vector<int> answers;
    std::vector<TDXFPont> points;
    std::vector<DialogMessage> shown;
    bool opened = false;
    bool endMissing = false;
};

Reading readAll(const std::string& text, const TDXFElvalaszto& sep, const std::string& name = "RAJZ.DXF",
                int limit = 1000)
{
    TempDir dir;
    dir.write("rajz.dxf", text);
    ScriptedDialogs d;
    Reading r;
    {
        TDXF dxf(d, sep, dir.str());
        r.opened = dxf.Megnyit(name);
        if (r.opened) {
            TDXFPont p;
            for (int guard = 0; guard < limit; ++guard) {
                int a = dxf.Pont(p);
                r.answers.push_back(a);
                if (a == TDXF::Vege)
                    break;
                r.points.push_back(p);
            }
        }
        r.endMissing = dxf.EndMissing();
    }
    r.shown = d.shown;
    return r;
}

} // namespace

TEST(TDXF, AnswersInBothLayouts)
{
    Polyline a{{{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}}, 0, 0, 0};
    Polyline b{{{5, 5, 0, 0}, {6, 5, 0, 0}, {6, 6, 0, 0}}, 1, 0, 0};
    Reading r13 = readAll(drawingText({a, b}, true), separator("R13"));
    EXPECT_EQ(r13.answers, (std::vector<int>{1, 0, 0, 1, 0, 0, 2}));
    Reading lw = readAll(drawingText({square()}, false), separator("2012"));
    EXPECT_EQ(lw.answers, (std::vector<int>{1, 0, 0, 0, 2}));
    ASSERT_EQ(lw.points.size(), 4u);
    EXPECT_EQ(lw.points[1].X, 10);
    EXPECT_EQ(lw.points[1].R, 0.5);
    EXPECT_EQ(lw.points[2].R, 0);  // reset on every call
    for (const auto& p : lw.points)
        EXPECT_EQ(p.Zart, 1);      // a closed polyline's flags on every vertex
}

TEST(TDXF, LwpolylineReadsTheNextXAhead)
{
    // The reader stops on the next vertex's X: cut the file right after that
    // X and the following call still has it, and only the Y line is missing.
    TempDir dir;
    std::string text = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n100\nAcDbPolyline\n90\n2\n70\n0\n38\n-4\n39\n1.5\n"
                       "10\n1\n20\n2\n42\n0.25\n10\n3\n20\n4\n0\nENDSEC\n0\nEOF\n";
    Reading r = readAll(text, separator("2012"));
    EXPECT_EQ(r.answers, (std::vector<int>{1, 0, 2}));
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[0].Z0, -4);
    EXPECT_EQ(r.points[0].T, 1.5);
    EXPECT_EQ(r.points[0].R, 0.25);
    EXPECT_EQ(r.points[1].X, 3);
    EXPECT_EQ(r.points[1].Y, 4);
    EXPECT_EQ(r.points[1].Z0, -4);  // kept from the polyline's header
}

TEST(TDXF, RoundsEveryValue)
{
    struct Case { int round; double in; double out; } cases[] = {
        {3, 0.0625, 0.062}, {3, 0.1875, 0.188}, {3, -0.0625, -0.062}, {0, 0.0625, 0.0625},
        {-1, 0.123456789, 0.123456789}, {6, 1.23456789, 1.234568}, {2, 1e300, 1e300},
    };
    for (const auto& c : cases) {
        Polyline p{{{c.in, c.in, 0, c.in}, {1, 1, 0, 0}}, 0, c.in, 0};
        Reading r = readAll(drawingText({p}, true), separator("R13", c.round));
        ASSERT_EQ(r.points.size(), 2u);
        EXPECT_DOUBLE_EQ(r.points[0].X, c.out) << c.round << " " << c.in;
        EXPECT_DOUBLE_EQ(r.points[0].R, c.out);   // bulges too
        EXPECT_DOUBLE_EQ(r.points[0].Z0, c.out);
    }
}

TEST(TDXF, SectionLine)
{
    Reading none = readAll("0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n0\nEOF\n", separator("R13"));
    EXPECT_FALSE(none.opened);
    EXPECT_TRUE(none.shown.empty());
    Reading last = readAll("0\nSECTION\n2\nENTITIES", separator("R13"));
    EXPECT_FALSE(last.opened);
    Reading lower = readAll("0\nSECTION\n2\nentities\n0\nEOF\n", separator("R13"));
    EXPECT_TRUE(lower.opened);
    Reading padded = readAll("0\nSECTION\n2\n ENTITIES\n0\nEOF\n", separator("R13"));
    EXPECT_FALSE(padded.opened);  // the whole line, untrimmed
}

TEST(TDXF, MarkersPastTheSectionAreFoundToo)
{
    std::string text = drawingText({square()}, false);
    // A second polyline after the entities, in the OBJECTS section.
    const std::string objects = "OBJECTS\r\n";
    text.insert(text.find(objects) + objects.size(),
                "  0\r\nLWPOLYLINE\r\n100\r\nAcDbPolyline\r\n 90\r\n1\r\n 70\r\n0\r\n 10\r\n7\r\n 20\r\n8\r\n");
    Reading r = readAll(text, separator("2012"));
    EXPECT_EQ(r.answers, (std::vector<int>{1, 0, 0, 0, 1, 2}));
    EXPECT_EQ(r.points.back().X, 7);
}

TEST(TDXF, MalformedInputEndsAtTheEndOfTheFile)
{
    std::vector<std::string> texts = {
        "ENTITIES\nx\nAcDbPolyline\n",                      // header never reaches a vertex
        "ENTITIES\nx\nAcDbPolyline\n10\n",                  // X missing
        "ENTITIES\nAcDbPolyline\n10\n1\n20\n2\n20\n5\n10\n", // odd codes, X then nothing
        "ENTITIES\nAcDbPolyline\n99999999999\n1\n10\nabc\n20\n\n",
        "ENTITIES\nx\n",
    };
    for (const auto& t : texts) {
        Reading r = readAll(t + "0\nEOF\n", separator("2012"));
        ASSERT_FALSE(r.answers.empty());
        EXPECT_EQ(r.answers.back(), 2) << t;
        Reading r13 = readAll(t + "AcDb2dPolyline\n70\n1\n0\nAcDb2dVertex\n10\nx\n", separator("R13"));
        ASSERT_FALSE(r13.answers.empty());
        EXPECT_EQ(r13.answers.back(), 2) << t;
    }
    // Values that are not numbers count as 0.
    Reading r = readAll("ENTITIES\nAcDbPolyline\n70\nzárt\n10\nabc\n20\n 2.5x\n0\nENDSEC\n0\nEOF\n", separator("2012"));
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_EQ(r.points[0].X, 0);
    EXPECT_EQ(r.points[0].Y, 2.5);
}

// A drawing whose reading ran out before its 0 / EOF pair is told apart;
// what it yields stays the same.
TEST(TDXF, EndMissing)
{
    for (bool r13 : {true, false}) {
        const std::string whole = drawingText({square(), square(5)}, r13);
        const std::string body = whole.substr(0, whole.rfind("  0\r\nEOF"));
        struct Case { const char* name; std::string text; bool missing; } cases[] = {
            {"whole", whole, false},
            {"blank lines and Ctrl+Z after EOF", whole + "\r\n  \r\n\x1A\x1Agarbage", false},
            {"lower case, no line end", body + "0\neof", false},
            {"without EOF", body, true},
            {"cut inside an entity", whole.substr(0, whole.size() * 2 / 3), true},
            {"EOF after another group code", body + "  5\r\nEOF\r\n", true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (r13 ? ", R13" : ", 2012"));
            const Reading r = readAll(c.text, separator(r13 ? "R13" : "2012"));
            ASSERT_TRUE(r.opened);
            EXPECT_EQ(r.endMissing, c.missing);
            EXPECT_TRUE(r.shown.empty());
        }
        // The vertices of a drawing without its last pair are all there.
        EXPECT_EQ(readAll(body, separator(r13 ? "R13" : "2012")).answers,
                  readAll(whole, separator(r13 ? "R13" : "2012")).answers);
    }
}

TEST(TDXF, UnknownLayoutHasNoVertices)
{
    TDXFElvalaszto sep = separator("R13");
    sep.DXFVer = "R14";
    Reading r = readAll(drawingText({square()}, true), sep);
    EXPECT_EQ(r.answers, (std::vector<int>{2}));
}

TEST(TDXF, DrawingNames)
{
    TempDir dir;
    dir.write("Rajzok/Alkatresz.DXF", drawingText({square()}, true));
    dir.write("abs.dxf", drawingText({square()}, true));
    std::filesystem::create_directory(dir.path() / "mappa.dxf");
    struct Case { std::string name; bool opens; std::string message; } cases[] = {
        {"RAJZOK\\ALKATRESZ.DXF", true, ""},           // written on Windows
        {"RAJZOK/ALKATRESZ.DXF", true, ""},
        {"NINCS.DXF", false, "A(z) " + dir.str() + "/NINCS.DXF állomány nem létezik!"},
        {dir.str("abs.dxf"), false, ""},               // always below the source folder
#ifdef _WIN32  // the file system ignores case: the name stays as written
        {"MAPPA.DXF", false, "Hiba a(z) " + dir.str("MAPPA.DXF") + " állomány megnyitásánál!"},
#else
        {"MAPPA.DXF", false, "Hiba a(z) " + dir.str("mappa.dxf") + " állomány megnyitásánál!"},
#endif
    };
    for (const auto& c : cases) {
        ScriptedDialogs d;
        TDXFElvalaszto sep = separator("R13");
        TDXF dxf(d, sep, dir.str());
        EXPECT_EQ(dxf.Megnyit(c.name), c.opens) << c.name;
        if (!c.message.empty()) {
            ASSERT_EQ(d.shown.size(), 1u) << c.name;
            EXPECT_EQ(d.shown[0].title, "Vordex - Figyelem!");
            EXPECT_EQ(d.shown[0].text, c.message);
        }
    }
}

TEST(TDXF, MarkersAndGroupCodesInTheirRarerForms)
{
    // A marker in any letter case inside a line with characters outside
    // ASCII; group codes with a tab, a sign, a leading zero, a blank after.
    const std::string text = "0\nSECTION\n2\nEntities\n0\nLWPOLYLINE\nx\xF5"
                             "acdbPolyline\xF5\n 70\n1\n\t10\n1.5\n+20\n2.5\n010\n3\n20 \n4\n  0\nENDSEC\n0\nEOF\n";
    Reading r = readAll(text, separator("2012"));
    ASSERT_TRUE(r.opened);
    EXPECT_EQ(r.answers, (std::vector<int>{1, 0, 2}));
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[0].X, 1.5);
    EXPECT_EQ(r.points[0].Y, 2.5);
    EXPECT_EQ(r.points[1].X, 3);
    EXPECT_EQ(r.points[1].Y, 4);
    // The same marker in a line that is too short once upper-cased is not found.
    Reading none = readAll("ENTITIES\nAcDbPolylin\xF5\n10\n1\n20\n2\n0\nEOF\n", separator("2012"));
    EXPECT_EQ(none.answers, (std::vector<int>{2}));
}

TEST(TDXF, LargeDrawingsAcrossTheReadBuffer)
{
    // More than a read buffer of polylines, with CR LF and with LF line
    // ends, a lone CR inside a marker line and a tab before a group code:
    // every vertex comes out as it was written, wherever its lines fall.
    std::vector<Polyline> polylines;
    for (int i = 0; i < 60; ++i) {
        Polyline p;
        p.flags = i % 2;
        p.elevation = i;
        for (int k = 0; k < 50; ++k)
            p.vertices.push_back({i * 100 + k * 0.125, k * 1.5 - i, 0, k % 5 == 0 ? 0.25 : 0});
        polylines.push_back(p);
    }
    for (bool r13 : {true, false}) {
        for (bool crlf : {true, false}) {
            std::string text = drawingText(polylines, r13);
            if (!crlf)
                std::erase(text, '\r');
            const std::string marker = r13 ? "AcDb2dVertex" : "AcDbPolyline";
            const std::size_t second = text.find(marker, text.size() / 2);
            ASSERT_NE(second, std::string::npos);
            text.insert(second + 4, "\r");        // still the marker once the CR is dropped
            const std::size_t code = text.find("\n 10", text.size() / 3);
            text.insert(code + 1, "\t");          // a tab before " 10": still group code 10
            SCOPED_TRACE(std::string(r13 ? "R13" : "2012") + (crlf ? " CR LF" : " LF"));
            ASSERT_GT(text.size(), 65536u);
            Reading r = readAll(text, separator(r13 ? "R13" : "2012"), "RAJZ.DXF", 5000);
            ASSERT_EQ(r.points.size(), 3000u);
            for (std::size_t n = 0; n < r.points.size(); ++n) {
                const Vertex& v = polylines[n / 50].vertices[n % 50];
                ASSERT_EQ(r.points[n].X, v.x) << n;
                ASSERT_EQ(r.points[n].Y, v.y) << n;
                ASSERT_EQ(r.points[n].R, v.bulge) << n;
                ASSERT_EQ(r.points[n].Z0, static_cast<double>(n / 50)) << n;
            }
            EXPECT_EQ(std::count(r.answers.begin(), r.answers.end(), TDXF::ElsoPontja), 60);
        }
    }
}

TEST(TDXF, ClosedFlagIsAnOddWholePart)
{
    struct Case { double flags; bool closed; } cases[] = {
        {0, false}, {1, true}, {2, false}, {3, true}, {129, true}, {128, false},
        {1.9, true}, {2.5, false}, {0.5, false}, {-1, true}, {-2.7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(odd(c.flags), c.closed) << c.flags;
}
