#pragma once
// File names that came from programs written on Windows, where letter case
// does not matter and "\\" separates folders.

#include <filesystem>
#include <optional>
#include <string_view>

namespace vordex {

// Finds `name` below `dir` without regard to letter case. Both "/" and "\"
// separate folders in `name`. An exact match wins; nothing when no entry
// matches or the name is ambiguous only by case at some level (the first
// match in directory order is not trusted: the result must be predictable).
std::optional<std::filesystem::path> resolveCaseInsensitive(const std::filesystem::path& dir,
                                                            std::string_view name);

} // namespace vordex
