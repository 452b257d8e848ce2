/*
 * Splits a dialog filter string of the form description|patterns|description|patterns into
 * entries, and checks how a file name's text decides its extension and folder, with slash and
 * backslash both taken as separators.
 */
#include "core/textio/FileFilter.h"
#include "core/settings/Beallitasok.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(FileFilter, PairsAndPatterns)
{
    auto entries = parseFileFilter(kBuiltInFilter);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].description, "CNC program (*.vdo;*.nct;*.t50;*.slt;*.mse;*.ncc)");
    EXPECT_EQ(entries[0].patterns,
              (std::vector<std::string>{"*.vdo", "*.nct", "*.t50", "*.slt", "*.mse", "*.ncc"}));
    EXPECT_EQ(entries[2].description, "Minden állomány (*.*)");
    EXPECT_EQ(entries[2].patterns, (std::vector<std::string>{"*.*"}));
    EXPECT_TRUE(parseFileFilter("").empty());
    // Dangling has no pattern part after it, so it makes no entry and one pair is left.
    EXPECT_EQ(parseFileFilter("A| *.a ; ;*.b |Dangling").size(), 1u);
    EXPECT_EQ(parseFileFilter("A| *.a ; ;*.b ")[0].patterns, (std::vector<std::string>{"*.a", "*.b"}));
}

TEST(FileFilter, NamesAndFolders)
{
    // A dot in a folder, at the start of a name or at its end makes no extension.
    struct Case { const char* name; bool ext; const char* dir; } cases[] = {
        {"/nc/a.vdo", true, "/nc"}, {"/nc/a", false, "/nc"}, {"/n.c/a", false, "/n.c"}, {"/nc/.profile", false, "/nc"},
        {"/nc/a.", false, "/nc"}, {"C:\\NC\\A.vdo", true, "C:\\NC"}, {"a.vds", true, ""}, {"/a.vdo", true, "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasExtension(c.name), c.ext) << c.name;
        EXPECT_EQ(directoryOf(c.name), c.dir) << c.name;
    }
}
