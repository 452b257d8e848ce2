// The NC programs' entry of the open and save dialogs, and that it names
// exactly the extensions the package registers.

#include "core/settings/NcExtensions.h"
#include "core/settings/Beallitasok.h"
#include "core/textio/FileFilter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace vordex {
namespace {

TEST(NcExtensions, EntryGoesFirstAndTheSettingsFilterStays)
{
    const std::string entry = ncProgramsFilterEntry();
    EXPECT_EQ(entry, "NC programok (*.nc;*.ngc;*.cnc;*.tap;*.mpf;*.spf;*.ptp;*.eia;*.vdo;*.nct;*.ncc;*.t50;*.slt;"
                     "*.mse)|*.nc;*.ngc;*.cnc;*.tap;*.mpf;*.spf;*.ptp;*.eia;*.vdo;*.nct;*.ncc;*.t50;*.slt;*.mse");
    struct Case {
        std::string filter, expected;
    } cases[] = {
        {kBuiltInFilter, entry + "|" + kBuiltInFilter},
        {"CNC (*.vdo)|*.vdo", entry + "|CNC (*.vdo)|*.vdo"},
        {"", entry},
        // Already there (a Filter.txt that lists them): nothing added twice.
        {"Mind|" + entry.substr(entry.find('|') + 1) + "|Minden (*.*)|*.*",
         "Mind|" + entry.substr(entry.find('|') + 1) + "|Minden (*.*)|*.*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withNcProgramsEntry(c.filter), c.expected) << c.filter;
}

TEST(NcExtensions, SameAsThePackageRegisters)
{
    std::ifstream in(VORDEX_MIME_FILE);
    ASSERT_TRUE(in) << VORDEX_MIME_FILE;
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    // The NC program type's globs, in their order.
    const std::size_t start = xml.find("<mime-type type=\"text/x-gcode\">");
    ASSERT_NE(start, std::string::npos);
    const std::string type = xml.substr(start, xml.find("</mime-type>", start) - start);
    std::vector<std::string> globs;
    const std::regex glob("<glob pattern=\"\\*([^\"]+)\"/>");
    for (auto it = std::sregex_iterator(type.begin(), type.end(), glob); it != std::sregex_iterator(); ++it)
        globs.push_back((*it)[1]);
    EXPECT_EQ(globs, std::vector<std::string>(kRegisteredNcExtensions.begin(), kRegisteredNcExtensions.end()));
}

} // namespace
} // namespace vordex
