/*
 * Runs a real ser2net process in front of a serial device, for tests that need a genuine network
 * port server. The constructor picks a free loopback port, passes the whole configuration on the
 * command line and returns once the port is in state LISTEN. The process then lives until it is
 * stopped, at the latest by the destructor. It relies on Linux's /proc to see the port without
 * connecting.
 */
#include "tests/support/Ser2net.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vordex::test {
namespace {

constexpr const char* kProgram = "/usr/sbin/ser2net";

// The server listens on the port: a line of /proc/net/tcp in state LISTEN
// (0A) for it. Connecting to find out would open the device.
bool listening(int port)
{
    std::ifstream in("/proc/net/tcp");
    std::string line;
    char wanted[16];
    // The table gives ports as four upper-case hex digits: 8080 becomes ":1F90", which is compared
    // with the last five characters of an address such as "0100007F:1F90". The heading line has no
    // state 0A and drops out.
    std::snprintf(wanted, sizeof wanted, ":%04X", port);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (state == "0A" && local.size() > 5 && local.compare(local.size() - 5, 5, wanted) == 0)
            return true;
    }
    return false;
}

} // namespace

bool Ser2net::available() { return ::access(kProgram, X_OK) == 0; }

// Binding to port 0 lets the system choose, and getsockname tells the choice. The socket is closed
// again so that the server can bind the port itself.
int Ser2net::freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("Ser2net: no free port");
    ::close(fd);
    return ntohs(address.sin_port);
}

Ser2net::Ser2net(const std::string& device, Mode mode) : mode_(mode), port_(freePort())
{
    const std::string accepter = std::string(mode == Mode::Raw ? "tcp" : "telnet(rfc2217),tcp") + ",127.0.0.1,"
                                 + std::to_string(port_);
    // '#' stands for a new line in -Y.
    const std::string config = "connection: &line#  accepter: " + accepter + "#  connector: serialdev," + device
                               + ",9600n81,local#  options:#    kickolduser: true";
    // -n keeps the server in the foreground, so pid_ stays the process to kill, and -u turns off
    // its lock files for the device.
    std::vector<std::string> args{kProgram, "-n", "-u", "-P", dir_.str("ser2net.pid"), "-Y", config};
    // The pointers lead into the strings of args, which must stay unchanged until the spawn. The
    // list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = dir_.str("ser2net.log");
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the redirection of standard output, since it copies whatever that descriptor
    // refers to at this point.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = ::posix_spawn(&pid_, kProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // A failed spawn leaves the process id undefined, so it is put back to the value that
        // means no process.
        pid_ = -1;
        throw std::runtime_error("Ser2net: cannot start");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!listening(port_)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Ser2net: not listening on " + std::to_string(port_));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Ser2net::~Ser2net() { stop(); }

std::string Ser2net::portName() const
{
    return std::string(mode_ == Mode::Raw ? "tcp" : "rfc2217") + "://127.0.0.1:" + std::to_string(port_);
}

// May be called more than once, since pid_ is -1 after the first time. The check also matters
// because kill takes 0 and negative numbers as groups of processes.
void Ser2net::stop()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    // Waiting for the end clears the process entry and makes sure the server has let go of the
    // device and port before this returns.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

} // namespace vordex::test
