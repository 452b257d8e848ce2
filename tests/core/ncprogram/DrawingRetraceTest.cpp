// The programs the processor wrote from the drawings of its golden cases
// (tests/data/codegen/golden/<case>/expected.vdo), read back, retrace the
// drawings' polylines (Retrace.h) as the case's profile maps the drawing's
// axes onto the machine's (CAD_X, CAD_Y and their multipliers).

#include "tests/core/ncprogram/RecordingSink.h"
#include "tests/core/ncprogram/Retrace.h"
#include "tests/support/CaseFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vordex::nc {
namespace {

const std::filesystem::path kCases = std::filesystem::path(VORDEX_CODEGEN_DATA) / "golden";
const std::filesystem::path kShipped = std::filesystem::path(VORDEX_CODEGEN_DATA) / "../../../dist";

class DrawingRetrace : public testing::TestWithParam<std::string> {};

TEST_P(DrawingRetrace, FeedMovesRetraceTheDrawing)
{
    const std::filesystem::path folder = kCases / GetParam();
    std::filesystem::path dxf;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".DXF" || entry.path().extension() == ".dxf")
            dxf = entry.path();
    const std::vector<test::Polyline> drawing = test::polylines(dxf);
    ASSERT_FALSE(drawing.empty());
    const auto sink = test::run(test::readFile(folder / "expected.vdo"));
    ASSERT_FALSE(sink.moves.empty());
    // Everything read and drawn (a check may speak: the mill example plunges
    // with G1 before its first F).
    for (const NcMessage& message : sink.messages)
        EXPECT_EQ(message.kind, NcMessage::Kind::Check) << sink.text;
    const std::string profile =
        test::fileLines(test::readFile(folder / "program.vds")).front().substr(std::string("^CODE,").size());
    const std::filesystem::path ini =
        std::filesystem::exists(folder / "Codes.ini") ? folder / "Codes.ini" : kShipped / "Codes.ini";
    test::expectRetraces(sink.moves, drawing, test::axisMap(ini, profile));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawingRetrace, testing::ValuesIn(vordex::test::caseFolderNames(kCases)),
                         [](const auto& info) { return vordex::test::caseTestName(info.param); });

} // namespace
} // namespace vordex::nc
