#include "core/dnc/ProgramNaming.h"

#include <gtest/gtest.h>

#include <string>

namespace vordex {
namespace {

std::tm reception()
{
    std::tm t{};
    t.tm_year = 2027 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 3;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

constexpr const char* kTimeName = "MARO1-20270103-140509.nc";

TEST(ProgramNaming, NameFromTheProgramText)
{
    struct Case {
        const char* text;
        const char* program;
        const char* file;
    };
    const Case cases[] = {
        {"%\nO1234 (TENGELY)\nG0 X0\nM30\n%\n", "O1234", "O1234.nc"},
        {"%\n:1234\nG0 X0\n", "O1234", "O1234.nc"},
        {"o0042\r\nG0 X0\r\n", "O0042", "O0042.nc"},
        // Only the first program number counts.
        {"O1000\nM98 P2000\nM30\nO2000\nM99\n", "O1000", "O1000.nc"},
        // Comments are not searched: parentheses and ';' to the line's end.
        {"(O9999 REGI)\nO1234\n", "O1234", "O1234.nc"},
        {"; O9999 regi\nN10 O77\n", "O77", "O77.nc"},
        {"(REQ O5) G0 X0 (O6\n", "", kTimeName},
        // A letter O inside a word or followed by letters is no program number.
        {"GOTO10\nIF [#1 GT 2] GOTO 20\nO12AB\n", "", kTimeName},
        // Nine digits are more than any control numbers its programs with.
        {"O123456789\n", "", kTimeName},
        // Siemens headers.
        {"%_N_TENGELY_MPF\n;$PATH=/_N_MPF_DIR\nG0 X0\n", "TENGELY_MPF", "TENGELY.MPF"},
        {"  %_N_ALPROG_1_SPF\nM17\n", "ALPROG_1_SPF", "ALPROG_1.SPF"},
        {"%_N_O1234_MPF\n", "O1234_MPF", "O1234.MPF"},
        // The first line that names the program decides.
        {"%_N_TENGELY_MPF\nO1234\n", "TENGELY_MPF", "TENGELY.MPF"},
        {"O1234\n%_N_TENGELY_MPF\n", "O1234", "O1234.nc"},
        // Neither.
        {"G0 X0\nM30\n", "", kTimeName},
        {"", "", kTimeName},
    };
    for (const Case& c : cases) {
        const ReceivedName name = receivedProgramName(c.text, "MARO1", reception());
        EXPECT_EQ(name.program, c.program) << c.text;
        EXPECT_EQ(name.file, c.file) << c.text;
    }
}

// Nothing of the program's text that a path could be made of reaches the
// name: such a program gets the machine-time name.
TEST(ProgramNaming, UnsafeNamesNeverReachAPath)
{
    const std::string nul("%_N_AB\0CD_MPF\n", 14);
    const char* const texts[] = {
        "O../x\n",
        "O.\\..\\x\n",
        "%_N_../../x_MPF\n",
        "%_N_A/B_MPF\n",
        "%_N_A\\B_MPF\n",
        "%_N_C:X_MPF\n",
        "%_N_CON_MPF\n",
        "%_N_nul_SPF\n",
        "%_N_COM1_MPF\n",
        "%_N_LPT9_MPF\n",
        "%_N_TENGELY ALSO_MPF\n",
        "%_N__MPF\n",
    };
    for (const char* text : texts)
        EXPECT_EQ(receivedProgramName(text, "MARO1", reception()).file, kTimeName) << text;
    EXPECT_EQ(receivedProgramName(nul, "MARO1", reception()).file, kTimeName);
    const std::string longName(kLongestProgramName + 1, 'A');
    EXPECT_EQ(receivedProgramName("%_N_" + longName + "_MPF\n", "MARO1", reception()).file, kTimeName);
    const std::string longest(kLongestProgramName, 'A');
    EXPECT_EQ(receivedProgramName("%_N_" + longest + "_MPF\n", "MARO1", reception()).file, longest + ".MPF");
    // "O1234/..." still has its number (the slash is no part of a word): the name is made of the digits only.
    EXPECT_EQ(receivedProgramName("O1234/../../etc\n", "MARO1", reception()).file, "O1234.nc");
}

TEST(ProgramNaming, NamingByTimeIgnoresTheProgram)
{
    EXPECT_EQ(receivedProgramName("O1234\n", "MARO1", reception(), ProgramNaming::Time).file, kTimeName);
    EXPECT_EQ(receivedProgramName("O1234\n", "MARO1", reception(), ProgramNaming::Time).program, "");
}

TEST(ProgramNaming, MachineNamesMadeSafe)
{
    struct Case {
        std::string machine;
        std::string safe;
    };
    const Case cases[] = {
        {"MARO1", "MARO1"},
        {"Eszterga 2", "Eszterga_2"},
        {"../../etc", "______etc"},
        {"C:\\gep", "C__gep"},
        {"Marógép", "Marógép"},
        {std::string("A\0B", 3), "A_B"},
        {"\xF3gep", "_gep"},  // not UTF-8: the byte is replaced
        {"..", "gep"},
        {"", "gep"},
        {std::string(100, 'x'), std::string(kLongestProgramName, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(safeMachineName(c.machine), c.safe) << c.machine;
    EXPECT_EQ(machineTimeFileName("CON", reception()), "CON-20270103-140509.nc");
}

TEST(ProgramNaming, NumberedNames)
{
    EXPECT_EQ(numberedFileName("O1234.nc", 1), "O1234-1.nc");
    EXPECT_EQ(numberedFileName("TENGELY.MPF", 12), "TENGELY-12.MPF");
    EXPECT_EQ(numberedFileName("NOEXT", 2), "NOEXT-2");
}

} // namespace
} // namespace vordex
