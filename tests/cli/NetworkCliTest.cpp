// vordex-cli send and receive over the network ports: Debian's ser2net on
// 127.0.0.1 serving a pseudo-terminal, with the pty peer playing the machine.

#include "tests/cli/CliRun.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/Ser2net.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

using vordex::test::CliResult;
using vordex::test::FakeHome;
using vordex::test::PtyPeer;
using vordex::test::PtyPeerOptions;
using vordex::test::Ser2net;
using vordex::test::TempDir;
using namespace std::chrono_literals;

namespace {

// GTEST_SKIP() returns from the function it stands in, so the macro belongs in the test body
// itself, ahead of any PtyPeer or Ser2net; in a helper it would leave only the helper.
#define SKIP_WITHOUT_SER2NET()                                                                                         \
    if (!Ser2net::available())                                                                                         \
    GTEST_SKIP() << "ser2net is not installed (scripts/deps.sh installs it)"

CliResult run(const std::vector<std::string>& args)
{
    vordex::test::CliOptions options;
    // Longer than the ten seconds of --wait used below, so a reception that gets nothing can end
    // by its own limit first.
    options.timeoutSeconds = 30;
    return vordex::test::runCli(args, options);
}

void writePortMap(const FakeHome& home, int com, const std::string& device)
{
    std::filesystem::create_directories(home.data / "Vordex");
    std::ofstream(home.data / "Vordex" / "Vordex.ini", std::ios::binary)
        << "[PortMap]\r\nCOM" << com << "=" << device << "\r\n";
}

} // namespace

