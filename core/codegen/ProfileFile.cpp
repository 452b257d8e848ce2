/*
 * Keeps one INI file in memory: reads are answered from it, and writes change it and set a pending
 * mark. The disk is touched only in commit(), which saves when that mark is set and clears it only
 * on success. A failed save therefore leaves the changes in memory, and the next commit() tries
 * them again.
 */
#include "core/codegen/ProfileFile.h"

#include "core/platform/FileIo.h"
#include "core/textio/TextCase.h"

#include <algorithm>
#include <utility>

namespace vordex {

// ini_ is declared before mayWrite_, so the file has been read by the time unreadable() is asked.
// Swapping the two members would query an object not yet constructed.
ProfileFile::ProfileFile(std::filesystem::path file, bool mayWrite, Dialogs& dialogs)
    : ini_(std::move(file)), mayWrite_(mayWrite && !ini_.unreadable()), dialogs_(&dialogs)
{
}

std::vector<std::string> ProfileFile::names() const
{
    std::vector<std::pair<std::string, std::string>> keyed;
    for (std::string& name : ini_.sections())
        keyed.emplace_back(toLowerUtf8(name), std::move(name));
    // The stable sort keeps names with equal keys in the order sections() gave them, so unique()
    // keeps the earliest: "Mill", "Drill", "MILL" become "Drill", "Mill".
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    keyed.erase(std::unique(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                keyed.end());
    std::vector<std::string> names;
    names.reserve(keyed.size());
    for (auto& [key, name] : keyed)
        names.push_back(std::move(name));
    return names;
}

std::string ProfileFile::readString(std::string_view section, std::string_view key, std::string_view def) const
{
    // An empty name stands for no profile: it reads the defaults.
    return section.empty() ? std::string(def) : ini_.readString(section, key, def);
}

std::int32_t ProfileFile::readInteger(std::string_view section, std::string_view key, std::int32_t def) const
{
    return section.empty() ? def : ini_.readInteger(section, key, def);
}

void ProfileFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    ini_.writeString(section, key, value);
    pending_ = true;
}

void ProfileFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    writeString(section, key, std::to_string(value));
}

void ProfileFile::eraseSection(std::string_view section)
{
    ini_.eraseSection(section);
    pending_ = true;
}

bool ProfileFile::commit()
{
    // Nothing written, nothing saved: a missing file is not created empty.
    if (!pending_)
        return true;
    const std::string file = pathToUtf8(ini_.fileName());
    std::string error;
    // The mark stays set on this path too, so a write-protected file makes each later commit()
    // fail again, though without a second box.
    if (!mayWrite_)
        error = "A(z) " + file + " nem olvasható, ezért nem íródik felül.";
    else if (!ini_.save())
        error = "A(z) " + file + " nem írható: " + ini_.lastError();
    if (error.empty()) {
        pending_ = false;
        return true;
    }
    // Once per opening: every choice of the dialog writes, and the same
    // failure on each would only bury the dialog in boxes.
    if (!reported_ && dialogs_)
        dialogs_->error(kTitleProfileWarning, error);
    reported_ = true;
    return false;
}

} // namespace vordex
