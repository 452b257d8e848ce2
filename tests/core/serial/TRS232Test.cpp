// The port object over pseudo-terminals with a peer playing the machine; a
// scripted line only for the hardware handshake, which a pty ignores, and
// for refused settings.

#include "core/serial/TRS232.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/ScriptedComPortServer.h"
#include "tests/support/Ser2net.h"
#include "tests/support/ScriptedLine.h"

#include <gtest/gtest.h>

#include <thread>

namespace vordex {
namespace {

using namespace std::chrono_literals;
using test::PtyPeer;
using test::PtyPeerOptions;

struct Port {
    ScriptedDialogs dialogs;
    TRS232 port{dialogs};

    Port(const std::string& device, const std::string& init)
    {
        port.PufferMeret = kPortQueueSize;
        port.PortNev = device;
        port.PortInit = init;
    }
    void openAndConfigure()
    {
        port.Megnyit();
        port.Beallit();
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const DialogMessage& m : dialogs.shown)
            out.push_back(m.text);
        return out;
    }
};

// The port object on a scripted line as COM1, opened and set up with `init`.
struct OnLine {
    OnLine(test::ScriptedLine& line, const char* init) : port(dialogs, line.backend())
    {
        port.PortNev = "COM1";
        port.PortInit = init;
        port.Megnyit();
        port.Beallit();
    }
    ScriptedDialogs dialogs;
    TRS232 port;
};

TEST(TRS232, OpenOnAnOpenObjectChangesNothing)
{
    // The first peer waits for one byte. If it gets the z, the port is still connected to it
    // although PortNev now names the second device.
    PtyPeer first({.send = {}, .expect = 1});
    PtyPeer second;
    Port p(first.device(), "9600,n,8,1");
    p.openAndConfigure();
    ASSERT_TRUE(p.port.PortNyitva);
    p.port.PortNev = second.device();
    p.port.Megnyit();
    EXPECT_TRUE(p.port.PortNyitva);
    EXPECT_TRUE(p.port.Rendben);
    p.port.Lassu();
    EXPECT_TRUE(p.port.Ir('z'));
    // The byte crosses the pseudo-terminal on its own time, so received() is read only after the
    // peer has finished.
    ASSERT_TRUE(first.waitFinished(5s));
    EXPECT_EQ(first.received(), "z");
    EXPECT_TRUE(p.dialogs.shown.empty());
}

TEST(TRS232, MissingDeviceSaysWhyInOneBoxOnlyWithReporting)
{
    const std::string device = "/dev/no-such-serial-device-vordex";
    for (const bool reporting : {true, false}) {
        Port p("COM3", "9600,e,7,2");
        PortMap map;
        map.set(3, device);
        p.port.setPortMap(map);
        p.port.HibaJelzes = reporting;
        p.openAndConfigure();
        EXPECT_FALSE(p.port.PortNyitva);
        EXPECT_FALSE(p.port.Rendben);
        EXPECT_EQ(p.port.lastError(), OsError::NotFound);
        if (!reporting) {
            EXPECT_TRUE(p.dialogs.shown.empty());
            continue;
        }
        // One box, the one that says why: the setup that follows has
        // nothing to add about a port that never opened.
        const std::vector<std::string> expected{std::string(kMsgPortOpenFailed) + "\nNincs ilyen eszköz: " + device
                                                + "."};
        EXPECT_EQ(p.texts(), expected);
        for (const DialogMessage& m : p.dialogs.shown) {
            EXPECT_EQ(m.title, kTitleSerialWarning);
            EXPECT_EQ(m.icon, DialogIcon::Error);
        }
    }
}

// A COM name mapped to a network port: opened and set up on a thread of
// its own, the boxes told afterwards on the caller's, with the reason.
TEST(TRS232, NetworkPortFailuresAreToldAfterAnOpenOffTheWindowsThread)
{
    const std::string refused = "tcp://127.0.0.1:" + std::to_string(test::Ser2net::freePort());
    Port p("COM3", "9600,e,7,2");
    PortMap map;
    map.set(3, refused);
    p.port.setPortMap(map);
    p.port.deferMessages(true);
    std::thread([&p] { p.openAndConfigure(); }).join();
    EXPECT_TRUE(p.dialogs.shown.empty());
    p.port.deferMessages(false);
    EXPECT_FALSE(p.port.PortNyitva);
    EXPECT_EQ(p.texts(), std::vector<std::string>{std::string(kMsgPortOpenFailed)
                                                  + "\nA kapcsolatot a másik fél elutasította."});

    // A device server that keeps no parity: the setting is named.
    test::ScriptedComPortServer server;
    server.parityAnswer = 1;
    test::Listener listener(std::ref(server));
    Port q(listener.name("rfc2217"), "9600,e,7,2");
    q.openAndConfigure();
    EXPECT_FALSE(q.port.PortNyitva);
    EXPECT_EQ(q.texts(), std::vector<std::string>{std::string(kMsgPortSetupFailed)
                                                  + "\nAz eszköz nem fogadja el a(z) páros paritást."});
}

// A device whose driver hangs in the open: the port gives up and says so.
TEST(TRS232, DeviceThatDoesNotAnswerSaysSo)
{
    test::ScriptedLine line{.openError = OsError::NoAnswer};
    OnLine p(line, "9600,e,7,2");
    EXPECT_FALSE(p.port.PortNyitva);
    EXPECT_EQ(p.port.lastError(), OsError::NoAnswer);
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.dialogs.shown[0].text, std::string(kMsgPortOpenFailed) + "\nAz eszköz nem válaszolt időben.");
}

