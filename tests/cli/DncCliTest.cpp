// vordex-cli dnc run as a service would run it, with pseudo-terminals (and a
// ser2net port) playing the machines.

#include "tests/support/PtyPeer.h"
#include "tests/support/Ser2net.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vordex::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The server in `dir` (its working directory and the one it reads the
// configuration from), its standard error in dir/err.txt.
class DncServer {
public:
    explicit DncServer(const fs::path& dir) : err_(dir / "err.txt")
    {
        pid_ = ::fork();
        if (pid_ != 0)
            return;
        if (::chdir(dir.c_str()) != 0)
            ::_exit(127);
        const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(err, 2);
        ::execl(VORDEX_CLI, VORDEX_CLI, "dnc", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ~DncServer()
    {
        if (pid_ > 0 && code_ == kRunning) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    DncServer(const DncServer&) = delete;
    DncServer& operator=(const DncServer&) = delete;

    void signal(int number) { ::kill(pid_, number); }
    std::string err() const { return readAll(err_); }

    // Until standard error holds `text` `times` times; false when the
    // server ended or the time ran out first.
    bool waitFor(const std::string& text, std::chrono::milliseconds timeout, std::size_t times = 1)
    {
        const auto until = Clock::now() + timeout;
        while (Clock::now() < until) {
            const std::string now = err();
            std::size_t found = 0;
            for (std::size_t at = now.find(text); at != std::string::npos; at = now.find(text, at + 1))
                ++found;
            if (found >= times)
                return true;
            if (exited(0ms))
                return false;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    // The exit code once it exits within `timeout` (-1 otherwise).
    int exitCode(std::chrono::milliseconds timeout)
    {
        exited(timeout);
        return code_ == kRunning ? -1 : code_;
    }

private:
    static constexpr int kRunning = -1000;

    bool exited(std::chrono::milliseconds timeout)
    {
        const auto until = Clock::now() + timeout;
        while (code_ == kRunning) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (Clock::now() >= until)
                break;
            std::this_thread::sleep_for(10ms);
        }
        return code_ != kRunning;
    }

    fs::path err_;
    pid_t pid_ = -1;
    int code_ = kRunning;
};

struct MachineSetup {
    MachineSetup(std::string n, std::string d, std::string r = "be", std::string f = "")
        : name(std::move(n)), device(std::move(d)), receive(std::move(r)), framing(std::move(f))
    {
    }
    std::string name;
    std::string device;
    std::string receive;
    std::string framing;
};

// RS232.ini and DNC.ini of the machines; the Send folder of each is "ki".
void writeSetup(const TempDir& dir, const std::vector<MachineSetup>& machines)
{
    std::string rs232;
    std::string dnc;
    for (const MachineSetup& m : machines) {
        rs232 += "[" + m.name + "]\nName=" + m.device + "\nInit=9600,n,8,1\nLastChar=20\nIdleMs=300\n";
        dnc += "[" + m.name + "]\nReceive=" + m.receive + "\nSend=ki\nFraming=" + m.framing
               + "\nRequestDelay=200\n";
        fs::create_directories(dir.path() / m.receive);
    }
    fs::create_directories(dir.path() / "ki");
    dir.write("RS232.ini", rs232);
    dir.write("DNC.ini", dnc);
}

std::string program(int number, std::size_t lines)
{
    std::string text = "O" + std::to_string(number) + "\n";
    for (std::size_t i = 0; i < lines; ++i)
        text += "N" + std::to_string(i + 1) + " G1 X" + std::to_string(number) + "." + std::to_string(i) + "\n";
    return text + "M30\n";
}

// Eight machines at once, each sending a program, one asking for one, one
// refused for a Receive folder that is not there and one for a port another
// machine has, while the others run.
TEST(DncCli, MachinesServedAtOnce)
{
    TempDir dir;
    constexpr int kSenders = 8;
    PtyPeerOptions sending;
    sending.sendDelay = 1500ms;
    sending.byteGap = 0ms;
    std::vector<std::unique_ptr<PtyPeer>> peers;
    std::vector<MachineSetup> machines;
    for (int i = 0; i < kSenders; ++i) {
        sending.send = program(1000 + i, 40) + "\x14";
        peers.push_back(std::make_unique<PtyPeer>(sending));
        machines.push_back({"GEP" + std::to_string(i), peers.back()->device()});
    }
    const std::string answer = "%\nO5\nG0 X0\nM30\n%\n";
    PtyPeerOptions asking;
    asking.send = "%\n(REQ O5)\n%\n";
    asking.sendDelay = 1500ms;
    asking.expect = static_cast<long>(answer.size());
    PtyPeer asker(asking);
    machines.push_back({"KERDEZO", asker.device(), "be", "%"});
    machines.push_back({"ROSSZ", "/dev/null", "nincsilyen"});
    machines.push_back({"MASODIK", peers[0]->device()});
    writeSetup(dir, machines);
    fs::remove(dir.path() / "nincsilyen");
    dir.write("ki/O5.nc", "O5\nG0 X0\nM30\n");

    DncServer server(dir.path());
    ASSERT_TRUE(server.waitFor("a port nyitva", 5s, kSenders + 1)) << server.err();
    EXPECT_NE(server.err().find("ROSSZ"), std::string::npos) << server.err();
    EXPECT_NE(server.err().find("MASODIK: a(z) " + peers[0]->device() + " portot már a(z) GEP0 gép használja"),
              std::string::npos)
        << server.err();
    for (auto& peer : peers)
        ASSERT_TRUE(peer->waitSent(10s));
    ASSERT_TRUE(asker.waitFinished(10s));
    EXPECT_EQ(asker.received(), answer);
    ASSERT_TRUE(server.waitFor(" rendben", 5s, kSenders + 1)) << readAll(dir.path() / "DNC-naplo.csv");
    server.signal(SIGTERM);
    EXPECT_EQ(server.exitCode(3s), 0) << server.err();
    for (int i = 0; i < kSenders; ++i)
        EXPECT_EQ(dir.read("be/O" + std::to_string(1000 + i) + ".nc"), program(1000 + i, 40)) << i;
    const std::string journal = readAll(dir.path() / "DNC-naplo.csv");
    EXPECT_NE(journal.find("KERDEZO,send,O5,"), std::string::npos) << journal;
}

// SIGTERM in the middle of receptions (a pseudo-terminal and, where ser2net
// is installed, a network port): the server exits 0 within 2 s, and what
// came is set aside, never among the good programs.
TEST(DncCli, SigtermSetsAsideReceptionsInProgress)
{
    TempDir dir;
    PtyPeerOptions slow;
    slow.send = "%\n" + program(77, 400) + "%\n";
    slow.sendDelay = 1000ms;
    slow.byteGap = 2ms;
    PtyPeer pty(slow);
    std::vector<MachineSetup> machines{{"PTY", pty.device(), "be1", "%"}};
    std::unique_ptr<PtyPeer> networkPeer;
    std::unique_ptr<Ser2net> ser2net;
    if (Ser2net::available()) {
        networkPeer = std::make_unique<PtyPeer>(slow);
        ser2net = std::make_unique<Ser2net>(networkPeer->device(), Ser2net::Mode::Raw);
        machines.push_back({"HALO", ser2net->portName(), "be2", "%"});
    }
    writeSetup(dir, machines);
    DncServer server(dir.path());
    ASSERT_TRUE(server.waitFor("a port nyitva", 10s, machines.size())) << server.err();
    std::this_thread::sleep_for(2500ms);
    server.signal(SIGTERM);
    const auto stopped = Clock::now();
    EXPECT_EQ(server.exitCode(5s), 0) << server.err();
    EXPECT_LT(Clock::now() - stopped, 2s);
    for (const MachineSetup& m : machines) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path() / m.receive))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"hibas"}) << m.name;
        const std::string note = dir.read(m.receive + "/hibas/O77.nc.hiba.txt");
        EXPECT_NE(note.find("a szerver leállt"), std::string::npos) << m.name << ": " << note;
        EXPECT_EQ(dir.read(m.receive + "/hibas/O77.nc").rfind("%\nO77\nN1 G1 X77.0\n", 0), 0u) << m.name;
    }
    EXPECT_NE(readAll(dir.path() / "DNC-naplo.csv").find("a szerver leállt"), std::string::npos);
}

