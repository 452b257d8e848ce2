#pragma once
// The DXF-separator profile dialog without its window: the profiles of
// Seq.ini by name, and for the one selected the drawing layout, the three
// separator texts and the rounding. Every change is written to the file at
// once; OK and "Mégse" only close.

#include "core/codegen/ProfileFile.h"
#include "core/codegen/ProfileList.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace vordex {

enum class SeparatorBox { Section, PolyLine, Pont };

// "Nem kerekít", then "1" to "8": the position is the number of decimals.
const std::vector<std::string>& roundingItems();

class SeparatorProfileEditor {
public:
    // `mayWrite` false: Seq.ini could not be read at start-up.
    SeparatorProfileEditor(std::filesystem::path seqIni, bool mayWrite, Dialogs& dialogs);

    // Opening: the file read anew and the remembered profile shown; the
    // opening itself writes nothing.
    void FormActivate(int remembered);
    // Closing: the position to remember (-1 when none is selected).
    int FormClose() const { return SEQ_.selected(); }

    const ProfileList& SEQ() const { return SEQ_; }
    bool deleteEnabled() const { return deleteEnabled_; }
    bool ValobanValtozott() const { return ValobanValtozott_; }
    bool r13Checked() const { return r13_; }
    bool r2012Checked() const { return r2012_; }
    const std::string& text(SeparatorBox box) const { return texts_[index(box)]; }
    // The selected rounding item, -1 when none.
    int rounding() const { return rounding_; }

    // The user's changes.
    void selectProfile(int position);
    void clickR13() { clickLayout(true); }
    void click2012() { clickLayout(false); }
    void editText(SeparatorBox box, const std::string& text) { setText(box, text); }
    // The rounding box's selection after any change, -1 when none.
    void selectRounding(int position);
    void AUjExecute(const AskProfileName& ask);
    void ATorolExecute();

    void ElvalasztoBetoltese();

private:
    static std::size_t index(SeparatorBox box) { return static_cast<std::size_t>(box); }
    // A button checked by the dialog: DXFVer is stored when its state changes.
    void checkLayout(bool r13);
    void clickLayout(bool r13);
    // A box's text set by the user or the dialog: stored when it changed.
    void setText(SeparatorBox box, const std::string& text);
    bool storing() const { return ValobanValtozott_ && !SEQ_.selectedName().empty(); }

    std::filesystem::path file_;
    bool mayWrite_;
    Dialogs& dialogs_;
    ProfileFile Ini_;
    ProfileList SEQ_;
    bool deleteEnabled_ = false;
    bool ValobanValtozott_ = false;
    bool r13_ = false;
    bool r2012_ = false;
    std::array<std::string, 3> texts_;
    int rounding_ = -1;
};

} // namespace vordex
