// The network ports: a raw TCP connection and RFC 2217, against a listening
// socket of the test, a scripted Telnet server, and Debian's ser2net serving
// a pseudo-terminal with the pty peer playing the machine behind it.

#include "core/platform/NetworkDevice.h"
#include "core/platform/SerialBackend.h"
#include "core/platform/SerialLine.h"
#include "core/platform/TelnetComPort.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/ScriptedComPortServer.h"
#include "tests/support/Ser2net.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace vordex {
namespace {

using namespace std::chrono_literals;
using test::PtyPeer;
using test::PtyPeerOptions;
using test::Listener;
using test::ScriptedComPortServer;
using test::Ser2net;
using Bytes = std::vector<std::uint8_t>;

constexpr LineSettings kFast{115200, 'n', 8, 1, FlowControl::None};

#define SKIP_WITHOUT_SER2NET()                                                                                         \
    if (!Ser2net::available())                                                                                         \
    GTEST_SKIP() << "ser2net is not installed (scripts/deps.sh installs it)"

// Every byte value, `rounds` times over.
std::string everyByte(int rounds)
{
    std::string bytes;
    for (int r = 0; r < rounds; ++r)
        for (int b = 0; b < 256; ++b)
            bytes.push_back(static_cast<char>(b));
    return bytes;
}

PortIo writeAll(SerialBackend& line, const std::string& data, std::chrono::milliseconds wait = 10s)
{
    std::size_t written = 0;
    return line.writeSome(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), written, wait);
}

std::string readBytes(SerialBackend& line, std::size_t count, std::chrono::milliseconds wait = 3s)
{
    std::string bytes;
    std::uint8_t b = 0;
    while (bytes.size() < count && line.read(b, wait) == PortIo::Done)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

// The line settings of the pty as ser2net left them. A pty keeps no
// character frame (always 8 bits, no parity), but the speed, the stop bits
// and the flow control it does.
termios ptySettings(const std::string& device)
{
    termios t{};
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::tcgetattr(fd, &t), 0);
    ::close(fd);
    return t;
}

TEST(NetworkPort, OpenFailuresSayWhy)
{
    struct Case {
        std::string name;
        OsError error;
    };
    const Case cases[] = {
        {"tcp://127.0.0.1:" + std::to_string(Ser2net::freePort()), OsError::Refused},
        {"rfc2217://127.0.0.1:" + std::to_string(Ser2net::freePort()), OsError::Refused},
        {"tcp://nincs-ilyen-gep.invalid:4001", OsError::HostNotFound},
        {"tcp://127.0.0.1:70000", OsError::InvalidAddress},
        {"rfc2217://host name:4001", OsError::InvalidAddress},
    };
    for (const Case& c : cases) {
        auto port = makeSystemSerialBackend();
        EXPECT_EQ(port->open(c.name), c.error) << c.name;
        EXPECT_EQ(port->lastError(), c.error) << c.name;
        std::uint8_t b = 0;
        EXPECT_EQ(port->read(b, 10ms), PortIo::Failed) << c.name;
    }
    EXPECT_STREQ(osErrorText(OsError::Refused), "A kapcsolatot a másik fél elutasította.");
    EXPECT_STREQ(osErrorText(OsError::HostNotFound), "A gép neve nem található.");
}

// A host that does not answer the connection (here a listening socket whose
// queue is full, so its SYNs go unanswered): the open gives up at its
// deadline with the reason.
TEST(NetworkPort, ConnectingGivesUpAtTheDeadline)
{
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listening, 0), 0);
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    auto port = makeSystemSerialBackend();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(port->open("tcp://127.0.0.1:" + std::to_string(ntohs(address.sin_port))), OsError::ConnectTimedOut);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, kSerialOpenWithin - 500ms);
    EXPECT_LT(took, kSerialOpenWithin + 2s);
    EXPECT_STREQ(osErrorText(OsError::ConnectTimedOut), "A kapcsolódás ideje lejárt.");
    ::close(filler);
    ::close(listening);
}

