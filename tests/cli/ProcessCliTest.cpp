// vordex-cli process as a shell user runs it: a real process, real files,
// messages on stderr, the NC file's name on stdout, the exit code.

#include "tests/cli/CliRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using vordex::test::FakeHome;
using vordex::test::TempDir;

namespace {

vordex::test::CliResult run(const std::vector<std::string>& args) { return vordex::test::runCli(args); }

const std::string kDrawing =
    "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLWPOLYLINE\r\n100\r\nAcDbPolyline\r\n90\r\n2\r\n70\r\n0\r\n"
    "10\r\n0\r\n20\r\n0\r\n10\r\n-5\r\n20\r\n10\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";

// The build puts the shipped profiles beside the program.
const std::string kDist = std::filesystem::path(VORDEX_CLI).parent_path().string();

} // namespace

TEST(CliProcess, ProcessesWithTheShippedProfiles)
{
    TempDir dir;
    dir.write("prog/Rajzok/Tengely.DXF", kDrawing);
    // A UTF-8 source with a byte-order mark, read as the editor reads it.
    const std::string source = dir.write("prog/tengely.vds",
                                         "\xEF\xBB\xBF^^NCT\r\n(tengely ő)\r\n^CODE,Eszterga\r\n"
                                         "^KONTUR,G0,F0.2,G0 X50,G0,F0.2,G0 X50,rajzok\\tengely.dxf\r\nM30\r\n")
                                   .string();
    auto r = run({"process", source, "--init-dir", kDist});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, dir.str("prog/tengely.nct") + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.read("prog/tengely.nct"), "(TENGELY \xD5)\r\nG0 X0 Z0\r\nG1 F0.2 X20 Z-5\r\nG0 X50\r\nM30\r\n");

    // Again: the overwrite question is answered No without --yes, which is
    // named then; --yes answers Yes without asking.
    r = run({"process", source, "--init-dir", kDist});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Vordex - Figyelem!: A(z) " + dir.str("prog/tengely.nct") + " állomány már létezik! Felülírjam?\n"
                     "vordex-cli: a meglévő állomány változatlan maradt; a --yes kapcsolóval felülírható.\n");
    r = run({"process", source, "--init-dir", kDist, "--yes"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, dir.str("prog/tengely.nct") + "\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliProcess, DrawingsFromAnotherFolderAndErrors)
{
    TempDir dir;
    dir.write("rajzok/R.DXF", kDrawing);
    const std::string source =
        dir.write("p.vds", "G90\n^CODE,ESZTERGA\n^KONTUR,G0,,,G0,,,r.dxf\n").string();
    auto r = run({"process", source, "--init-dir", kDist, "--source-dir", dir.str("rajzok")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(dir.read("p.vdo"), "G90\r\nG0 X0 Z0\r\nG1 X20 Z-5\r\n");

    // Without --source-dir the drawing is looked for beside the source.
    std::filesystem::remove(dir.path() / "p.vdo");
    r = run({"process", source, "--init-dir", kDist});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Vordex - Figyelem!: A(z) " + dir.str() + "/R.DXF állomány nem létezik!\n"
                     "Vordex - Hiba kontúr generálásánál!: 3. sor: ^KONTUR,G0,,,G0,,,R.DXF\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "p.vdo"));  // no partial program

    // Profiles from a folder without them.
    r = run({"process", source, "--init-dir", dir.str("rajzok")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Vordex - Hiányos vagy helytelen paraméterek!: 2. sor: ^CODE,ESZTERGA\n");

    // An empty source writes nothing, and says so.
    const std::string empty = dir.write("ures.vds", "").string();
    r = run({"process", empty, "--init-dir", kDist});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "vordex-cli: " + empty + ": a forrásprogram üres, NC program nem készült\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "ures.vdo"));
}

TEST(CliProcess, NcFileNeverReplacesItsInput)
{
    TempDir dir;
    const std::string drawing = dir.write("p.dxf", kDrawing).string();
    struct Case { const char* name; const char* text; const char* message; } cases[] = {
        {"p.vds", "^^vds\nG90\n", "1. sor: ^^VDS Az NC program felülírná a saját bemenetét: {source}"},
        {"p.vdo", "G90\n", "1. sor: G90 Az NC program felülírná a saját bemenetét: {source}"},
        {"q.vds", "^^dxf\n^CODE,ESZTERGA\n^KONTUR,G0,,,G0,,,q.dxf\n",
         "3. sor: ^KONTUR,G0,,,G0,,,Q.DXF Az NC program felülírná a saját bemenetét: {drawing}"},
    };
    dir.write("q.dxf", kDrawing);
    for (const Case& c : cases) {
        const std::string source = dir.write(c.name, c.text).string();
        std::string message = c.message;
        const std::string own = std::string(c.name) == "q.vds" ? dir.str("q.dxf") : source;
        message.replace(message.find('{'), message.find('}') + 1 - message.find('{'), own);
        // --yes: only the refusal stands between the run and the input.
        auto r = run({"process", source, "--init-dir", kDist, "--yes"});
        EXPECT_EQ(r.code, 1) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err, "Vordex - Hibás parancs!: " + message + "\n") << c.name;
        EXPECT_EQ(dir.read(c.name), c.text) << c.name;
    }
    EXPECT_EQ(dir.read("p.dxf"), kDrawing);
    EXPECT_EQ(dir.read("q.dxf"), kDrawing) << drawing;
}

// A drawing without its end gives the program it always gave, here without
// its last vertex (read only once a line follows it); the warning follows on
// stderr and the run succeeds.
TEST(CliProcess, DrawingWithoutItsEndIsWarnedAbout)
{
    TempDir dir;
    dir.write("r.dxf", kDrawing.substr(0, kDrawing.rfind("0\r\nEOF")));
    const std::string source = dir.write("p.vds", "G90\n^CODE,ESZTERGA\n^KONTUR,G0,,,G0,,,r.dxf\n").string();
    auto r = run({"process", source, "--init-dir", kDist});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, dir.str("p.vdo") + "\n");
    EXPECT_EQ(r.err, "Vordex - Figyelem!: A rajz vége hiányzik, a kontúr hiányos lehet: " + dir.str("r.dxf") + "\n");
    EXPECT_EQ(dir.read("p.vdo"), "G90\r\nG0 X0 Z0\r\n");
}

// A drawing in which the separator profile finds no polyline (here the R13
// profile of MARO on a drawing of LWPOLYLINEs) gives the program without a
// word of the contour, as ever; the warning names the profile and the
// drawing, and the run succeeds.
TEST(CliProcess, DrawingWithoutAPolylineIsWarnedAbout)
{
    TempDir dir;
    dir.write("r.dxf", kDrawing);
    const std::string source = dir.write("p.vds", "G90\n^CODE,MARO\n^KONTUR,^G55,,,,,,r.dxf\nM30\n").string();
    auto r = run({"process", source, "--init-dir", kDist});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, dir.str("p.vdo") + "\n");
    EXPECT_EQ(r.err, "Vordex - Figyelem!: A rajzban nem található kontúr ezzel a DXF-elválasztó profillal: R13 " +
                         dir.str("r.dxf") + "\n");
    EXPECT_EQ(dir.read("p.vdo"), "G90\r\nM30\r\n");
}

// A character Windows-1250 lacks is written as "?"; one warning on stderr
// names the first source line that gave one, and the run succeeds.
TEST(CliProcess, CharactersOutsideTheCodePageAreWarnedAbout)
{
    TempDir dir;
    const std::string source = dir.write("p.vds", "\xEF\xBB\xBFG90\r\n(\xE2\x9C\x93 k\xC3\xA9sz)\r\nG1 X\xCE\xB1\r\n").string();
    auto r = run({"process", source, "--init-dir", kDist});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, dir.str("p.vdo") + "\n");
    EXPECT_EQ(r.err, "Vordex - Figyelem!: Az NC programban \"?\" áll azoknak a karaktereknek a helyén, amelyek a "
                     "Windows-1250 kódlapban nincsenek meg. Az első ilyen: 2. sor: (\xE2\x9C\x93 k\xC3\xA9sz)\n");
    EXPECT_EQ(dir.read("p.vdo"), "G90\r\n(? K\xC9SZ)\r\nG1 X?\r\n");
}

// The NC file is written whole; a name that cannot be printed still fails
// the command, as the caller would look for the program in vain.
TEST(CliProcess, FullStandardOutputFails)
{
    TempDir dir;
    const std::string source = dir.write("p.vds", "G90\n").string();
    auto r = vordex::test::runCli({"process", source}, {.stdoutFile = "/dev/full"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "vordex-cli: írási hiba a kimeneten\n");
    EXPECT_EQ(dir.read("p.vdo"), "G90\r\n");
}

TEST(CliProcess, DefaultProfilesAreTheProgramsWorkingDirectory)
{
    TempDir dir;
    FakeHome home(dir.path());
    // No working directory yet: the shipped profiles, and nothing is created.
    dir.write("r.dxf", kDrawing);
    const std::string source = dir.write("p.vds", "^CODE,Eszterga\n^KONTUR,G0,,,G0,,,r.dxf\n").string();
    auto r = run({"process", source});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(home.data / "Vordex"));
    EXPECT_FALSE(std::filesystem::exists(home.config / "Vordex"));
    // The working directory's own profiles win.
    dir.write("home/.local/share/Vordex/Codes.ini", "[Eszterga]\nCAD_X=X\nCAD_Y=Y\nCAD_Y_Mul=1\nDXF=2012\nTizedesek=1\n");
    r = run({"process", source, "--yes"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(dir.read("p.vdo"), "G0 X0 Y0\r\nG1 X-5 Y10\r\n");
    // A profile file of its own that cannot be read is not swapped for the
    // shipped one behind the user's back: the run fails as with a bad file,
    // naming the file and why.
    std::filesystem::remove(dir.path() / "home/.local/share/Vordex/Codes.ini");
    std::filesystem::create_directory(dir.path() / "home/.local/share/Vordex/Codes.ini");
    r = run({"process", source, "--yes"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Vordex - Hiányos vagy helytelen paraméterek!: 1. sor: ^CODE,ESZTERGA A(z) " +
                         dir.str("home/.local/share/Vordex/Codes.ini") + " nem olvasható: nem közönséges állomány\n");
    EXPECT_EQ(dir.read("p.vdo"), "G0 X0 Y0\r\nG1 X-5 Y10\r\n");
}

TEST(CliProcess, Usage)
{
    TempDir dir;
    const std::string source = dir.write("p.vds", "G1\n").string();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"process"}, {"process", source, "extra"}, {"process", source, "--init-dir"},
             {"process", source, "--bogus"}, {"process", dir.str("nincs.vds")}}) {
        auto r = run(args);
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliProcess, ExamplesProcessOutOfTheBox)
{
    struct Example { const char* source; const char* nc; } examples[] = {
        {"maro/alkatresz.vds", "maro/alkatresz.nc"},
        {"eszterga/tengely.vds", "eszterga/tengely.nct"},
    };
    for (const Example& e : examples) {
        TempDir dir;
        std::filesystem::copy(VORDEX_EXAMPLES_DIR, dir.path(), std::filesystem::copy_options::recursive);
        auto r = run({"process", dir.str(e.source), "--init-dir", kDist});
        EXPECT_EQ(r.code, 0) << e.source << ": " << r.err;
        EXPECT_EQ(r.out, dir.str(e.nc) + "\n");
        const std::string expected = std::filesystem::path(e.nc).filename().string();
        TempDir data;
        std::filesystem::copy(std::string(VORDEX_EXAMPLES_EXPECTED) + "/" + expected, data.path() / expected);
        EXPECT_EQ(dir.read(e.nc), data.read(expected)) << e.source;
    }
}
