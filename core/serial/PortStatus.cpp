#include "core/serial/PortStatus.h"

namespace vordex {

PortStatusTexts portStatusTexts(bool portOpen, const PortValues& port, const std::string& SorosBeallNev,
                                const std::string& programDate, const std::string& networkTarget)
{
    const std::string prefix = "Vordex'23 - ";
    const std::string name = networkTarget.empty() ? port.PortNev : port.PortNev + " (" + networkTarget + ")";
    if (!portOpen)
        return {networkTarget.empty() ? "" : name, kMsgPortSetupUnsuccessful, "Vordex'23", prefix + programDate};
    return {name + " " + port.PortInit + " #" + std::to_string(port.VegeKarakter), SorosBeallNev,
            prefix + SorosBeallNev, prefix + SorosBeallNev + " - " + programDate};
}

} // namespace vordex
