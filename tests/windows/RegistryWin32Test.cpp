// The Windows registry backend, on Windows (or wine): a key of its own under
// HKEY_CURRENT_USER, removed afterwards.

#include "core/settings/Registry.h"

#include <gtest/gtest.h>

#include <random>
#include <windows.h>

using namespace vordex;

// The steps depend on their order: the key must be absent, the first write creates it, the reads
// and the empty overwrite use it, and the raw API call removes it at the end.
TEST(RegistryWin32, CurrentUserKeysInTheRegistry)
{
    // A random suffix keeps leftovers from another run from breaking the absence checks below.
    const std::string sub = "Software\\Vordex-test-" + std::to_string(std::random_device{}());
    const std::string key = "HKEY_CURRENT_USER\\" + sub;
    Registry reg;
    EXPECT_FALSE(reg.keyExists(key));
    EXPECT_FALSE(reg.readString(key, "InitDir"));
    EXPECT_EQ(reg.writeString(key, "InitDir", "C:\\Műhely\\Vordex"), Registry::WriteResult::Written);
    // Key paths and value names match whatever their case.
    EXPECT_TRUE(reg.keyExists("hkey_current_user\\" + sub));
    EXPECT_EQ(reg.readString(key, "initdir"), "C:\\Műhely\\Vordex");
    // An empty string is a stored value, unlike the missing one above, which tests as false.
    EXPECT_EQ(reg.writeString(key, "InitDir", ""), Registry::WriteResult::Written);
    EXPECT_EQ(reg.readString(key, "InitDir"), "");

    // Only the current user's keys.
    EXPECT_EQ(reg.writeString("HKEY_LOCAL_MACHINE\\" + sub, "InitDir", "x"), Registry::WriteResult::KeyUnavailable);
    EXPECT_FALSE(reg.keyExists("HKEY_LOCAL_MACHINE\\Software"));

    // Widening char by char works only because the path is plain ASCII.
    const std::wstring wsub(sub.begin(), sub.end());
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, wsub.c_str()), ERROR_SUCCESS);
}

TEST(RegistryWin32, GivenFileIsAnIniStoreHereToo)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path()
                                       / ("vordex-test-" + std::to_string(std::random_device{}()) + ".ini");
    {
        // The inner scope destroys the store before its file is checked and deleted.
        Registry reg(file);
        EXPECT_EQ(reg.writeString("HKEY_CURRENT_USER\\Software\\Vordex", "InitDir", "C:\\x"),
                  Registry::WriteResult::Written);
        EXPECT_EQ(reg.readString("HKEY_CURRENT_USER\\Software\\Vordex", "InitDir"), "C:\\x");
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}
