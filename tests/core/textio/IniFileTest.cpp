/*
 * Checks IniFile against real files in a temporary folder: how keys are looked up, what an edit
 * does to the lines around it, and when a save must be refused. The usual course is to write
 * bytes, open an IniFile on them, edit, call save() and compare the bytes on the disk. Edits
 * gather in the object, where text() shows them, and save() carries them to the file, so its
 * result is checked before the file is read back. The refused saves matter as much as the good
 * ones: each must return false and leave the old content as it was.
 */
#include "tests/support/TempDir.h"
#include "core/textio/IniFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

using namespace vordex;
using namespace std::string_literals;
using vordex::test::TempDir;

TEST(IniFile, ReadsWithProfileSemantics)
{
    TempDir dir;
    // The first section's lines end in CR LF and the second's in bare LF, so one file shows that
    // both ends may be mixed. The spaces around the first key and its value are there to be
    // trimmed.
    auto file = dir.write("a.ini",
                          "; comment kept\r\n"
                          "[RS232]\r\n"
                          "  SorosBeallNev = Tornado  \r\n"
                          "LastChar=300\r\n"
                          "Bad=12abc\r\n"
                          "Hex=$1F\r\n"
                          "stray text\r\n"
                          "[CodeFilter]\n"
                          "Filter=\"a;b|c\"\n"
                          "Single='x'\n"
                          "Half=\"x\n"
                          "Empty=\n");
    IniFile ini(file);
    EXPECT_TRUE(ini.existed());
    EXPECT_EQ(ini.readString("rs232", "sorosbeallnev", "-"), "Tornado");
    EXPECT_EQ(ini.readInteger("RS232", "LASTCHAR", 0), 300);
    // A number must fill the whole value: "12abc" is not read as 12 but gives the default, 7. The
    // $ prefix below means hexadecimal, so $1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(ini.readInteger("RS232", "Bad", 7), 7);
    EXPECT_EQ(ini.readInteger("RS232", "Hex", 0), 31);
    EXPECT_EQ(ini.readInteger("RS232", "Missing", -3), -3);
    // One pair of matching quotes, double or single, is taken off the value. A quote without its
    // partner, as in Half, stays part of the text.
    EXPECT_EQ(ini.readString("CodeFilter", "Filter", ""), "a;b|c");
    EXPECT_EQ(ini.readString("CodeFilter", "Single", ""), "x");
    EXPECT_EQ(ini.readString("CodeFilter", "Half", ""), "\"x");
    // A key that is there with nothing after the = counts as found, so its empty value wins over
    // the default. Only a missing key or section gives "def".
    EXPECT_EQ(ini.readString("CodeFilter", "Empty", "def"), "");
    EXPECT_EQ(ini.readString("Nope", "Filter", "def"), "def");
    // A nonzero integer reads as true, here 300, not just the 1 that writeBool puts down.
    EXPECT_TRUE(ini.readBool("RS232", "LastChar", false));
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"RS232", "CodeFilter"}));
    EXPECT_EQ(ini.keys("codefilter"), (std::vector<std::string>{"Filter", "Single", "Half", "Empty"}));
}

TEST(IniFile, WritesKeepUnknownLinesAndCase)
{
    TempDir dir;
    auto file = dir.write("a.ini", "; top\r\n[One]\r\nKey=1\r\nodd line\r\n\r\n[Two]\r\nX=2\r\n");
    {
        IniFile ini(file);
        ini.writeString("ONE", "key", "10");       // replaced in place, original spelling kept
        ini.writeString("one", "New", "n");         // appended after the section's last line
        ini.writeInteger("Three", "Z", -5);         // new section at the end
        ini.writeBool("Two", "B", true);
        ASSERT_TRUE(ini.save());
    }
    // New=n stands before the blank line that closes [One], so the gap between the sections is
    // kept. A section added to a file with content gets a blank line of its own in front.
    EXPECT_EQ(dir.read("a.ini"),
              "; top\r\n[One]\r\nKey=10\r\nodd line\r\nNew=n\r\n\r\n[Two]\r\nX=2\r\nB=1\r\n\r\n[Three]\r\nZ=-5\r\n");
}

