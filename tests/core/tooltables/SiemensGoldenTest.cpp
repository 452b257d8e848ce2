// Whole Siemens tables from folders: siemens/<case>/ holds input.spi or
// input.ini (the NC document, read as the editor would), expected.txt (the
// table, one line per line, LF ends) and optionally expected-all.txt (the
// lines the all-tools button appends). The document is named
// D:\CNC\Spinner\ and the input's file name.

#include "core/textio/DocumentCodec.h"
#include "core/tooltables/SiemensTable.h"

#include "tests/core/tooltables/TableText.h"
#include "tests/support/CaseFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vordex;
namespace fs = std::filesystem;

using vordex::test::caseFolderNames;
using vordex::test::caseTestName;
using vordex::test::fixture;
using vordex::test::joined;

namespace {

const fs::path kCases = fs::path(VORDEX_TOOLTABLES_DATA) / "siemens";

class SiemensGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(SiemensGolden, TableAndAllTools)
{
    const fs::path folder = kCases / GetParam();
    const fs::path input = fs::exists(folder / "input.spi") ? folder / "input.spi" : folder / "input.ini";
    const DecodeResult decoded = decodeDocument(fixture(input));
    ASSERT_TRUE(decoded.document) << input;

    SiemensStore store;
    const std::string name = "D:\\CNC\\Spinner\\" + input.filename().string();
    EXPECT_EQ(joined(SiemensFeldolgoz(store, decoded.document->text, name)), fixture(folder / "expected.txt"));
    if (fs::exists(folder / "expected-all.txt")) {
        EXPECT_EQ(joined(OsszesSzerszam(store)), fixture(folder / "expected-all.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SiemensGolden, ::testing::ValuesIn(caseFolderNames(kCases)),
                         [](const auto& info) { return caseTestName(info.param); });

} // namespace
