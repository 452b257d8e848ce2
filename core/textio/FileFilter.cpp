/*
 * Splits dialog filter strings into description and pattern entries, and takes file names apart as
 * plain text without touching the disk.
 */
#include "core/textio/FileFilter.h"

#include "core/textio/AsciiText.h"
#include "core/textio/TextLines.h"

namespace vordex {
namespace {

// Position just after the last slash of either kind, or 0 without one: "a/b\c.nc" gives 4.
std::size_t lastSeparator(std::string_view name)
{
    std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? 0 : slash + 1;
}

} // namespace

std::vector<FilterEntry> parseFileFilter(std::string_view filter)
{
    std::vector<FilterEntry> entries;
    const TextLines fields(filter, LineEnds::Separate, '|');
    const std::vector<std::string_view> parts(fields.begin(), fields.end());
    // Fields are taken in pairs; i + 1 keeps an unpaired last field out, so "A|*.x|B" gives one
    // entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry;
        entry.description = trim(parts[i], Blanks::SpaceTabCrLf);
        for (std::string_view pattern : TextLines(parts[i + 1], LineEnds::Separate, ';')) {
            std::string_view p = trim(pattern, Blanks::SpaceTabCrLf);
            if (!p.empty())
                entry.patterns.emplace_back(p);
        }
        if (!entry.patterns.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

bool hasExtension(std::string_view fileName)
{
    // Dots in folder names must not count: "a.b/c" leaves "c", which has no extension.
    std::string_view base = fileName.substr(lastSeparator(fileName));
    std::size_t dot = base.rfind('.');
    return dot != std::string_view::npos && dot != 0 && dot + 1 < base.size();
}

std::string directoryOf(std::string_view fileName)
{
    std::size_t start = lastSeparator(fileName);
    if (start == 0)
        return {};
    std::string_view dir = fileName.substr(0, start - 1);
    return std::string(dir.empty() ? fileName.substr(0, 1) : dir);  // "/x" lies in "/"
}

} // namespace vordex
