#pragma once
// The parts of Paths.cpp that differ per OS, defined in PathsPosix.cpp and
// PathsWin32.cpp (with programDir() of Paths.h).

#include <filesystem>
#include <optional>

namespace vordex::os {

// An environment variable as a path, read in the OS's own encoding; none
// when it is not set or empty.
std::optional<std::filesystem::path> environmentPath(const char* name);

// The OS's per-user application-data folder, used when XDG_*_HOME is not
// set: %APPDATA% on Windows; none on POSIX, where $HOME decides.
std::optional<std::filesystem::path> userAppDataDir();

} // namespace vordex::os
