#include "core/app/CommandLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vordex;

namespace {

std::string opt(const std::optional<std::int32_t>& v) { return v ? std::to_string(*v) : "-"; }

// Everything the command line sets, as one line: easy to read in a table.
std::string run(const std::vector<std::string>& args)
{
    std::string waits;
    StartOptions o = parseCommandLine(args, [&](std::int32_t ms) { waits += " " + std::to_string(ms); });
    return "t" + std::to_string(o.decimals) + " f" + std::to_string(o.degrees) + " n" + std::to_string(o.normalForm) +
           " w" + opt(o.width) + " h" + opt(o.height) + " x" + opt(o.x) + " y" + opt(o.y) + " r'" + o.ParamGepNev +
           "' wait" + waits + (o.file.empty() ? "" : " file'" + o.file + "'");
}

// Runs in another folder for as long as it lives.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

} // namespace

TEST(CommandLine, TableOfCases)
{
    const std::string defaults = "t3 f1 n0 w- h- x- y- r'' wait";
    struct Case { std::vector<std::string> args; std::string result; } cases[] = {
        {{}, defaults},
        {{"t", "5"}, "t5 f1 n0 w- h- x- y- r'' wait"},
        {{"t", "5", "d"}, defaults},  // odd count: nothing at all
        {{"T", "10"}, defaults},
        {{"F", "2"}, defaults},
        {{"N", "-1"}, defaults},
        {{"T", "x"}, defaults},
        {{"t", "5x"}, defaults},
        {{"t", "0", "f", "0", "n", "1"}, "t0 f0 n1 w- h- x- y- r'' wait"},
        {{"t", "$9"}, "t9 f1 n0 w- h- x- y- r'' wait"},  // hexadecimal values
        {{"t", "0x7"}, "t7 f1 n0 w- h- x- y- r'' wait"},
        {{"t", " 4"}, "t4 f1 n0 w- h- x- y- r'' wait"},  // leading blanks
        {{"width", "900", "Height", "700"}, "t3 f1 n0 w900 h700 x- y- r'' wait"},
        {{"x", "10"}, "t3 f1 n0 w- h- x10 y- r'' wait"},
        {{"x", "-20", "y", "15"}, "t3 f1 n0 w- h- x-20 y15 r'' wait"},
        {{"t", "2", "t", "6"}, "t6 f1 n0 w- h- x- y- r'' wait"},  // later pair wins
        {{"q", "5", "t", "1"}, "t1 f1 n0 w- h- x- y- r'' wait"},  // unknown key skipped with its value
        {{"", "5", "t", "1"}, "t1 f1 n0 w- h- x- y- r'' wait"},
        {{"r", "Tornado"}, "t3 f1 n0 w- h- x- y- r'Tornado' wait"},
        {{"Rgep", "Maró 2"}, "t3 f1 n0 w- h- x- y- r'Maró 2' wait"},  // taken as written
        {{"d", "500ms"}, "t3 f1 n0 w- h- x- y- r'' wait 500"},
        {{"d", "abc"}, defaults},
        {{"d", "-100"}, defaults},  // negative: no wait
        {{"d", "0"}, defaults},
        {{"d", "$10", "delay", "3", "t", "1"}, "t1 f1 n0 w- h- x- y- r'' wait 16 3"},
    };
    for (const auto& c : cases) {
        std::string label;
        for (const auto& a : c.args)
            label += "[" + a + "]";
        EXPECT_EQ(run(c.args), c.result) << label;
    }
}

// A file as the last of an odd number of parameters (a double click in the
// file manager) is opened; the pairs before it count as usual. When the last
// parameter is no file, the whole command line is ignored as before.
TEST(CommandLine, TrailingFile)
{
    vordex::test::TempDir dir;
    const std::string source = dir.write("Tengely ő.vds", "^CODE,MARO\r\n").string();
    const std::string nc = dir.write("prog.nc", "G0 X0\r\n").string();
    std::filesystem::create_directory(dir.path() / "mappa.nc");
    const std::string defaults = "t3 f1 n0 w- h- x- y- r'' wait";
    struct Case { std::vector<std::string> args; std::string result; } cases[] = {
        {{source}, defaults + " file'" + source + "'"},
        {{"t", "4", "w", "900", nc}, "t4 f1 n0 w900 h- x- y- r'' wait file'" + nc + "'"},
        {{"d", "20", "r", "Tornado", nc}, "t3 f1 n0 w- h- x- y- r'Tornado' wait 20 file'" + nc + "'"},
        {{"t", "4", dir.str("nincs.nc")}, defaults},  // no such file: nothing read, no wait
        {{"d", "20", "t", "4", dir.str("mappa.nc")}, defaults},  // a folder is no file
        {{"t", "4", ""}, defaults},
        {{nc, "4"}, defaults},  // even count: pairs only, the key is skipped
    };
    for (const auto& c : cases) {
        std::string label;
        for (const auto& a : c.args)
            label += "[" + a + "]";
        EXPECT_EQ(run(c.args), c.result) << label;
    }

    // A name relative to the folder the program starts in becomes absolute.
    CurrentFolder here(dir.path());
    EXPECT_EQ(parseCommandLine({"t", "2", "prog.nc"}).file, nc);
    EXPECT_EQ(parseCommandLine({"./prog.nc"}).file, nc);
}

TEST(CommandLine, StartFileSide)
{
    struct Case { const char* name; StartFileSide side; } cases[] = {
        {"/munka/alkatresz.vds", StartFileSide::Forras},
        {"/munka/ALKATRESZ.VDS", StartFileSide::Forras},
        {"C:\\Munka\\tengely.Vds", StartFileSide::Forras},
        {"/munka/rajz.dxf", StartFileSide::Forras},
        {"/munka/alkatresz.nc", StartFileSide::NCKod},
        {"/munka/tengely.nct", StartFileSide::NCKod},
        {"/munka/O1234", StartFileSide::NCKod},          // no extension
        {"/munka.vds/prog", StartFileSide::NCKod},       // the folder's extension does not count
        {"/munka/.vds", StartFileSide::NCKod},           // a hidden name has no extension
        {"/munka/prog.vds.bak", StartFileSide::NCKod},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startFileSide(c.name), c.side) << c.name;
}