// SIGTERM while a network port is still connecting (a device server that
// takes the connection and never answers): the server exits 0 within 2 s
// all the same.
TEST(DncCli, SigtermWhileAPortConnects)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    TempDir dir;
    PtyPeer peer;
    writeSetup(dir, {{"PTY", peer.device()},
                     {"NEMA", "rfc2217://127.0.0.1:" + std::to_string(ntohs(address.sin_port))}});
    DncServer server(dir.path());
    ASSERT_TRUE(server.waitFor("a port nyitva", 5s)) << server.err();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(server.err().find("NEMA:"), std::string::npos) << "the port answered: " << server.err();
    server.signal(SIGTERM);
    const auto stopped = Clock::now();
    EXPECT_EQ(server.exitCode(8s), 0) << server.err();
    EXPECT_LT(Clock::now() - stopped, 2s);
    ::close(listener);
}

// A second server in the same working directory is refused, and so is one
// elsewhere that would take the same port.
TEST(DncCli, SecondServerRefused)
{
    TempDir dir;
    TempDir other;
    PtyPeer peer;
    writeSetup(dir, {{"M1", peer.device()}});
    writeSetup(other, {{"M1", peer.device()}});
    DncServer first(dir.path());
    ASSERT_TRUE(first.waitFor("a port nyitva", 5s)) << first.err();

    DncServer second(dir.path());
    EXPECT_EQ(second.exitCode(5s), 1);
    EXPECT_NE(second.err().find("már fut egy DNC-kiszolgáló (PID"), std::string::npos) << second.err();

    DncServer elsewhere(other.path());
    EXPECT_TRUE(elsewhere.waitFor("egy másik program használja", 5s)) << elsewhere.err();
    elsewhere.signal(SIGTERM);
    EXPECT_EQ(elsewhere.exitCode(3s), 0);
    first.signal(SIGTERM);
    EXPECT_EQ(first.exitCode(3s), 0);
}

