/*
 * Keeps a short list of files, newest first and without duplicates, and moves it to and from one
 * INI section. Every entry enters through add, also while reading, so uniqueness and the limit of
 * MaxEntries hold for a loaded list too. samePath decides what a duplicate is, under the rules
 * given at construction.
 */
#include "core/settings/RecentFiles.h"

#include "core/textio/IniFile.h"
#include "core/textio/TextCase.h"

#include <algorithm>
#include <optional>

namespace vordex {
namespace {

constexpr std::string_view kSection = "RecentFiles";
constexpr char kSeparator = '|';
constexpr std::string_view kForrasWord = "Source";
constexpr std::string_view kNCKodWord = "Code";

std::string slashesAsBackslashes(std::string_view path)
{
    std::string out(path);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

std::string keyOf(std::size_t index) { return "File" + std::to_string(index + 1); }

std::optional<RecentFile> parse(std::string_view value)
{
    const std::size_t split = value.find(kSeparator);
    // The first separator splits, so the path may itself contain "|". A value with nothing after
    // the separator is rejected.
    if (split == std::string_view::npos || split + 1 == value.size())
        return std::nullopt;
    const std::string_view word = value.substr(0, split);
    RecentFile file{std::string(value.substr(split + 1))};
    if (equalsIgnoreCase(word, kForrasWord))
        file.side = EditorSide::Forras;
    else if (equalsIgnoreCase(word, kNCKodWord))
        file.side = EditorSide::NCKod;
    else
        return std::nullopt;
    return file;
}

} // namespace

bool samePath(std::string_view a, std::string_view b, PathRules rules)
{
    if (rules == PathRules::Exact)
        return a == b;
    return equalsIgnoreCase(slashesAsBackslashes(a), slashesAsBackslashes(b));
}

void RecentFiles::add(const std::string& path, EditorSide side)
{
    // Removing first keeps a path unique and lets the new side replace the old one.
    remove(path);
    entries_.insert(entries_.begin(), RecentFile{path, side});
    if (entries_.size() > MaxEntries)
        entries_.resize(MaxEntries);
}

void RecentFiles::remove(std::string_view path)
{
    std::erase_if(entries_, [&](const RecentFile& entry) { return samePath(entry.path, path, rules_); });
}

void RecentFiles::read(const IniFile& ini)
{
    entries_.clear();
    // Keys in their order: File1 is the most recent. Added from the oldest,
    // so a name listed twice keeps its more recent place.
    std::vector<RecentFile> found;
    // A missing or malformed entry is skipped without ending the loop, so the ones after a gap
    // survive.
    for (std::size_t i = 0; i < MaxEntries; ++i) {
        if (auto file = parse(ini.readString(kSection, keyOf(i), "")))
            found.push_back(std::move(*file));
    }
    // With File1=Code|a, File2=Source|b and File3=Source|a, the order of adding is a, b, a; the
    // list ends as a (Code), b.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        add(it->path, it->side);
}

void RecentFiles::write(IniFile& ini) const
{
    // Cleared first, or a list that shrank from five entries to three would leave the old File4
    // and File5 behind.
    ini.eraseSection(kSection);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::string_view word = entries_[i].side == EditorSide::Forras ? kForrasWord : kNCKodWord;
        ini.writeString(kSection, keyOf(i), std::string(word) + kSeparator + entries_[i].path);
    }
}

} // namespace vordex
