/*
 * Checks the caption a recent-files entry gets from its zero-based index, its path and a length
 * limit, with one table row per case and the path printed when a row fails.
 */
#include "core/app/RecentFileCaption.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(RecentFileCaption, NumberedWithKeysAndLongNamesShortenedInTheMiddle)
{
    struct Case {
        std::size_t index;
        const char* path;
        // Counts the path's characters, not its bytes or the number in front:
        // /home/.../ügyfél/alkatrész.nc is 29 characters but 32 bytes and still fits 30. The file
        // name is not cut, so a caption may exceed the limit.
        std::size_t max;
        const char* caption;
    } cases[] = {
        {0, "C:\\Gyartas\\alkatresz.nc", 50, "&1 C:\\Gyartas\\alkatresz.nc"},
        {7, "/home/u/a.nc", 50, "&8 /home/u/a.nc"},
        {9, "/home/u/a.nc", 50, "10 /home/u/a.nc"},
        {0, "C:\\R&D\\x&y.nc", 50, "&1 C:\\R&&D\\x&&y.nc"},
        {0, "C:\\Gyartas\\2026\\Marok\\Ugyfel\\alkatresz.nc", 30, "&1 C:\\...\\Ugyfel\\alkatresz.nc"},
        {0, "C:\\Gyartas\\2026\\Marok\\Ugyfel\\alkatresz.nc", 36, "&1 C:\\...\\Marok\\Ugyfel\\alkatresz.nc"},
        {0, "/home/műhely/gyártás/ügyfél/alkatrész.nc", 30, "&1 /home/.../ügyfél/alkatrész.nc"},
        {0, "C:\\Gyartas\\2026\\nagyon_hosszu_allomanynev_ami_nem_fer_ki.nc", 20,
         "&1 C:\\...\\nagyon_hosszu_allomanynev_ami_nem_fer_ki.nc"},
        {0, "C:\\a\\nagyon_hosszu_allomanynev_ami_nem_fer_ki.nc", 20,
         "&1 C:\\a\\nagyon_hosszu_allomanynev_ami_nem_fer_ki.nc"},
        {0, "\\\\szerver\\megosztas\\gyartas\\alkatresz.nc", 30, "&1 \\\\szerver\\...\\alkatresz.nc"},
        {0, "C:\\nagyon_hosszu_allomanynev.nc", 10, "&1 C:\\nagyon_hosszu_allomanynev.nc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recentFileCaption(c.index, c.path, c.max), c.caption) << c.path;
}
