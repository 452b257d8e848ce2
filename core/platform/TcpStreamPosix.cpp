/*
 * Implements the stream on POSIX sockets, with poll() doing the waiting. connect() looks the name
 * up, then tries the addresses one after another against a single shared deadline, and opens a
 * pipe beside the socket that succeeds. From then on receive() and send() never block; the wait
 * methods tell the caller when to try them again. The pipe is what lets wake() end a
 * waitReadable() running on another thread. The socket and the pipe are created and closed
 * together, with socket_ marking whether both exist.
 */
#include "core/platform/TcpStream.h"

#include "core/platform/CallWithin.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <linux/sockios.h>
#endif

namespace vordex {
namespace {

// The socket's own codes in the network reasons.
OsError socketError(int code)
{
    switch (code) {
    case ECONNREFUSED: return OsError::Refused;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
    case EADDRNOTAVAIL: return OsError::Unreachable;
    case ETIMEDOUT: return OsError::ConnectTimedOut;
    case ECONNRESET:
    case ECONNABORTED:
    case EPIPE:
    case ENOTCONN: return OsError::ClosedByPeer;
    default: return osErrorFromErrno(code);
    }
}

struct Resolved {
    std::vector<sockaddr_storage> addresses;
    std::vector<socklen_t> lengths;
    OsError error = OsError::None;
};

// Runs on the lookup's thread, so it works only on its arguments and returns copies of the
// addresses; the list itself is freed before the return.
Resolved resolve(const std::string& host, std::uint16_t port)
{
    Resolved resolved;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the lookup would list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;  // no AI_ADDRCONFIG: it would refuse [::1] on a host without IPv6 addresses
    addrinfo* list = nullptr;
    const int result = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    if (result != 0) {
        // Only EAI_SYSTEM leaves the reason in errno; the other results are codes of the lookup
        // itself.
        resolved.error = result == EAI_SYSTEM ? socketError(errno) : OsError::HostNotFound;
        return resolved;
    }
    for (const addrinfo* a = list; a; a = a->ai_next) {
        sockaddr_storage storage{};
        std::memcpy(&storage, a->ai_addr, a->ai_addrlen);
        resolved.addresses.push_back(storage);
        resolved.lengths.push_back(a->ai_addrlen);
    }
    ::freeaddrinfo(list);
    if (resolved.addresses.empty())
        resolved.error = OsError::HostNotFound;
    return resolved;
}

// Rounds up, so that a wait does not end just before the deadline: 0.3 ms left gives 1, where
// rounding down would give 0 and make poll() return at once. A deadline already past gives 0,
// never a negative number, which poll() would take as waiting forever.
int millisecondsUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// A connection that goes quiet is found out within about half a minute.
void setKeepAlive(int fd)
{
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
#ifdef TCP_KEEPIDLE
    // The first probe goes out after 10 s of silence, then one every 5 s; three unanswered ones
    // end the connection, so after about 10 + 3 * 5 = 25 s.
    const int idle = 10, interval = 5, count = 3;
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
#endif
}

// One address tried until the deadline: the descriptor, or -1 and why not.
int connectOne(const sockaddr_storage& address, socklen_t length, std::chrono::steady_clock::time_point deadline,
               OsError& error)
{
    // The socket must be non-blocking from the start: connect() then returns at once with
    // EINPROGRESS, and the deadline is kept by the poll() below.
    const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = socketError(errno);
        return -1;
    }
    setKeepAlive(fd);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return fd;
    if (errno != EINPROGRESS) {
        error = socketError(errno);
        ::close(fd);
        return -1;
    }
    for (;;) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, millisecondsUntil(deadline));
        // A signal only interrupts the wait; the next round computes the time left anew, so
        // signals do not extend the deadline.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            error = ready == 0 ? OsError::ConnectTimedOut : socketError(errno);
            ::close(fd);
            return -1;
        }
        break;
    }
    // Being writable only says that the attempt has ended, well or badly. SO_ERROR holds the
    // outcome, 0 meaning connected.
    int code = 0;
    socklen_t size = sizeof code;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &size) != 0)
        code = errno;
    if (code != 0) {
        error = socketError(code);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

TcpStream::~TcpStream() { close(); }

OsError TcpStream::connect(const std::string& host, std::uint16_t port, Clock::time_point deadline)
{
    close();
    // The lookup gets its own copies of host and port, because it may still be running when
    // connect() has given up and returned. A result that comes too late needs no cleanup, as it
    // owns nothing but its vectors.
    const std::optional<Resolved> resolved = callWithin<Resolved>(
        deadline, [host, port] { return resolve(host, port); }, [](Resolved) {});
    if (!resolved)
        return OsError::ConnectTimedOut;
    if (resolved->error != OsError::None)
        return resolved->error;
    OsError error = OsError::Unreachable;
    for (std::size_t i = 0; i < resolved->addresses.size(); ++i) {
        const int fd = connectOne(resolved->addresses[i], resolved->lengths[i], deadline, error);
        if (fd < 0) {
            if (error == OsError::ConnectTimedOut)
                return error;
            continue;
        }
        // The pipe comes before socket_ is set, so an open stream has both, which close() relies
        // on. Both ends are non-blocking, so wake() cannot hang.
        if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
            error = osErrorFromErrno(errno);
            ::close(fd);
            return error;
        }
        socket_ = fd;
        return OsError::None;
    }
    return error;
}

