// A drawing with arcs of every kind (under and over 180°, both ways, a half
// circle) through the processor (F7) with each of its ways to write them: R
// with an arc over 180° split in two, R with a negative value for it, and
// CR=. The interpreter reads each program back onto the drawing (Retrace.h).

#include "core/codegen/NcMemorySink.h"
#include "core/codegen/TForr.h"
#include "tests/core/ncprogram/RecordingSink.h"
#include "tests/core/ncprogram/Retrace.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vordex::nc {
namespace {

const std::filesystem::path kMill = std::filesystem::path(VORDEX_CODEGEN_DATA) / "golden" / "maro-pelda";

void write(const std::filesystem::path& p, const std::string& text)
{
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A closed R13 polyline through the vertices, each with the bulge of the
// segment it starts.
std::string drawing(const std::vector<test::Vertex>& vertices)
{
    std::string dxf = "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n100\nAcDb2dPolyline\n70\n1\n";
    for (const test::Vertex& v : vertices) {
        dxf += "0\nVERTEX\n100\nAcDb2dVertex\n10\n" + std::to_string(v.x) + "\n20\n" + std::to_string(v.y) +
               "\n30\n-2\n";
        if (v.bulge != 0)
            dxf += "42\n" + std::to_string(v.bulge) + "\n";
    }
    return dxf + "0\nSEQEND\n0\nENDSEC\n0\nEOF\n";
}

TEST(GeneratedArcs, EveryWayTheProcessorWritesArcsIsReadBackOntoTheDrawing)
{
    const std::vector<test::Vertex> vertices = {
        {0, 0, 0},
        {20, 0, 0.414214},    // 90° counterclockwise
        {30, 10, -2.414214},  // 270° clockwise
        {30, 30, 1},          // a half circle counterclockwise
        {0, 30, -0.2},        // a shallow arc clockwise, back to the start
    };
    const struct {
        const char* name;
        const char* felkor;
        const char* radius;
    } ways[] = {{"R, split", "Felkor=0", "Radiusz=0"},
                {"negative R", "Felkor=1", "Radiusz=0"},
                {"CR=", "Felkor=1", "Radiusz=1"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        vordex::test::TempDir work;
        std::string codes = test::readFile(kMill / "Codes.ini");
        codes.replace(codes.find("Felkor=0"), 8, way.felkor);
        codes.replace(codes.find("Radiusz=0"), 9, way.radius);
        write(work.path() / "Codes.ini", codes);
        std::filesystem::copy_file(kMill / "Seq.ini", work.path() / "Seq.ini");
        std::filesystem::copy_file(kMill / "program.vds", work.path() / "program.vds");
        write(work.path() / "RAJZ.DXF", drawing(vertices));

        ScriptedDialogs dialogs;
        TDXFElvalaszto elvalaszto;
        const ProcessorSettings settings{ProfileFiles::inDirectory(work.path()), work.str(), UntitledSource::Refuse};
        TForr forr(dialogs, elvalaszto, settings);
        NcMemorySink nc;
        std::string ncName;
        std::vector<std::string> source = editorLines(test::readFile(work.path() / "program.vds"));
        for (std::string& line : source)
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
        ASSERT_TRUE(forr.Feldolgoz(work.str("program.vds"), source, nc, ncName));

        const auto sink = test::run(nc.bytes());
        for (const NcMessage& message : sink.messages)
            EXPECT_EQ(message.kind, NcMessage::Kind::Check) << nc.bytes() << sink.text;
        test::Polyline polyline{vertices, true};
        test::expectRetraces(sink.moves, {polyline}, test::axisMap(work.path() / "Codes.ini", "Pelda"), 0.001);
        if (HasFailure())
            ADD_FAILURE() << nc.bytes() << "\n" << sink.text;
    }
}

} // namespace
} // namespace vordex::nc
