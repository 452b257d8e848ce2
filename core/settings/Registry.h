#pragma once
// The per-user registry keys the program uses, named with their root
// ("HKEY_CURRENT_USER\Software\Vordex"). Two stores:
// - The Windows registry itself, under HKEY_CURRENT_USER: the current user's
//   store on Windows.
// - An INI file, one section per key path, value names as keys: the current
//   user's store elsewhere, and the store of a Registry made on a given file
//   on every OS (tests, a profile of its own):
//     ${XDG_CONFIG_HOME:-~/.config}/Vordex/registry.ini
//     [HKEY_CURRENT_USER\Software\Vordex]
//     InitDir=/home/user/.local/share/Vordex
// Key paths and value names compare without regard to case in both.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vordex {

class Registry {
public:
    // The INI file that stands in for the registry where the OS has none.
    static std::optional<std::filesystem::path> defaultStore();

    // The current user's store: the registry on Windows, defaultStore() elsewhere.
    Registry();
    // The INI file `store`, on every OS.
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
    bool system_ = false;  // the OS registry, not a file
    std::optional<std::filesystem::path> store_;
};

} // namespace vordex
