#pragma once
// What the serial port object is set up with: the values a port setup gives
// it and the settings file remembers, and how a setup's section of
// RS232.ini (the keys Name, Init and LastChar) gives them.

#include <cstdint>
#include <string>
#include <string_view>

namespace vordex {

class IniFile;

struct PortValues {
    std::string PortNev;
    std::string PortInit;
    std::uint8_t VegeKarakter = 0;

    bool operator==(const PortValues&) const = default;
};

// Values a port setup takes when a key is missing.
inline constexpr const char* kPortSetupDefaultName = "COM1";
inline constexpr const char* kPortSetupDefaultInit = "1200,n,5,1";
inline constexpr std::int32_t kPortSetupDefaultLastChar = 20;

// The setup `name` of RS232.ini, the defaults for missing keys; the end
// character is the low byte of LastChar.
PortValues readPortSetup(const IniFile& ini, std::string_view name);

} // namespace vordex
