/*
 * Checks file name lookup without regard to case, the per-user folders and a registry kept in an
 * INI file. Each test works in its own temporary folder, and the folder test steers the code
 * through environment variables, so its checks depend on the order in which these are changed.
 */
#include "core/TempDir.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

using namespace vordex;
using vordex::test::FakeHome;
using vordex::test::TempDir;

TEST(Paths, ResolvesNamesWithoutRegardToCase)
{
    // Dup holds two names that differ only by case, which makes a lookup ambiguous unless one of
    // them matches exactly.
    TempDir dir;
    dir.write("Rajzok/Alkatresz.DXF", "x");
    dir.write("Rajzok/Mas.dxf", "x");
    dir.write("Dup/a.dxf", "x");
    dir.write("Dup/A.DXF", "x");
    struct Case { const char* name; const char* found; } cases[] = {
        {"rajzok\\alkatresz.dxf", "Rajzok/Alkatresz.DXF"},
        {"RAJZOK/ALKATRESZ.DXF", "Rajzok/Alkatresz.DXF"},
        {"Rajzok/Mas.dxf", "Rajzok/Mas.dxf"},
        {"Dup/a.dxf", "Dup/a.dxf"},        // exact match wins
        {"dup/A.dxf", nullptr},            // two candidates differ only by case
        {"rajzok/nincs.dxf", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        auto r = resolveCaseInsensitive(dir.path(), c.name);
        if (c.found)
            EXPECT_EQ(r, dir.path() / c.found) << c.name;
        else
            EXPECT_FALSE(r) << c.name;
    }
}

TEST(Paths, UserFoldersFollowXdg)
{
    TempDir dir;
    FakeHome home(dir.path());
    EXPECT_EQ(appDataDir(), home.data);
    EXPECT_EQ(configDir(), home.config);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(appDataDir(), home.home / ".local/share");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative value counts as unset, so the folder under HOME is used again. Once HOME is gone
    // as well, there is no result.
    EXPECT_EQ(appDataDir(), home.home / ".local/share");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_FALSE(appDataDir());
}

TEST(Registry, StandInFile)
{
    TempDir dir;
    // The folders cfg/Vordex do not exist yet: reading finds nothing, and the first write has to
    // create them. Lookups ignore case, while the file keeps the spelling of the write.
    Registry reg(dir.path() / "cfg/Vordex/registry.ini");
    const char* key = "HKEY_CURRENT_USER\\Software\\Vordex";
    EXPECT_FALSE(reg.keyExists(key));
    EXPECT_FALSE(reg.readString(key, "InitDir"));
    EXPECT_EQ(reg.writeString(key, "InitDir", "/x/Vordex"), Registry::WriteResult::Written);
    EXPECT_TRUE(reg.keyExists("hkey_current_user\\software\\vordex"));
    EXPECT_EQ(reg.readString(key, "initdir"), "/x/Vordex");
    EXPECT_EQ(dir.read("cfg/Vordex/registry.ini"), "[HKEY_CURRENT_USER\\Software\\Vordex]\r\nInitDir=/x/Vordex\r\n");
}
