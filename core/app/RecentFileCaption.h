#pragma once
// How the File menu names a recently used file: "&1 C:\...\Gyartas\alkatresz.nc".

#include <cstddef>
#include <string>
#include <string_view>

namespace vordex {

// A long name keeps its first folder (or drive) and as many of its last
// folders as fit in `maxLength` characters, the rest shown as "..."; the file
// name itself is always whole.
std::string shortenPath(std::string_view path, std::size_t maxLength);

// The item at `index` (0 = most recent): its number is its key in the open
// menu (1 to 9), and an "&" in the name is doubled so it shows as itself.
std::string recentFileCaption(std::size_t index, std::string_view path, std::size_t maxLength = 50);

} // namespace vordex
