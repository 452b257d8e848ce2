/*
 * Holds the lock by keeping the file open with share mode 0: while handle_ is open, another open
 * fails with a sharing violation, which take reports as a running server. Closing the handle in
 * the destructor frees it.
 */
#include "cli/ServerLock.h"

#include <windows.h>

namespace vordex::cli {

ServerLock::~ServerLock()
{
    if (handle_)
        CloseHandle(handle_);
}

bool ServerLock::take(const std::filesystem::path& file, std::string* error)
{
    HANDLE h = CreateFileW(file.wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_SHARING_VIOLATION)
            *error = "ebben a munkakönyvtárban már fut egy DNC-kiszolgáló, a második nem indul el";
        else
            *error = "a(z) " + file.string() + " nem hozható létre";
        return false;
    }
    const std::string pid = std::to_string(GetCurrentProcessId()) + "\r\n";
    DWORD written = 0;
    // A new handle starts at offset 0, so this empties the file of an earlier id.
    SetEndOfFile(h);
    WriteFile(h, pid.data(), static_cast<DWORD>(pid.size()), &written, nullptr);
    handle_ = h;
    return true;
}

} // namespace vordex::cli
