/*
 * Finds the program's default files and the per-user folders by trying candidates in a fixed order
 * and taking the first that fits. The OS-dependent lookups come from the os namespace.
 */
#include "core/platform/Paths.h"

#include "core/platform/PathsOs.h"

#include <chrono>

namespace vordex {
namespace {

std::optional<std::filesystem::path> absoluteEnvPath(const char* name)
{
    auto p = os::environmentPath(name);
    if (p && !p->is_absolute())
        return std::nullopt;  // relative XDG paths are invalid and ignored
    return p;
}

std::optional<std::filesystem::path> homeSubdir(const char* xdgName, const char* fallback)
{
    if (auto p = absoluteEnvPath(xdgName))
        return p;
    // Comes before HOME, so that where the OS names such a folder a HOME variable does not
    // override it. The fallback subfolder is added only to HOME.
    if (auto p = os::userAppDataDir(); p && p->is_absolute())
        return p;
    if (auto home = absoluteEnvPath("HOME"))
        return *home / fallback;
    return std::nullopt;
}

} // namespace

std::filesystem::path defaultFilesDir()
{
    std::filesystem::path here = programDir();
    std::error_code ec;
    // One of these names is enough to accept the folder.
    for (const char* probe : {"Codes.ini", "Seq.ini", "RS232.ini", "help"})
        if (std::filesystem::exists(here / probe, ec))
            return here;
    // An executable in /usr/bin leads to /usr/share/vordex.
    std::filesystem::path installed = here.parent_path() / "share" / "vordex";
    if (std::filesystem::is_directory(installed, ec))
        return installed;
    return here;
}

std::optional<std::filesystem::path> appDataDir() { return homeSubdir("XDG_DATA_HOME", ".local/share"); }

std::optional<std::filesystem::path> configDir() { return homeSubdir("XDG_CONFIG_HOME", ".config"); }

std::optional<std::time_t> fileModifiedTime(const std::filesystem::path& file)
{
    std::error_code ec;
    auto t = std::filesystem::last_write_time(file, ec);
    if (ec)
        return std::nullopt;
    // The file clock's epoch depends on the library, so the time must pass through the system
    // clock to become calendar time.
    auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::system_clock::to_time_t(sys);
}

} // namespace vordex
