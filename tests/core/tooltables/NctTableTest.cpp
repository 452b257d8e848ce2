// NCT offset programs and their tables, compared whole:
//   data/tooltables/nct/<case>/  input.nct, the editor's text; expected.txt,
//                                the table's lines, each ended by LF.

#include "core/tooltables/NctTable.h"

#include "tests/core/tooltables/TableText.h"
#include "tests/support/CaseFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace vordex;

using vordex::test::caseFolderNames;
using vordex::test::caseTestName;
using vordex::test::fixture;
using vordex::test::joined;

namespace {

const std::filesystem::path kCases = std::filesystem::path(VORDEX_TOOLTABLES_DATA) / "nct";

class NctGolden : public testing::TestWithParam<std::string> {};

// 12 characters, as wide as a filled cell such as " X  100.000 ": the letter, then the number
// right-aligned in 8 places. A longer number widens its cell instead of being cut.
const std::string E = " .......... ";  // an empty cell with its space

// The whole table around the given rows.
std::vector<std::string> table(const std::vector<std::string>& geometry, const std::vector<std::string>& wear,
                               const std::vector<std::string>& zeros)
{
    std::vector<std::string> lines = {
        "********************************************************",
        "*                       Geometria                      *",
        "********************************************************",
        "",
    };
    lines.insert(lines.end(), geometry.begin(), geometry.end());
    lines.insert(lines.end(), {
                                  "",
                                  "***************************************************",
                                  "*                      Kopás                      *",
                                  "***************************************************",
                                  "",
                              });
    lines.insert(lines.end(), wear.begin(), wear.end());
    lines.insert(lines.end(), {
                                  "",
                                  "***************************************************************************",
                                  "*                             Nullponteltolás                             *",
                                  "***************************************************************************",
                                  "",
                              });
    lines.insert(lines.end(), zeros.begin(), zeros.end());
    return lines;
}

} // namespace

// With a wrong or emptied data folder the golden suite would have nothing to compare; this makes
// that show as a plain failure.
TEST(NctTable, FoldersAreFound) { EXPECT_GE(caseFolderNames(kCases).size(), 2u); }

TEST_P(NctGolden, Table)
{
    const std::filesystem::path folder = kCases / GetParam();
    EXPECT_EQ(joined(NCTFeldolgoz(fixture(folder / "input.nct"))), fixture(folder / "expected.txt")) << folder;
}

INSTANTIATE_TEST_SUITE_P(Cases, NctGolden, testing::ValuesIn(caseFolderNames(kCases)),
                         [](const auto& info) { return caseTestName(info.param); });

TEST(NctTable, FrameLinesHaveTheirWidths)
{
    // Each frame is as wide as a full row without its last space: 4 + 4 * 12 + 5 - 1 = 56 for
    // geometry, 4 + 4 * 12 - 1 = 51 for wear and 4 + 6 * 12 - 1 = 75 for zero offsets. With no
    // rows between them, the second and third titles stand at indexes 6 and 11.
    const std::vector<std::string> lines = NCTFeldolgoz("");
    EXPECT_EQ(lines, table({}, {}, {}));
    EXPECT_EQ(lines[1].size(), 56u);
    EXPECT_EQ(lines[6].size(), 51u + 1u);   // "á" is two bytes
    EXPECT_EQ(lines[11].size(), 75u + 1u);  // "á" likewise
}

