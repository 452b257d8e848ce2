/*
 * Fills the four window texts from the port values; with the port closed, the first panel stays
 * empty and the caption shows the program date without the setup name.
 */
#include "core/serial/PortStatus.h"

namespace vordex {

PortStatusTexts portStatusTexts(bool portOpen, const PortValues& port, const std::string& SorosBeallNev,
                                const std::string& programDate)
{
    const std::string prefix = "Vordex'23 - ";
    if (!portOpen)
        return {"", kMsgPortSetupUnsuccessful, "Vordex'23", prefix + programDate};
    return {port.PortNev + " " + port.PortInit + " #" + std::to_string(port.VegeKarakter), SorosBeallNev,
            prefix + SorosBeallNev, prefix + SorosBeallNev + " - " + programDate};
}

} // namespace vordex
