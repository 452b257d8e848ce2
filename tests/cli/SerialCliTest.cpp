// vordex-cli send, receive and ports against a pseudo-terminal, with a peer
// process playing the machine.

#include "tests/cli/CliRun.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

using vordex::test::CliResult;
using vordex::test::FakeHome;
using vordex::test::PtyPeer;
using vordex::test::PtyPeerOptions;
using vordex::test::TempDir;
using namespace std::chrono_literals;

namespace {

const std::string kInit = "9600,e,7,2";
// The longest line an editor takes.
constexpr std::size_t kLongestLine = std::size_t(1) << 20;

CliResult run(const std::vector<std::string>& args, vordex::test::CliOptions options = {})
{
    // Set after the caller's options are taken by value, so it replaces a timeout given there but
    // leaves an interrupt from interruptedMidway() in force.
    options.timeoutSeconds = 30;  // a transfer that hangs fails the test instead of the suite
    return vordex::test::runCli(args, options);
}

// An NC program of at least `bytes` bytes as a file holds it (CR LF) and as
// a machine receives it (LF).
struct NumberedProgram {
    std::string file;
    std::string received;
};
NumberedProgram numberedProgram(std::size_t bytes)
{
    NumberedProgram p;
    for (int i = 0; p.file.size() < bytes; ++i) {
        const std::string line = "N" + std::to_string(i) + " G1 X" + std::to_string(i % 997) + " Y-2.5 F300";
        p.file += line + "\r\n";
        p.received += line + "\n";
    }
    return p;
}

// Late enough for a loaded machine to have started the transfer.
vordex::test::CliOptions interruptedMidway()
{
    vordex::test::CliOptions options;
    options.interruptAfterSeconds = 2;
    return options;
}

// [PortMap] of the program's working directory under `home`: every COM name
// on a device that does not exist, except those given.
void writePortMap(const FakeHome& home, const std::map<int, std::string>& devices)
{
    // With {3, device}, COM3 names the device and the other eleven names lead to "nincs", which
    // nobody creates. Writing all twelve keeps real ports of the test machine out of the result.
    std::string ini = "[PortMap]\r\n";
    for (int n = 1; n <= 12; ++n) {
        auto it = devices.find(n);
        ini += "COM" + std::to_string(n) + "=" + (it != devices.end() ? it->second : (home.data / "nincs").string())
               + "\r\n";
    }
    // The stream does not create folders, so they must exist first. The temporary stream closes at
    // the end of its statement, which puts the whole file on disk before the program is started.
    std::filesystem::create_directories(home.data / "Vordex");
    std::ofstream(home.data / "Vordex" / "Vordex.ini", std::ios::binary) << ini;
}

} // namespace

// Both files hold the same program, once with ő as the single byte F5 and once as UTF-8 C5 91
// behind a byte order mark. The peer must get the same bytes from either: F5 for the letter, no
// mark, and LF in place of CR LF.
TEST(CliSerial, SendsTheProgramAsTheEditorReadsIt)
{
    TempDir dir;
    FakeHome home(dir.path());
    const std::string expected = "G1 (\xF5)\n\nM30\n";
    struct Case {
        const char* name;
        std::string file;
        bool byComName;
    };
    const Case cases[] = {
        {"ANSI, device path", "G1 (\xF5)\r\n\r\nM30\r\n", false},
        {"UTF-8 with mark, COM3 of the port map", "\xEF\xBB\xBFG1 (\xC5\x91)\r\n\r\nM30\r\n", true},
    };
    for (const Case& c : cases) {
        PtyPeerOptions o;
        // The length on the line, not in the file: the ANSI file has 15 bytes, and three CR bytes
        // fall away, which leaves 12.
        o.expect = static_cast<long>(expected.size());
        PtyPeer peer(o);
        // Each case has a new peer with its own device, so the map is written again before the
        // command runs.
        writePortMap(home, {{3, peer.device()}});
        const std::string file = dir.write("prog.nc", c.file).string();
        auto r = run({"send", "--port", c.byComName ? "COM3" : peer.device(), "--init", kInit, file});
        EXPECT_EQ(r.code, 0) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err, "") << c.name;
        ASSERT_TRUE(peer.waitFinished(10s)) << c.name;
        EXPECT_EQ(peer.received(), expected) << c.name;
    }
}

