/*
 * Reads and writes string values under registry-style keys, either in the system registry or in an
 * INI file. The constructor fixes the choice in system_, and each key operation tests it first.
 * The file is opened anew on every call, so no contents are held between calls.
 */
#include "core/settings/Registry.h"

#include "core/settings/SystemRegistry.h"
#include "core/textio/IniFile.h"
#include "core/platform/Paths.h"

namespace vordex {

std::optional<std::filesystem::path> Registry::defaultStore()
{
    auto dir = configDir();
    if (!dir)
        return std::nullopt;
    return *dir / "Vordex" / "registry.ini";
}

// store_ stays empty when no configuration folder is found; keys then count as absent and writes
// return KeyUnavailable.
Registry::Registry() : system_(os::hasSystemRegistry())
{
    if (!system_)
        store_ = defaultStore();
}

Registry::Registry(std::filesystem::path store) : store_(std::move(store)) {}

bool Registry::keyExists(std::string_view key) const
{
    if (system_)
        return os::systemKeyExists(key);
    return store_ && IniFile(*store_).sectionExists(key);
}

std::optional<std::string> Registry::readString(std::string_view key, std::string_view name) const
{
    if (system_)
        return os::systemReadString(key, name);
    if (!store_)
        return std::nullopt;
    IniFile ini(*store_);
    // Tells an absent value from one stored as an empty string, which the "" default alone could
    // not.
    if (!ini.valueExists(key, name))
        return std::nullopt;
    return ini.readString(key, name, "");
}

Registry::WriteResult Registry::writeString(std::string_view key, std::string_view name, std::string_view value,
                                            std::string* error)
{
    if (system_)
        return os::systemWriteString(key, name, value, error);
    if (!store_)
        return WriteResult::KeyUnavailable;
    std::error_code ec;
    std::filesystem::create_directories(store_->parent_path(), ec);
    // An error code alone does not decide: if the folder is there, the write goes on.
    if (ec && !std::filesystem::is_directory(store_->parent_path()))
        return WriteResult::KeyUnavailable;
    IniFile ini(*store_);
    ini.writeString(key, name, value);
    if (!ini.save()) {
        if (error)
            *error = ini.lastError();
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

} // namespace vordex