// SIGHUP reads DNC.ini again: a machine whose Receive folder changed saves
// its next program in the new one.
TEST(DncCli, SighupReadsTheConfigurationAgain)
{
    TempDir dir;
    PtyPeerOptions later;
    later.send = program(42, 3) + "\x14";
    later.sendDelay = 4000ms;
    PtyPeer peer(later);
    writeSetup(dir, {{"M1", peer.device(), "regi"}});
    DncServer server(dir.path());
    ASSERT_TRUE(server.waitFor("a port nyitva", 3s)) << server.err();
    writeSetup(dir, {{"M1", peer.device(), "uj"}});
    server.signal(SIGHUP);
    ASSERT_TRUE(server.waitFor("újraolvasva", 3s)) << server.err();
    ASSERT_TRUE(server.waitFor("a port nyitva", 3s, 2)) << server.err();
    ASSERT_TRUE(peer.waitSent(10s));
    ASSERT_TRUE(server.waitFor(" rendben", 5s)) << server.err();
    EXPECT_EQ(dir.read("uj/O42.nc"), program(42, 3));
    EXPECT_TRUE(fs::is_empty(dir.path() / "regi"));
    server.signal(SIGTERM);
    EXPECT_EQ(server.exitCode(3s), 0);
}

} // namespace
} // namespace vordex::test
