#pragma once
// Where things live on this machine: the program's own folder, the per-user
// data and configuration folders, and file names that came from programs
// written on Windows.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vordex {

// Folder of the running executable.
std::filesystem::path programDir();
// Folder holding the default profile and port files and the help pages: the
// executable's folder when they lie there (a build tree), otherwise the
// installed <prefix>/share/vordex.
std::filesystem::path defaultFilesDir();
// The user's application-data folder: ${XDG_DATA_HOME:-~/.local/share}.
std::optional<std::filesystem::path> appDataDir();
// The user's configuration folder: ${XDG_CONFIG_HOME:-~/.config}.
std::optional<std::filesystem::path> configDir();

// Finds `name` below `dir` without regard to letter case. Both "/" and "\"
// separate folders in `name`. An exact match wins; nothing when no entry
// matches or the name is ambiguous only by case at some level (the first
// match in directory order is not trusted: the result must be predictable).
std::optional<std::filesystem::path> resolveCaseInsensitive(const std::filesystem::path& dir,
                                                            std::string_view name);

// Last modification time of a file, as calendar time.
std::optional<std::time_t> fileModifiedTime(const std::filesystem::path& file);

} // namespace vordex
