// vordex-cli tools: the tool window's lines for the golden offset programs
// and tool files, UTF-8 with LF ends; the note for other names; bad usage.

#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vordex::test;
namespace fs = std::filesystem;

namespace {

const fs::path kData = VORDEX_TOOLTABLES_DATA;

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The expected lines as the CLI prints them: each ending in LF.
std::string expectedOutput(const fs::path& file)
{
    std::string text = readAll(file);
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

} // namespace

TEST(ToolsCli, PrintsTheWindowsTables)
{
    const fs::path nct = kData / "nct" / "eszterga";
    CliResult r = runCli({"tools", (nct / "input.nct").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, expectedOutput(nct / "expected.txt"));

    const fs::path spi = kData / "siemens" / "turret-and-frames";
    const std::string name = "D:\\CNC\\Spinner\\input.spi";
    r = runCli({"tools", (spi / "input.spi").string(), "--name", name});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, expectedOutput(spi / "expected.txt"));
    r = runCli({"tools", (spi / "input.spi").string(), "--name", name, "--all"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, expectedOutput(spi / "expected.txt") + expectedOutput(spi / "expected-all.txt"));

    // Without --name the header names the file by its full, normal path.
    r = runCli({"tools", (spi / ".." / "turret-and-frames" / "input.spi").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string folder = fs::absolute(spi).lexically_normal().string();
    EXPECT_NE(r.out.find("\nKönyvtár: " + folder + "\nFájlnév : input.spi\n"), std::string::npos) << r.out;
}

TEST(ToolsCli, NoteForOtherNamesAndBadUsage)
{
    const fs::path nct = kData / "nct" / "eszterga" / "input.nct";
    CliResult r = runCli({"tools", nct.string(), "--name", "Névtelen.vdo"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "\n   NCT és Siemens szerszámfájlok feldolgozása\n\n"
                     "      Kiterjesztés: .spi vagy .ini (Siemens),\n"
                     "                    illetve .nct (NCT) legyen.\n");
    r = runCli({"tools", (kData / "nincs.nct").string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(runCli({"tools"}).code, 2);
    EXPECT_EQ(runCli({"tools", nct.string(), "--name"}).code, 2);
}
