#include "tests/support/TempDir.h"
#include "core/textio/CaseInsensitivePath.h"

#include <gtest/gtest.h>

using namespace vordex;
using vordex::test::TempDir;

#ifndef _WIN32  // names that differ only in case are a POSIX matter: Windows file systems ignore case
TEST(CaseInsensitivePath, ResolvesNamesWithoutRegardToCase)
{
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
#endif
