/*
 * Holds the state behind a profile dialog: for each option box a list of items and the position
 * shown, with -1 for no selection. A static table, indexed by the box's enum value, says which key
 * a box uses, whether its text or its position is stored, and what a missing key gives.
 * FormActivate has to run first, as it reads the files and fills the profile and DXF lists. From
 * then on a profile change reloads the boxes from Ini_, while an option change writes that one key
 * and commits.
 */
#include "core/codegen/CodeProfileEditor.h"

#include <algorithm>
#include <utility>

namespace vordex {
namespace {

// Both lists must stand before kBoxes, whose initialisation copies them.
const std::vector<std::string> kFactors{"1", "-1", "2", "-2"};
const std::vector<std::string> kAxes{"-", "X", "Y", "Z", "A", "B", "C"};

// Rows follow the order of CodeBox, because codeBoxInfo and the loops turn a row number into a box
// and back. A default text counts only for boxes that store text or a factor, a default position
// only for the rest: Tizedesek without a key shows position 4, "0.0000".
const std::array<CodeBoxInfo, kCodeBoxes> kBoxes{{
    {"CAD_X_MUL", "CAD_X_Mul", kFactors, true, "1", 0},
    {"CAD_Y_MUL", "CAD_Y_Mul", kFactors, true, "2", 0},
    {"CAD_Z_MUL", "CAD_Z_Mul", kFactors, true, "1", 0},
    {"CAD_X", "CAD_X", kAxes, true, "Z", 0},
    {"CAD_Y", "CAD_Y", kAxes, true, "X", 0},
    {"CAD_Z", "CAD_Z", kAxes, true, "-", 0},
    {"G_KOD", "G_Kod", {"Csak ha változott", "Mindig"}, false, "", 0},
    {"G2G3", "G2G3", {"Meghagy", "Felcserél"}, false, "", 0},
    {"Radiusz", "Radiusz", {"R", "CR="}, false, "", 0},
    {"Megj", "Megj", {"; (Pontosvessző)", "Mindent befűz"}, false, "", 0},
    {"Tizedesek", "Tizedesek", {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"}, false, "", 4},
    {"FELKOR", "Felkor", {"Kettéoszt", "Negatív rádiusz-érték (NCT)"}, false, "", 0},
    {"DXF", "DXF", {}, true, "", 0},
    {"Melyseg", "Melyseg", {"Kihagy", "Figyel"}, false, "", 0},
}};

// The match is exact, including case; a text not in the list gives -1, so the box shows nothing
// selected.
int positionOf(const std::vector<std::string>& items, const std::string& text)
{
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// Relies on the three multipliers being the first enumerators.
bool isFactor(CodeBox box) { return box <= CodeBox::CAD_Z_MUL; }

} // namespace

const CodeBoxInfo& codeBoxInfo(CodeBox box) { return kBoxes[static_cast<std::size_t>(box)]; }

CodeProfileEditor::CodeProfileEditor(ProfileFiles files, bool mayWriteCodes, Dialogs& dialogs)
    : files_(std::move(files)), mayWriteCodes_(mayWriteCodes), dialogs_(dialogs)
{
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        items_[i] = kBoxes[i].items;
        shown_[i] = -1;
    }
}

std::string CodeProfileEditor::shownText(CodeBox box) const
{
    const int at = shown(box);
    const std::vector<std::string>& list = items(box);
    return at >= 0 && at < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(at)] : std::string();
}

void CodeProfileEditor::FormActivate(int remembered)
{
    // The separator profiles are only listed here; Seq.ini is never written.
    items_[index(CodeBox::DXF)] = ProfileFile(files_.seq, false, dialogs_).names();
    shown_[index(CodeBox::DXF)] = items(CodeBox::DXF).empty() ? -1 : 0;
    Ini_ = ProfileFile(files_.codes, mayWriteCodes_, dialogs_);
    Nevek_.open(Ini_.names(), remembered);
    deleteEnabled_ = !Nevek_.empty();
    ProfilBetoltese();
}

void CodeProfileEditor::ProfilBetoltese()
{
    const std::string name = Nevek_.selectedName();
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const CodeBoxInfo& info = kBoxes[i];
        const auto box = static_cast<CodeBox>(i);
        // Factors are compared as numbers: a stored 2 becomes "2" and is found at position 2,
        // while 3 is not in the list and gives -1.
        if (isFactor(box)) {
            // The factor as a number: "+2" or " 2" shows as "2".
            const std::int32_t factor = Ini_.readInteger(name, info.key, std::stoi(info.defaultText));
            shown_[i] = positionOf(items_[i], std::to_string(factor));
        } else if (info.storesText) {
            shown_[i] = positionOf(items_[i], Ini_.readString(name, info.key, info.defaultText));
        } else {
            const std::int32_t at = Ini_.readInteger(name, info.key, info.defaultPosition);
            // A position from the file may lie outside the list: 7 for the seven items of
            // Tizedesek becomes -1.
            shown_[i] = at >= 0 && at < static_cast<int>(items_[i].size()) ? at : -1;
        }
    }
}

void CodeProfileEditor::write(CodeBox box)
{
    const CodeBoxInfo& info = codeBoxInfo(box);
    const std::string name = Nevek_.selectedName();
    // With nothing selected this stores an empty text or the position -1.
    if (info.storesText)
        Ini_.writeString(name, info.key, shownText(box));
    else
        Ini_.writeInteger(name, info.key, shown(box));
}

void CodeProfileEditor::ProfilMentese()
{
    if (Nevek_.selectedName().empty())
        return;
    for (int i = 0; i < kCodeBoxes; ++i)
        write(static_cast<CodeBox>(i));
    Ini_.commit();
}

void CodeProfileEditor::selectProfile(int position)
{
    Nevek_.select(position);
    ProfilBetoltese();
}

void CodeProfileEditor::selectOption(CodeBox box, int position)
{
    const int count = static_cast<int>(items(box).size());
    shown_[index(box)] = position >= 0 && position < count ? position : -1;
    // Without a selected profile the choice still shows in the box, but there is no section to
    // write it to.
    if (Nevek_.selectedName().empty())
        return;
    write(box);
    Ini_.commit();
}

void CodeProfileEditor::AUjExecute(const AskProfileName& ask)
{
    const std::optional<std::string> name = Nevek_.askNewName(dialogs_, ask);
    if (!name)
        return;
    Nevek_.add(*name);
    // The section does not exist yet: the boxes show the defaults, and all
    // of them are written.
    ProfilBetoltese();
    ProfilMentese();
    deleteEnabled_ = true;
}

void CodeProfileEditor::ATorolExecute()
{
    const std::string name = Nevek_.removeSelected();
    if (name.empty())
        return;
    // The name comes from removeSelected, since by now selectedName() no longer refers to the
    // removed profile.
    Ini_.eraseSection(name);
    Ini_.commit();
    deleteEnabled_ = !Nevek_.empty();
    ProfilBetoltese();
}

} // namespace vordex
