// vordex-cli dnc serving many machines at once: pseudo-terminals, some of
// them behind ser2net as network ports, each sending a program at 9600 baud
// (960 bytes a second) written by this process. Measures the server's CPU
// time over its wall time (wait4) and compares every saved program byte for
// byte.
//
//   bench_dnc_server VORDEX_CLI [MACHINES] [NETWORK] [BYTES]
//   (defaults: 32 machines, 8 of them through ser2net, 10,000 bytes each)

#include "bench/PosixTools.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A file that is missing or cannot be opened gives an empty string, so the loops in main can poll
// the server's log before it exists.
std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Only the parent returns from here, with the child's pid, or -1 if the fork failed. The child
// either becomes the new program or ends with 127, so it never runs the rest of main. An empty
// `dir` keeps the current directory.
pid_t spawn(const std::vector<std::string>& args, const fs::path& dir, const fs::path& err)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (!dir.empty() && ::chdir(dir.c_str()) != 0)
        ::_exit(127);
    // Opened after the chdir, so a relative `err` would be created inside `dir`.
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(e, 2);
    // The pointers refer to the strings in `args`, which stay alive until the exec replaces the
    // process. The list must end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// The size is checked before a line is added, so the result runs past `bytes` by up to a line plus
// the M30. With number 1000 and 10 bytes, the 6 bytes of "O1000" and its line end are too few, one
// line of 24 makes 30, and M30 makes 34.
std::string program(int number, std::size_t bytes)
{
    std::string text = "O" + std::to_string(number) + "\n";
    for (int line = 1; text.size() < bytes; ++line)
        text += "N" + std::to_string(line) + " G1 X" + std::to_string(line % 500) + ".25 Y-" +
                std::to_string(line % 77) + ".5 F1200\n";
    return text + "M30\n";
}

