/*
 * Checks how text downloaded from a server becomes the folder of one side, the source or the NC
 * program. Each case passes applyDirectoryLookup the side, the text, how the download ended and
 * both current folder names, which the call may overwrite. Success must replace only the chosen
 * side's name, and failure must leave it as it was; a found flag and a message report the outcome.
 * Whether a name is accepted depends on the real file system, so the folders and the file are
 * created before the cases run.
 */
#include "core/app/DirectoryLookup.h"

#include "core/platform/FileIo.h"
#include "core/textio/Cp1250.h"
#include "core/textio/Latin1.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vordex;

namespace {

// Starting values that no case sends, so a folder left alone can be told from one overwritten or
// emptied.
struct Folders {
    std::string forras = "elozo-forras";
    std::string nc = "elozo-nc";
};

} // namespace

TEST(DirectoryLookup, OnlyTheWholeTextOfAnExistingDirectorySetsTheClickedSide)
{
    const test::TempDir tmp;
    const std::string dir = tmp.str("A123");
    // The strings hold UTF-8, while a path built directly from a narrow string would be read in
    // the system's code page on Windows. The conversion keeps accented names intact.
    std::filesystem::create_directory(pathFromUtf8(dir));
    // Exists on disk, so the case using it shows that existence is not enough: the name must be a
    // directory's.
    const std::string file = pathToUtf8(tmp.write("program.vdo", "%\n"));
    // A folder named with a letter Latin-1 has, reached through the bytes
    // the server sends, and one with a letter it lacks.
    const std::string gyartas = tmp.str("gyártás");
    std::filesystem::create_directory(pathFromUtf8(gyartas));
    // In CP1250 ő and ű are the bytes F5 and FB, which Latin-1 reads as õ and û. The text then
    // names "fûzõ", which does not exist. The á of the other folder is E1 in both, so that name
    // survives.
    const std::string fuzo = tmp.str("fűző");
    std::filesystem::create_directory(pathFromUtf8(fuzo));

    struct Case {
        const char* what;
        LookupSide side;
        std::string text;
        // False stands for a download that ended early. The text may still name an existing
        // folder, as in the last case, but a partial name could do so by chance and must be
        // refused.
        bool complete;
        bool found;
    } cases[] = {
        {"existing folder, source", LookupSide::Forras, dir, true, true},
        {"existing folder, NC", LookupSide::NCKod, dir, true, true},
        {"Latin-1 letters", LookupSide::NCKod, latin1ToUtf8(utf8ToCp1250(gyartas)), true, true},
        {"letters outside Latin-1", LookupSide::NCKod, latin1ToUtf8(utf8ToCp1250(fuzo)), true, false},
        {"followed by a line break", LookupSide::NCKod, dir + "\r\n", true, false},
        {"followed by LF", LookupSide::Forras, dir + "\n", true, false},
        {"leading blank", LookupSide::Forras, " " + dir, true, false},
        {"trailing separator", LookupSide::NCKod, dir + "/", true, true},
        {"empty", LookupSide::NCKod, "", true, false},
        {"a file", LookupSide::Forras, file, true, false},
        {"missing", LookupSide::NCKod, tmp.str("nincs"), true, false},
        {"NUL after the folder", LookupSide::NCKod, dir + std::string(1, '\0') + "x", true, false},
        {"download cut short", LookupSide::NCKod, dir, false, false},
    };
    for (const Case& c : cases) {
        // New for each case, so a folder set by one case cannot hide a failure in the next.
        Folders f;
        const DirectoryLookupResult r = applyDirectoryLookup(c.side, c.text, c.complete, f.forras, f.nc);
        EXPECT_EQ(r.found, c.found) << c.what;
        const bool forras = c.side == LookupSide::Forras;
        // The text is stored exactly as received: the case with a trailing separator keeps its "/"
        // in the folder name.
        EXPECT_EQ(f.forras, c.found && forras ? c.text : "elozo-forras") << c.what;
        EXPECT_EQ(f.nc, c.found && !forras ? c.text : "elozo-nc") << c.what;
    }
}

