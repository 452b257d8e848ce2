#include "tests/support/TempDir.h"
#include "core/settings/Registry.h"

#include <gtest/gtest.h>

using namespace vordex;
using vordex::test::TempDir;

TEST(Registry, StandInFile)
{
    TempDir dir;
    Registry reg(dir.path() / "cfg/Vordex/registry.ini");
    const char* key = "HKEY_CURRENT_USER\\Software\\Vordex";
    EXPECT_FALSE(reg.keyExists(key));
    EXPECT_FALSE(reg.readString(key, "InitDir"));
    EXPECT_EQ(reg.writeString(key, "InitDir", "/x/Vordex"), Registry::WriteResult::Written);
    EXPECT_TRUE(reg.keyExists("hkey_current_user\\software\\vordex"));
    EXPECT_EQ(reg.readString(key, "initdir"), "/x/Vordex");
    EXPECT_EQ(dir.read("cfg/Vordex/registry.ini"), "[HKEY_CURRENT_USER\\Software\\Vordex]\r\nInitDir=/x/Vordex\r\n");
}

// Without a registry in the OS, the current user's keys live in the INI file
// of the user's configuration folder.
#ifndef _WIN32  // the INI stand-in of the registry is POSIX only
TEST(Registry, CurrentUserStoreIsTheConfigFile)
{
    TempDir dir;
    test::FakeHome home(dir.path());
    ASSERT_EQ(Registry::defaultStore(), home.config / "Vordex/registry.ini");
    Registry reg;
    EXPECT_EQ(reg.writeString("HKEY_CURRENT_USER\\Software\\Vordex", "InitDir", "/x"), Registry::WriteResult::Written);
    EXPECT_EQ(Registry(home.config / "Vordex/registry.ini").readString("HKEY_CURRENT_USER\\Software\\Vordex", "InitDir"),
              "/x");
}
#endif
