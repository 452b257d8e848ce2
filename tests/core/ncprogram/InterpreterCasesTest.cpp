// Whole NC programs from folders, run through the interpreter:
//   golden/<case>/  program.nc and expected.jsonl: what the interpreter
//                   tells, in order: one move a line as moveJson writes it,
//                   and each message as "# <line>: <text>"; an optional file
//                   "machine" holds mill, lathe or lathe-radius (else the
//                   machine is guessed from the program);
//   errors/<case>/  program.nc and expected.txt, whose first line is the
//                   first message told, "# <line>: <text>".

#include "tests/core/ncprogram/RecordingSink.h"
#include "tests/support/CaseFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vordex::nc;
using vordex::test::caseFolderNames;
using vordex::test::caseTestName;
using vordex::test::readCaseFile;

namespace {

const std::filesystem::path kGolden = std::filesystem::path(VORDEX_NCPROGRAM_DATA) / "golden";
const std::filesystem::path kErrors = std::filesystem::path(VORDEX_NCPROGRAM_DATA) / "errors";

InterpretOptions caseOptions(const std::filesystem::path& folder)
{
    InterpretOptions options;
    if (std::filesystem::exists(folder / "machine")) {
        const std::string machine = readCaseFile(folder / "machine");
        if (machine.starts_with("lathe-radius"))
            options.machine = MachineKind::LatheRadius;
        else if (machine.starts_with("lathe"))
            options.machine = MachineKind::LatheDiameter;
        else
            options.machine = MachineKind::Mill;
    }
    return options;
}

class GoldenCase : public testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, TellsTheExpectedMovesAndMessages)
{
    const std::filesystem::path folder = kGolden / GetParam();
    const auto sink = test::run(readCaseFile(folder / "program.nc"), caseOptions(folder));
    EXPECT_EQ(sink.text, readCaseFile(folder / "expected.jsonl"));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, testing::ValuesIn(caseFolderNames(kGolden)),
                         [](const auto& info) { return caseTestName(info.param); });

class ErrorCase : public testing::TestWithParam<std::string> {};

TEST_P(ErrorCase, TellsTheExpectedMessageFirst)
{
    const std::filesystem::path folder = kErrors / GetParam();
    const auto sink = test::run(readCaseFile(folder / "program.nc"), caseOptions(folder));
    ASSERT_FALSE(sink.messages.empty());
    std::string expected = readCaseFile(folder / "expected.txt");
    expected = expected.substr(0, expected.find('\n'));
    EXPECT_EQ("# " + std::to_string(sink.messages.front().line) + ": " + sink.messages.front().text, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorCase, testing::ValuesIn(caseFolderNames(kErrors)),
                         [](const auto& info) { return caseTestName(info.param); });

} // namespace
