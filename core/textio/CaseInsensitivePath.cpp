/*
 * Walks a file name down from a folder one part at a time and asks the disk at each level: first
 * for the exact spelling, then by listing the folder for a single entry that differs only in case.
 * The first level without a clear answer ends the walk with no result.
 */
#include "core/textio/CaseInsensitivePath.h"

#include "core/platform/FileIo.h"
#include "core/textio/TextCase.h"

#include <string>
#include <vector>

namespace vordex {
namespace {

std::vector<std::string> splitName(std::string_view name)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : name) {
        if (c == '/' || c == '\\') {
            // Empty parts are dropped, so a leading or doubled separator adds nothing: "/a//b"
            // gives a and b, both looked up below the starting folder.
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

} // namespace

std::optional<std::filesystem::path> resolveCaseInsensitive(const std::filesystem::path& dir, std::string_view name)
{
    std::vector<std::string> parts = splitName(name);
    if (parts.empty())
        return std::nullopt;
    std::filesystem::path current = dir;
    std::error_code ec;
    for (const std::string& part : parts) {
        if (part == "." || part == "..") {
            current /= part;
            continue;
        }
        std::filesystem::path exact = current / pathFromUtf8(part);
        if (std::filesystem::exists(exact, ec)) {
            current = exact;
            continue;
        }
        std::optional<std::filesystem::path> found;
        bool ambiguous = false;
        for (std::filesystem::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            if (equalsIgnoreCase(pathToUtf8(it->path().filename()), part)) {
                if (found)
                    ambiguous = true;
                // The listing goes on after a match, since only a second one shows the name to be
                // ambiguous.
                found = it->path();
            }
        }
        if (!found || ambiguous)
            return std::nullopt;
        current = *found;
    }
    return current;
}

} // namespace vordex
