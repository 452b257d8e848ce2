/*
 * Checks how a port name is split into protocol, host and port, and how the scheme alone tells a
 * network port from a local one.
 */
#include "core/platform/NetworkAddress.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(NetworkAddress, NamesAHostAndAPort)
{
    struct Case {
        const char* name;
        std::optional<NetworkAddress> address;
    };
    // The scheme matches in either case, while the host keeps its spelling. Ports run from 1 to
    // 65535 without leading zeros. An IPv6 address needs brackets, which are dropped from the
    // host, and a plain name may not stand in them.
    const Case cases[] = {
        {"tcp://nport-3:4001", NetworkAddress{NetworkProtocol::RawTcp, "nport-3", 4001}},
        {"rfc2217://10.0.0.7:2217", NetworkAddress{NetworkProtocol::Rfc2217, "10.0.0.7", 2217}},
        {"RFC2217://Box.local:1", NetworkAddress{NetworkProtocol::Rfc2217, "Box.local", 1}},
        {"tcp://[::1]:65535", NetworkAddress{NetworkProtocol::RawTcp, "::1", 65535}},
        {"tcp://[fe80::1:2]:4001", NetworkAddress{NetworkProtocol::RawTcp, "fe80::1:2", 4001}},
        {"tcp://host:0", std::nullopt},
        {"tcp://host:65536", std::nullopt},
        {"tcp://host:04001", std::nullopt},
        {"tcp://host:", std::nullopt},
        {"tcp://host", std::nullopt},
        {"tcp://:4001", std::nullopt},
        {"tcp://::1:4001", std::nullopt},
        {"tcp://[::1]4001", std::nullopt},
        {"tcp://[host]:4001", std::nullopt},
        {"tcp://ho st:4001", std::nullopt},
        {"tcp://host/x:4001", std::nullopt},
        {"tcp://-host:4001", std::nullopt},
        {"tcp://host:40a1", std::nullopt},
        {"/dev/ttyUSB0", std::nullopt},
        {"COM3", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseNetworkAddress(c.name), c.address) << c.name;
}

TEST(NetworkAddress, TheSchemeMakesANetworkName)
{
    // Only the scheme with both slashes counts here, so a true answer does not mean that
    // parseNetworkAddress() will accept the name.
    EXPECT_TRUE(isNetworkPortName("tcp://host:4001"));
    EXPECT_TRUE(isNetworkPortName("Rfc2217://host"));  // named so, though not well formed
    EXPECT_FALSE(isNetworkPortName("/dev/ttyS0"));
    EXPECT_FALSE(isNetworkPortName("tcp:/host:4001"));
    EXPECT_FALSE(isNetworkPortName("\\\\.\\COM3"));
}
