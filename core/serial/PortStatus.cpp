/*
 * Builds the four texts from the values passed in and keeps no state. COM3 with "9600,e,7,2" and
 * end character 20 gives "COM3 9600,e,7,2 #20" in the first panel when open; after a failed open
 * only the network target can stand there.
 */
#include "core/serial/PortStatus.h"

namespace vordex {

PortStatusTexts portStatusTexts(bool portOpen, const PortValues& port, const std::string& SorosBeallNev,
                                const std::string& programDate, const std::string& networkTarget)
{
    const std::string prefix = "Vordex'23 - ";
    const std::string leadsTo = networkTarget.empty() ? std::string() : port.PortNev + ": " + networkTarget;
    if (!portOpen)
        return {leadsTo, kMsgPortSetupUnsuccessful, "Vordex'23", prefix + programDate};
    return {port.PortNev + " " + port.PortInit + " #" + std::to_string(port.VegeKarakter),
            leadsTo.empty() ? SorosBeallNev : SorosBeallNev + " (" + leadsTo + ")",
            prefix + SorosBeallNev, prefix + SorosBeallNev + " - " + programDate};
}

} // namespace vordex
