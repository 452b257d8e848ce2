#include "core/platform/Paths.h"
#include "core/platform/PathsOs.h"

#include <cstdlib>
#include <string>
#include <windows.h>

namespace vordex {

std::filesystem::path programDir()
{
    wchar_t buffer[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    if (n > 0 && n < std::size(buffer))
        return std::filesystem::path(std::wstring(buffer, n)).parent_path();
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

namespace os {

// The wide environment: the narrow one is in the ANSI code page, which
// cannot hold every user name.
std::optional<std::filesystem::path> environmentPath(const char* name)
{
    std::wstring wname(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wname.c_str());
    if (!value || !*value)
        return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> userAppDataDir() { return environmentPath("APPDATA"); }

} // namespace os
} // namespace vordex
