// Whole Siemens tables from folders: siemens/<case>/ holds input.spi or
// input.ini (the NC document, read as the editor would), expected.txt (the
// table, one line per line, LF ends) and optionally expected-all.txt (the
// lines the all-tools button appends). The document is named
// D:\CNC\Spinner\ and the input's file name.

#include "core/textio/DocumentCodec.h"
#include "core/tooltables/SiemensTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vordex;
namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(VORDEX_TOOLTABLES_DATA) / "siemens";

std::string read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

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
    const DecodeResult decoded = decodeDocument(read(input));
    ASSERT_TRUE(decoded.document) << input;

    SiemensStore store;
    const std::string name = "D:\\CNC\\Spinner\\" + input.filename().string();
    EXPECT_EQ(joined(SiemensFeldolgoz(store, decoded.document->text, name)), read(folder / "expected.txt"));
    if (fs::exists(folder / "expected-all.txt")) {
        EXPECT_EQ(joined(OsszesSzerszam(store)), read(folder / "expected-all.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SiemensGolden, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

} // namespace
