/*
 * Checks the four texts that portStatusTexts builds from the open flag, the port values, a name
 * and a time stamp, first for a plain COM name and then for one mapped to a network address.
 */
#include "core/serial/PortStatus.h"

#include <gtest/gtest.h>

namespace vordex {
namespace {

TEST(PortStatus, OpenAndFailedPortTexts)
{
    EXPECT_EQ(portStatusTexts(true, {"COM3", "9600,e,7,2,x", 20}, "Mazak", "2026.12.15 10:20:30"),
              (PortStatusTexts{"COM3 9600,e,7,2,x #20", "Mazak", "Vordex'23 - Mazak",
                               "Vordex'23 - Mazak - 2026.12.15 10:20:30"}));
    // After a failed open the failure message replaces the name in the second text, and the name
    // also drops out of the last two.
    EXPECT_EQ(portStatusTexts(false, {"COM3", "9600,e,7,2,x", 20}, "Mazak", "2026.12.15 10:20:30"),
              (PortStatusTexts{"", "Soros port beállítása sikertelen.", "Vordex'23",
                               "Vordex'23 - 2026.12.15 10:20:30"}));
}

TEST(PortStatus, AComNameMappedToANetworkPortShowsWhereItLeads)
{
    const std::string target = "rfc2217://nport-3:4001";
    EXPECT_EQ(portStatusTexts(true, {"COM3", "9600,e,7,2,x", 20}, "Mazak", "2026.12.15 10:20:30", target),
              (PortStatusTexts{"COM3 9600,e,7,2,x #20", "Mazak (COM3: rfc2217://nport-3:4001)", "Vordex'23 - Mazak",
                               "Vordex'23 - Mazak - 2026.12.15 10:20:30"}));
    // With a mapping the first text is not empty on failure: it still tells where COM3 leads.
    EXPECT_EQ(portStatusTexts(false, {"COM3", "9600,e,7,2,x", 20}, "Mazak", "2026.12.15 10:20:30", target),
              (PortStatusTexts{"COM3: rfc2217://nport-3:4001", "Soros port beállítása sikertelen.", "Vordex'23",
                               "Vordex'23 - 2026.12.15 10:20:30"}));
}

} // namespace
} // namespace vordex
