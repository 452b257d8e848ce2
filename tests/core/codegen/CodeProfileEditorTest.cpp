/*
 * Runs the profile editor on real Codes.ini and Seq.ini files in a temporary folder, then compares
 * what the boxes show with the exact bytes left in Codes.ini. The helper struct writes both files
 * before the editor opens, because FormActivate is the call that loads them and selects a profile.
 * From then on a choice goes straight to the file, so the tests read it back without any save
 * step. FormClose returns the selected index, which the next FormActivate takes to reopen on the
 * same profile. The failure tests look at the recorded dialogs instead, since nothing can reach
 * the file there.
 */
#include "core/codegen/CodeProfileEditor.h"
#include "core/codegen/Profiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vordex;
using namespace vordex::test;

namespace {

// R13 stands first in the file, but the DXF box sorts the names: Egyszeru is position 0 and R13 is
// position 1 in the tests below.
const char* const kSeq = "[R13]\r\nDXFVer=R13\r\n[Egyszeru]\r\nDXFVer=2012\r\n";

// The editor is declared last so that it is destroyed first, while the dialogs it reports to and
// the folder it works in still exist.
struct Editor {
    TempDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<CodeProfileEditor> editor;

    explicit Editor(const std::string& codes, int remembered = 0, bool mayWrite = true)
    {
        // Empty text leaves Codes.ini absent instead of creating an empty file, which lets a test
        // prove that the editor did not create one.
        if (!codes.empty())
            dir.write("Codes.ini", codes);
        // The separator profiles must be on disk before FormActivate, or the DXF box would have no
        // names to offer.
        dir.write("Seq.ini", kSeq);
        editor = std::make_unique<CodeProfileEditor>(ProfileFiles::inDirectory(dir.path()), mayWrite, dialogs);
        editor->FormActivate(remembered);
    }
    CodeProfileEditor* operator->() { return editor.get(); }
    std::string codes() const { return dir.read("Codes.ini"); }
};

// What the boxes show, as "box=text" in writing order.
std::string shown(const CodeProfileEditor& e)
{
    std::string out;
    for (int i = 0; i < kCodeBoxes; ++i) {
        const auto box = static_cast<CodeBox>(i);
        out += std::string(i ? " " : "") + codeBoxInfo(box).control + "=";
        // A negative position means that no option is chosen. It becomes "?" so that a value
        // outside the box's list can be told from an option with an empty text.
        out += e.shown(box) < 0 ? "?" : e.shownText(box);
    }
    return out;
}

AskProfileName answering(std::string name)
{
    // The name is captured by value because the returned function outlives the parameter.
    return [name] { return ProfileNameAnswer{true, name}; };
}

// DXF has no default option, so it is the one "?" in an otherwise filled form.
const std::string kDefaults = "CAD_X_MUL=1 CAD_Y_MUL=2 CAD_Z_MUL=1 CAD_X=Z CAD_Y=X CAD_Z=- G_KOD=Csak ha változott "
                              "G2G3=Meghagy Radiusz=R Megj=; (Pontosvessző) Tizedesek=0.0000 FELKOR=Kettéoszt DXF=? "
                              "Melyseg=Kihagy";

} // namespace

TEST(CodeProfileEditor, ANewProfileIsWrittenWithAllFourteenKeys)
{
    Editor e("[Meglevo]\r\nDXF=R13\r\n");
    e->AUjExecute(answering("Uj gep"));
    EXPECT_EQ(e->Nevek().names(), (std::vector<std::string>{"Meglevo", "Uj gep"}));
    EXPECT_EQ(e->Nevek().selectedName(), "Uj gep");
    EXPECT_EQ(shown(*e.editor), kDefaults);
    // The bytes show the rules for appending: the old section stays as it was, a blank line is put
    // before the new one, and the keys come in a fixed order. Tizedesek=4 is the stored form of
    // the option shown as 0.0000, and DXF is written with an empty value instead of being left
    // out.
    EXPECT_EQ(e.codes(), "[Meglevo]\r\nDXF=R13\r\n\r\n"
                         "[Uj gep]\r\nCAD_X_Mul=1\r\nCAD_Y_Mul=2\r\nCAD_Z_Mul=1\r\nCAD_X=Z\r\nCAD_Y=X\r\nCAD_Z=-\r\n"
                         "G_Kod=0\r\nG2G3=0\r\nRadiusz=0\r\nMegj=0\r\nTizedesek=4\r\nFelkor=0\r\nDXF=\r\nMelyseg=0\r\n");
    EXPECT_TRUE(e->deleteEnabled());

    // Without a separator profile the processor refuses it; with one chosen
    // it takes it at once, as the dialog stored it.
    TCode code;
    TDXFElvalaszto sep;
    // The processor's own reader opens the same folder, so this checks the file itself and not the
    // editor's memory. Asking for "UJ GEP" also shows that section names match regardless of case.
    const ProfileFiles files = ProfileFiles::inDirectory(e.dir.path());
    EXPECT_FALSE(CodeBeolvas(files, "UJ GEP", code, sep));
    e->selectOption(CodeBox::DXF, 0);  // "Egyszeru", sorted first
    e->selectOption(CodeBox::FELKOR, 1);
    ASSERT_TRUE(CodeBeolvas(files, "UJ GEP", code, sep));
    EXPECT_EQ(code.DXF, "Egyszeru");
    EXPECT_EQ(code.Felkor, 1);
    // The value 2012 can only come from the [Egyszeru] section of Seq.ini, so the stored name was
    // followed to the right separator profile.
    EXPECT_EQ(sep.DXFVer, "2012");
}

