/*
 * Implements the system registry functions on the Win32 API, limited to keys under
 * HKEY_CURRENT_USER. Each function turns the UTF-8 key into a wide subkey and holds the opened
 * handle in a Key, which closes it on every return path. Reads ask only for read or query access,
 * and only systemWriteString can create a key.
 */
#include "core/settings/SystemRegistry.h"

#include "core/platform/OsError.h"
#include "core/platform/WideText.h"
#include "core/textio/TextCase.h"

#include <windows.h>

namespace vordex::os {
namespace {

constexpr std::string_view kCurrentUser = "HKEY_CURRENT_USER\\";

// The key below HKEY_CURRENT_USER, wide; none for any other root, which the
// program never uses. Registry names compare without regard to case.
std::optional<std::wstring> currentUserSubkey(std::string_view key)
{
    // A key shorter than the root fails this comparison, so the substr below never starts past the
    // end.
    if (!equalsIgnoreCase(key.substr(0, kCurrentUser.size()), kCurrentUser))
        return std::nullopt;
    return utf8ToWide(key.substr(kCurrentUser.size()));
}

// Owns one registry handle. Copying is deleted because two owners would close the same handle
// twice.
class Key {
public:
    explicit Key(HKEY handle = nullptr) : handle_(handle) {}
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key()
    {
        if (handle_)
            RegCloseKey(handle_);
    }
    // For an empty Key only: a handle already held would be overwritten without being closed.
    HKEY* out() { return &handle_; }
    HKEY get() const { return handle_; }

private:
    HKEY handle_;
};

bool openKey(std::string_view key, REGSAM access, Key& handle)
{
    auto subkey = currentUserSubkey(key);
    return subkey && RegOpenKeyExW(HKEY_CURRENT_USER, subkey->c_str(), 0, access, handle.out()) == ERROR_SUCCESS;
}

} // namespace

bool hasSystemRegistry() { return true; }

bool systemKeyExists(std::string_view key)
{
    Key handle;
    return openKey(key, KEY_READ, handle);
}

std::optional<std::string> systemReadString(std::string_view key, std::string_view name)
{
    Key handle;
    if (!openKey(key, KEY_QUERY_VALUE, handle))
        return std::nullopt;
    const std::wstring wname = utf8ToWide(name);
    DWORD type = 0;
    DWORD bytes = 0;
    // The first call passes no buffer and fetches just the type and the size in bytes. Values
    // other than strings read as absent.
    if (RegQueryValueExW(handle.get(), wname.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // One extra character covers an odd byte count, which the division rounds down: 7 bytes give 4
    // characters, or 8 bytes.
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(handle.get(), wname.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes)
        != ERROR_SUCCESS)
        return std::nullopt;
    // The stored string may or may not end with its terminator.
    value.resize(bytes / sizeof(wchar_t));
    // "abc" stored with its terminator comes back as 8 bytes, so 4 characters, and is cut to 3
    // here.
    while (!value.empty() && value.back() == L'\0')
        value.pop_back();
    return wideToUtf8(value);
}

Registry::WriteResult systemWriteString(std::string_view key, std::string_view name, std::string_view value,
                                        std::string* error)
{
    auto subkey = currentUserSubkey(key);
    Key handle;
    // RegCreateKeyExW also opens a key that already exists, so no separate check is needed.
    if (!subkey
        || RegCreateKeyExW(HKEY_CURRENT_USER, subkey->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                           nullptr, handle.out(), nullptr)
               != ERROR_SUCCESS)
        return Registry::WriteResult::KeyUnavailable;
    const std::wstring wvalue = utf8ToWide(value);
    // The size is in bytes and includes the terminator: "abc" is written as (3 + 1) * 2 = 8 bytes.
    const LSTATUS result =
        RegSetValueExW(handle.get(), utf8ToWide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wvalue.c_str()),
                       static_cast<DWORD>((wvalue.size() + 1) * sizeof(wchar_t)));
    if (result != ERROR_SUCCESS) {
        // Registry calls return their error code directly, so the text is made from result.
        if (error)
            *error = osErrorText(osErrorFromSystemCode(static_cast<unsigned long>(result)));
        return Registry::WriteResult::Failed;
    }
    return Registry::WriteResult::Written;
}

} // namespace vordex::os