// A character Windows-1250 lacks: refused before the port is touched,
// naming the first such line, unless --question-marks lets "?" go out.
// (A file without a mark reads as ANSI, which has every character.)
TEST(CliSerial, UnencodableCharactersNeedTheOption)
{
    TempDir dir;
    const std::string file = dir.write("prog.nc", "\xEF\xBB\xBFG1 (\xC5\x91)\r\nG1 X\xC3\xB8\r\n(\xE2\x9C\x93)\r\n").string();
    auto refused = run({"send", "--port", dir.str("nincs"), "--init", kInit, file});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find(": olyan karaktert tartalmaz, amely a Windows-1250 kódlapban nincs meg"),
              std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("\n2. sor: G1 X\xC3\xB8\n"), std::string::npos) << refused.err;

    const std::string expected = "G1 (\xF5)\nG1 X?\n(?)\n";
    PtyPeerOptions o;
    o.expect = static_cast<long>(expected.size());
    PtyPeer peer(o);
    auto sent = run({"send", "--port", peer.device(), "--init", kInit, "--question-marks", file});
    EXPECT_EQ(sent.code, 0) << sent.err;
    EXPECT_EQ(sent.err, "");
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_EQ(peer.received(), expected);
}

TEST(CliSerial, LineHeldWithXoffLosesNothing)
{
    TempDir dir;
    const auto [program, expected] = numberedProgram(50000);
    PtyPeerOptions o;
    o.xoffAfter = 20000;
    o.hold = 2000ms;
    o.expect = static_cast<long>(expected.size());
    PtyPeer peer(o);
    auto r = run({"send", "--port", peer.device(), "--init", kInit + ",x", dir.write("long.nc", program).string()});
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_EQ(peer.received(), expected);
}

// A machine that echoes every byte, and reads no more while its echo cannot
// go back, gets the whole program: the echo, many times the port's queue,
// never holds the line (with XON/XOFF either).
TEST(CliSerial, EchoingMachineGetsTheWholeProgram)
{
    TempDir dir;
    const auto [program, expected] = numberedProgram(600000);
    const std::string file = dir.write("long.nc", program).string();
    for (const std::string& init : {kInit, kInit + ",x"}) {
        SCOPED_TRACE(init);
        PtyPeerOptions o;
        o.echo = true;
        o.expect = static_cast<long>(expected.size());
        o.timeout = 20000ms;
        PtyPeer peer(o);
        auto r = run({"send", "--port", peer.device(), "--init", init, file});
        EXPECT_EQ(r.code, 0) << r.err;
        ASSERT_TRUE(peer.waitFinished(20s));
        EXPECT_TRUE(peer.received() == expected) << peer.received().size();
    }
}

// The end character is given as a decimal code: 37 is '%'. The output keeps the '%' and its line
// end, turns CR LF into LF and has nothing of the text that follows.
TEST(CliSerial, ReceivesUntilTheEndCharacterToStandardOutputOrAFile)
{
    TempDir dir;
    for (bool toFile : {false, true}) {
        // The machine starts after the command: the reception waits for it.
        PtyPeerOptions o;
        o.send = "G1\r\nX2%\r\nafter the end";
        o.sendDelay = 300ms;
        PtyPeer peer(o);
        // The old content is written for both rounds. Without --out it must survive, which shows
        // that the file is not touched; with --out it must be replaced as a whole.
        const std::string out = dir.write("received.nc", "old\r\n").string();
        std::vector<std::string> args{"receive", "--port", peer.device(), "--init", kInit, "--end", "37"};
        if (toFile) {
            args.push_back("--out");
            args.push_back(out);
        }
        auto r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, toFile ? "" : "G1\nX2%\n");
        EXPECT_EQ(dir.read("received.nc"), toFile ? "G1\nX2%\n" : "old\r\n");
    }
}

