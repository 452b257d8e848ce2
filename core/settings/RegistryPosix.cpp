#include "core/settings/SystemRegistry.h"

namespace vordex::os {

// No registry here: Registry keeps its keys in an INI file instead.
bool hasSystemRegistry() { return false; }

bool systemKeyExists(std::string_view) { return false; }

std::optional<std::string> systemReadString(std::string_view, std::string_view) { return std::nullopt; }

Registry::WriteResult systemWriteString(std::string_view, std::string_view, std::string_view, std::string*)
{
    return Registry::WriteResult::KeyUnavailable;
}

} // namespace vordex::os
