#pragma once
// Where things live on this machine: the program's own folder and the
// per-user data and configuration folders.

#include <ctime>
#include <filesystem>
#include <optional>

namespace vordex {

// Folder of the running executable (one definition per OS, PathsPosix.cpp
// and PathsWin32.cpp).
std::filesystem::path programDir();
// Folder holding the default profile and port files and the help pages: the
// executable's folder when they lie there (a build tree), otherwise the
// installed <prefix>/share/vordex.
std::filesystem::path defaultFilesDir();
// The user's application-data folder: ${XDG_DATA_HOME:-~/.local/share}
// (on Windows %APPDATA% comes before the home folder).
std::optional<std::filesystem::path> appDataDir();
// The user's configuration folder: ${XDG_CONFIG_HOME:-~/.config} (on Windows
// likewise %APPDATA% before the home folder).
std::optional<std::filesystem::path> configDir();

// Last modification time of a file, as calendar time.
std::optional<std::time_t> fileModifiedTime(const std::filesystem::path& file);

} // namespace vordex