TEST(CliSerial, CtrlCStopsATransferAndSaysHowFarItGot)
{
    TempDir dir;
    {
        // The machine holds the line with XOFF after five bytes, for longer
        // than the user waits.
        PtyPeerOptions o;
        // The times have to stay in this order: interrupt at 2 s, end of the hold at 3 s, peer
        // timeout at 3.5 s. A hold shorter than the interrupt would let the send go on and perhaps
        // finish.
        o.xoffAfter = 5;
        o.hold = 3000ms;
        o.timeout = 3500ms;
        PtyPeer peer(o);
        const std::string file = dir.write("long.nc", std::string(50000, 'A') + "\r\n").string();
        auto r = run({"send", "--port", peer.device(), "--init", kInit + ",x", file}, interruptedMidway());
        EXPECT_EQ(r.code, 1);
        std::smatch m;
        // The matches point into r.err, so r must live as long as m is used.
        ASSERT_TRUE(std::regex_match(r.err, m, std::regex("Vordex - Figyelem!: A küldés megszakadt, ([0-9]+) byte ment ki.\n")))
            << r.err;
        ASSERT_TRUE(peer.waitFinished(10s));
        // The number told to the user has to be the number of bytes that reached the machine. The
        // whole program would be 50001 bytes, 50000 letters and one LF, so a smaller count proves
        // that the send was cut.
        EXPECT_EQ(std::to_string(peer.received().size()), m[1].str());
        EXPECT_LT(peer.received().size(), 50001u);
    }
    {
        // Nothing comes: the file asked for stays as it was.
        PtyPeer peer;
        const std::string out = dir.write("received.nc", "old\r\n").string();
        auto r = run({"receive", "--port", peer.device(), "--init", kInit, "--out", out},
                     interruptedMidway());
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "Vordex - Figyelem!: A fogadás megszakadt, 0 byte érkezett.\nvordex-cli: " + out +
                             ": az állomány változatlan maradt\n");
        EXPECT_EQ(dir.read("received.nc"), "old\r\n");
        // The two entries are long.nc from the block above and received.nc; both blocks share the
        // folder, so another file written to it changes this count.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // no temporary file left
    }
}

TEST(CliSerial, NothingWithinTheWaitLeavesTheFileAlone)
{
    TempDir dir;
    PtyPeer peer;
    const std::string out = dir.write("received.nc", "old\r\n").string();
    // The peer has nothing to send, so the one second of --wait runs out. This ends with code 1
    // and its own message, unlike the interrupted reception above.
    auto r = run({"receive", "--port", peer.device(), "--init", kInit, "--wait", "1", "--out", out});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "vordex-cli: 1 másodperc alatt nem érkezett adat\n");
    EXPECT_EQ(dir.read("received.nc"), "old\r\n");
}

// A reception that brings no program, or much the line settings spoil, is
// told with its counts; without a program the file stays as it was.
TEST(CliSerial, ReceptionWithoutAProgramOrWithDroppedBytesIsTold)
{
    const std::string noProgram = "vordex-cli: A fogadott adatból nem lett program: ";
    const std::string hint =
        "vordex-cli: Ellenőrizze a soros port beállításait: a sebesség, a paritás vagy az adatbitek száma talán nem "
        "egyezik a gépével.\n";
    struct Case {
        const char* name;
        std::string send;
        bool toFile;
        int code;
        std::string file;  // afterwards
        std::string err;   // with OUT for the file's name
    };
    const Case cases[] = {
        {"only the end character", "\x14", true, 1, "old\r\n",
         noProgram + "1 byte érkezett, ebből 0 eldobva (vezérlőkarakter vagy 127 feletti kód).\n"
                     "vordex-cli: OUT: az állomány változatlan maradt\n"},
        {"only dropped bytes", "\xC7\x87\x81\x9F\xE0\xF3\xFF\x8E\xA5\x01\r\n\x14", true, 1, "old\r\n",
         noProgram + "13 byte érkezett, ebből 10 eldobva (vezérlőkarakter vagy 127 feletti kód).\n" + hint
             + "vordex-cli: OUT: az állomány változatlan maradt\n"},
        {"only dropped bytes, to standard output", "\xC7\x87\r\n\x81\n\x14", false, 1, "old\r\n",
         noProgram + "7 byte érkezett, ebből 3 eldobva (vezérlőkarakter vagy 127 feletti kód).\n" + hint},
        {"a program with many dropped bytes", "G1\n\x81\x82\x83\n\x14", true, 0, "G1\n\n",
         "vordex-cli: 8 byte érkezett, ebből 3 eldobva (vezérlőkarakter vagy 127 feletti kód).\n" + hint},
    };
    for (const Case& c : cases) {
        TempDir dir;
        PtyPeerOptions o;
        o.send = c.send;
        o.sendDelay = 300ms;
        PtyPeer peer(o);
        const std::string out = dir.write("received.nc", "old\r\n").string();
        std::vector<std::string> args{"receive", "--port", peer.device(), "--init", "9600,n,8,1"};
        if (c.toFile) {
            args.push_back("--out");
            args.push_back(out);
        }
        auto r = run(args);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err, std::regex_replace(c.err, std::regex("OUT"), out)) << c.name;
        EXPECT_EQ(dir.read("received.nc"), c.file) << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << c.name;
    }
}

