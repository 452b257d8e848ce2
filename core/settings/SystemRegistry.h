#pragma once
// The OS's own registry, one definition per OS: RegistryWin32.cpp on
// Windows; RegistryPosix.cpp, where there is none, refuses everything.
// Keys are spelled with their root, in UTF-8.

#include "core/settings/Registry.h"

namespace vordex::os {

bool hasSystemRegistry();
bool systemKeyExists(std::string_view key);
std::optional<std::string> systemReadString(std::string_view key, std::string_view name);
Registry::WriteResult systemWriteString(std::string_view key, std::string_view name, std::string_view value,
                                        std::string* error);

} // namespace vordex::os
