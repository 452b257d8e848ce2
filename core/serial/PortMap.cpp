/*
 * Turns a COM name into the device to open. comNumberOf decides for both lookups: a name it
 * rejects comes back unchanged from deviceOf and empty from networkTargetOf. The table is filled
 * from the settings file, and readPortMap keeps an unreadable file apart from one that merely
 * lists nothing.
 */
#include "core/serial/PortMap.h"

#include "core/platform/NetworkAddress.h"
#include "core/platform/SerialBackend.h"
#include "core/textio/IniFile.h"

#include <cctype>

namespace vordex {

int comNumberOf(const std::string& portName)
{
    if (portName.size() < 4 || portName.size() > 5)
        return 0;
    for (int i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(portName[std::size_t(i)])) != "COM"[i])
            return 0;
    int number = 0;
    for (std::size_t i = 3; i < portName.size(); ++i) {
        char c = portName[i];
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    // Refuses a leading zero, so each port has one number spelling: "COM01" adds up to 1 but gives
    // 0, while "COM10" gives 10.
    if (portName[3] == '0')
        return 0;
    return number >= 1 && number <= 12 ? number : 0;
}

PortMap PortMap::fromIni(const IniFile& ini)
{
    PortMap map;
    for (int number = 1; number <= 12; ++number) {
        std::string device = ini.readString("PortMap", "COM" + std::to_string(number), "");
        // An empty value counts as not listed, so the OS's default still serves that name.
        if (!device.empty())
            map.set(number, device);
    }
    return map;
}

std::optional<PortMap> readPortMap(const std::filesystem::path& iniFile, std::string* unreadableReason)
{
    const IniFile ini(iniFile);
    if (ini.unreadable()) {
        if (unreadableReason)
            *unreadableReason = ini.unreadableReason();
        return std::nullopt;
    }
    return PortMap::fromIni(ini);
}

std::string PortMap::networkTargetOf(const std::string& portName) const
{
    if (comNumberOf(portName) == 0)
        return {};
    std::string device = deviceOf(portName);
    return isNetworkPortName(device) ? device : std::string();
}

std::string PortMap::deviceOf(const std::string& portName) const
{
    const int number = comNumberOf(portName);
    if (number == 0)
        return portName;
    if (auto it = devices_.find(number); it != devices_.end())
        return it->second;
    return defaultSerialDevice(number);
}

} // namespace vordex
