#include "core/app/RecentFileCaption.h"

#include <vector>

namespace vordex {
namespace {

constexpr std::string_view kEllipsis = "...";

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Characters, not bytes: accented letters take one place each.
std::size_t length(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace

std::string shortenPath(std::string_view path, std::size_t maxLength)
{
    if (length(path) <= maxLength)
        return std::string(path);
    // The head runs to the separator after the first folder or drive name
    // ("C:\", "/home/", "\\server\"); the file name follows the last one.
    std::size_t i = 0;
    while (i < path.size() && isSeparator(path[i]))
        ++i;
    while (i < path.size() && !isSeparator(path[i]))
        ++i;
    const std::size_t last = path.find_last_of("/\\");
    if (i >= path.size() || last == std::string_view::npos || last <= i)
        return std::string(path);  // no folder between them to leave out
    const std::string_view head = path.substr(0, i + 1);
    const char separator = path[last];

    // Folders between the head and the name, the innermost first.
    std::vector<std::string_view> folders;
    std::size_t end = last;
    while (end > i) {
        std::size_t start = end;
        while (start > i + 1 && !isSeparator(path[start - 1]))
            --start;
        folders.push_back(path.substr(start, end - start));
        end = start - 1;
    }
    std::string tail(path.substr(last + 1));
    const std::size_t fixed = length(head) + kEllipsis.size() + 1;
    for (std::size_t kept = 0; kept + 1 < folders.size(); ++kept) {
        const std::string longer = std::string(folders[kept]) + separator + tail;
        if (fixed + length(longer) > maxLength)
            break;
        tail = longer;
    }
    std::string shortened = std::string(head) + std::string(kEllipsis) + separator + tail;
    if (length(shortened) >= length(path))
        return std::string(path);  // one short folder is no longer than "..."
    return shortened;
}

std::string recentFileCaption(std::size_t index, std::string_view path, std::size_t maxLength)
{
    const std::size_t number = index + 1;
    std::string caption = (number <= 9 ? "&" : "") + std::to_string(number) + ' ';
    for (char c : shortenPath(path, maxLength)) {
        caption += c;
        if (c == '&')
            caption += '&';
    }
    return caption;
}

} // namespace vordex