TEST(CodeProfileEditor, ShowsHandWrittenValues)
{
    struct Case {
        const char* section;
        const char* shown;
    };
    // A missing key and a multiplier that is not a number both give the default: CAD_X_Mul=x shows
    // 1. A readable value that is not on the list shows "?" instead: 3 for a multiplier, 7 or -1
    // decimals, or a lower-case c for an axis. A plus sign is accepted, so +1 shows as 1.
    const Case cases[] = {
        {"", kDefaults.c_str()},
        {"CAD_X_Mul=-2\r\nCAD_Y_Mul=+1\r\nCAD_Z_Mul=3\r\nCAD_X=c\r\nCAD_Y=Y\r\nCAD_Z=ZZ\r\nG_Kod=1\r\nG2G3=1\r\n"
         "Radiusz=1\r\nMegj=1\r\nTizedesek=7\r\nFelkor=1\r\nDXF=R13\r\nMelyseg=1\r\n",
         "CAD_X_MUL=-2 CAD_Y_MUL=1 CAD_Z_MUL=? CAD_X=? CAD_Y=Y CAD_Z=? G_KOD=Mindig G2G3=Felcserél Radiusz=CR= "
         "Megj=Mindent befűz Tizedesek=? FELKOR=Negatív rádiusz-érték (NCT) DXF=R13 Melyseg=Figyel"},
        {"CAD_X_Mul=x\r\nTizedesek=-1\r\nDXF=Nincs ilyen\r\nG_Kod=2\r\n",
         "CAD_X_MUL=1 CAD_Y_MUL=2 CAD_Z_MUL=1 CAD_X=Z CAD_Y=X CAD_Z=- G_KOD=? G2G3=Meghagy Radiusz=R "
         "Megj=; (Pontosvessző) Tizedesek=? FELKOR=Kettéoszt DXF=? Melyseg=Kihagy"},
    };
    for (const Case& c : cases) {
        Editor e(std::string("[P]\r\n") + c.section);
        EXPECT_EQ(shown(*e.editor), c.shown) << c.section;
        EXPECT_EQ(e.codes(), std::string("[P]\r\n") + c.section);  // opening writes nothing
    }
}

TEST(CodeProfileEditor, AChoiceIsWrittenAtOnce)
{
    struct Case {
        CodeBox box;
        int position;
        const char* line;
    };
    // The position in a box is not the value stored: position 3 of CAD_Y_MUL writes -2 and
    // position 6 of CAD_Z writes C.
    const Case cases[] = {
        {CodeBox::CAD_Y_MUL, 3, "CAD_Y_Mul=-2"}, {CodeBox::CAD_Z, 6, "CAD_Z=C"},
        {CodeBox::Tizedesek, 2, "Tizedesek=2"},   {CodeBox::Megj, 1, "Megj=1"},
        {CodeBox::DXF, 1, "DXF=R13"},
    };
    for (const Case& c : cases) {
        // Index 1 opens on B. As B is the last section, its new key lands at the end of the file,
        // and a write into the wrong profile would show up inside [A].
        Editor e("[A]\r\nDXF=\r\n[B]\r\n", 1);
        e->selectOption(c.box, c.position);
        // Nothing to undo: closing keeps it, the next opening shows it.
        EXPECT_EQ(e.codes(), std::string("[A]\r\nDXF=\r\n[B]\r\n") + c.line + "\r\n")
            << codeBoxInfo(c.box).key;
        e->FormActivate(e->FormClose());
        EXPECT_EQ(e->shown(c.box), c.position);
    }
}

