#pragma once
// Which device a port name stands for. Port setups name their port "COM1" to
// "COM12"; Vordex.ini [PortMap] maps each to a device ("COM1=/dev/ttyUSB0"),
// and the OS's default serves the names it does not list. A name that is
// already a device path (or a network port name) is used as it is.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vordex {

class IniFile;

class PortMap {
public:
    // The mapping of [PortMap] of the given settings file.
    static PortMap fromIni(const IniFile& ini);

    // "COM<n>" for n of 1 to 12 (letter case ignored): the mapped device or
    // the OS's default; anything else unchanged.
    std::string deviceOf(const std::string& portName) const;

    // The network port ("tcp://HOST:PORT", "rfc2217://HOST:PORT") a COM name
    // is mapped to, as the status bar and the setup dialog show it; empty
    // for any other name or mapping.
    std::string networkTargetOf(const std::string& portName) const;

    void set(int comNumber, std::string device) { devices_[comNumber] = std::move(device); }

private:
    std::map<int, std::string> devices_;
};

// The mapping of [PortMap] of the settings file `iniFile` (Vordex.ini); an
// empty one when there is no such file. A file that is there but cannot be
// read may map the ports elsewhere: nullopt then, and `unreadableReason`
// (when given) says why.
std::optional<PortMap> readPortMap(const std::filesystem::path& iniFile, std::string* unreadableReason = nullptr);

// 1 to 12 for "COM1" to "COM12" (letter case ignored), 0 otherwise.
int comNumberOf(const std::string& portName);

} // namespace vordex