struct Machine {
    // This process's end of the pseudo-terminal, where the machine's bytes are written.
    int master = -1;
    std::string device;   // the slave the server or ser2net opens
    std::string port;     // what RS232.ini names
    std::string sent;     // the program, then the end character
    // Bytes of `sent` already written; it never passes the size of `sent`.
    std::size_t at = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s VORDEX_CLI [MACHINES] [NETWORK] [BYTES]\n", argv[0]);
        return 2;
    }
    // Made absolute because the server is started from another directory, where a relative path
    // would no longer lead to it.
    const std::string cli = fs::absolute(argv[1]).string();
    const int machines = argc > 2 ? std::atoi(argv[2]) : 32;
    const int network = argc > 3 ? std::atoi(argv[3]) : 8;
    const std::size_t bytes = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 10000;
    // Each byte takes ten bits on the line (start, eight data, stop), hence 9600 / 10.
    constexpr double kBytesPerSecond = 960;  // 9600 baud, 8N1

    // The process id keeps runs at the same time out of each other's directories.
    const fs::path dir = fs::temp_directory_path() / ("vordex-dnc-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir / "be");
    fs::create_directories(dir / "ki");
    std::vector<Machine> line(static_cast<std::size_t>(machines));
    std::vector<pid_t> servers;
    std::string rs232;
    std::string dnc;
    for (int i = 0; i < machines; ++i) {
        Machine& m = line[static_cast<std::size_t>(i)];
        m.master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(m.master);
        ::unlockpt(m.master);
        // ptsname may reuse its buffer on the next call, so the name is copied into the string at
        // once.
        m.device = ::ptsname(m.master);
        m.port = m.device;
        // The first `network` machines go through ser2net and the rest are opened directly: by
        // default 0 to 7 over TCP, 8 to 31 as devices.
        if (i < network) {
            const int tcp = vordex::bench::freeLoopbackPort();
            m.port = "tcp://127.0.0.1:" + std::to_string(tcp);
            const std::string config = "connection: &m" + std::to_string(i) + "#  accepter: tcp,127.0.0.1," +
                                       std::to_string(tcp) + "#  connector: serialdev," + m.device + ",9600n81,local";
            servers.push_back(spawn({"ser2net", "-n", "-u", "-P", (dir / ("ser2net" + std::to_string(i))).string(),
                                     "-Y", config},
                                    "", dir / ("ser2net" + std::to_string(i) + ".err")));
        }
        // 0x14 is 20, the LastChar given in RS232.ini below, so it marks the end of the program.
        m.sent = program(1000 + i, bytes) + "\x14";
        const std::string name = "GEP" + std::to_string(i);
        rs232 += "[" + name + "]\nName=" + m.port + "\nInit=9600,n,8,1\nLastChar=20\n";
        dnc += "[" + name + "]\nReceive=be\nSend=ki\n";
    }
    // Each temporary stream closes at the end of its statement, so both files are fully written
    // before the server starts.
    std::ofstream(dir / "RS232.ini") << rs232;
    std::ofstream(dir / "DNC.ini") << dnc;
    std::this_thread::sleep_for(500ms);  // ser2net listens

    // The wall time starts before the server does, so it also covers start-up, opening the ports
    // and the final saving.
    const auto started = Clock::now();
    const pid_t server = spawn({cli, "dnc"}, dir, dir / "err.txt");
    const auto opened = Clock::now() + 20s;
    // One such message is expected for each machine; sending starts only once all have appeared.
    while (count(readAll(dir / "err.txt"), "a port nyitva") < static_cast<std::size_t>(machines) &&
           Clock::now() < opened)
        std::this_thread::sleep_for(50ms);
    if (Clock::now() >= opened) {
        std::fprintf(stderr, "the ports did not open:\n%s", readAll(dir / "err.txt").c_str());
        ::kill(server, SIGKILL);
        return 1;
    }

    // Every machine at the line's pace, a few bytes every 10 ms.
    const auto sending = Clock::now();
    // The bytes due follow from the whole time elapsed, not from a count of rounds, so a late
    // wake-up is caught up in the next round. At 10 ms 9.6 gives 9 bytes, at 20 ms 19.2 gives 19,
    // so the second round sends 10.
    for (bool left = true; left;) {
        left = false;
        const double due = std::chrono::duration<double>(Clock::now() - sending).count() * kBytesPerSecond;
        for (Machine& m : line) {
            const std::size_t until = std::min(m.sent.size(), static_cast<std::size_t>(due));
            while (m.at < until) {
                // A write may take only part of the bytes; the loop goes on from `at`. After a
                // failure the remainder waits for the next round.
                const ssize_t n = ::write(m.master, m.sent.data() + m.at, until - m.at);
                if (n <= 0)
                    break;
                m.at += static_cast<std::size_t>(n);
            }
            left = left || m.at < m.sent.size();
        }
        std::this_thread::sleep_for(10ms);
    }
    const double sendSeconds = std::chrono::duration<double>(Clock::now() - sending).count();
    // The last bytes may still be on their way to disk. Running out of time is no failure here:
    // the comparison below decides.
    const auto saved = Clock::now() + 10s;
    while (count(readAll(dir / "err.txt"), " rendben") < static_cast<std::size_t>(machines) && Clock::now() < saved)
        std::this_thread::sleep_for(20ms);

    ::kill(server, SIGTERM);
    int status = 0;
    // wait4 fills this in for the server alone, once it has ended, so the ser2net processes and
    // this one do not count.
    rusage usage{};
    ::wait4(server, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // Stopped only after the server has exited, so its network ports stay up until then.
    for (const pid_t p : servers) {
        ::kill(p, SIGTERM);
        ::waitpid(p, nullptr, 0);
    }

    int exact = 0;
    for (int i = 0; i < machines; ++i) {
        const std::string& sent = line[static_cast<std::size_t>(i)].sent;
        // The file is looked for under the O number of the program's first line. The end character
        // is dropped before comparing, and a missing file reads as empty and so counts as
        // different.
        if (readAll(dir / "be" / ("O" + std::to_string(1000 + i) + ".nc")) == sent.substr(0, sent.size() - 1))
            ++exact;
        else
            std::fprintf(stderr, "GEP%d: the saved program differs\n", i);
    }
    std::printf("%d machines (%d through ser2net), %zu bytes each at 9600 baud: sent in %.1f s\n", machines,
                network, line.empty() ? 0 : line[0].sent.size(), sendSeconds);
    // An exit of -1 means that the server did not end by itself, for instance because a signal
    // killed it.
    std::printf("server: %.2f s CPU over %.1f s wall = %.2f %% of one core; exit %d\n", cpu, wall,
                100 * cpu / wall, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    std::printf("programs byte-exact: %d of %d\n", exact, machines);
    // The directory, with the logs and saved programs, is kept if a program differs or the server
    // failed; the exit code of the benchmark depends on the programs alone.
    if (exact == machines && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        fs::remove_all(dir);
    else
        std::printf("kept: %s\n", dir.c_str());
    return exact == machines ? 0 : 1;
}
