/*
 * Builds the dialog entry for the registered NC extensions and puts it before a filter that lacks
 * it.
 */
#include "core/settings/NcExtensions.h"

#include "core/textio/FileFilter.h"

#include <vector>

namespace vordex {
namespace {

std::vector<std::string> registeredPatterns()
{
    std::vector<std::string> patterns;
    for (std::string_view extension : kRegisteredNcExtensions)
        patterns.push_back("*" + std::string(extension));
    return patterns;
}

} // namespace

std::string ncProgramsFilterEntry()
{
    std::string patterns;
    for (const std::string& pattern : registeredPatterns())
        patterns += (patterns.empty() ? "" : ";") + pattern;
    return "NC programok (" + patterns + ")|" + patterns;
}

std::string withNcProgramsEntry(std::string_view filter)
{
    const std::vector<std::string> wanted = registeredPatterns();
    for (const FilterEntry& entry : parseFileFilter(filter)) {
        // The patterns must match in number, order and letter case; descriptions are not compared,
        // so an entry with another title still counts.
        if (entry.patterns == wanted)
            return std::string(filter);
    }
    std::string result = ncProgramsFilterEntry();
    // Joining an empty filter would leave a stray "|" at the end.
    if (!filter.empty())
        result += "|" + std::string(filter);
    return result;
}

} // namespace vordex