TEST(TRS232, MalformedInitClosesThePort)
{
    PtyPeer peer;
    // x is not a parity letter. The device itself opens, so the failure appears only in Beallit,
    // which then has to close the port again.
    Port p(peer.device(), "9600,x,7,2");
    p.openAndConfigure();
    EXPECT_EQ(p.texts(), std::vector<std::string>{kMsgDcbFailed});
    EXPECT_FALSE(p.port.PortNyitva);
    EXPECT_FALSE(p.port.Rendben);
    // Closed for real: the device is free for the next user.
    auto other = makeSystemSerialBackend();
    EXPECT_EQ(other->open(peer.device()), OsError::None);
}

TEST(TRS232, ReadWithNothingWaitingFailsAndKeepsThePortOpen)
{
    PtyPeer peer;
    Port p(peer.device(), "9600,n,8,1");
    p.openAndConfigure();
    p.port.Gyors();
    ASSERT_TRUE(p.port.Rendben);
    std::uint8_t b = 0;
    EXPECT_FALSE(p.port.Olvas(b));
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.dialogs.shown[0].text, kMsgReadFailed);
    EXPECT_EQ(p.dialogs.shown[0].title, kTitleSerialIo);
    EXPECT_EQ(p.dialogs.shown[0].icon, DialogIcon::None);
    EXPECT_TRUE(p.port.PortNyitva);
    // An empty line is not a port failure: the read returns false with a message, but later calls
    // can go on.
    EXPECT_TRUE(p.port.Rendben);
}

TEST(TRS232, CloseOnAClosedObjectDoesNothing)
{
    Port p("COM1", "9600,e,7,2");
    p.port.Lezar();
    EXPECT_FALSE(p.port.PortNyitva);
    EXPECT_TRUE(p.dialogs.shown.empty());
}

TEST(TRS232, BytesGoBothWaysUnchanged)
{
    // Every byte value is sent, including zero, CR, LF and the XON and XOFF codes, which a
    // terminal left in its usual mode would change or swallow.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    PtyPeer peer({.send = "G1\n\n\r\n", .sendDelay = 300ms, .expect = 256});
    Port p(peer.device(), "115200,n,8,1");
    p.openAndConfigure();
    ASSERT_TRUE(p.port.Rendben);
    p.port.Gyors();
    std::string in;
    std::uint8_t b = 0;
    // Each byte may take up to 2 s, which covers the peer's 300 ms delay. A lost byte ends the
    // loop by timeout and shows as a short text below.
    while (in.size() < 6 && p.port.readByte(b, 2s) == PortIo::Done)
        in.push_back(static_cast<char>(b));
    EXPECT_EQ(in, "G1\n\n\r\n");
    p.port.Lassu();
    for (const char c : all)
        ASSERT_TRUE(p.port.Ir(static_cast<std::uint8_t>(c)));
    ASSERT_TRUE(peer.waitFinished(5s));
    EXPECT_EQ(peer.received(), all);
    EXPECT_TRUE(p.dialogs.shown.empty());
}

