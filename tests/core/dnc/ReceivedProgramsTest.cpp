/*
 * Saves received programs into a fresh temporary folder and checks both the returned SavedFile and
 * what is then on disk. Names and contents are compared after each call, so a stray or overwritten
 * file fails a test just as a wrong result does. Good programs go straight into the folder, while
 * failed receptions go into its "hibas" subfolder with a text note beside each.
 */
#include "core/dnc/ReceivedPrograms.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vordex {
namespace {

namespace fs = std::filesystem;

// Lists one level only, and a subfolder counts as a single name. The set makes the comparison
// independent of the order in which the iterator returns entries.
std::set<std::string> filesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(ReceivedPrograms, SavedWholeUnderItsName)
{
    test::TempDir dir;
    const std::string program = "%\nO1234\nG0 X0\nM30\n%\n";
    const SavedFile saved = saveAsNewFile(dir.path(), "O1234.nc", program);
    ASSERT_TRUE(saved.ok) << saved.reason;
    EXPECT_EQ(saved.file, dir.path() / "O1234.nc");
    EXPECT_EQ(dir.read("O1234.nc"), program);
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"O1234.nc"});
}

// A taken name is never overwritten: the program goes beside it, numbered.
TEST(ReceivedPrograms, ExistingFileNeverOverwritten)
{
    test::TempDir dir;
    dir.write("O1234.nc", "old");
    dir.write("O1234-1.nc", "older");
    const SavedFile second = saveAsNewFile(dir.path(), "O1234.nc", "new");
    ASSERT_TRUE(second.ok) << second.reason;
    // The first free number is taken: O1234.nc and O1234-1.nc exist, so this save gets -2 and the
    // next one -3.
    EXPECT_EQ(second.file.filename(), "O1234-2.nc");
    const SavedFile third = saveAsNewFile(dir.path(), "O1234.nc", "newer");
    ASSERT_TRUE(third.ok) << third.reason;
    EXPECT_EQ(third.file.filename(), "O1234-3.nc");
    EXPECT_EQ(dir.read("O1234.nc"), "old");
    EXPECT_EQ(dir.read("O1234-1.nc"), "older");
    EXPECT_EQ(dir.read("O1234-2.nc"), "new");
    EXPECT_EQ(dir.read("O1234-3.nc"), "newer");
    EXPECT_EQ(filesIn(dir.path()).size(), 4u);
}

// A folder that is not there: no file anywhere, and the reason.
TEST(ReceivedPrograms, FailedSaveLeavesNothing)
{
    test::TempDir dir;
    const SavedFile saved = saveAsNewFile(dir.path() / "nincs", "O1234.nc", "G0 X0\n");
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.reason.find("nincs"), std::string::npos) << saved.reason;
    EXPECT_NE(saved.reason.find("nem létezik"), std::string::npos) << saved.reason;
    // The missing folder is not created either, since it would show up here as an entry.
    EXPECT_TRUE(filesIn(dir.path()).empty());
}

// Whatever name a caller passes, nothing is written outside the folder.
TEST(ReceivedPrograms, NameWithAPathRefused)
{
    test::TempDir dir;
    // Saving into a subfolder gives "../O1234.nc" a place to land inside the temporary folder,
    // where the listing at the end would show it.
    fs::create_directory(dir.path() / "be");
    for (const char* name : {"../O1234.nc", "..\\O1234.nc", "..", "", "C:O1234.nc", "al/O1234.nc"}) {
        const SavedFile saved = saveAsNewFile(dir.path() / "be", name, "G0\n");
        EXPECT_FALSE(saved.ok) << name;
        EXPECT_NE(saved.reason.find("nem állománynév"), std::string::npos) << saved.reason;
    }
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"be"});
    EXPECT_TRUE(fs::is_empty(dir.path() / "be"));
}

// A failed reception goes to "hibas" with its byte count and reason, never
// among the good programs, and never over an earlier one.
TEST(ReceivedPrograms, FailedReceptionSetAside)
{
    test::TempDir dir;
    dir.write("O1234.nc", "good");
    const std::string partial = "%\nO1234\nG0 X0\nG1 X1";
    const SavedFile first = setAsideFailedReception(dir.path(), "O1234.nc", partial, partial.size(), "a vonal megszakadt");
    ASSERT_TRUE(first.ok) << first.reason;
    EXPECT_EQ(first.file, dir.path() / "hibas" / "O1234.nc");
    EXPECT_EQ(dir.read("hibas/O1234.nc"), partial);
    EXPECT_EQ(dir.read("hibas/O1234.nc.hiba.txt"), "Hibás fogadás: a vonal megszakadt\nFogadott bájtok: 19\n");
    // The byte count is the caller's and is not measured from the text: five bytes are saved here,
    // but the note says 7.
    const SavedFile second = setAsideFailedReception(dir.path(), "O1234.nc", "%\nO1", 7, "a keretezés nem zárult le");
    ASSERT_TRUE(second.ok) << second.reason;
    EXPECT_EQ(second.file.filename(), "O1234-1.nc");
    EXPECT_EQ(dir.read("hibas/O1234-1.nc.hiba.txt"),
              "Hibás fogadás: a keretezés nem zárult le\nFogadott bájtok: 7\n");
    EXPECT_EQ(dir.read("O1234.nc"), "good");
    // The good folder gains only the "hibas" entry; the notes and numbered copies stay inside it.
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"O1234.nc", "hibas"}));
}

} // namespace
} // namespace vordex
