// vordex-cli plot as a shell user runs it: the moves as JSON lines, the
// summary and messages, the pictures, the exit codes.

#include "tests/cli/CliRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using vordex::test::CliResult;
using vordex::test::runCli;
using vordex::test::TempDir;

namespace {

// A mill's program with obvious moves; the comment has an accented letter
// (CP1250 0xF5, UTF-8 C5 91).
const std::string kMill = "G0 X0 Y0 Z5\n"
                          "T1 M6\n"
                          "G1 Z-1 F100 (fúró \xF5)\n"
                          "G1 X30 Y40\n"
                          "G0 Z5\n";

const std::string kMillMoves = "{\"line\":1,\"move\":\"rapid\",\"to\":[0,0,5]}\n"
                               "{\"line\":2,\"move\":\"tool\",\"t\":1}\n"
                               "{\"line\":3,\"move\":\"feed\",\"to\":[0,0,-1],\"f\":100}\n"
                               "{\"line\":4,\"move\":\"feed\",\"to\":[30,40,-1],\"f\":100}\n"
                               "{\"line\":5,\"move\":\"rapid\",\"to\":[30,40,5]}\n";

std::string windows1250(std::string text)
{
    // The one accented letter of the fixtures as CP1250 has it.
    for (std::size_t at; (at = text.find("\xC5\x91")) != std::string::npos;)
        text.replace(at, 2, "\xF5");
    for (std::size_t at; (at = text.find("\xC3\xBA")) != std::string::npos;)
        text.replace(at, 2, "\xFA");
    return text;
}

// The width and height attributes of an SVG picture.
std::pair<int, int> svgSize(const std::string& svg)
{
    const std::size_t w = svg.find("width=\"");
    const std::size_t h = svg.find("height=\"");
    if (w == std::string::npos || h == std::string::npos)
        return {0, 0};
    return {std::stoi(svg.substr(w + 7)), std::stoi(svg.substr(h + 8))};
}

} // namespace

TEST(PlotCli, MovesAndSummaryInEitherEncoding)
{
    TempDir dir;
    const std::string ansi = dir.write("ansi.nc", windows1250(kMill)).string();
    const std::string utf8 = dir.write("utf8.nc", "\xEF\xBB\xBF" + std::string(kMill).replace(kMill.find('\xF5'), 1, "\xC5\x91")).string();
    for (const std::string& file : {ansi, utf8}) {
        CliResult r = runCli({"plot", file, "--moves"});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, kMillMoves) << file;
        EXPECT_EQ(r.err, "");

        // The summary: the same as with no option; after the moves when both.
        const CliResult summary = runCli({"plot", file, "--summary"});
        EXPECT_EQ(summary.code, 0);
        EXPECT_EQ(runCli({"plot", file}).out, summary.out);
        EXPECT_NE(summary.out.find("Úthossz (mm): gyorsmenet 11.000, előtolás 56.000\n"), std::string::npos)
            << summary.out;
        EXPECT_NE(summary.out.find("\nSzerszámok:\n  T1 (2. sor): előtolás 56.000 mm\n"), std::string::npos);
        EXPECT_EQ(summary.out.substr(summary.out.size() - 17), "Üzenetek: nincs\n");
        r = runCli({"plot", file, "--summary", "--moves"});
        EXPECT_EQ(r.out, kMillMoves + summary.out);
    }
}

