// vordex-cli as a user runs it: a real process, real files, stdout and exit code.

#include "tests/cli/CliRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>


using vordex::test::TempDir;

namespace {

vordex::test::CliResult run(const std::vector<std::string>& args) { return vordex::test::runCli(args); }

} // namespace

TEST(CliTextTools, RewritesInTheFilesEncoding)
{
    TempDir dir;
    // \xF5 is ő in the Windows-1250 code page and invalid as UTF-8, so this file tests single-byte
    // text.
    const std::string ansi = dir.write("a.nct", "g01x10.5y-3f200\n(kezd\xF5 $pont)\n").string();
    const std::string utf8 = dir.write("b.nct", "\xEF\xBB\xBFg1x1 (ő)\r\n").string();
    const std::string siemens = dir.write("c.nct", "%_N_A_MPF\ng1x1\n").string();
    // The same file gives two layouts: under its own name words are spaced and the ő is dropped,
    // while --name x.MPF leaves the words together and keeps it. The third file gets the unspaced
    // layout despite its .nct name, through its %_N_A_MPF line. Output lines end in \r\n even
    // where the input had \n, and a UTF-8 mark is kept.
    struct Case { std::vector<std::string> args; int code; std::string out; } cases[] = {
        {{"format", ansi}, 0, "G01 X10.5 Y-3 F200\r\n(KEZD $PONT)\r\n"},
        {{"format", ansi, "--name", "x.MPF"}, 0, "G01X10.5Y-3F200\r\n(KEZD\xF5 $PONT)\r\n"},
        {{"format", siemens}, 0, "%_N_A_MPF\r\nG1X1\r\n"},
        {{"format", utf8}, 0, "\xEF\xBB\xBFG1 X1 ()\r\n"},
        {{"upper", utf8}, 0, "\xEF\xBB\xBFG1X1 (ő)\r\n"},
        {{"dollar", ansi}, 0, "g01x10.5y-3f200\r\n(kezd\xF5 ^pont)\r\n"},
        {{"upper", dir.str("nincs.nct")}, 2, ""},
        {{"upper"}, 2, ""},
        {{"upper", ansi, "extra"}, 2, ""},
        {{"format", ansi, "--name"}, 2, ""},
        {{"bogus"}, 2, ""},
    };
    for (const auto& c : cases) {
        auto r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args[0];
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
}

TEST(CliTextTools, RefusesBinaryFiles)
{
    TempDir dir;
    // The explicit length of 5 keeps both NUL bytes and the X; built from the literal alone, the
    // string would end after "G1".
    const std::string bin = dir.write("x.bin", std::string("G1\0\0X", 5)).string();
    EXPECT_EQ(run({"format", bin}).code, 2);
}

// The text tools and the processor say the same about a file they cannot take.
TEST(CliTextTools, UnreadableFilesSayWhy)
{
    TempDir dir;
    const std::string bin = dir.write("x.bin", std::string("G1\0\0X", 5)).string();
    // The literal is split because \0 followed directly by 1 would be read as the single octal
    // escape \01.
    const std::string odd = dir.write("odd.vdo", "\xFF\xFEG\0" "1").string();
    const std::string missing = dir.str("nincs.vdo");
    // One stray byte after the UTF-8 mark: refused, not read in another code page.
    const std::string strayBytes = "\xEF\xBB\xBF^^NCT\r\n(tengely ő)\r\n(x\xF5)\r\nM30\r\n";
    const std::string stray = dir.write("stray.vds", strayBytes).string();
    // Nothing ever writes to this pipe, so a program that opened it for plain reading would wait
    // for ever.
    const std::string fifo = dir.str("cso.vds");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string notRegular = "Nem közönséges állomány (eszköz, csővezeték vagy foglalat), nem olvasható be.";
    struct Case { std::string file; std::string reason; } cases[] = {
        {bin, "nem szöveges állomány (NUL bájtot tartalmaz)"},
        {odd, "hibás UTF-16 állomány (páratlan számú bájt)"},
        {missing, "Az állomány vagy a könyvtár nem létezik."},
        {stray, "hibás UTF-8 állomány (az UTF-8 jelölés után érvénytelen bájtsorozat a(z) 3. sorban)"},
        {"/dev/zero", notRegular},
        {fifo, notRegular},
    };
    for (const Case& c : cases)
        for (const char* command : {"format", "upper", "dollar", "process"}) {
            // /dev/zero never ends and the pipe never starts. Should a command try to read them,
            // it is killed after 30 seconds and reports code -1, which fails the check for 2
            // instead of hanging the suite.
            auto r = vordex::test::runCli({command, c.file}, {.stdoutFile = {}, .timeoutSeconds = 30});
            EXPECT_EQ(r.code, 2) << command << " " << c.file;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "vordex-cli: " + c.file + ": " + c.reason + "\n") << command;
        }
    // Of the four commands, process is the one that would write an NC file, here stray.nct after
    // the ^^NCT line. A refused source must stay unchanged byte for byte and leave no such file.
    EXPECT_EQ(dir.read("stray.vds"), strayBytes);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "stray.nct"));
}

// Help and version are results too: lost on a full output, they fail.
TEST(CliTextTools, HelpAndVersionOnAFullOutputFail)
{
    for (const char* command : {"help", "version"}) {
        // The ordinary run must succeed first, so that the code 1 below can be put down to the
        // full output.
        EXPECT_EQ(run({command}).code, 0) << command;
        auto r = vordex::test::runCli({command}, {.stdoutFile = "/dev/full"});
        EXPECT_EQ(r.code, 1) << command;
        EXPECT_EQ(r.err, "vordex-cli: írási hiba a kimeneten\n") << command;
    }
}
