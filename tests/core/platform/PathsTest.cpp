/*
 * Checks the lookup of the user folders step by step, taking environment variables away from a
 * fake home.
 */
#include "tests/support/TempDir.h"
#include "core/platform/Paths.h"

#include <gtest/gtest.h>

using namespace vordex;
using vordex::test::FakeHome;
using vordex::test::TempDir;

TEST(Paths, UserFoldersFollowXdg)
{
    TempDir dir;
    FakeHome home(dir.path());
    EXPECT_EQ(appDataDir(), home.data);
    EXPECT_EQ(configDir(), home.config);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(appDataDir(), home.home / ".local/share");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative value counts as unset, so the folder under HOME applies again.
    EXPECT_EQ(appDataDir(), home.home / ".local/share");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_FALSE(appDataDir());
}