// What a reception kept before it stopped short goes beside the file as
// FILE.partial; the file itself stays as it was.
TEST(CliSerial, ReceptionStoppedShortKeepsWhatCameBesideTheFile)
{
    std::string program;
    for (int i = 0; program.size() < 2000; ++i)
        program += "N" + std::to_string(i) + " G1 X" + std::to_string(i) + "\r\n";
    // The text of the first `bytes` bytes as the reception writes it.
    auto keptOf = [&](std::size_t bytes) {
        std::string kept = std::regex_replace(program.substr(0, bytes), std::regex("\r"), "");
        if (!kept.empty() && kept.back() != '\n')
            kept += '\n';
        return kept;
    };
    struct Case {
        const char* name;
        std::string send;
        bool interrupted;  // by Ctrl+C, otherwise the machine hangs up
        std::string stopped;  // how the message starts
    };
    const std::string tooLong(kLongestLine + 10, 'A');
    const Case cases[] = {
        {"Ctrl+C", program, true, "A fogadás megszakadt, "},
        {"hang-up", program, false, "A fogadás megszakadt, "},
        {"a line without end", tooLong, false, "A fogadás leállt: "},
    };
    for (const Case& c : cases) {
        TempDir dir;
        PtyPeerOptions o;
        o.send = c.send;
        o.sendDelay = 300ms;
        const bool slow = c.send.size() == program.size();
        if (slow) {
            // A byte every 20 ms, well within the idle time of a 110 baud line.
            o.byteGap = 20ms;
            o.timeout = c.interrupted ? 5000ms : 1500ms;
        }
        PtyPeer peer(o);
        const std::string out = dir.write("received.nc", "old\r\n").string();
        auto r = run({"receive", "--port", peer.device(), "--init", "110,n,8,2", "--out", out},
                     c.interrupted ? interruptedMidway() : vordex::test::CliOptions{});
        EXPECT_EQ(r.code, 1) << c.name;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(r.err, m, std::regex("Vordex - Figyelem!: " + c.stopped
                                                              + "([0-9]+) byte érkezett[^\n]*\nvordex-cli: "
                                                              + out + ": az állomány változatlan maradt, a "
                                                                      "megérkezett rész: " + out + ".partial\n")))
            << c.name << ": " << r.err;
        EXPECT_EQ(dir.read("received.nc"), "old\r\n") << c.name;
        const std::size_t bytes = std::stoul(m[1].str());
        if (slow) {
            EXPECT_GT(bytes, 0u) << c.name;
            EXPECT_LT(bytes, program.size()) << c.name;
            EXPECT_EQ(dir.read("received.nc.partial"), keptOf(bytes)) << c.name;
        } else {
            EXPECT_EQ(bytes, kLongestLine + 1);
            EXPECT_EQ(dir.read("received.nc.partial"), std::string(kLongestLine, 'A') + "\n");
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << c.name;
    }
}

