#pragma once
// The code-generation profile dialog without its window: the profiles of
// Codes.ini by name, and for the one selected the fourteen settings as
// drop-down lists. Every choice is written to the file at once; OK and
// "Mégse" only close.

#include "core/codegen/ProfileFile.h"
#include "core/codegen/ProfileList.h"
#include "core/codegen/Profiles.h"

#include <array>
#include <string>
#include <vector>

namespace vordex {

// The option boxes in the order the profile's keys are written.
enum class CodeBox {
    CAD_X_MUL, CAD_Y_MUL, CAD_Z_MUL, CAD_X, CAD_Y, CAD_Z,
    G_KOD, G2G3, Radiusz, Megj, Tizedesek, FELKOR, DXF, Melyseg,
};
inline constexpr int kCodeBoxes = 14;

struct CodeBoxInfo {
    const char* control;  // the box's object name
    const char* key;      // the Codes.ini key it writes
    // The items; empty for DXF, whose items are the separator profiles.
    std::vector<std::string> items;
    // True: the key holds the item's text; false: the item's position.
    bool storesText;
    // The value shown for a missing key: a text or a position.
    const char* defaultText;
    int defaultPosition;
};

const CodeBoxInfo& codeBoxInfo(CodeBox box);

class CodeProfileEditor {
public:
    // `mayWriteCodes` false: Codes.ini could not be read at start-up.
    CodeProfileEditor(ProfileFiles files, bool mayWriteCodes, Dialogs& dialogs);

    // Opening: both files read anew; `remembered` is the position kept from
    // the last closing.
    void FormActivate(int remembered);
    // Closing: the position to remember (-1 when none is selected).
    int FormClose() const { return Nevek_.selected(); }

    const ProfileList& Nevek() const { return Nevek_; }
    bool deleteEnabled() const { return deleteEnabled_; }
    const std::vector<std::string>& items(CodeBox box) const { return items_[index(box)]; }
    // The selected item's position, -1 when none.
    int shown(CodeBox box) const { return shown_[index(box)]; }
    std::string shownText(CodeBox box) const;

    // The user's choices.
    void selectProfile(int position);
    void selectOption(CodeBox box, int position);
    void AUjExecute(const AskProfileName& ask);
    void ATorolExecute();

    void ProfilBetoltese();
    void ProfilMentese();

private:
    static std::size_t index(CodeBox box) { return static_cast<std::size_t>(box); }
    void write(CodeBox box);

    ProfileFiles files_;
    bool mayWriteCodes_;
    Dialogs& dialogs_;
    ProfileFile Ini_;
    ProfileList Nevek_;
    std::array<std::vector<std::string>, kCodeBoxes> items_;
    std::array<int, kCodeBoxes> shown_{};
    bool deleteEnabled_ = false;
};

} // namespace vordex
