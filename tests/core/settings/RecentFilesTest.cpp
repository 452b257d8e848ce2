/*
 * Checks the two things Vordex.ini remembers about a session besides the settings proper: the
 * recent files and the window's place. The list is first driven in memory for order, length and
 * path comparison, then sent through an INI file and read back. Input that does not make sense is
 * dropped entry by entry for the list, but as a whole for the window.
 */
#include "tests/support/TempDir.h"
#include "core/settings/RecentFiles.h"
#include "core/settings/WindowGeometry.h"
#include "core/textio/IniFile.h"

#include <gtest/gtest.h>

using namespace vordex;
using vordex::test::TempDir;

namespace {

// Leaves out the editor side, so that a check of the order needs the paths alone.
std::vector<std::string> paths(const RecentFiles& list)
{
    std::vector<std::string> out;
    for (const RecentFile& entry : list.entries())
        out.push_back(entry.path);
    return out;
}

} // namespace

TEST(RecentFiles, MostRecentFirstWithoutDuplicatesAndAtMostEight)
{
    RecentFiles list(PathRules::Exact);
    // Ten names go into eight places, so the two added first, 1.nc and 2.nc, fall off the end.
    for (int i = 1; i <= 10; ++i)
        list.add("/p/" + std::to_string(i) + ".nc", EditorSide::NCKod);
    EXPECT_EQ(paths(list), (std::vector<std::string>{"/p/10.nc", "/p/9.nc", "/p/8.nc", "/p/7.nc", "/p/6.nc",
                                                     "/p/5.nc", "/p/4.nc", "/p/3.nc"}));

    // Opened again, in the other editor: moves up and remembers that editor.
    list.add("/p/5.nc", EditorSide::Forras);
    ASSERT_EQ(list.entries().size(), RecentFiles::MaxEntries);
    EXPECT_EQ(list.entries().front(), (RecentFile{"/p/5.nc", EditorSide::Forras}));
    // 5.nc stood at index 5; its move to the front pushes 10 to 6 down by one, which puts 6.nc
    // there, while 4.nc and 3.nc stay where they were.
    EXPECT_EQ(paths(list)[5], "/p/6.nc");

    list.remove("/p/9.nc");
    EXPECT_EQ(paths(list), (std::vector<std::string>{"/p/5.nc", "/p/10.nc", "/p/8.nc", "/p/7.nc", "/p/6.nc",
                                                     "/p/4.nc", "/p/3.nc"}));
}

TEST(RecentFiles, NamesCompareAsTheFileSystemDoes)
{
    // The Windows rules ignore case, accented letters included, and take '/' and '\' as the same
    // separator.
    struct Case {
        const char* a;
        const char* b;
        PathRules rules;
        bool same;
    } cases[] = {
        {"/home/u/A.nc", "/home/u/A.nc", PathRules::Exact, true},
        {"/home/u/A.nc", "/home/u/a.nc", PathRules::Exact, false},
        {"C:\\Gyártás\\ALKATRÉSZ.NC", "c:/gyártás/alkatrész.nc", PathRules::Windows, true},
        {"C:\\Gyartas\\a.nc", "C:\\Gyartas\\b.nc", PathRules::Windows, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(samePath(c.a, c.b, c.rules), c.same) << c.a << " / " << c.b;
        RecentFiles list(c.rules);
        list.add(c.a, EditorSide::NCKod);
        list.add(c.b, EditorSide::NCKod);
        EXPECT_EQ(list.entries().size(), c.same ? 1u : 2u) << c.a << " / " << c.b;
        EXPECT_EQ(list.entries().front().path, c.b) << "the later spelling is kept";
    }
}

TEST(RecentFiles, SurviveTheSettingsFileAndDropWhatDoesNotRead)
{
    TempDir dir;
    // File1, File3 and File7 survive. File3 is split at its first '|', so the second one stays in
    // the path. File2 has no separator, File4 names no known editor, File5 has no path, and File6
    // is File1 again under the Windows rules. The editor words match in either case.
    const auto file = dir.write("Vordex.ini",
                                "[RecentFiles]\r\n"
                                "File1=Code|C:\\Gyártás\\alkatrész.nc\r\n"
                                "File2=nonsense\r\n"
                                "File3=Source|/home/u/a|b.vds\r\n"
                                "File4=Elsewhere|/x.nc\r\n"
                                "File5=Code|\r\n"
                                "File6=code|C:\\GYÁRTÁS\\alkatrész.nc\r\n"
                                "File7=SOURCE|/home/u/b.vds\r\n");
    RecentFiles list(PathRules::Windows);
    list.read(IniFile(file));
    EXPECT_EQ(list.entries(), (std::vector<RecentFile>{{"C:\\Gyártás\\alkatrész.nc", EditorSide::NCKod},
                                                       {"/home/u/a|b.vds", EditorSide::Forras},
                                                       {"/home/u/b.vds", EditorSide::Forras}}));

    IniFile ini(file);
    list.add("/new.nc", EditorSide::NCKod);
    list.write(ini);
    ASSERT_TRUE(ini.save());
    // The three entries read plus the new one are numbered afresh from File1; the old File5 to
    // File7 must be gone, or the next start would read them again.
    EXPECT_EQ(ini.keys("RecentFiles"), (std::vector<std::string>{"File1", "File2", "File3", "File4"}));
    RecentFiles again(PathRules::Windows);
    again.read(IniFile(file));
    EXPECT_EQ(again.entries(), list.entries());

    // An emptied list leaves no section behind.
    IniFile emptied(file);
    RecentFiles(PathRules::Windows).write(emptied);
    EXPECT_FALSE(emptied.sectionExists("RecentFiles"));
}

TEST(WindowGeometry, SurvivesTheSettingsFileOrReadsAsNothing)
{
    TempDir dir;
    const auto file = dir.path() / "Vordex.ini";
    // Negative numbers are valid here and must keep their sign through the file.
    const WindowGeometry geometry{-1200, 40, 1100, 700, true, -35};
    {
        IniFile ini(file);
        writeWindowGeometry(ini, geometry);
        ASSERT_TRUE(ini.save());
    }
    EXPECT_EQ(readWindowGeometry(IniFile(file)), geometry);

    // Position and size are needed together, and one unusable value discards the whole geometry.
    // The last two fields may be absent and then read as false and 0.
    struct Case {
        const char* name;
        const char* text;
        std::optional<WindowGeometry> read;
    } cases[] = {
        {"no section", "[LastDir]\r\nCode=/c\r\n", std::nullopt},
        {"no height", "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=900\r\n", std::nullopt},
        {"width not a number", "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=wide\r\nHeight=700\r\n", std::nullopt},
        {"zero height", "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=900\r\nHeight=0\r\n", std::nullopt},
        {"only the place", "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=900\r\nHeight=700\r\n",
         WindowGeometry{1, 2, 900, 700, false, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readWindowGeometry(IniFile(dir.write(c.name, c.text))), c.read) << c.name;
}