TEST(NetworkPort, ComPortServerThatRefusesASettingIsAnError)
{
    ScriptedComPortServer server;
    server.parityAnswer = 1;  // none, whatever was asked
    {
        Listener listener(std::ref(server));
        auto port = makeSystemSerialBackend();
        ASSERT_EQ(port->open(listener.name("rfc2217")), OsError::None);
        EXPECT_EQ(port->configure({9600, 'e', 7, 2, FlowControl::XonXoff}), OsError::Other);
        EXPECT_EQ(port->lastRefusal(), LineRefusal::Parity);
        port->close();
    }
    const std::vector<std::pair<int, Bytes>> asked{{1, {0, 0, 0x25, 0x80}}, {2, {7}}, {3, {3}}};
    EXPECT_EQ(server.commands, asked);

    ScriptedComPortServer refusing;
    refusing.acceptComPort = false;
    Listener listener(std::ref(refusing));
    auto port = makeSystemSerialBackend();
    EXPECT_EQ(port->open(listener.name("rfc2217")), OsError::NoComPortOption);
}

// Every setting is sent and answered; the flow control goes to the server
// (XON/XOFF or RTS/CTS), and a discard purges its buffers.
TEST(NetworkPort, ComPortSendsEverySettingAndPurgesOnDiscard)
{
    ScriptedComPortServer server;
    {
        Listener listener(std::ref(server));
        auto port = makeSystemSerialBackend();
        ASSERT_EQ(port->open(listener.name("rfc2217")), OsError::None);
        ASSERT_EQ(port->configure({115200, 'o', 8, 1, FlowControl::Hardware}), OsError::None);
        ASSERT_EQ(port->configure({4800, 'n', 5, 2, FlowControl::XonXoff}), OsError::None);
        port->discard();
        ASSERT_EQ(writeAll(*port, "x"), PortIo::Done);  // the purge is on the wire before it
        std::this_thread::sleep_for(100ms);
        port->close();
    }
    const std::vector<std::pair<int, Bytes>> asked{
        {1, {0, 1, 0xc2, 0x00}}, {2, {8}}, {3, {2}}, {4, {1}}, {5, {3}},
        {1, {0, 0, 0x12, 0xc0}}, {2, {5}}, {3, {1}}, {4, {2}}, {5, {2}},
        {12, {3}},
    };
    EXPECT_EQ(server.commands, asked);
}

// The machine sends `fromMachine` (after half a second) and expects
// `toMachine`; the port opened on ser2net in `mode` reads the one and
// writes the other. `setUp` configures the port, with checks of its own.
void exchangeOverSer2net(Ser2net::Mode mode, const std::string& toMachine, const std::string& fromMachine,
                         const std::function<void(SerialBackend&, const std::string& pty)>& setUp)
{
    PtyPeerOptions o;
    o.expect = static_cast<long>(toMachine.size());
    o.send = fromMachine;
    o.sendDelay = 500ms;
    PtyPeer peer(o);
    Ser2net server(peer.device(), mode);
    auto port = makeSystemSerialBackend();
    ASSERT_EQ(port->open(server.portName()), OsError::None);
    setUp(*port, peer.device());
    ASSERT_EQ(port->setQueueSizes(102400), OsError::None);
    // The machine's bytes first: the peer ends once it has sent them and
    // received the program.
    EXPECT_EQ(readBytes(*port, fromMachine.size()), fromMachine);
    ASSERT_EQ(writeAll(*port, toMachine), PortIo::Done);
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_EQ(peer.received(), toMachine);
}

// The server's FLOWCONTROL-SUSPEND holds the output until its RESUME; byte
// 255 goes out doubled and arrives once.
TEST(NetworkPort, ComPortServerHoldsTheOutputWhileItSaysSo)
{
    ScriptedComPortServer server;
    server.suspendFor = 400ms;
    const std::string data = "G1\xff X1\xff\xff\n";
    {
        Listener listener(std::ref(server));
        auto port = makeSystemSerialBackend();
        ASSERT_EQ(port->open(listener.name("rfc2217")), OsError::None);
        ASSERT_EQ(port->configure(kFast), OsError::None);
        std::this_thread::sleep_for(50ms);  // the suspension is read in
        std::size_t written = 0;
        EXPECT_EQ(port->writeSome(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), written, 100ms),
                  PortIo::TimedOut);
        EXPECT_EQ(written, 0u);
        EXPECT_EQ(writeAll(*port, data, 2s), PortIo::Done);
        std::this_thread::sleep_for(100ms);
        port->close();
    }
    EXPECT_EQ(server.data, data);
}

