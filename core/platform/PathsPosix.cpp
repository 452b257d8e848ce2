/*
 * Supplies the program folder and environment lookups for POSIX systems.
 */
#include "core/platform/Paths.h"
#include "core/platform/PathsOs.h"

#include <cstdlib>

namespace vordex {

std::filesystem::path programDir()
{
    std::error_code ec;
    // Linux keeps this link to the running executable; where it cannot be read, the current folder
    // stands in.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return exe.parent_path();
    return std::filesystem::current_path(ec);
}

namespace os {

// Paths are bytes here, taken as they are.
std::optional<std::filesystem::path> environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as not set, so callers go on to their next candidate.
    if (!value || !*value)
        return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> userAppDataDir() { return std::nullopt; }

} // namespace os
} // namespace vordex
