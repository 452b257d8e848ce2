#include "core/platform/Paths.h"

#include "core/platform/FileIo.h"

#include <chrono>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vordex {
namespace {

std::optional<std::filesystem::path> envPath(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    std::filesystem::path p = pathFromUtf8(value);
    if (!p.is_absolute())
        return std::nullopt;  // relative XDG paths are invalid and ignored
    return p;
}

std::optional<std::filesystem::path> homeSubdir(const char* xdgName, const char* fallback)
{
    if (auto p = envPath(xdgName))
        return p;
#ifdef _WIN32
    if (auto p = envPath("APPDATA"))
        return p;
#endif
    if (auto home = envPath("HOME"))
        return *home / fallback;
    return std::nullopt;
}

} // namespace

std::filesystem::path programDir()
{
    std::error_code ec;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    if (n > 0)
        return std::filesystem::path(std::wstring(buffer, n)).parent_path();
#else
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return exe.parent_path();
#endif
    return std::filesystem::current_path(ec);
}

std::filesystem::path defaultFilesDir()
{
    std::filesystem::path here = programDir();
    std::error_code ec;
    for (const char* probe : {"Codes.ini", "Seq.ini", "RS232.ini", "help"})
        if (std::filesystem::exists(here / probe, ec))
            return here;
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
    auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::system_clock::to_time_t(sys);
}

} // namespace vordex
