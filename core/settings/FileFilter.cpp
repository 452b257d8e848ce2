/*
 * Splits a dialog filter string into descriptions with their patterns, and takes extensions and
 * folders from file names by their text alone. Both name functions cut at the last "/" or "\",
 * whatever the OS.
 */
#include "core/settings/FileFilter.h"

#include "core/textio/IniFile.h"

namespace vordex {
namespace {

// Empty parts are kept, so n separators give n + 1 parts and the pairing by position in
// parseFileFilter does not shift.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::size_t lastSeparator(std::string_view name)
{
    std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? 0 : slash + 1;
}

} // namespace

std::vector<FilterEntry> parseFileFilter(std::string_view filter)
{
    std::vector<FilterEntry> entries;
    std::vector<std::string> parts = split(filter, '|');
    // Parts are read in pairs, so a description without a pattern list is dropped: "A|*.a|B" gives
    // one entry, an empty filter none.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry;
        entry.description = trimBlanks(parts[i]);
        for (const std::string& pattern : split(parts[i + 1], ';')) {
            std::string p = trimBlanks(pattern);
            if (!p.empty())
                entry.patterns.push_back(p);
        }
        if (!entry.patterns.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

bool hasExtension(std::string_view fileName)
{
    std::string_view base = fileName.substr(lastSeparator(fileName));
    std::size_t dot = base.rfind('.');
    // A dot at either end does not count: ".nc" and "part." have no extension, "part.nc" has one.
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
