/*
 * Forks a child that reads and counts what arrives at the master end of a pseudo-terminal, while
 * the parent keeps only the device name and two pipe ends. The expected total travels over one
 * pipe as a request, and the child answers over the other once it has counted that many bytes,
 * then exits. An object therefore answers one successful waitFor.
 */
#include "bench/PtyDrain.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace vordex::bench {
namespace {

[[noreturn]] void fail(const char* what)
{
    std::perror(what);
    std::exit(2);
}

// The child: reads everything until the parent asks for a count and that
// many bytes have come, then reports the count.
[[noreturn]] void drain(int master, int request, int reply)
{
    unsigned char buffer[65536];
    std::uint64_t received = 0;
    std::uint64_t wanted = ~std::uint64_t{0};
    bool asked = false;
    for (;;) {
        pollfd p[2] = {{master, POLLIN, 0}, {request, POLLIN, 0}};
        if (::poll(p, asked ? 1 : 2, 1000) < 0 && errno != EINTR)
            break;
        // POLLHUP covers a parent that closed its end without asking: the read then returns 0 and
        // the loop ends.
        if (!asked && (p[1].revents & (POLLIN | POLLHUP))) {
            if (::read(request, &wanted, sizeof wanted) != sizeof wanted)
                break;
            asked = true;
        }
        if (p[0].revents & POLLIN) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0)
                received += static_cast<std::uint64_t>(n);
        }
        if (asked && received >= wanted)
            break;
    }
    [[maybe_unused]] const ssize_t ignored = ::write(reply, &received, sizeof received);
    ::_exit(0);
}

} // namespace

PtyDrain::PtyDrain()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        fail("posix_openpt");
    // Raw mode keeps the terminal from altering the stream, such as turning LF into CR LF, which
    // would upset the count.
    termios t{};
    ::tcgetattr(master, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(master, TCSANOW, &t);
    device_ = ::ptsname(master);
    const int slave = ::open(device_.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0)
        fail("open slave");
    int request[2], reply[2];
    if (::pipe(request) != 0 || ::pipe(reply) != 0)
        fail("pipe");
    child_ = ::fork();
    if (child_ < 0)
        fail("fork");
    if (child_ == 0) {
        ::close(request[1]);
        ::close(reply[0]);
        // Never returns, so the closes below run in the parent alone.
        drain(master, request[0], reply[1]);
    }
    ::close(master);
    ::close(slave);
    ::close(request[0]);
    ::close(reply[1]);
    toChild_ = request[1];
    fromChild_ = reply[0];
}

PtyDrain::~PtyDrain()
{
    if (child_ > 0) {
        ::kill(child_, SIGTERM);
        ::waitpid(child_, nullptr, 0);
    }
    if (toChild_ >= 0)
        ::close(toChild_);
    if (fromChild_ >= 0)
        ::close(fromChild_);
}

// Blocks until the child has counted `bytes`, so ask for no more than was sent.
std::uint64_t PtyDrain::waitFor(std::uint64_t bytes)
{
    std::uint64_t received = 0;
    if (::write(toChild_, &bytes, sizeof bytes) != sizeof bytes
        || ::read(fromChild_, &received, sizeof received) != sizeof received)
        return 0;
    ::waitpid(child_, nullptr, 0);
    // The child is already reaped, so the destructor must not signal this process number, which
    // may by then belong to another process.
    child_ = -1;
    return received;
}

} // namespace vordex::bench
