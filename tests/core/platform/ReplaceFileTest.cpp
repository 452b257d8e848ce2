// Whole-file saves through symbolic links: the link stays, its target is
// replaced or, for a dangling link, created; a failure leaves it as it was.
#include "core/platform/FileIo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vordex;
using vordex::test::TempDir;

namespace fs = std::filesystem;

#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
TEST(ReplaceFile, SavesThroughLinks)
{
    struct Case {
        const char* what;
        fs::path linkTo;  // relative to the folder "links"
        const char* target;  // relative to the test folder
    } cases[] = {
        {"relative link", "../data/Vordex.ini", "data/Vordex.ini"},
        {"chain of links", "second.ini", "data/Vordex.ini"},
        {"dangling link", "../data/new.ini", "data/new.ini"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("data/Vordex.ini", "[old]\r\n");
        fs::create_directory(dir.path() / "links");
        fs::create_symlink("../data/Vordex.ini", dir.path() / "links/second.ini");
        const fs::path link = dir.path() / "links/Vordex.ini";
        fs::create_symlink(c.linkTo, link);
        std::string error;
        ASSERT_TRUE(writeFileAtomically(link, "[new]\r\n", &error)) << c.what << ": " << error;
        EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        EXPECT_EQ(dir.read(c.target), "[new]\r\n") << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "data"), fs::directory_iterator()),
                  c.target == std::string("data/new.ini") ? 2 : 1)
            << c.what;  // no temporary file left
    }
}
#endif

#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
TEST(ReplaceFile, FailedSaveThroughALinkLeavesTheTarget)
{
    TempDir dir;
    dir.write("data/Vordex.ini", "[old]\r\n");
    fs::permissions(dir.path() / "data/Vordex.ini", fs::perms::owner_read);
    const fs::path link = dir.path() / "Vordex.ini";
    fs::create_symlink("data/Vordex.ini", link);
    std::string error;
    EXPECT_FALSE(writeFileAtomically(link, "[new]\r\n", &error));
    EXPECT_EQ(error, "Az állomány vagy a lemez írásvédett.");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(dir.read("data/Vordex.ini"), "[old]\r\n");

    fs::create_symlink("loop.ini", dir.path() / "loop.ini");
    EXPECT_FALSE(writeFileAtomically(dir.path() / "loop.ini", "x", &error));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "loop.ini"));
}
#endif

// A failed save tells whether a file stood at the name: that file is kept as
// it was; without one, nothing is left behind, not even the temporary file.
#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
TEST(ReplaceFile, FailedSaveTellsWhetherAFileWasThere)
{
    struct Case {
        const char* what;
        const char* name;  // below the test folder
        bool existed;
    } cases[] = {
        {"read-only file", "ro.vdo", true},
        {"link to a read-only file", "link.vdo", true},
        {"folder under a file", "ro.vdo/new.vdo", false},
        {"name too long for its temporary file", nullptr, false},
        {"a folder of that name", "folder", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path readOnly = dir.write("ro.vdo", "G0\r\n");
        fs::permissions(readOnly, fs::perms::owner_read);
        fs::create_symlink("ro.vdo", dir.path() / "link.vdo");
        fs::create_directory(dir.path() / "folder");
        const fs::path file = dir.path() / (c.name ? std::string(c.name) : std::string(250, 'n'));
        std::string error;
        bool existed = !c.existed;
        EXPECT_FALSE(writeFileAtomically(file, "G1\r\n", &error, &existed));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(existed, c.existed);
        EXPECT_EQ(dir.read("ro.vdo"), "G0\r\n");
        EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
    }
}
#endif