TEST(DirectoryLookup, MessagesShowTheVerdictTwoLineBreaksAndTheTextReceived)
{
    const test::TempDir tmp;
    // The temporary directory itself serves as the existing folder.
    const std::string dir = tmp.str();
    struct Case {
        LookupSide side;
        std::string text;
        std::string message;
    } cases[] = {
        {LookupSide::Forras, dir, "A Forrásállomány könyvtára beállítva:\n\n" + dir},
        {LookupSide::NCKod, dir, "Az NC program könyvtára beállítva:\n\n" + dir},
        {LookupSide::Forras, "", "A Forrásállomány könyvtárának beállítása sikertelen:\n\n"},
        {LookupSide::NCKod, "", "Az NC program könyvtárának beállítása sikertelen:\n\n"},
        {LookupSide::NCKod, "<h1>404</h1>\r\n", "Az NC program könyvtárának beállítása sikertelen:\n\n<h1>404</h1>\r\n"},
    };
    for (const Case& c : cases) {
        Folders f;
        // The download counts as complete here, so a failure comes from the text alone and the
        // message ends with that text, its line break included. With empty text it ends after the
        // two line breaks.
        EXPECT_EQ(applyDirectoryLookup(c.side, c.text, true, f.forras, f.nc).message, c.message);
    }
}

// A failed download says why after the text received; an answer too large
// gives only the reason, as what arrived of it is no folder name.
TEST(DirectoryLookup, FailedDownloadsGiveTheirReason)
{
    const test::TempDir tmp;
    const std::string dir = tmp.str();
    const std::string failed = "Az NC program könyvtárának beállítása sikertelen:\n\n";
    struct Case {
        const char* what;
        // The message takes from the outcome what its problem needs: the host name for
        // HostNotFound, the status and phrase for HttpStatus, the last text for Other.
        DownloadOutcome outcome;
        // Where this is dir, the folder exists and would be accepted after a good download, so
        // only the outcome can cause the refusal.
        std::string text;
        std::string message;
    } cases[] = {
        {"name not found", {DownloadProblem::HostNotFound, "vordex-adatbazis", 0, "", ""}, "",
         failed + "A kiszolgáló neve nem található: vordex-adatbazis"},
        {"refused", {DownloadProblem::Refused, "", 0, "", ""}, "",
         failed + "A kiszolgáló visszautasította a kapcsolatot."},
        {"time-out after the folder", {DownloadProblem::TimedOut, "", 0, "", ""}, dir,
         failed + dir + "\n\nIdőtúllépés: a kiszolgáló nem küldte el időben a teljes választ."},
        {"error status", {DownloadProblem::HttpStatus, "", 404, "Not Found", ""}, dir,
         failed + dir + "\n\nA kiszolgáló hibát jelzett: HTTP 404 Not Found"},
        {"error status, no phrase", {DownloadProblem::HttpStatus, "", 503, "", ""}, "",
         failed + "A kiszolgáló hibát jelzett: HTTP 503"},
        {"too large", {DownloadProblem::TooLarge, "", 0, "", ""}, dir,
         failed + "A válasz hosszabb 64 KiB-nál, ez nem egy könyvtár neve."},
        {"other", {DownloadProblem::Other, "", 0, "", "Connection closed"}, "",
         failed + "Hálózati hiba: Connection closed"},
        {"no reason known", {DownloadProblem::Broken, "", 0, "", ""}, dir, failed + dir},
    };
    for (const Case& c : cases) {
        Folders f;
        const DirectoryLookupResult r = applyDirectoryLookup(LookupSide::NCKod, c.text, c.outcome, f.forras, f.nc);
        EXPECT_FALSE(r.found) << c.what;
        // Two line breaks separate the text from the reason only when both are there: the refused
        // case puts the reason straight after the heading, and Broken, which has no reason, ends
        // with the folder. A status without a phrase leaves no blank after the number.
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(f.nc, "elozo-nc") << c.what;
    }
}
