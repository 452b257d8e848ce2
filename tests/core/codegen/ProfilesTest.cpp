/*
 * Checks how CodeBeolvas fills a code profile and the separator profile it points to from two INI
 * files. The DXF key of the section found in Codes.ini names the section to read from Seq.ini, so
 * a load can fail at either step. The helper writes both texts to a temporary folder, presets the
 * outputs with marker values and returns them with the result.
 */
#include "core/codegen/Profiles.h"
#include "tests/support/TempDir.h"
#include "tests/core/codegen/CodegenSupport.h"

#include <gtest/gtest.h>

using namespace vordex;
using namespace vordex::test;

namespace {

// Both outputs are returned even when ok is false, so that a test can see what a failed load
// overwrote.
struct Loaded {
    bool ok;
    TCode code;
    TDXFElvalaszto sep;
};

Loaded load(const std::string& codesIni, const std::string& seqIni, const std::string& name)
{
    TempDir dir;
    dir.write("Codes.ini", codesIni);
    dir.write("Seq.ini", seqIni);
    // The markers differ from every value the tests expect of a successful load, so a field left
    // untouched shows up.
    Loaded l{false, {}, {"OLD", "OLD", "OLD", "OLD", 9}};
    l.code.DXF = "unchanged";
    l.ok = CodeBeolvas(ProfileFiles::inDirectory(dir.path()), name, l.code, l.sep);
    return l;
}

// Supplies the R13 section that the DXF keys below refer to.
const std::string kSeq = iniText(separatorProfiles());

} // namespace

TEST(Profiles, ProcessorDefaultsOfAHandWrittenProfile)
{
    // DXF is the only key given, so the other code fields checked below are defaults. The
    // separator is also found in any case: "r13" reaches R13.
    Loaded l = load("[kezi]\nDXF=r13\n", kSeq, "KEZI");  // names in any case
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.code.X_Szorzo, 1);
    EXPECT_EQ(l.code.Y_Szorzo, 2);
    EXPECT_EQ(l.code.Z_Szorzo, 1);
    EXPECT_EQ(l.code.X, "Z");
    EXPECT_EQ(l.code.Y, "X");
    EXPECT_EQ(l.code.Z, "-");
    EXPECT_EQ(l.code.G_Kod, 0);
    EXPECT_EQ(l.code.G2G3, 0);
    EXPECT_EQ(l.code.Radiusz, 0);
    EXPECT_EQ(l.code.Megj, 0);
    EXPECT_EQ(l.code.Tizedesek, 4);
    EXPECT_EQ(l.code.Felkor, 1);  // negative radius, unlike the dialog's default
    EXPECT_EQ(l.code.Melyseg, 0);
    EXPECT_EQ(l.sep.DXFVer, "R13");
    EXPECT_EQ(l.sep.Section, "ENTITIES");
    EXPECT_EQ(l.sep.PolyLine, "ACDB2DPOLYLINE");
    EXPECT_EQ(l.sep.Pont, "ACDB2DVERTEX");
    EXPECT_EQ(l.sep.Kerekit, 6);
}

TEST(Profiles, SeparatorDefaultsAndUpperCasing)
{
    Loaded l = load("[P]\nDXF=Sajat\n", "[sajat]\nDXFVer=r13\nPolyLineSeparator=AcDb2dPolyline\n", "P");
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.sep.DXFVer, "R13");   // lower case in the file still selects R13
    EXPECT_EQ(l.sep.PolyLine, "ACDB2DPOLYLINE");
    EXPECT_EQ(l.sep.Pont, "ACDB2DVERTEX");
    // An empty section is enough for success; every separator field then takes its default.
    l = load("[P]\nDXF=S\n", "[S]\n", "P");
    EXPECT_EQ(l.sep.DXFVer, "2012");
    EXPECT_EQ(l.sep.Kerekit, 6);
    // An explicit 0 must survive and not be taken for a missing key, which would give 6.
    l = load("[P]\nDXF=S\n", "[S]\nRound=0\n", "P");
    EXPECT_EQ(l.sep.Kerekit, 0);
    l = load("[P]\nDXF=S\n", "[S]\nRound=3\n", "P");
    EXPECT_EQ(l.sep.Kerekit, 3);
}

TEST(Profiles, HandEditedValues)
{
    // A bad value does not fail the load; each key is corrected on its own. The multiplier falls
    // back to its default, while 9 decimals are cut to the nearest limit, 6.
    Loaded l = load("[P]\nCAD_X=Xylophone\nCAD_Y=\nCAD_X_Mul=ketto\nTizedesek=9\nG_Kod=1\nDXF=R13\n", kSeq, "P");
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.code.X, "X");          // first character only
    EXPECT_EQ(l.code.Y, "-");          // empty: no word
    EXPECT_EQ(l.code.X_Szorzo, 1);     // not a number: the default
    EXPECT_EQ(l.code.Tizedesek, 6);    // held to 0..6
    EXPECT_EQ(l.code.G_Kod, 1);
}

TEST(Profiles, Failures)
{
    // codesChanged tells how far the load came. With no matching profile the code keeps its old
    // values; once the profile is found, the code is overwritten even though the separator step
    // then fails. A caller therefore cannot count on the old code after a failure.
    struct Case { std::string codes, seq, name; bool codesChanged; } cases[] = {
        {"[P]\nDXF=R13\n", kSeq, "Q", false},            // no such profile
        {"[P]\nTizedesek=2\n", kSeq, "P", true},         // no DXF key: "---"
        {"[P]\nDXF=---\n", kSeq, "P", true},
        {"[P]\nDXF=\n", kSeq, "P", true},                // created without a separator
        {"[P]\nDXF=Nincs\n", kSeq, "P", true},           // separator profile missing
        {"", "", "P", false},                            // no files at all
    };
    for (const auto& c : cases) {
        Loaded l = load(c.codes, c.seq, c.name);
        EXPECT_FALSE(l.ok) << c.codes;
        EXPECT_EQ(l.code.DXF != "unchanged", c.codesChanged) << c.codes;
        EXPECT_EQ(l.sep.DXFVer, "OLD") << c.codes;       // the current separator stays
    }
}

TEST(Profiles, ShippedProfilesLoad)
{
    // These are the real profile files, so an edit there that stops either profile or its
    // separator from loading fails here.
    const std::filesystem::path dist = VORDEX_CODEGEN_DIST;
    for (const char* name : {"Eszterga", "maro"}) {
        TCode code;
        TDXFElvalaszto sep;
        EXPECT_TRUE(CodeBeolvas(ProfileFiles::inDirectory(dist), name, code, sep)) << name;
    }
}
