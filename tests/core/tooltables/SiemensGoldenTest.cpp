// Whole Siemens tables from folders: siemens/<case>/ holds input.spi or
// input.ini (the NC document, read as the editor would), expected.txt (the
// table, one line per line, LF ends) and optionally expected-all.txt (the
// lines the all-tools button appends). The document is named
// D:\CNC\Spinner\ and the input's file name.

#include "core/textio/DocumentCodec.h"
#include "core/tooltables/SiemensTable.h"

#include "tests/core/tooltables/TableText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace vordex;
namespace fs = std::filesystem;

using vordex::test::fixture;
using vordex::test::joined;

namespace {

const fs::path kCases = fs::path(VORDEX_TOOLTABLES_DATA) / "siemens";

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCases))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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

INSTANTIATE_TEST_SUITE_P(Cases, SiemensGolden, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

} // namespace