TEST(IniFile, EraseSectionAndDeleteKey)
{
    TempDir dir;
    auto file = dir.write("a.ini", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n");
    IniFile ini(file);
    // Sections whose names differ only in case count as one here: both [A] and the later [a] go,
    // each with its keys. Removing just the first would bring k=3 back as the value of A. Deleting
    // the last key of [B], by contrast, leaves its header in place.
    ini.eraseSection("a");
    ini.deleteKey("B", "K");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(dir.read("a.ini"), "[B]\r\n");
    EXPECT_FALSE(IniFile(file).sectionExists("A"));
}

TEST(IniFile, MissingFileReadsEmptyAndIsCreatedOnSave)
{
    TempDir dir;
    IniFile ini(dir.path() / "new.ini");
    EXPECT_FALSE(ini.existed());
    EXPECT_TRUE(ini.sections().empty());
    ini.writeString("S", "K", "v");
    ASSERT_TRUE(ini.save());
    // The first section of an empty file has nothing to be set apart from, so no blank line
    // precedes it.
    EXPECT_EQ(dir.read("new.ini"), "[S]\r\nK=v\r\n");
}

TEST(IniFile, EncodingFollowsTheFile)
{
    TempDir dir;
    // ANSI file: Hungarian text stays in the code page.
    auto ansi = dir.write("ansi.ini", "[S]\r\nK=\xE1llom\xE1ny\r\n");
    {
        IniFile ini(ansi);
        EXPECT_EQ(ini.readString("S", "K", ""), "állomány");
        ini.writeString("S", "L", "ő");
        ASSERT_TRUE(ini.save());
    }
    // The added ő goes out as the single byte F5, its Windows-1250 code, and á stays E1. No mark
    // is added, so other readers of the ANSI file still find it in the encoding they expect.
    EXPECT_EQ(dir.read("ansi.ini"), "[S]\r\nK=\xE1llom\xE1ny\r\nL=\xF5\r\n");
    // A value the code page cannot hold moves the file to UTF-8 with a mark.
    {
        IniFile ini(ansi);
        ini.writeString("S", "P", "/home/日本");
        ASSERT_TRUE(ini.save());
    }
    // A fresh object reads the saved file, so this covers both directions: the old ANSI value has
    // to be converted along with the new one, or "állomány" would be invalid bytes in a file now
    // marked as UTF-8.
    IniFile back(ansi);
    EXPECT_EQ(back.readString("S", "P", ""), "/home/日本");
    EXPECT_EQ(back.readString("S", "K", ""), "állomány");
    EXPECT_EQ(dir.read("ansi.ini").substr(0, 3), "\xEF\xBB\xBF");
}

// CR LF, LF and, in a file without any LF, CR alone end lines. A CR in a
// file that has LFs stays a character of its line.
TEST(IniFile, LineEnds)
{
    TempDir dir;
    struct Case {
        const char* name;
        std::string text;
        std::string sb;  // [B] k
    } cases[] = {
        {"CR LF", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "2"},
        {"LF", "[A]\nk=1\n[B]\nk=2", "2"},
        {"CR", "[A]\rk=1\r[B]\rk=2\r", "2"},
        {"CR before LF lines", "[A]\rk=1\n[B]\nk=2\n", "2"},
    };
    for (const Case& c : cases) {
        IniFile ini(dir.write("e.ini", c.text));
        EXPECT_EQ(ini.readString("B", "k", "-"), c.sb) << c.name;
    }
    // The lone CR is no line end there: [A] holds the text "[A]\rk=1".
    EXPECT_EQ(IniFile(dir.write("m.ini", "[A]\rk=1\n[B]\nk=2\n")).readString("A", "k", "-"), "-");
    // A CR file saved gets CR LF line ends.
    IniFile cr(dir.write("cr.ini", "[A]\rk=1\r"));
    // The edit gives the save something to write. All line ends change, not just that of the new
    // line.
    cr.writeString("A", "j", "3");
    ASSERT_TRUE(cr.save());
    EXPECT_EQ(dir.read("cr.ini"), "[A]\r\nk=1\r\nj=3\r\n");
}

// Folder modes are POSIX; Windows guards folders with access lists.
#ifndef _WIN32
TEST(IniFile, FailedSaveLeavesTheOldFileWhole)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    TempDir dir;
    auto file = dir.write("locked/a.ini", "[S]\r\nK=old\r\n");
    ::chmod(file.parent_path().c_str(), 0500);
    // Mode 0500 still lets the file be found and read, but no new name can be made in the folder.
    // The save therefore fails at its temporary file, before the old one is touched.
    IniFile ini(file);
    ini.writeString("S", "K", "new");
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.lastError().empty());
    ::chmod(file.parent_path().c_str(), 0700);
    EXPECT_EQ(dir.read("locked/a.ini"), "[S]\r\nK=old\r\n");
    // One entry means that a.ini is alone: the failed save left no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}
