#pragma once
// The list of profile names a profile dialog shows, sorted as the file's
// sections are: the selection, the remembered position, and the name of a
// new profile asked for until it is one the list does not hold yet.

#include "core/platform/Dialogs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vordex {

inline constexpr const char* kMsgDuplicateProfile = "Ilyen név már szerepel a listában!";
inline constexpr const char* kMsgBracketInProfile = "A név nem tartalmazhat ] jelet.";

// The name dialog's answer: OK with the text typed, or cancelled.
struct ProfileNameAnswer {
    bool ok = false;
    std::string text;
};
// Shows the name dialog modally with an empty edit box.
using AskProfileName = std::function<ProfileNameAnswer()>;

class ProfileList {
public:
    // `remembered`: the position kept from the last closing. Beyond the end
    // it selects the first name; -1 (the list was empty) selects none.
    void open(std::vector<std::string> names, int remembered);

    const std::vector<std::string>& names() const { return names_; }
    int size() const { return static_cast<int>(names_.size()); }
    bool empty() const { return names_.empty(); }
    // -1 when none is selected.
    int selected() const { return selected_; }
    // The list's text: the selected name, or empty.
    std::string selectedName() const;
    void select(int index);

    // Asks until the name is new (compared without regard to letter case) or
    // the dialog is cancelled; an empty name asks again. Nothing on cancel.
    std::optional<std::string> askNewName(Dialogs& dialogs, const AskProfileName& ask) const;
    // Adds the name at its sorted place and selects it.
    void add(const std::string& name);
    // Removes the selected name; the one now at its place is selected, or
    // the new last one, or none. Returns the removed name.
    std::string removeSelected();

private:
    std::vector<std::string> names_;
    int selected_ = -1;
};

} // namespace vordex