TEST(PlotCli, ErrorsExitOneWithTheMovesAndMessages)
{
    TempDir dir;
    const std::string file = dir.write("bad.nc", "G0 X0 Y0 Z5\nG1 X1.2.3 F100\nG0 X10 Y0 Z5\n").string();
    CliResult r = runCli({"plot", file, "--moves"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "{\"line\":1,\"move\":\"rapid\",\"to\":[0,0,5]}\n"
                     "{\"line\":3,\"move\":\"rapid\",\"to\":[10,0,5]}\n");
    // Without the summary the messages go to standard error, one a line.
    EXPECT_EQ(r.err.rfind("vordex-cli: " + file + ": 2. sor: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    r = runCli({"plot", file, "--summary"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("Mondatok: 3, nem rajzolt: 0, hibás: 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nÜzenetek:\n  2. sor: "), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(PlotCli, PicturesOfTheMillFromTheTopAndOfTheLatheFromTheSide)
{
    TempDir dir;
    const std::string mill = dir.write("mill.nc", kMill).string();
    CliResult r = runCli({"plot", mill, "--svg", dir.str("mill.svg")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string svg = dir.read("mill.svg");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);  // the rapids
    EXPECT_EQ(svgSize(svg), std::make_pair(756, 1000));          // 30 by 40 mm, from the top

    // A lathe's profile from the centre: 90 mm along Z, X up to diameter 60
    // (30 mm of radius): wide and low with --lathe, seen from the top with
    // --mill.
    const std::string lathe = dir.write("lathe.nc", "G0 X0 Z0\nG0 X40\nG1 Z-90 F100\nG1 X60\n").string();
    r = runCli({"plot", lathe, "--lathe", "--svg", dir.str("lathe.svg")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(svgSize(dir.read("lathe.svg")), std::make_pair(1000, 348));
    r = runCli({"plot", lathe, "--lathe-radius", "--svg", dir.str("lathe.svg")});  // X 60 high
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(svgSize(dir.read("lathe.svg")), std::make_pair(1000, 674));
    r = runCli({"plot", lathe, "--mill", "--svg", dir.str("lathe.svg")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(svgSize(dir.read("lathe.svg")), std::make_pair(1000, 21));  // X across, Y none

    r = runCli({"plot", mill, "--png", dir.str("mill.png"), "--summary"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Úthossz (mm)"), std::string::npos);
    const std::string png = dir.read("mill.png");
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 16), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\xf4\0\0\x03\xe8", 8));  // 756 by 1000
}

TEST(PlotCli, TheMachinesRatesAndLimitsAreGiven)
{
    TempDir dir;
    const std::string file = dir.write("p.nc", kMill).string();
    const CliResult r = runCli({"plot", file, "--rapid", "10000", "--tool-change", "2.5", "--limits", "-10,20,-10,50,-5,10"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("  gyorsmenet 10000 mm/perc, szerszámcsere 2.5 mp\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  4. sor: A mozgás kilép a gép munkaterületéről: X30 (megengedett: -10 … 20 mm)\n"),
              std::string::npos)
        << r.out;
}

TEST(PlotCli, BadUsageAndInputsLoseNothing)
{
    TempDir dir;
    const std::string file = dir.write("p.nc", kMill).string();
    const std::string kept = dir.write("kept.svg", "old").string();
    const std::vector<std::vector<std::string>> usages = {
        {"plot"},
        {"plot", file, "--mill", "--lathe"},
        {"plot", file, "--lathe", "--lathe-radius"},
        {"plot", file, "--svg", kept, "--png", kept},
        {"plot", file, "--svg"},
        {"plot", file, "--svg", ""},
        {"plot", file, "--sum"},
        {"plot", file, file},
        {"plot", file, "--rapid", "gyors"},
        {"plot", file, "--rapid", "0"},
        {"plot", file, "--tool-change", "-1"},
        {"plot", file, "--limits", "0,10,0,10,0"},
        {"plot", file, "--limits", "10,0,0,10,0,10"},
    };
    for (const auto& args : usages) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.code, 2) << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Használat: vordex-cli plot PROGRAM"), std::string::npos) << r.err;
    }
    // Unreadable input: a missing file, a binary one; the picture stays.
    for (const std::string& input : {dir.str("nincs.nc"), dir.write("bin.nc", std::string("G0\0X1\n", 6)).string()}) {
        const CliResult r = runCli({"plot", input, "--svg", kept});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("vordex-cli: " + input + ": ", 0), 0u) << r.err;
    }
    EXPECT_EQ(dir.read("kept.svg"), "old");
    // A picture that cannot be written: told, nothing left behind.
    const CliResult r = runCli({"plot", file, "--png", dir.str("nincs/p.png")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(dir.str("nincs/p.png")), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nincs"));
}