// A program full of "˙", byte 255 in Windows-1250: over RFC 2217 it is
// doubled on the wire and reaches the machine once each.
TEST(CliNetwork, ProgramOfByte255ReachesTheMachineThroughAComNameOnRfc2217)
{
    SKIP_WITHOUT_SER2NET();
    TempDir dir;
    FakeHome home(dir.path());
    // The mark belongs to the file alone: expected starts empty, so a mark that reached the
    // machine would fail the comparison.
    std::string file = "\xEF\xBB\xBF", expected;  // UTF-8 with its mark
    for (int i = 0; i < 40; ++i) {
        file += "(\xCB\x99\xCB\x99\xCB\x99) G1 X" + std::to_string(i) + "\r\n";
        expected += "(\xFF\xFF\xFF) G1 X" + std::to_string(i) + "\n";
    }
    PtyPeerOptions o;
    // Counted from the bytes due at the machine, not from the file: ten lines of 12 bytes and
    // thirty of 13 make 510, while the UTF-8 file has 673.
    o.expect = static_cast<long>(expected.size());
    PtyPeer peer(o);
    Ser2net server(peer.device(), Ser2net::Mode::Rfc2217);
    writePortMap(home, 3, server.portName());
    auto r = run({"send", "--port", "COM3", "--init", "19200,n,8,1", dir.write("prog.nc", file).string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The command's exit does not show that the last bytes have passed through the server, so the
    // peer is waited for before its bytes are compared.
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_EQ(peer.received(), expected);
}

// Bytes that come with gaps longer than a serial line's 50 ms: the network
// port's second holds them together, unless --idle says less.
TEST(CliNetwork, ReceptionWaitsOutTheGapsOfANetwork)
{
    SKIP_WITHOUT_SER2NET();
    const std::string sent = "G1\nM30\n";
    // Without --idle all seven bytes arrive as one reception; with 100 ms the first gap of 250 ms
    // ends it after "G", which is printed with a line end added.
    for (const bool shortIdle : {false, true}) {
        PtyPeerOptions o;
        o.send = sent;
        o.sendDelay = 500ms;
        o.byteGap = 250ms;
        PtyPeer peer(o);
        Ser2net server(peer.device(), Ser2net::Mode::Raw);
        std::vector<std::string> args{"receive", "--port", server.portName(), "--init", "9600,n,8,1", "--wait", "10"};
        if (shortIdle)
            args.insert(args.end(), {"--idle", "100"});
        auto r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        if (shortIdle)
            EXPECT_EQ(r.out, "G\n");
        else
            EXPECT_EQ(r.out, sent);
    }
}

TEST(CliNetwork, ConnectionFailuresSayWhy)
{
    // Nothing is meant to listen on this port, so the connection is refused at once and the test
    // needs no ser2net.
    const std::string refused = "tcp://127.0.0.1:" + std::to_string(Ser2net::freePort());
    // One case for each stage: a refused connection, a name that cannot be found (.invalid is
    // reserved and never resolves), and an address refused for its port 0. The last also shows
    // that the address is checked before the name is looked up, or nport-3 would give the second
    // message.
    const struct {
        std::string port;
        std::string reason;
    } cases[] = {
        {refused, "A kapcsolatot a másik fél elutasította."},
        {"rfc2217://nincs-ilyen-gep.invalid:4001", "A gép neve nem található."},
        {"tcp://nport-3:0", "A hálózati port címe érvénytelen: tcp://GÉP:PORT vagy rfc2217://GÉP:PORT alakú legyen, "
                            "a port 1 és 65535 közötti szám."},
    };
    TempDir dir;
    const std::string file = dir.write("prog.nc", "G1\r\n").string();
    for (const auto& c : cases) {
        auto r = run({"send", "--port", c.port, "--init", "9600,e,7,2", file});
        EXPECT_EQ(r.code, 1) << c.port;
        EXPECT_EQ(r.err, "Vordex - Figyelem!: A soros port megnyitása sikertelen. " + c.reason + "\n") << c.port;
    }
}

// ports lists a COM name on a network port without connecting to it.
TEST(CliNetwork, PortsListsANetworkPortUntried)
{
    TempDir dir;
    FakeHome home(dir.path());
    const std::string refused = "tcp://127.0.0.1:" + std::to_string(Ser2net::freePort());
    writePortMap(home, 5, refused);
    auto r = run({"ports"});
    EXPECT_EQ(r.code, 0) << r.err;
    // Searched for rather than compared with the whole output, since the computer running the test
    // may have ports of its own to list.
    EXPECT_NE(r.out.find("COM5 " + refused + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

// The device server switched off mid-transfer: one message, with what went
// out at most and why it stopped.
TEST(CliNetwork, ServerStoppedMidTransferSaysHowFarItGot)
{
    SKIP_WITHOUT_SER2NET();
    TempDir dir;
    PtyPeer peer;
    Ser2net server(peer.device(), Ser2net::Mode::Raw);
    // With its line end the file has 20002 bytes. At 9600,n,8,1 a byte takes ten bits, so at line
    // speed the transfer would last about 21 seconds, far beyond the stop at 1.5 seconds.
    const std::string file = dir.write("long.nc", std::string(20000, 'A') + "\r\n").string();
    // run() blocks until the command exits, so the server has to be stopped from a second thread.
    std::thread stopper([&server] {
        std::this_thread::sleep_for(1500ms);
        server.stop();
    });
    auto r = run({"send", "--port", server.portName(), "--init", "9600,n,8,1", file});
    // Joined before the checks: a failing ASSERT returns from the test, and destroying a thread
    // still joinable would end the whole test program.
    stopper.join();
    EXPECT_EQ(r.code, 1);
    std::smatch m;
    // Asserted because the checks below read m[1]. The match holds iterators into r.err, so r must
    // stay unchanged while m is in use.
    ASSERT_TRUE(std::regex_match(r.err, m,
                                 std::regex("Vordex - Figyelem!: A küldés megszakadt, legfeljebb ([0-9]+) byte ment ki. "
                                            "A kapcsolatot a másik fél bezárta.\n")))
        << r.err;
    EXPECT_GT(std::stoul(m[1].str()), 0u);
    EXPECT_LT(std::stoul(m[1].str()), 20000u);
}
