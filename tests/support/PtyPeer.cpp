/*
 * Starts the peer program as a child process and follows it through a pipe on its standard output.
 * The constructor hands over the options as arguments and waits for the first line, the device
 * name; waitSent() and waitFinished() read on from there and share the unread text, the sent flag
 * and the exit code. The bytes the peer got come back through files in dir_.
 */
#include "tests/support/PtyPeer.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vordex::test {
namespace {

// A file that is missing or cannot be opened reads as an empty string.
std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

PtyPeer::PtyPeer(const PtyPeerOptions& o)
{
    // The bytes to send travel in a file because an argument would end at the first zero byte.
    const std::string sendFile = dir_.write("send.bin", o.send).string();
    std::vector<std::string> args{VORDEX_PTY_PEER_PATH,
                                  "--send-file", sendFile,
                                  "--send-delay", std::to_string(o.sendDelay.count()),
                                  "--byte-gap", std::to_string(o.byteGap.count()),
                                  "--expect", std::to_string(o.expect),
                                  "--xoff-after", std::to_string(o.xoffAfter),
                                  "--xoff-when-sent", o.xoffWhenSent ? "1" : "0",
                                  "--hold", std::to_string(o.hold.count()),
                                  "--hangup-after", std::to_string(o.hangupAfter),
                                  "--echo", o.echo ? "1" : "0",
                                  "--received-file", dir_.str("received.bin"),
                                  "--held-file", dir_.str("held.txt"),
                                  "--timeout", std::to_string(o.timeout.count())};
    // These pointers lead into the strings of args, so args must stay unchanged until the spawn.
    // The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Close-on-exec keeps both pipe ends out of the started program; the copy made by adddup2
    // lacks that flag and stays open as its standard output.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("PtyPeer: pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write end must be closed as well, or the pipe would never report its end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    out_ = pipeFds[0];
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("PtyPeer: cannot start " + args[0]);
    }
    if (!readLine(device_, std::chrono::seconds(10)) || device_.empty())
        throw std::runtime_error("PtyPeer: the peer printed no device");
}

PtyPeer::~PtyPeer()
{
    // An exit code of 0 or more means the child was already waited for, and its pid may belong to
    // another process by now.
    if (pid_ > 0 && exitCode_ < 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (out_ >= 0)
        ::close(out_);
}

// One line of the peer's standard output; false on a time-out or its end.
bool PtyPeer::readLine(std::string& line, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // One read can bring several lines: the rest stays in pending_ for the next call, which
        // then returns it without touching the pipe.
        const auto newline = pending_.find('\n');
        if (newline != std::string::npos) {
            line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{out_, POLLIN, 0};
        // A time-out or an interrupted poll goes round again, and the deadline check above ends
        // the loop.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n == 0)
            return false;
        if (n > 0)
            pending_.append(buffer, static_cast<size_t>(n));
    }
}

bool PtyPeer::waitSent(std::chrono::milliseconds timeout)
{
    std::string line;
    // Other lines are dropped, and once sent_ is set later calls return at once.
    while (!sent_ && readLine(line, timeout))
        sent_ = line == "sent";
    return sent_;
}

bool PtyPeer::waitFinished(std::chrono::milliseconds timeout)
{
    if (exitCode_ >= 0)
        return true;
    // The pipe reaches its end when the peer exits.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (readLine(line, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())))
        sent_ = sent_ || line == "sent";
    // readLine() returns false both at the pipe's end and on a time-out; the clock tells them
    // apart, so waitpid() is not entered after a time-out.
    if (std::chrono::steady_clock::now() >= deadline)
        return false;
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_)
        return false;
    // A peer ended by a signal has no exit status and counts as 128. Storing a value also keeps
    // the destructor from signalling the pid again.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return true;
}

std::string PtyPeer::received() const { return readWhole(dir_.str("received.bin")); }

// Gives -1 when held.txt is missing or empty, which differs from a written count of 0.
long PtyPeer::receivedWhileHeld() const
{
    const std::string text = readWhole(dir_.str("held.txt"));
    return text.empty() ? -1 : std::stol(text);
}

} // namespace vordex::test
