/*
 * Keeps a sorted list of names and one selected index, which is -1 or a valid position after each
 * operation. askNewName() only finds an acceptable name and changes nothing; the caller passes it
 * to add(). Neither function touches a file, so the caller also stores or erases the profile
 * itself.
 */
#include "core/codegen/ProfileList.h"

#include "core/codegen/ProfileFile.h"
#include "core/textio/TextCase.h"

#include <algorithm>

namespace vordex {

void ProfileList::open(std::vector<std::string> names, int remembered)
{
    names_ = std::move(names);
    if (names_.empty())
        selected_ = -1;
    else if (remembered < 0)
        selected_ = -1;
    else
        selected_ = remembered < size() ? remembered : 0;
}

std::string ProfileList::selectedName() const
{
    return selected_ >= 0 && selected_ < size() ? names_[static_cast<std::size_t>(selected_)] : std::string();
}

void ProfileList::select(int index) { selected_ = index >= 0 && index < size() ? index : -1; }

std::optional<std::string> ProfileList::askNewName(Dialogs& dialogs, const AskProfileName& ask) const
{
    ProfileNameAnswer answer;
    // "continue" jumps to the loop condition, so an empty text with OK asks again while a cancel
    // leaves. A refused name is cleared below to take the same route.
    do {
        answer = ask();
        if (answer.text.empty())
            continue;
        const char* refused = nullptr;
        if (std::any_of(names_.begin(), names_.end(),
                        [&](const std::string& name) { return equalsIgnoreCase(name, answer.text); }))
            refused = kMsgDuplicateProfile;
        // A section name ends at its first "]": such a name could not be read back.
        else if (answer.text.find(']') != std::string::npos)
            refused = kMsgBracketInProfile;
        if (refused) {
            dialogs.show(DialogMessage{kTitleProfileWarning, refused, DialogIcon::Error, DialogButtons::Ok});
            answer.text.clear();
        }
    } while (answer.ok && answer.text.empty());
    if (!answer.ok)
        return std::nullopt;
    return answer.text;
}

void ProfileList::add(const std::string& name)
{
    const std::string key = toLowerUtf8(name);
    // The search finds the first name that sorts after the new one, which relies on the list being
    // sorted already: "Mill" goes to position 1 of "Drill", "Turn". The position is taken before
    // insert(), which invalidates the iterator.
    const auto at = std::find_if(names_.begin(), names_.end(),
                                 [&](const std::string& other) { return key < toLowerUtf8(other); });
    selected_ = static_cast<int>(at - names_.begin());
    names_.insert(at, name);
}

std::string ProfileList::removeSelected()
{
    if (selected_ < 0 || selected_ >= size())
        return {};
    std::string removed = std::move(names_[static_cast<std::size_t>(selected_)]);
    names_.erase(names_.begin() + selected_);
    // size() is already the reduced one here. Removing position 2 of three names gives min(2, 1) =
    // 1; removing the only name gives min(0, -1) = -1, no selection.
    selected_ = std::min(selected_, size() - 1);
    return removed;
}

} // namespace vordex