TEST(NctTable, EdgeCases)
{
    struct Case {
        const char* what;
        std::string input;
        // The thousands of a variable's number choose the column and the rest is the tool, 1 to
        // 99: 15 is X, 19 Y, 16 Z, 17 R and 13 Q. So #19099=2 is Y of tool 99. A tool gets a row
        // once one of these holds a value, and -99999 or less counts as none. A row without Q ends
        // in " ... ".
        std::vector<std::string> geometry;
        // Groups 10, 14, 11 and 12 fill X, Y, Z and R. The rows follow those of the geometry: a
        // tool listed there has a wear row even if all its cells are empty, and wear values of a
        // tool without geometry are not shown.
        std::vector<std::string> wear;
        // Each offset takes 20 variable numbers: #5221 is X of G54 and #5321, 100 further on, X of
        // G59. Positions 1 to 5 are X, Z, W, C and B, and 7 is Y, so the columns do not follow the
        // numbers. Position 6 has no column but still brings up the row. Here 0 means empty,
        // unlike in the tool tables, where a tiny 1e-300 shows as 0.000.
        std::vector<std::string> zeros;
    };
    const std::string g01x100 = "G01  X  100.000 " + E + E + E + " ... ";
    const Case cases[] = {
        {"geometry and wear of one tool", "#15001=100\n#10001=-0.02", {g01x100}, {"W01  X   -0.020 " + E + E + E}, {}},
        {"decimal comma", "#15005 = 12,5", {}, {}, {}},
        {"wear without geometry", "#10007=0.1\n#11007=1\n#12007=2\n#14007=3\n#18007=4", {}, {}, {}},
        {"Q alone", "#13002=3", {"G02 " + E + E + E + E + " Q 3 "}, {"W02 " + E + E + E + E}, {}},
        {"Q rounded, halves away from zero", "#13003=2.5\n#13004=-2.5\n#13005=7.49",
         {"G03 " + E + E + E + E + " Q 3 ", "G04 " + E + E + E + E + " Q -3 ", "G05 " + E + E + E + E + " Q 7 "},
         {"W03 " + E + E + E + E, "W04 " + E + E + E + E, "W05 " + E + E + E + E},
         {}},
        {"-99999 and below are empty", "#15003=-99999\n#16004=-1e6\n#15005=5\n#16005=-99999",
         {"G05  X    5.000 " + E + E + E + " ... "}, {"W05 " + E + E + E + E}, {}},
        {"just above -99999 is a value", "#15006=-99998.5", {"G06  X -99998.500 " + E + E + E + " ... "},
         {"W06 " + E + E + E + E}, {}},
        {"tools 0 and 123", "#11000=1\n#15000=1\n#15123=5", {}, {}, {}},
        {"tool 99, every column", "#15099=1\n#19099=2\n#16099=3\n#17099=4\n#13099=5\n#10099=-1\n#14099=-2\n#11099=-3\n#12099=-4",
         {"G99  X    1.000  Y    2.000  Z    3.000  R    4.000  Q 5 "},
         {"W99  X   -1.000  Y   -2.000  Z   -3.000  R   -4.000 "},
         {}},
        {"group 18 is never shown", "#18001=5", {}, {}, {}},
        {"spaces and small letters", "  # 1 5 0 0 1 = 1.5e1\n#16001=2.5E-1", {"G01  X   15.000 " + E + " Z    0.250 " + E + " ... "},
         {"W01 " + E + E + E + E}, {}},
        {"sign and bare point", "#15001=+.5\n#16001=-5.", {"G01  X    0.500 " + E + " Z   -5.000 " + E + " ... "},
         {"W01 " + E + E + E + E}, {}},
        {"any character in place of =", "#15001:2\n#5221X7", {"G01  X    2.000 " + E + E + E + " ... "},
         {"W01 " + E + E + E + E}, {"G54  X    7.000 " + E + E + E + E + E}},
        {"a later line overwrites", "#15001=1\n#15001=2\n#5221=1\n#5221=0", {"G01  X    2.000 " + E + E + E + " ... "},
         {"W01 " + E + E + E + E}, {}},
        {"incomplete or trailing text", "#15001=1(X)\n#15001=\n#15001\n#\n#5221\n#5221=\n#15001=1E\n#15001=.\n#15001=1..2\n#15001=--1",
         {}, {}, {}},
        {"not starting with #", "15001=1\nN10 #15001=1\n;#15001=1", {}, {}, {}},
        {"number beyond the double range", "#15001=1e400\n#5221=-1e999", {}, {}, {}},
        {"huge and tiny numbers", "#15001=123456789.5\n#13001=1e30\n#16001=1e-300\n#19001=1.5e300\n#14001=-1.5e300\n#10001=1e19",
         {"G01  X 123456789.500  Y  1.5E300  Z    0.000 " + E + " Q 1E30 "},
         {"W01  X     1E19 " + E + E + E}, {}},  // a huge negative value is empty
        {"line ends with CR LF", "#15001=100\r\n#10001=-0.02\r\n", {g01x100}, {"W01  X   -0.020 " + E + E + E}, {}},
        {"a tab is not a space", "#15001=\t1", {}, {}, {}},
        {"hexadecimal is no variable number", "#$1451=5\n#$2711=5", {}, {}, {}},
        {"bytes beyond ASCII", "#1500\xC5\x91=1\n#5221=1\xC2\xA0", {}, {}, {}},
        {"zero offset of G54", "#5221=-350.5", {}, {}, {"G54  X -350.500 " + E + E + E + E + E}},
        {"a position without a column", "#5226=1", {}, {}, {"G54 " + E + E + E + E + E + E}},
        {"zero offset columns X Y Z W B C", "#5321=1\n#5322=2\n#5323=3\n#5324=4\n#5325=5\n#5327=7\n#5328=8",
         {}, {}, {"G59  X    1.000  Y    7.000  Z    2.000  W    3.000  B    5.000  C    4.000 "}},
        {"variables between the groups and outside", "#5200=1\n#5209=1\n#5220=1\n#5329=1\n#5310=1", {}, {}, {}},
        {"negative zero is empty", "#5201=-0\n#5202=0.0", {}, {}, {}},
        {"variable with five digits out of both ranges", "#52210=5\n#20001=5\n#09999=5", {}, {}, {}},
    };
    // A line counts whole or not at all: 1(X) does not give 1, and a rejected line leaves no trace
    // in the table. The expected rows are set into the full frame, so a stray row in another part
    // fails the case too.
    for (const Case& c : cases)
        EXPECT_EQ(NCTFeldolgoz(c.input), table(c.geometry, c.wear, c.zeros)) << c.what;
}

// Many lines, very long lines and a million variables on one tool finish and
// keep the table's shape.
TEST(NctTable, LargeInputs)
{
    std::string text;
    // All these lines set the same variable, so a single row comes out, with the last value,
    // 199999.
    for (int i = 0; i < 200000; ++i)
        text += "#15001=" + std::to_string(i) + "\n";
    text += "#5221=0." + std::string(100000, '9') + "\n";
    // A variable number of 100000 digits must fall outside every group, not wrap round into one of
    // them.
    text += "#" + std::string(100000, '1') + "\n";
    const std::vector<std::string> lines = NCTFeldolgoz(text);
    // One row in each part; the empty strings only stand for them in the count. Stopping here on a
    // mismatch keeps the indexing below within the table.
    ASSERT_EQ(lines.size(), table({""}, {""}, {""}).size());
    EXPECT_EQ(lines[4], "G01  X 199999.000 " + E + E + E + " ... ");
    // The zero offsets come last and nothing follows them, so the last line is the G54 row.
    EXPECT_EQ(lines.back().substr(0, 6), "G54  X");
}
