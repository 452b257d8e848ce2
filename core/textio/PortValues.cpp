/*
 * Fills one port setup from a settings section, each of its three keys with its own default.
 */
#include "core/textio/PortValues.h"

#include "core/textio/IniFile.h"

namespace vordex {

PortValues readPortSetup(const IniFile& ini, std::string_view name)
{
    return {ini.readString(name, "Name", kPortSetupDefaultName), ini.readString(name, "Init", kPortSetupDefaultInit),
            ini.readByte(name, "LastChar", kPortSetupDefaultLastChar)};
}

} // namespace vordex
