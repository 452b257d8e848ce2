/*
 * Runs a SeparatorProfileEditor on a Seq.ini in a temporary folder and checks both what it shows
 * and the text left in the file. The tests start from given INI text, open the editor through the
 * Editor fixture, then select, change, add or delete a profile and read the file back. The
 * displayed state is folded into one string, so a single comparison covers layout, boxes and
 * rounding. Whole-file comparisons are exact, CR LF and key order included.
 */
#include "core/codegen/SeparatorProfileEditor.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace vordex;
using namespace vordex::test;

namespace {

// The editor is declared last, so it is destroyed before the dialogs and the folder it was given.
struct Editor {
    TempDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<SeparatorProfileEditor> editor;

    explicit Editor(const std::string& seq, int remembered = 0)
    {
        // Empty text creates no file at all, which the case without a profile needs to show that
        // nothing was written.
        if (!seq.empty())
            dir.write("Seq.ini", seq);
        editor = std::make_unique<SeparatorProfileEditor>(dir.path() / "Seq.ini", true, dialogs);
        // Activation belongs to the setup, so whatever a test does next counts as happening after
        // opening.
        editor->FormActivate(remembered);
    }
    // The arrow reaches the editor and the dot the fixture: e->SEQ() asks the editor, e.seq()
    // reads the file.
    SeparatorProfileEditor* operator->() { return editor.get(); }
    std::string seq() const { return dir.read("Seq.ini"); }
};

// What the dialog shows: the layout buttons, the three boxes, the rounding.
std::string shown(const SeparatorProfileEditor& e)
{
    // R13 is asked first, so this string alone would not reveal both buttons being checked; "none"
    // means neither is.
    const char* layout = e.r13Checked() ? "R13" : e.r2012Checked() ? "2012" : "none";
    return std::string(layout) + " " + e.text(SeparatorBox::Section) + " " + e.text(SeparatorBox::PolyLine) + " " +
           e.text(SeparatorBox::Pont) + " " + std::to_string(e.rounding());
}

AskProfileName answering(std::string name)
{
    return [name] { return ProfileNameAnswer{true, name}; };
}

} // namespace

TEST(SeparatorProfileEditor, OpeningShowsTheProfileAndWritesNothing)
{
    struct Case {
        const char* section;
        const char* shown;
    };
    // Keys missing from the section are shown as defaults, so an empty section reads 2012, the
    // three default separators and 6.
    const Case cases[] = {
        {"", "2012 Entities AcDb2dPolyline AcDb2dVertex 6"},
        {"DXFVer=R13\r\nSectionSeparator=ENTITIES\r\nRound=0\r\n", "R13 ENTITIES AcDb2dPolyline AcDb2dVertex 0"},
        {"DXFVer=2012\r\nPolyLineSeparator=AcDbPolyline\r\nPointSeparator=-\r\nRound=3\r\n",
         "2012 Entities AcDbPolyline - 3"},
        // Only the exact forms check a button; the rounding beyond its list selects none.
        {"DXFVer=r13\r\nRound=9\r\n", "none Entities AcDb2dPolyline AcDb2dVertex -1"},
        {"Round=-1\r\n", "2012 Entities AcDb2dPolyline AcDb2dVertex -1"},
    };
    for (const Case& c : cases) {
        const std::string seq = std::string("[P]\r\n") + c.section;
        Editor e(seq);
        EXPECT_EQ(shown(*e.editor), c.shown) << c.section;
        // The answer is true even here, where opening has left the file text unchanged.
        EXPECT_TRUE(e->ValobanValtozott());
        EXPECT_EQ(e.seq(), seq);
    }
}

TEST(SeparatorProfileEditor, AHandWrittenLowerCaseLayoutLeavesTheButtonsAsTheyAre)
{
    Editor e("[A]\r\nDXFVer=R13\r\n[B]\r\nDXFVer=r13\r\n");
    e->selectProfile(1);
    EXPECT_TRUE(e->r13Checked());  // still from A
    EXPECT_FALSE(e->r2012Checked());
    // Finding B's text exactly at the length of A's original section shows that B kept r13 and
    // that nothing was inserted before it.
    EXPECT_EQ(e.seq().find("[B]\r\nDXFVer=r13\r\n"), std::string("[A]\r\nDXFVer=R13\r\n").size());
}

