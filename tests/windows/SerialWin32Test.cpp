// The Windows serial backend's device-control block and port names.

#include "core/platform/SerialDcb.h"

#include <gtest/gtest.h>

namespace vordex {
namespace {

// Each row pairs line settings with the block fields they must produce; the checks after them hold
// for every row, whatever its flow control.
TEST(SerialDcb, MapsLineSettingsToTheBlock)
{
    struct Case {
        LineSettings settings;
        BYTE parity, stopBits;
        bool xonXoff, cts;
        DWORD rts;
    };
    // Five data bits with two stop bits, as in the 300 baud row, give ONE5STOPBITS, while seven
    // with two give TWOSTOPBITS.
    const Case cases[] = {
        {{9600, 'e', 7, 2, FlowControl::None}, EVENPARITY, TWOSTOPBITS, false, false, RTS_CONTROL_ENABLE},
        {{115200, 'n', 8, 1, FlowControl::None}, NOPARITY, ONESTOPBIT, false, false, RTS_CONTROL_ENABLE},
        {{300, 'o', 5, 2, FlowControl::None}, ODDPARITY, ONE5STOPBITS, false, false, RTS_CONTROL_ENABLE},
        {{19200, 'n', 6, 1, FlowControl::Hardware}, NOPARITY, ONESTOPBIT, false, true, RTS_CONTROL_HANDSHAKE},
        {{4800, 'e', 7, 1, FlowControl::XonXoff}, EVENPARITY, ONESTOPBIT, true, false, RTS_CONTROL_ENABLE},
    };
    for (const Case& c : cases) {
        // No two rows share a baud rate, so it identifies the failing row.
        SCOPED_TRACE(c.settings.baud);
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        // These two flags start set so that the checks below prove the call clears them; in a
        // zeroed block they would pass anyway.
        dcb.fOutxDsrFlow = TRUE;
        dcb.fAbortOnError = TRUE;
        lineSettingsToDcb(c.settings, dcb);
        EXPECT_EQ(dcb.DCBlength, sizeof dcb);
        EXPECT_EQ(dcb.BaudRate, c.settings.baud);
        EXPECT_EQ(dcb.ByteSize, c.settings.dataBits);
        EXPECT_EQ(dcb.Parity, c.parity);
        EXPECT_EQ(dcb.StopBits, c.stopBits);
        EXPECT_EQ(dcb.fOutX != 0, c.xonXoff);
        EXPECT_EQ(dcb.fInX != 0, c.xonXoff);
        EXPECT_EQ(dcb.fOutxCtsFlow != 0, c.cts);
        EXPECT_EQ(dcb.fRtsControl, c.rts);
        // 17 and 19 are the ASCII XON and XOFF characters, expected even when software flow
        // control is off.
        EXPECT_EQ(dcb.XonChar, 17);
        EXPECT_EQ(dcb.XoffChar, 19);
        EXPECT_TRUE(dcb.fBinary);
        EXPECT_FALSE(dcb.fOutxDsrFlow);
        EXPECT_FALSE(dcb.fAbortOnError);
    }
}

TEST(SerialBackendWin32, DefaultDevices)
{
    // Windows needs the device prefix to open ports above COM9, and the low numbers get it too.
    EXPECT_EQ(defaultSerialDevice(1), "\\\\.\\COM1");
    EXPECT_EQ(defaultSerialDevice(12), "\\\\.\\COM12");
}

TEST(SerialBackendWin32, MissingPortFailsToOpen)
{
    auto backend = makeSystemSerialBackend();
    EXPECT_NE(backend->open("\\\\.\\NoSuchVordexPort"), OsError::None);
    std::uint8_t b = 0;
    // Reading after a failed open must report failure, not a timeout.
    EXPECT_EQ(backend->read(b, std::chrono::milliseconds(1)), PortIo::Failed);
}

} // namespace
} // namespace vordex