TEST(CodeProfileEditor, WithoutAProfileNothingIsWritten)
{
    // The two texts cover a missing file and a file with a profile in it. Index -1 selects nothing
    // in either case.
    for (const char* codes : {"", "[A]\r\nDXF=\r\n"}) {
        Editor e(codes, -1);
        EXPECT_EQ(e->Nevek().selected(), -1);
        EXPECT_EQ(shown(*e.editor), kDefaults);
        e->selectOption(CodeBox::G_KOD, 1);
        e->ProfilMentese();
        // The box keeps the choice although there is no section to write it to.
        EXPECT_EQ(e->shown(CodeBox::G_KOD), 1);
        EXPECT_EQ(e.codes(), codes);
        // The text comparison above gives "" for a missing file too, so existence is checked on
        // its own.
        EXPECT_EQ(std::filesystem::exists(e.dir.path() / "Codes.ini"), *codes != '\0');
        EXPECT_EQ(e->FormClose(), -1);
    }
}

TEST(CodeProfileEditor, DeletingErasesTheSectionAndShowsTheNextSelection)
{
    // A and B differ from the defaults in different keys, so the Megj value of 1 read after the
    // first deletion proves that A's values were loaded.
    Editor e("[A]\r\nMegj=1\r\n[B]\r\nMelyseg=1\r\n", 1);
    e->ATorolExecute();  // the last entry: the one before it
    EXPECT_EQ(e.codes(), "[A]\r\nMegj=1\r\n");
    EXPECT_EQ(e->Nevek().selectedName(), "A");
    EXPECT_EQ(e->shown(CodeBox::Megj), 1);
    EXPECT_TRUE(e->deleteEnabled());
    e->ATorolExecute();  // the only entry: defaults, nothing to delete
    EXPECT_EQ(e.codes(), "");
    EXPECT_EQ(e->Nevek().selected(), -1);
    EXPECT_EQ(shown(*e.editor), kDefaults);
    EXPECT_FALSE(e->deleteEnabled());
    EXPECT_EQ(e->FormClose(), -1);
}

TEST(CodeProfileEditor, AFailedWriteIsSaidOnceAndKeptInTheDialog)
{
    // Codes.ini a folder: unreadable, so never written.
    Editor e("");
    std::filesystem::create_directory(e.dir.path() / "Codes.ini");
    // The constructor already activated the editor while the file was merely absent. It is
    // activated again so that it meets the folder standing in the file's place.
    e->FormActivate(0);
    e->AUjExecute(answering("P"));
    e->selectOption(CodeBox::Megj, 1);
    // Both the new profile and the choice fail to be written, yet one message is expected for the
    // two.
    ASSERT_EQ(e.dialogs.shown.size(), 1u);
    EXPECT_EQ(e.dialogs.shown[0].title, "Vordex - Figyelem!");
    EXPECT_EQ(e.dialogs.shown[0].icon, DialogIcon::Error);
    EXPECT_NE(e.dialogs.shown[0].text.find("Codes.ini nem olvasható"), std::string::npos);
    EXPECT_EQ(e->Nevek().selectedName(), "P");
    EXPECT_EQ(e->shown(CodeBox::Megj), 1);

    // Read at start-up as unreadable: left alone even though it reads now.
    Editor locked("[A]\r\n", 0, false);
    locked->selectOption(CodeBox::Megj, 1);
    EXPECT_EQ(locked.codes(), "[A]\r\n");
    EXPECT_EQ(locked.dialogs.shown.size(), 1u);
}

TEST(CodeProfileEditor, AWriteThatFailsOnDiskIsSaid)
{
    TempDir dir;
    ScriptedDialogs dialogs;
    // The folder is gone: the temporary file cannot be made.
    CodeProfileEditor e(ProfileFiles::inDirectory(dir.path() / "nincs"), true, dialogs);
    e.FormActivate(0);
    e.AUjExecute(answering("P"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The test pins the words up to the colon and leaves the reason that follows open.
    EXPECT_NE(dialogs.shown[0].text.find("Codes.ini nem írható: "), std::string::npos) << dialogs.shown[0].text;
}
