#pragma once
// What the serial port object is set up with: the values a port setup gives
// it and the settings file remembers.

#include <cstdint>
#include <string>

namespace vordex {

struct PortValues {
    std::string PortNev;
    std::string PortInit;
    std::uint8_t VegeKarakter = 0;

    bool operator==(const PortValues&) const = default;
};

} // namespace vordex