TEST(CliSerial, MachineHangingUpEndsTheSendWithTheCount)
{
    TempDir dir;
    PtyPeerOptions o;
    o.hangupAfter = 100;
    PtyPeer peer(o);
    // More than the pseudo-terminal's buffers hold.
    const std::string file = dir.write("long.nc", std::string(300000, 'A') + "\r\n").string();
    auto r = run({"send", "--port", peer.device(), "--init", kInit, file});
    EXPECT_EQ(r.code, 1);
    // A pseudo-terminal cannot tell what of the bytes it took the machine
    // got: the count is an upper bound.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.err, m, std::regex("^Vordex - Figyelem!: A küldés megszakadt, legfeljebb ([0-9]+) byte ment ki. .+\n$")))
        << r.err;
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_GE(std::stol(m[1].str()), static_cast<long>(peer.received().size()));
}

// The shop's frame of 7 bits and parity on a pseudo-terminal, which has no
// frame: each send opens and sets the port again, and each is taken alike.
TEST(CliSerial, SendsOneAfterAnotherOnTheSamePort)
{
    TempDir dir;
    PtyPeerOptions o;
    o.expect = 9;
    PtyPeer peer(o);
    const std::string file = dir.write("prog.nc", "G1\r\n").string();
    for (const std::string& init : {kInit, kInit + ",x", std::string("14400,o,7,1")}) {
        auto r = run({"send", "--port", peer.device(), "--init", init, file});
        EXPECT_EQ(r.code, 0) << init << ": " << r.err;
        EXPECT_EQ(r.err, "") << init;
    }
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_EQ(peer.received(), "G1\nG1\nG1\n");
}

// Standard output is a pipe that is not read for a second: the reception
// goes on for as long as bytes wait. Beyond what the queue holds, bytes are
// lost, and the reception says so instead of ending as complete.
// The output is not read for a second while the machine sends more than
// the port's queue and the pipe hold together: the reception neither ends
// early nor loses a byte.
TEST(CliSerial, SlowOutputEndsNothingAndLosesNothing)
{
    std::string program;
    for (int i = 0; program.size() < 400000; ++i)
        program += "N" + std::to_string(i) + " G1 X" + std::to_string(i % 997) + " Y-2.5 F300\n";
    for (const std::size_t size : {100000u, 400000u}) {
        SCOPED_TRACE(size);
        const std::string sent = program.substr(0, program.rfind('\n', size) + 1);
        PtyPeerOptions o;
        o.send = sent + "%";
        o.sendDelay = 300ms;
        PtyPeer peer(o);
        vordex::test::CliOptions slow;
        slow.readOutputAfterSeconds = 1;
        auto r = run({"receive", "--port", peer.device(), "--init", "115200,n,8,1", "--end", "37"}, slow);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.size(), sent.size() + 2);
        EXPECT_TRUE(r.out == sent + "%\n");  // the end character ends the last line
    }
}

TEST(CliSerial, MissingDeviceFailsWithTheReason)
{
    TempDir dir;
    // A name inside the fresh temporary folder, so no such device can exist. Sending and receiving
    // must give the same text, and the failed reception must not create out.nc.
    const std::string device = dir.str("nincs");
    const std::string file = dir.write("prog.nc", "G1\r\n").string();
    const std::string expected =
        "Vordex - Figyelem!: A soros port megnyitása sikertelen. Nincs ilyen eszköz: " + device + ".\n";
    auto sent = run({"send", "--port", device, "--init", kInit, file});
    EXPECT_EQ(sent.code, 1);
    EXPECT_EQ(sent.err, expected);
    auto received = run({"receive", "--port", device, "--init", kInit, "--out", dir.str("out.nc")});
    EXPECT_EQ(received.code, 1);
    EXPECT_EQ(received.err, expected);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.nc"));
}

