/*
 * Keeps the dialog's shown state (layout buttons, three texts, rounding) in step with the selected
 * section of the file. User actions and the loading of a profile share checkLayout() and
 * setText(), which store a value only when it differs from what is shown and storing() allows it.
 * FormActivate() must run first, since it reads the file and fills the list. Changes collect in
 * Ini_ and reach the disk at commit().
 */
#include "core/codegen/SeparatorProfileEditor.h"

#include <utility>

namespace vordex {
namespace {

// In the order of SeparatorBox, because index(box) picks both the key here and the text in texts_.
const char* const kKeys[] = {"SectionSeparator", "PolyLineSeparator", "PointSeparator"};

} // namespace

const std::vector<std::string>& roundingItems()
{
    static const std::vector<std::string> items{"Nem kerekít", "1", "2", "3", "4", "5", "6", "7", "8"};
    return items;
}

SeparatorProfileEditor::SeparatorProfileEditor(std::filesystem::path seqIni, bool mayWrite, Dialogs& dialogs)
    : file_(std::move(seqIni)), mayWrite_(mayWrite), dialogs_(dialogs)
{
}

void SeparatorProfileEditor::FormActivate(int remembered)
{
    Ini_ = ProfileFile(file_, mayWrite_, dialogs_);
    SEQ_.open(Ini_.names(), remembered);
    deleteEnabled_ = !SEQ_.empty();
    // Holds storing() false while the first profile is shown; otherwise filling the boxes would
    // write values, defaults included, into the file.
    ValobanValtozott_ = false;
    ElvalasztoBetoltese();
    ValobanValtozott_ = true;
}

// After the opening, storing() is true for a named profile, so loading another one writes back
// each text that differs from the one shown before. A key missing from the section can in this way
// be stored with its default. With no selection the name is empty: the defaults are shown and
// nothing is stored.
void SeparatorProfileEditor::ElvalasztoBetoltese()
{
    const std::string name = SEQ_.selectedName();
    // Only the exact stored forms check a button; "r13" written by hand
    // leaves them as they are.
    const std::string layout = Ini_.readString(name, "DXFVer", "2012");
    if (layout == "R13")
        checkLayout(true);
    else if (layout == "2012")
        checkLayout(false);
    setText(SeparatorBox::Section, Ini_.readString(name, kKeys[0], "Entities"));
    setText(SeparatorBox::PolyLine, Ini_.readString(name, kKeys[1], "AcDb2dPolyline"));
    setText(SeparatorBox::Pont, Ini_.readString(name, kKeys[2], "AcDb2dVertex"));
    // Shown, not chosen: the rounding is stored only by the user's change.
    const std::int32_t round = Ini_.readInteger(name, "Round", 6);
    rounding_ = round >= 0 && round < static_cast<int>(roundingItems().size()) ? round : -1;
    // Needed for DXFVer, which checkLayout() writes without committing.
    Ini_.commit();
}

void SeparatorProfileEditor::checkLayout(bool r13)
{
    // Both flags start false, a state that matches neither layout, so the first call always gets
    // through and checks a button.
    if (r13_ == r13 && r2012_ == !r13)
        return;
    r13_ = r13;
    r2012_ = !r13;
    if (storing())
        Ini_.writeString(SEQ_.selectedName(), "DXFVer", r13 ? "R13" : "2012");
}

// Unlike checkLayout(), a click stores the layout even when that button is already checked. This
// puts the key into a profile that so far only showed the default.
void SeparatorProfileEditor::clickLayout(bool r13)
{
    r13_ = r13;
    r2012_ = !r13;
    if (SEQ_.selectedName().empty())
        return;
    Ini_.writeString(SEQ_.selectedName(), "DXFVer", r13 ? "R13" : "2012");
    Ini_.commit();
}

void SeparatorProfileEditor::setText(SeparatorBox box, const std::string& text)
{
    std::string& shown = texts_[index(box)];
    if (shown == text)
        return;
    shown = text;
    if (!storing())
        return;
    Ini_.writeString(SEQ_.selectedName(), kKeys[index(box)], text);
    Ini_.commit();
}

void SeparatorProfileEditor::selectRounding(int position)
{
    rounding_ = position >= 0 && position < static_cast<int>(roundingItems().size()) ? position : -1;
    if (SEQ_.selectedName().empty())
        return;
    // -1 is stored as it is and, being out of range, is shown as no selection when read back.
    Ini_.writeInteger(SEQ_.selectedName(), "Round", rounding_);
    Ini_.commit();
}

void SeparatorProfileEditor::selectProfile(int position)
{
    SEQ_.select(position);
    ElvalasztoBetoltese();
}

void SeparatorProfileEditor::AUjExecute(const AskProfileName& ask)
{
    const std::optional<std::string> name = SEQ_.askNewName(dialogs_, ask);
    if (!name)
        return;
    // Must come before the calls below: they write to the selected profile, which until now is the
    // previous one.
    SEQ_.add(*name);
    // The layout and the section line are stored only when what is shown
    // changes (otherwise they read back as these same defaults); the two
    // separators always. The rounding is left alone: the profile reads as 6.
    checkLayout(false);
    setText(SeparatorBox::Section, "Entities");
    // Set directly because setText() returns early when the box already shows the text. The key
    // would then be missing, and the next load would show "AcDb2dPolyline" instead of
    // "AcDbPolyline".
    texts_[index(SeparatorBox::PolyLine)] = "AcDbPolyline";
    texts_[index(SeparatorBox::Pont)] = "-";
    Ini_.writeString(*name, kKeys[1], "AcDbPolyline");
    Ini_.writeString(*name, kKeys[2], "-");
    Ini_.commit();
    deleteEnabled_ = true;
}

void SeparatorProfileEditor::ATorolExecute()
{
    const std::string name = SEQ_.removeSelected();
    if (name.empty())
        return;
    Ini_.eraseSection(name);
    Ini_.commit();
    deleteEnabled_ = !SEQ_.empty();
    // removeSelected() has already moved the selection to a neighbour, so this shows that profile,
    // or the defaults once the list is empty.
    ElvalasztoBetoltese();
}

} // namespace vordex