TEST(SeparatorProfileEditor, ASelectionAfterOpeningStoresWhatChanged)
{
    // B lacks every key: what is shown for it and differs from A's is stored.
    Editor e("[A]\r\nDXFVer=R13\r\nSectionSeparator=Entities\r\nPolyLineSeparator=X\r\n[B]\r\n");
    e->selectProfile(1);
    EXPECT_EQ(shown(*e.editor), "2012 Entities AcDb2dPolyline AcDb2dVertex 6");
    // Going from A to B turns R13 into 2012 and X into AcDb2dPolyline, so those two keys are
    // stored. Section, point and rounding show the same for both profiles and stay out of the
    // file.
    EXPECT_EQ(e.seq(), "[A]\r\nDXFVer=R13\r\nSectionSeparator=Entities\r\nPolyLineSeparator=X\r\n"
                       "[B]\r\nDXFVer=2012\r\nPolyLineSeparator=AcDb2dPolyline\r\n");
}

TEST(SeparatorProfileEditor, TheUsersChangesAreWrittenAtOnce)
{
    struct Case {
        const char* what;
        std::function<void(SeparatorProfileEditor&)> change;
        const char* line;
    };
    const Case cases[] = {
        {"R13", [](SeparatorProfileEditor& e) { e.clickR13(); }, "DXFVer=R13"},
        {"2012", [](SeparatorProfileEditor& e) { e.click2012(); }, "DXFVer=2012"},
        {"section", [](SeparatorProfileEditor& e) { e.editText(SeparatorBox::Section, "ENTITIES"); },
         "SectionSeparator=ENTITIES"},
        {"point", [](SeparatorProfileEditor& e) { e.editText(SeparatorBox::Pont, "VERTEX"); }, "PointSeparator=VERTEX"},
        {"rounding", [](SeparatorProfileEditor& e) { e.selectRounding(3); }, "Round=3"},
        {"rounding typed over", [](SeparatorProfileEditor& e) { e.selectRounding(-1); }, "Round=-1"},
    };
    // A fresh editor per case means the single line in the file comes from that change alone.
    // Clicking 2012 writes its line although an empty section already shows 2012.
    for (const Case& c : cases) {
        Editor e("[P]\r\n");
        c.change(*e.editor);
        EXPECT_EQ(e.seq(), std::string("[P]\r\n") + c.line + "\r\n") << c.what;
    }
    // No profile: shown, not written.
    Editor empty("");
    empty->clickR13();
    empty->editText(SeparatorBox::Section, "X");
    empty->selectRounding(2);
    EXPECT_EQ(shown(*empty.editor), "R13 X AcDb2dPolyline AcDb2dVertex 2");
    EXPECT_FALSE(std::filesystem::exists(empty.dir.path() / "Seq.ini"));
}

TEST(SeparatorProfileEditor, ANewProfileStoresTheSeparatorsAndWhatChanged)
{
    struct Case {
        const char* seq;
        const char* written;
    };
    // In the second case all four texts differ from those shown for Regi, so all four are written,
    // while its rounding of 2 stays on display without a Round line.
    const Case cases[] = {
        // Nothing shown before: the layout and section line already read as the new values.
        {"", "[Uj]\r\nPolyLineSeparator=AcDbPolyline\r\nPointSeparator=-\r\n"},
        {"[Regi]\r\nDXFVer=R13\r\nSectionSeparator=SZAKASZ\r\nRound=2\r\n",
         "[Regi]\r\nDXFVer=R13\r\nSectionSeparator=SZAKASZ\r\nRound=2\r\n\r\n"
         "[Uj]\r\nDXFVer=2012\r\nSectionSeparator=Entities\r\nPolyLineSeparator=AcDbPolyline\r\nPointSeparator=-\r\n"},
    };
    for (const Case& c : cases) {
        Editor e(c.seq);
        const int rounding = e->rounding();
        e->AUjExecute(answering("Uj"));
        EXPECT_EQ(e.seq(), c.written) << c.seq;
        EXPECT_EQ(e->SEQ().selectedName(), "Uj");
        EXPECT_EQ(e->rounding(), rounding);  // left as it was, not written
        EXPECT_TRUE(e->r2012Checked());
        EXPECT_TRUE(e->deleteEnabled());
    }
}

TEST(SeparatorProfileEditor, DeletingTheOnlyProfileShowsTheDefaults)
{
    Editor e("[Egy]\r\nDXFVer=R13\r\nRound=0\r\n");
    e->ATorolExecute();
    EXPECT_EQ(e.seq(), "");
    EXPECT_EQ(e->SEQ().selected(), -1);
    EXPECT_FALSE(e->deleteEnabled());
    EXPECT_EQ(shown(*e.editor), "2012 Entities AcDb2dPolyline AcDb2dVertex 6");
    // With no profile left, closing returns -1, the same value as the selection.
    EXPECT_EQ(e->FormClose(), -1);
}