TEST(CliSerial, BadUsage)
{
    TempDir dir;
    const std::string file = dir.write("prog.nc", "G1\r\n").string();
    const std::vector<std::string> port{"--port", dir.str("nincs")};
    // Puts the port right behind the subcommand: {"send", file} becomes send --port <device> file.
    // The list must not be empty, since the position after its first element is used.
    auto with = [&](std::vector<std::string> args) {
        args.insert(args.begin() + 1, port.begin(), port.end());
        return args;
    };
    // The device does not exist, yet code 2 is expected and not the 1 of
    // MissingDeviceFailsWithTheReason, so these arguments have to be refused before the port is
    // opened. An input file that is missing counts as bad usage too.
    const std::vector<std::vector<std::string>> cases = {
        {"send"},
        with({"send", "--init", kInit}),
        with({"send", file}),
        with({"send", "--init", kInit, file, file}),
        with({"send", "--init", kInit, file, "--end", "20"}),
        with({"send", "--init", kInit, dir.str("nincs.nc")}),
        with({"receive", "--init", kInit, "--end", "256"}),
        with({"receive", "--init", kInit, "--end", "-1"}),
        with({"receive", "--init", kInit, "--end", "x"}),
        with({"receive", "--init", kInit, "--end"}),
        with({"receive", "--init", kInit, "--wait", "0"}),
        with({"receive", "--init", kInit, "--bogus"}),
        with({"receive", "--init", "9600,q,7,2"}),
        {"ports", "--all"},
    };
    for (const auto& args : cases) {
        auto r = run(args);
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
    EXPECT_EQ(run(with({"send", "--init", "9600,e,7,2,y", file})).err,
              "vordex-cli: --init 9600,e,7,2,y: DCB beállítás sikertelen.\n");
}

TEST(CliSerial, PortsListsTheNamesThatOpen)
{
    TempDir dir;
    FakeHome home(dir.path());
    PtyPeer peer;
    writePortMap(home, {{2, peer.device()}});
    auto r = run({"ports"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "COM2 " + peer.device() + "\n");
    EXPECT_EQ(r.err, "");

    // Replaces the whole map, so now no name leads to a device. An empty list is still a success
    // with code 0.
    writePortMap(home, {});
    r = run({"ports"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

// A Vordex.ini the program cannot read (here UTF-16) holds a [PortMap] all
// the same: a COM name is never taken for its default device instead, which
// may be another machine. A device path needs no map.
TEST(CliSerial, UnreadablePortMapSendsNothingToAGuessedDevice)
{
    TempDir dir;
    FakeHome home(dir.path());
    PtyPeerOptions o;
    o.expect = 3;
    PtyPeer peer(o);
    const std::string ini = "[PortMap]\r\nCOM1=" + peer.device() + "\r\n";
    std::string utf16 = "\xFF\xFE";
    for (const char c : ini)
        utf16 += std::string{c, '\0'};
    std::filesystem::create_directories(home.data / "Vordex");
    const std::filesystem::path iniFile = home.data / "Vordex" / "Vordex.ini";
    std::ofstream(iniFile, std::ios::binary) << utf16;
    const std::string file = dir.write("prog.nc", "G1\r\n").string();
    const std::string reason = "vordex-cli: A(z) " + iniFile.string() + " nem olvasható: ";

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"send", "--port", "COM1", "--init", kInit, file},
          {"receive", "--port", "com1", "--init", kInit, "--wait", "1"},
          {"ports"}}) {
        SCOPED_TRACE(args.front());
        auto r = run(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(reason, 0), 0u) << r.err;
    }
    auto r = run({"send", "--port", peer.device(), "--init", kInit, file});
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_EQ(peer.received(), "G1\n");
}

// Output that cannot be written (the disk is full) ends the reception with
// the system's reason.
TEST(CliSerial, OutputThatCannotBeWrittenSaysWhy)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    PtyPeerOptions o;
    o.send = std::string(20000, 'G') + "\n%";
    o.sendDelay = 300ms;
    PtyPeer peer(o);
    auto r = run({"receive", "--port", peer.device(), "--init", "115200,n,8,1", "--end", "37", "--out", "/dev/full"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "vordex-cli: /dev/full: írási hiba, az állomány változatlan maradt: Nincs elég hely a lemezen.\n");
}
