/*
 * Checks how a file's name alone decides its kind of tool table, and the fixed note returned for
 * files of neither kind.
 */
#include "core/tooltables/ToolFileKind.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(ToolFileKind, ByExtensionInAnyCase)
{
    struct Case {
        const char* name;
        ToolFileKind kind;
    };
    // Only the last extension of the last path part counts. The folder mappa.nct, a bare "nct"
    // without a dot and "program.nct.bak" all give Other.
    const Case cases[] = {
        {"/home/gep/offset.nct", ToolFileKind::Nct},
        {"C:\\NC\\OFFSET.NCT", ToolFileKind::Nct},
        {"szerszam.SPI", ToolFileKind::Siemens},
        {"/a/b/frames.ini", ToolFileKind::Siemens},
        {"Névtelen.vdo", ToolFileKind::Other},
        {"/mappa.nct/program", ToolFileKind::Other},
        {"nct", ToolFileKind::Other},
        {"", ToolFileKind::Other},
        {"program.nct.bak", ToolFileKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolFileKind(c.name), c.kind) << c.name;
}

TEST(ToolFileKind, NoteForOtherFiles)
{
    const std::vector<std::string> expected = {"", "   NCT és Siemens szerszámfájlok feldolgozása", "",
                                               "      Kiterjesztés: .spi vagy .ini (Siemens),",
                                               "                    illetve .nct (NCT) legyen."};
    EXPECT_EQ(otherFileNote(), expected);
}
