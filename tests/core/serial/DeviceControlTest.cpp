/*
 * Checks two text conversions for serial ports: the short settings form, such as "9600,e,7,2", to
 * LineSettings and back, and the mapping of COM names to devices or network targets. Parsing is
 * strict, so a text either gives a complete set of settings or nothing at all. The port map is the
 * lenient one: a name it does not know comes back unchanged.
 */
#include "core/serial/DeviceControl.h"
#include "core/serial/PortMap.h"

#include <gtest/gtest.h>

namespace vordex {
namespace {

TEST(DeviceControl, ShortFormsParse)
{
    struct Case {
        const char* text;
        LineSettings expected;
    };
    const Case cases[] = {
        {"9600,e,7,2", {9600, 'e', 7, 2, FlowControl::None}},
        {"1200,n,5,1", {1200, 'n', 5, 1, FlowControl::None}},
        {"115200,o,8,1,x", {115200, 'o', 8, 1, FlowControl::XonXoff}},
        {"4800,n,6,2,p", {4800, 'n', 6, 2, FlowControl::Hardware}},
    };
    for (const Case& c : cases) {
        auto parsed = parseDeviceControl(c.text);
        // ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        // The way back must give the same text, so no flow control writes no fifth field.
        EXPECT_EQ(deviceControlText(*parsed), c.text);
    }
}

TEST(DeviceControl, AnythingElseIsRefused)
{
    // Near misses of a valid text: missing or extra fields, wrong letter case, data bits outside 5
    // to 8, stop bits other than 1 or 2, stray spaces, a sign, a zero rate, and a rate too large
    // for 32 bits.
    for (const char* text : {"", "9600", "9600,e,7", "9600,E,7,2", "9600,e,4,2", "9600,e,9,2", "9600,e,7,3",
                             "9600,e,7,0", "9600,e,7,2,y", "9600,e,7,2,x,", "0,e,7,2", "-9600,e,7,2",
                             " 9600,e,7,2", "9600, e,7,2", "96x0,e,7,2", "9600,e,7,2,x,p", "99999999999,e,7,2"})
        EXPECT_FALSE(parseDeviceControl(text)) << '"' << text << '"';
}

TEST(DeviceControl, CharacterTimeCountsEveryBit)
{
    // 7E2: start, 7 data, parity, 2 stop = 11 bits
    EXPECT_NEAR(characterMilliseconds({9600, 'e', 7, 2, FlowControl::None}), 11000.0 / 9600, 1e-9);
    // No parity bit here: start, 8 data and 1 stop make 10 bits.
    EXPECT_NEAR(characterMilliseconds({1200, 'n', 8, 1, FlowControl::None}), 10000.0 / 1200, 1e-9);
}

TEST(PortMap, ComNamesMapAndPathsPass)
{
    PortMap map;
    map.set(3, "/dev/ttyUSB0");
    EXPECT_EQ(map.deviceOf("COM3"), "/dev/ttyUSB0");
    EXPECT_EQ(map.deviceOf("com3"), "/dev/ttyUSB0");
    EXPECT_EQ(map.deviceOf("COM1"), defaultSerialDevice(1));
    EXPECT_EQ(map.deviceOf("COM12"), defaultSerialDevice(12));
    // COM names run from 1 to 12 without leading zeros; the rest is taken as a device path.
    for (const char* asIs : {"/dev/pts/7", "COM13", "COM0", "COM01", "COMX", "ttyS0"})
        EXPECT_EQ(map.deviceOf(asIs), asIs);
}

TEST(PortMap, ANetworkPortIsNamedWhereACOMNameLeads)
{
    PortMap map;
    map.set(3, "rfc2217://nport-3:4001");
    map.set(4, "/dev/ttyUSB0");
    EXPECT_EQ(map.deviceOf("COM3"), "rfc2217://nport-3:4001");
    EXPECT_EQ(map.networkTargetOf("com3"), "rfc2217://nport-3:4001");
    EXPECT_EQ(map.deviceOf("tcp://10.0.0.7:4001"), "tcp://10.0.0.7:4001");
    // Empty unless a COM name is mapped to a network address: COM4 leads to a local device, COM1
    // is not set, and an address given directly is no COM name.
    for (const char* none : {"COM4", "COM1", "tcp://10.0.0.7:4001", "/dev/ttyS0"})
        EXPECT_EQ(map.networkTargetOf(none), "") << none;
}

} // namespace
} // namespace vordex
