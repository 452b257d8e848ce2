#pragma once
// What the main window shows about the port after a setup was applied: the
// status bar's two port panels, the application title and the caption.

#include "core/textio/PortValues.h"

#include <string>

namespace vordex {

inline constexpr const char* kMsgPortSetupUnsuccessful = "Soros port beállítása sikertelen.";

struct PortStatusTexts {
    std::string panel0;
    std::string panel1;
    std::string applicationTitle;
    std::string caption;

    bool operator==(const PortStatusTexts&) const = default;
};

// `programDate`: the program file's date and time as the caption shows it.
// `networkTarget`: the network port the COM name is mapped to, shown beside
// the machine's name, where the panel has room ("Mazak (COM3:
// rfc2217://nport-3:4001)"), and in the port's panel when the open failed;
// empty for every other port.
PortStatusTexts portStatusTexts(bool portOpen, const PortValues& port, const std::string& SorosBeallNev,
                                const std::string& programDate, const std::string& networkTarget = {});

} // namespace vordex
