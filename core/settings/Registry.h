#pragma once
// The per-user registry keys the program uses (HKEY_CURRENT_USER\...). On
// Windows this is the registry itself; elsewhere an INI file in the user's
// configuration folder, one section per key path:
//   ${XDG_CONFIG_HOME:-~/.config}/Vordex/registry.ini
//   [HKEY_CURRENT_USER\Software\Vordex]
//   InitDir=/home/user/.local/share/Vordex

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vordex {

class Registry {
public:
    // The stand-in file of the current user.
    static std::optional<std::filesystem::path> defaultStore();

    Registry();
    explicit Registry(std::filesystem::path store);

    // Opening a key without creating it: true when the key exists.
    bool keyExists(std::string_view key) const;
    std::optional<std::string> readString(std::string_view key, std::string_view name) const;

    enum class WriteResult { Written, KeyUnavailable, Failed };
    // Opens the key, creating it when needed, and writes the value.
    // KeyUnavailable: the key could be neither opened nor created (nothing
    // written); Failed: the write itself went wrong (error text in `error`).
    WriteResult writeString(std::string_view key, std::string_view name, std::string_view value,
                            std::string* error = nullptr);

private:
    std::optional<std::filesystem::path> store_;
};

} // namespace vordex