bool TcpStream::isOpen() const { return socket_ >= 0; }

DeviceTransfer TcpStream::receive(std::uint8_t* data, std::size_t size)
{
    const ssize_t n = ::recv(static_cast<int>(socket_), data, size, 0);
    if (n > 0)
        return {static_cast<std::size_t>(n), OsError::None};
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return {};
    // A return of 0 is the orderly end of the stream, not an empty read, so callers should pass a
    // size above 0.
    return {0, n == 0 ? OsError::ClosedByPeer : socketError(errno)};
}

DeviceTransfer TcpStream::send(const std::uint8_t* data, std::size_t size)
{
    // Without MSG_NOSIGNAL, sending on a connection the other end has closed would raise SIGPIPE
    // and by default end the process; this way it comes back as EPIPE, which becomes ClosedByPeer.
    const ssize_t n = ::send(static_cast<int>(socket_), data, size, MSG_NOSIGNAL);
    if (n > 0)
        return {static_cast<std::size_t>(n), OsError::None};
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return {0, socketError(errno)};
    return {};
}

DeviceWait TcpStream::waitReadable(OsError& error)
{
    pollfd p[2] = {{static_cast<int>(socket_), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) {
        if (errno == EINTR)
            return DeviceWait::Nothing;
        error = socketError(errno);
        return DeviceWait::Failed;
    }
    // The pipe is checked first, so a wake wins even when data has arrived as well; that data
    // stays in the socket.
    if (p[1].revents)
        return DeviceWait::Woken;
    // A hang-up or an error shows in the next receive().
    return p[0].revents ? DeviceWait::Ready : DeviceWait::Nothing;
}

DeviceWait TcpStream::waitReadableUntil(Clock::time_point deadline)
{
    // The pipe is not watched here, so wake() does not cut this wait short.
    pollfd p{static_cast<int>(socket_), POLLIN, 0};
    const int ready = ::poll(&p, 1, millisecondsUntil(deadline));
    if (ready < 0)
        return errno == EINTR ? DeviceWait::Nothing : DeviceWait::Failed;
    return ready > 0 ? DeviceWait::Ready : DeviceWait::Nothing;
}

void TcpStream::wake()
{
    // Nothing reads this byte, so the pipe stays readable and later waits end at once too. Should
    // the pipe be full, the failed write does not matter, because it is readable already.
    const char wake = 0;
    [[maybe_unused]] const ssize_t ignored = ::write(wakePipe_[1], &wake, 1);
}

bool TcpStream::inputWaiting() const
{
    pollfd p{static_cast<int>(socket_), POLLIN, 0};
    // POLLIN is also set at the end of the stream, so true can mean that the next receive()
    // reports ClosedByPeer.
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

DeviceWait TcpStream::waitWritable(Clock::time_point deadline)
{
    pollfd p{static_cast<int>(socket_), POLLOUT, 0};
    const int ready = ::poll(&p, 1, millisecondsUntil(deadline));
    // poll() reports these conditions although only POLLOUT was asked for; without this check a
    // broken connection would pass as ready to take bytes.
    if (ready > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return DeviceWait::Failed;
    return ready == 0 ? DeviceWait::Nothing : DeviceWait::Ready;
}

std::optional<std::size_t> TcpStream::unacknowledged() const
{
#ifdef SIOCOUTQ
    int queued = 0;
    if (socket_ >= 0 && ::ioctl(static_cast<int>(socket_), SIOCOUTQ, &queued) == 0 && queued >= 0)
        return static_cast<std::size_t>(queued);
#endif
    return std::nullopt;
}

void TcpStream::close()
{
    // Makes a second call harmless, which matters as both connect() and the destructor call
    // close() whatever the state.
    if (socket_ < 0)
        return;
    ::close(static_cast<int>(socket_));
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
    socket_ = -1;
    wakePipe_[0] = wakePipe_[1] = -1;
}

} // namespace vordex
