// Continuous sending (vordex-cli send, F5 without the progress window) over
// the network ports: Debian's ser2net on 127.0.0.1 serving a pseudo-terminal
// that a child process empties. The send is paced at the line's byte rate,
// so the figure is how near it comes to that rate (115200 baud, 8N1: 11,520
// bytes a second), and the CPU time the sending process spends per byte.

#include "bench/PosixTools.h"
#include "bench/PtyDrain.h"
#include "bench/SerialProgram.h"
#include "core/platform/Dialogs.h"
#include "core/serial/TRS232.h"
#include "core/serial/TransferJobs.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this; posix_spawn gets it so that ser2net runs in the
// benchmark's own environment.
extern char** environ;

namespace {

// Drops the counts and always lets the job go on, so no display work enters the measured CPU time.
class NoWindow : public vordex::TransferProgress {
public:
    void count(std::uint64_t) override {}
    bool keepGoing() override { return true; }
};

// ser2net serving `device` on a port of 127.0.0.1 until destroyed.
class Server {
public:
    // Picks the port, starts ser2net as a child and gives it a fixed half second to begin
    // listening. A failed spawn throws nothing; running() then tells.
    Server(const std::string& device, bool rfc2217) : port_(vordex::bench::freeLoopbackPort())
    {
        const std::string config = std::string("connection: &b#  accepter: ") + (rfc2217 ? "telnet(rfc2217)," : "")
                                   + "tcp,127.0.0.1," + std::to_string(port_) + "#  connector: serialdev," + device
                                   + ",115200n81,local";
        const std::string pidFile = "/tmp/vordex-bench-ser2net-" + std::to_string(::getpid()) + ".pid";
        // -n keeps ser2net in the foreground, so the spawned pid is the server itself and the
        // destructor's signal reaches it.
        std::vector<std::string> args{"/usr/sbin/ser2net", "-n", "-u", "-P", pidFile, "-Y", config};
        // These pointers lead into the strings of args, which must stay unchanged until the spawn
        // is done.
        std::vector<char*> argv;
        for (std::string& s : args)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // posix_spawn returns its error instead of setting errno, and the pid is unspecified then,
        // hence the reset to -1.
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        name = std::string(rfc2217 ? "rfc2217" : "tcp") + "://127.0.0.1:" + std::to_string(port_);
    }
    ~Server()
    {
        // kill with -1 would signal every process within reach, so a failed spawn must not get
        // here. Waiting for the child frees the pty and the port before the next run.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return pid_ > 0; }
    std::string name;

private:
    int port_;
    pid_t pid_ = -1;
};

} // namespace

int main(int argc, char** argv)
{
    // 57600 bytes are five seconds of sending at 11,520 bytes a second.
    const std::size_t wanted = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 57600;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 2;
    if (::access("/usr/sbin/ser2net", X_OK) != 0) {
        std::fprintf(stderr, "ser2net is not installed (scripts/deps.sh installs it)\n");
        return 1;
    }
    std::size_t bytes = 0;
    const std::vector<std::string> lines = vordex::bench::serialProgram(wanted, bytes);
    // 8N1 puts ten bits on the line for each byte: start, eight data, stop.
    constexpr double kLineRate = 115200.0 / 10;
    std::printf("program: %zu lines, %zu bytes; the line carries %.0f bytes a second\n", lines.size(), bytes,
                kLineRate);
    std::printf("%-8s %-16s %10s %10s %10s %14s\n", "port", "init", "bytes/s", "of line", "cpu s", "cpu us/byte");
    for (const bool rfc2217 : {false, true}) {
        for (const char* init : {"115200,n,8,1", "115200,n,8,1,x"}) {
            for (int run = 0; run < runs; ++run) {
                // The order of these objects matters: they are destroyed in reverse, so the port
                // goes before the server it talks to, and the server before the pseudo-terminal it
                // holds open.
                vordex::bench::PtyDrain drain;
                Server server(drain.device(), rfc2217);
                vordex::ScriptedDialogs dialogs;
                vordex::TRS232 port(dialogs);
                port.PortNev = server.name;
                port.PortInit = init;
                port.PufferMeret = vordex::kPortQueueSize;
                port.Megnyit();
                port.Beallit();
                port.Lassu();
                if (!server.running() || !port.PortNyitva || !port.Rendben) {
                    std::fprintf(stderr, "%s did not open: %s\n", server.name.c_str(),
                                 dialogs.shown.empty() ? "" : dialogs.shown.back().text.c_str());
                    return 1;
                }
                port.HibaJelzes = false;
                vordex::SendJob job(port, lines);
                NoWindow window;
                // Both clocks enclose only the send; opening, closing and ser2net's start-up stay
                // out. The CPU figure covers this process alone, not ser2net or the draining
                // child.
                const double cpu0 = vordex::bench::cpuSeconds();
                const auto t0 = std::chrono::steady_clock::now();
                const vordex::TransferOutcome outcome = job.FolyamatosKuldes(window);
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                const double cpu = vordex::bench::cpuSeconds() - cpu0;
                // Bytes may still be on their way through ser2net when the send returns, so they
                // are awaited before the port is closed, but after the time was taken.
                const std::uint64_t arrived = drain.waitFor(bytes);
                port.Lezar();
                if (outcome.status != vordex::TransferOutcome::Status::Finished || arrived != bytes) {
                    std::fprintf(stderr, "send incomplete: %llu sent, %llu arrived of %zu\n",
                                 static_cast<unsigned long long>(outcome.bytes),
                                 static_cast<unsigned long long>(arrived), bytes);
                    return 1;
                }
                // For example, 57600 bytes in 5.2 s give 11077 bytes a second, 96.2% of the line;
                // 0.1152 s of CPU time would be 2.00 us a byte.
                const double rate = static_cast<double>(bytes) / seconds;
                std::printf("%-8s %-16s %10.0f %9.1f%% %10.3f %14.2f\n", rfc2217 ? "rfc2217" : "tcp", init, rate,
                            rate / kLineRate * 100, cpu, cpu / static_cast<double>(bytes) * 1e6);
            }
        }
    }
    return 0;
}