#endif

TEST(IniFile, ReadOnlyFileIsNotReplaced)
{
    TempDir dir;
    auto file = dir.write("ro.ini", "[S]\r\nK=old\r\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    IniFile ini(file);
    // The folder itself stays writable, and on POSIX renaming over a file needs only the folder's
    // permission. Replacing the file that way would succeed, so the refusal has to come from the
    // state of the file itself.
    ini.writeString("S", "K", "new");
    EXPECT_FALSE(ini.save());
    EXPECT_EQ(dir.read("ro.ini"), "[S]\r\nK=old\r\n");
}

TEST(IniFile, SaveNeverLeavesHalfAFile)
{
    // Write through a folder that is a file: the temporary cannot be created,
    // the target is untouched, no stray temporary remains.
    TempDir dir;
    dir.write("a.ini", "[S]\r\nK=old\r\n");
    IniFile ini(dir.path() / "a.ini" / "b.ini");
    ini.writeString("S", "K", "new");
    EXPECT_FALSE(ini.save());
    EXPECT_EQ(dir.read("a.ini"), "[S]\r\nK=old\r\n");
}

TEST(IniFile, ByteSizedIntegersKeepTheirLowEightBits)
{
    TempDir dir;
    IniFile ini(dir.write("a.ini", "[S]\r\nA=20\r\nB=300\r\nC=-1\r\nD=256\r\nE=x\r\n"));
    // The value is taken modulo 256: 300 - 256 = 44, -1 becomes 255 and 256 becomes 0. Text that
    // is no number, and a missing key, give the default 7.
    struct Case { const char* key; std::uint8_t value; } cases[] = {
        {"A", 20}, {"B", 44}, {"C", 255}, {"D", 0}, {"E", 7}, {"Missing", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.readByte("S", c.key, 7), c.value) << c.key;
    // 513 = 2 * 256 + 1, hence 1.
    EXPECT_EQ(ini.readByte("S", "Missing", 513), 1);  // the default wraps the same way
}

TEST(IniFile, LinesAddedAnywhereKeepEverySectionFindable)
{
    TempDir dir;
    auto file = dir.write("a.ini", "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n[C]\r\nk=3\r\n");
    IniFile ini(file);
    ASSERT_EQ(ini.readString("c", "K", ""), "3");  // the sections are indexed from here on
    // Each added line pushes the later headers down, and the deletion below pulls them up again.
    // An index not moved along would send later edits into the wrong section. The order matters
    // too: [C] gets its key after [D] exists, so that line must go in above [D] and its blank
    // line.
    ini.writeString("A", "New", "a");
    ini.writeString("b", "New", "b");
    ini.writeString("D", "k", "4");
    ini.writeString("A", "Other", "x");
    ini.deleteKey("B", "k");
    ini.writeString("C", "New", "c");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(ini.keys("A"), (std::vector<std::string>{"k", "New", "Other"}));
    EXPECT_EQ(ini.readString("B", "New", ""), "b");
    EXPECT_EQ(ini.readString("C", "k", ""), "3");
    EXPECT_EQ(ini.readString("d", "K", ""), "4");
    EXPECT_EQ(ini.text(),
              "[A]\r\nk=1\r\nNew=a\r\nOther=x\r\n\r\n[B]\r\nNew=b\r\n[C]\r\nk=3\r\nNew=c\r\n\r\n[D]\r\nk=4\r\n");
}

// A settings file that is there but cannot be read whole reads as empty and
// is never written, so the user's file survives a run unchanged.
TEST(IniFile, UnreadableFileIsNeverWritten)
{
    TempDir dir;
    // 7 bytes before the x's, 200 of them and a CR LF make 209 bytes, well over the limit of 100
    // used below.
    const std::string big = "[S]\r\nK=" + std::string(200, 'x') + "\r\n";
    const std::string utf16 = "\xFF\xFE[\0S\0]\0\r\0\n\0K\0=\0x\0\r\0\n\0"s;
    const std::string utf16be = "\xFE\xFF\0[\0S\0]\0\r\0\n\0K\0=\0x\0\r\0\n"s;
    // The s suffix keeps the bytes after the NUL; a plain literal turned into a string would end
    // there and look like ordinary text.
    const std::string binary = "[S]\r\nK=x\r\n\0\x01\x02"s;
    // Six bytes more than 1 MiB, so the file is just over its limit of 1 << 20.
    const std::string mib = "[S]\r\n;" + std::string(std::size_t{1} << 20, 'x');
    const std::string utf16Reason = "UTF-16 kódolású; ANSI vagy UTF-8 kódolással mentve olvasható";
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;
        std::uintmax_t limit;
        std::string reason;
        std::string bytes;  // of a regular file: still its content after the save
    } cases[] = {
        {"folder", [&] { std::filesystem::create_directory(dir.path() / "dir.ini"); return dir.path() / "dir.ini"; },
         IniFile::kSizeLimit, "nem közönséges állomány", ""},
#ifndef _WIN32  // Windows has no named pipes in the file system
        {"fifo", [&] { ::mkfifo((dir.path() / "fifo.ini").c_str(), 0600); return dir.path() / "fifo.ini"; },
         IniFile::kSizeLimit, "nem közönséges állomány", ""},
#endif
        {"over the limit", [&] { return dir.write("big.ini", big); }, 100, "nagyobb 100 bájtnál", big},
        {"over a MiB", [&] { return dir.write("mib.ini", mib); }, std::uintmax_t{1} << 20, "nagyobb 1 MiB-nál", mib},
        {"UTF-16 LE", [&] { return dir.write("le.ini", utf16); }, IniFile::kSizeLimit, utf16Reason, utf16},
        {"UTF-16 BE", [&] { return dir.write("be.ini", utf16be); }, IniFile::kSizeLimit, utf16Reason, utf16be},
        {"NUL bytes", [&] { return dir.write("bin.ini", binary); }, IniFile::kSizeLimit,
         "nem szöveg (NUL bájtot tartalmaz)", binary},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = c.make();
        // Taken before the object exists, to show after the save that a folder or pipe has not
        // been replaced by a regular file.
        const auto type = std::filesystem::status(file).type();
        IniFile ini(file, c.limit);
        EXPECT_TRUE(ini.unreadable()) << c.name;
        EXPECT_EQ(ini.unreadableReason(), c.reason) << c.name;
        // The file is there, yet existed() is false: callers that must tell a missing file from an
        // unreadable one have to ask unreadable().
        EXPECT_FALSE(ini.existed()) << c.name;
        EXPECT_FALSE(ini.sectionExists("S")) << c.name;
        ini.writeString("S", "K", "new");
        EXPECT_FALSE(ini.save()) << c.name;
        EXPECT_EQ(ini.lastError(), "Az állomány nem olvasható, ezért nem íródik felül.") << c.name;
        EXPECT_EQ(std::filesystem::status(file).type(), type) << c.name;
        // The folder and the pipe have no bytes to compare, and reading the pipe would wait for a
        // writer.
        if (!c.bytes.empty()) {
            EXPECT_TRUE(dir.read(file.filename().string()) == c.bytes) << c.name;
        }
    }
    // The same file under a larger limit is readable, so the refusal hung on the limit alone.
    EXPECT_EQ(IniFile(dir.path() / "big.ini", 1 << 20).unreadableReason(), "");
    // At the limit the file is still read.
    EXPECT_EQ(IniFile(dir.path() / "big.ini", big.size()).readString("S", "K", ""), std::string(200, 'x'));
}