TEST(NetworkPort, Ser2netRawModePassesEveryByteBothWays)
{
    SKIP_WITHOUT_SER2NET();
    exchangeOverSer2net(Ser2net::Mode::Raw, everyByte(16), everyByte(4), [](SerialBackend& port, const std::string&) {
        ASSERT_EQ(port.configure(kFast), OsError::None);
    });
}

// Byte 255 doubled on the wire both ways, the settings seen on the pty.
TEST(NetworkPort, Ser2netComPortPassesEveryByteAndSetsTheLine)
{
    SKIP_WITHOUT_SER2NET();
    const auto setUp = [](SerialBackend& port, const std::string& pty) {
        ASSERT_EQ(port.configure({19200, 'e', 7, 2, FlowControl::XonXoff}), OsError::None);
        termios t = ptySettings(pty);
        EXPECT_EQ(cfgetospeed(&t), speed_t(B19200));
        EXPECT_NE(t.c_cflag & CSTOPB, 0u);
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF), tcflag_t(IXON | IXOFF));
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
        ASSERT_EQ(port.configure({115200, 'n', 8, 1, FlowControl::Hardware}), OsError::None);
        t = ptySettings(pty);
        EXPECT_EQ(cfgetospeed(&t), speed_t(B115200));
        EXPECT_EQ(t.c_cflag & CSTOPB, 0u);
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);
        EXPECT_NE(t.c_cflag & CRTSCTS, 0u);
        ASSERT_EQ(port.configure(kFast), OsError::None);
    };
    exchangeOverSer2net(Ser2net::Mode::Rfc2217, everyByte(4) + std::string(1000, '\xff'),
                        std::string(500, '\xff') + everyByte(2), setUp);
}

// The send is paced at the line's byte rate, so an XOFF of the machine
// finds no more than kNetworkInFlight bytes on their way, however the
// network buffers.
TEST(NetworkPort, XoffHoldsWithFewBytesInFlight)
{
    SKIP_WITHOUT_SER2NET();
    // Raw: Vordex sees the XOFF and stops; RFC 2217: the server is asked to
    // do XON/XOFF itself (the pty's IXON takes the XOFF).
    for (const Ser2net::Mode mode : {Ser2net::Mode::Raw, Ser2net::Mode::Rfc2217}) {
        SCOPED_TRACE(mode == Ser2net::Mode::Raw ? "raw" : "rfc2217");
        const std::string data = everyByte(6);
        PtyPeerOptions o;
        o.expect = static_cast<long>(data.size());
        o.xoffAfter = 300;
        o.hold = 300ms;
        PtyPeer peer(o);
        Ser2net server(peer.device(), mode);
        auto port = makeSystemSerialBackend();
        ASSERT_EQ(port->open(server.portName()), OsError::None);
        const LineSettings settings{19200, 'n', 8, 1, FlowControl::XonXoff};  // 1920 bytes a second
        ASSERT_EQ(port->configure(settings), OsError::None);
        const auto started = std::chrono::steady_clock::now();
        ASSERT_EQ(writeAll(*port, data), PortIo::Done);
        const auto took = std::chrono::steady_clock::now() - started;
        ASSERT_TRUE(peer.waitFinished(10s));
        EXPECT_EQ(peer.received(), data);
        EXPECT_GE(peer.receivedWhileHeld(), 0);
        EXPECT_LE(peer.receivedWhileHeld(), static_cast<long>(kNetworkInFlight));
        // 1536 bytes at 1920 a second.
        EXPECT_GE(took, 700ms);
    }
}

// The device server going away mid-transfer fails the send with its reason.
TEST(NetworkPort, ServerStoppedMidTransferFailsTheLine)
{
    SKIP_WITHOUT_SER2NET();
    PtyPeer peer;
    auto server = std::make_unique<Ser2net>(peer.device(), Ser2net::Mode::Raw);
    auto port = makeSystemSerialBackend();
    ASSERT_EQ(port->open(server->portName()), OsError::None);
    ASSERT_EQ(port->configure({9600, 'n', 8, 1, FlowControl::None}), OsError::None);
    std::thread stopper([&] {
        std::this_thread::sleep_for(300ms);
        server->stop();
    });
    EXPECT_EQ(writeAll(*port, everyByte(20), 20s), PortIo::Failed);
    stopper.join();
    EXPECT_EQ(port->lastError(), OsError::ClosedByPeer);
    EXPECT_EQ(port->unsentAtFailure(), std::nullopt);
}

} // namespace
} // namespace vordex