// The paced way writes with no wait at all, one byte a tick: a free line
// takes each at once, with and without XON/XOFF.
TEST(TRS232, WritesWithoutWaitingGoOutOnAFreeLine)
{
    for (const char* init : {"9600,e,7,2", "9600,e,7,2,x"}) {
        SCOPED_TRACE(init);
        const std::string data = "N10 G1 X10\nN20 M30\n";
        PtyPeer peer({.send = {}, .expect = static_cast<long>(data.size())});
        Port p(peer.device(), init);
        p.openAndConfigure();
        ASSERT_TRUE(p.port.Rendben);
        p.port.Lassu();
        for (const char c : data) {
            // Counts attempts. A byte that timed out was not sent, so trying it again does not
            // double it. The limit of 1000 ends the loop on a blocked line.
            int ticks = 1;
            while (p.port.writeByte(static_cast<std::uint8_t>(c), 0ms) == PortIo::TimedOut && ticks < 1000) {
                std::this_thread::sleep_for(1ms);
                ++ticks;
            }
            // Allows one timed-out attempt per byte: success at once leaves ticks at 1, one retry
            // makes it 2, and a second retry fails.
            ASSERT_LT(ticks, 3) << "byte " << int(c);
        }
        ASSERT_TRUE(peer.waitFinished(5s));
        EXPECT_EQ(peer.received(), data);
    }
}

// A device that refuses part of the settings: the message says which part,
// with the value asked for.
TEST(TRS232, RefusedSettingIsNamedInTheMessage)
{
    struct Case {
        LineRefusal refusal;
        const char* init;
        const char* reason;
    };
    const Case cases[] = {
        {LineRefusal::Speed, "14400,n,8,1", "Az eszköz nem fogadja el a(z) 14400 bps sebességet."},
        {LineRefusal::Speed, "250000,n,8,1", "Az eszköz nem fogadja el a(z) 250000 bps sebességet."},
        {LineRefusal::DataBits, "9600,n,5,1", "Az eszköz nem fogadja el a(z) 5 adatbitet."},
        {LineRefusal::Parity, "9600,o,7,1", "Az eszköz nem fogadja el a(z) páratlan paritást."},
        {LineRefusal::StopBits, "9600,n,8,2", "Az eszköz nem fogadja el a(z) 2 stopbitet."},
        {LineRefusal::Flow, "9600,n,8,1,p", "Az eszköz nem ismeri a hardveres forgalomvezérlést (RTS/CTS)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        test::ScriptedLine line{.refuse = c.refusal};
        OnLine p(line, c.init);
        EXPECT_FALSE(p.port.PortNyitva);
        EXPECT_FALSE(p.port.Rendben);
        ASSERT_EQ(p.dialogs.shown.size(), 1u);
        EXPECT_EQ(p.dialogs.shown[0].text, std::string(kMsgPortSetupFailed) + "\n" + c.reason);
    }
}

TEST(TRS232, HeldHandshakeTimesOutWithoutLosingTheByte)
{
    // The line held as a machine holds it by dropping CTS; its waits take
    // no real time.
    test::FakeClock clock;
    test::ScriptedLine line{.holdAfter = 0, .clock = &clock};
    OnLine p(line, "9600,e,7,2,p");
    p.port.Lassu();
    EXPECT_EQ(line.settings.flow, FlowControl::Hardware);
    EXPECT_FALSE(p.port.Ir('A'));
    ASSERT_EQ(p.dialogs.shown.size(), 1u);
    EXPECT_EQ(p.dialogs.shown[0].text, kMsgWriteFailed);
    EXPECT_EQ(p.dialogs.shown[0].title, kTitleSerialIo);
    EXPECT_EQ(p.port.writeByte('A', 10ms), PortIo::TimedOut);
    EXPECT_TRUE(p.port.PortNyitva);
    line.holdAfter.reset();
    EXPECT_EQ(p.port.writeByte('A', 10ms), PortIo::Done);
    EXPECT_EQ(line.written, "A");
}

} // namespace
} // namespace vordex
