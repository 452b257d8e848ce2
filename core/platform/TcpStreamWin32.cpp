/*
 * Implements the stream on Winsock, with select() doing the waiting. connect() starts Winsock if
 * needed, looks the name up and tries the addresses in turn against one shared deadline, leaving a
 * non-blocking socket in socket_. Later waits go through selectOne(), which folds select()'s sets
 * into one result. There is no pipe to interrupt a wait: wake() sets an atomic flag, and
 * waitReadable() sleeps in short slices and checks it between them. Errors come from
 * WSAGetLastError(), not errno.
 */
#include "core/platform/TcpStream.h"

#include "core/platform/CallWithin.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <mstcpip.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace vordex {
namespace {

// How often a wait for input looks whether wake() was called.
constexpr long kWakeLookMs = 50;

// Winsock is started once, for the life of the program.
bool winsockReady()
{
    // The static is initialised once even when several threads connect at the same time, and a
    // failed start is remembered as well: every later connect() then returns Other.
    static const bool ready = [] {
        WSADATA data{};
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return ready;
}

OsError socketError(int code)
{
    switch (code) {
    case WSAECONNREFUSED: return OsError::Refused;
    case WSAENETUNREACH:
    case WSAEHOSTUNREACH:
    case WSAENETDOWN:
    case WSAEHOSTDOWN:
    case WSAEADDRNOTAVAIL: return OsError::Unreachable;
    case WSAETIMEDOUT: return OsError::ConnectTimedOut;
    case WSAECONNRESET:
    case WSAECONNABORTED:
    case WSAENOTCONN:
    case WSAESHUTDOWN: return OsError::ClosedByPeer;
    case WSAHOST_NOT_FOUND:
    case WSANO_DATA:
    case WSATRY_AGAIN:
    case WSANO_RECOVERY: return OsError::HostNotFound;
    default: return OsError::Other;
    }
}

// SOCKET is unsigned while the header keeps a signed integer, so that it needs no Winsock types;
// -1 there converts to INVALID_SOCKET.
SOCKET handleOf(std::intptr_t socket) { return static_cast<SOCKET>(socket); }

struct Resolved {
    std::vector<sockaddr_storage> addresses;
    std::vector<int> lengths;
    OsError error = OsError::None;
};

// Runs on the lookup's thread and returns copies, so nothing in the result points into the list
// freed here.
Resolved resolve(const std::string& host, std::uint16_t port)
{
    Resolved resolved;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    const int result = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    if (result != 0) {
        resolved.error = OsError::HostNotFound;
        return resolved;
    }
    for (const addrinfo* a = list; a; a = a->ai_next) {
        sockaddr_storage storage{};
        std::memcpy(&storage, a->ai_addr, a->ai_addrlen);
        resolved.addresses.push_back(storage);
        resolved.lengths.push_back(static_cast<int>(a->ai_addrlen));
    }
    ::freeaddrinfo(list);
    if (resolved.addresses.empty())
        resolved.error = OsError::HostNotFound;
    return resolved;
}

// Splits the time left into the two fields select() takes: 2.5 s is 2500000 microseconds, giving
// tv_sec 2 and tv_usec 500000. A deadline already past gives zero, which makes select() look once
// without waiting.
timeval timeUntil(std::chrono::steady_clock::time_point deadline)
{
    auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left < 0)
        left = 0;
    timeval t{};
    t.tv_sec = static_cast<long>(left / 1000000);
    t.tv_usec = static_cast<long>(left % 1000000);
    return t;
}

// 1 ready, 0 not by then, -1 failed.
int selectOne(SOCKET s, bool forWrite, timeval wait)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    fd_set errors;
    FD_ZERO(&errors);
    FD_SET(s, &errors);
    // Winsock ignores the first argument. The error set is needed because a failed non-blocking
    // connect shows up there and not in the write set; without it a refused connection would look
    // like a timeout.
    const int ready = ::select(0, forWrite ? nullptr : &set, forWrite ? &set : nullptr, &errors, &wait);
    if (ready > 0 && FD_ISSET(s, &errors))
        return forWrite ? -1 : 1;  // a failed connection reads as its error
    return ready;
}

void setKeepAlive(SOCKET s)
{
    const BOOL on = TRUE;
    ::setsockopt(s, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<const char*>(&on), sizeof on);
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    // Switched on, first probe after 10000 ms of silence, then one every 5000 ms while no answer
    // comes.
    tcp_keepalive keepAlive{1, 10000, 5000};
    DWORD returned = 0;
    ::WSAIoctl(s, SIO_KEEPALIVE_VALS, &keepAlive, sizeof keepAlive, nullptr, 0, &returned, nullptr, nullptr);
}

SOCKET connectOne(const sockaddr_storage& address, int length, std::chrono::steady_clock::time_point deadline,
                  OsError& error)
{
    const SOCKET s = ::socket(address.ss_family, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) {
        error = socketError(::WSAGetLastError());
        return INVALID_SOCKET;
    }
    // Must precede connect(), which would otherwise block for as long as the system likes, past
    // the deadline.
    u_long nonBlocking = 1;
    ::ioctlsocket(s, FIONBIO, &nonBlocking);
    setKeepAlive(s);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return s;
    const int code = ::WSAGetLastError();
    // WSAEWOULDBLOCK is how Winsock says that the attempt is under way; any other code is a
    // failure at once.
    if (code != WSAEWOULDBLOCK) {
        error = socketError(code);
        ::closesocket(s);
        return INVALID_SOCKET;
    }
    const int ready = selectOne(s, true, timeUntil(deadline));
    // SO_ERROR tells why the attempt failed, or 0 if it did not. It is also asked when select()
    // reported a failure, since the reason is not in select()'s result; if no code is found there
    // either, the failure is given as Refused.
    int result = 0;
    int size = sizeof result;
    if (ready == 0) {
        error = OsError::ConnectTimedOut;
    } else if (::getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&result), &size) != 0 || result != 0
               || ready < 0) {
        error = socketError(result != 0 ? result : WSAECONNREFUSED);
    } else {
        return s;
    }
    ::closesocket(s);
    return INVALID_SOCKET;
}

} // namespace

TcpStream::~TcpStream() { close(); }

OsError TcpStream::connect(const std::string& host, std::uint16_t port, Clock::time_point deadline)
{
    close();
    // Has to come before the lookup, because getaddrinfo() fails until Winsock is started.
    if (!winsockReady())
        return OsError::Other;
    // host and port are copied into the lookup, which can outlast this call when the deadline
    // passes first.
    const std::optional<Resolved> resolved = callWithin<Resolved>(
        deadline, [host, port] { return resolve(host, port); }, [](Resolved) {});
    if (!resolved)
        return OsError::ConnectTimedOut;
    if (resolved->error != OsError::None)
        return resolved->error;
    OsError error = OsError::Unreachable;
    for (std::size_t i = 0; i < resolved->addresses.size(); ++i) {
        const SOCKET s = connectOne(resolved->addresses[i], resolved->lengths[i], deadline, error);
        // Only a timeout ends the search, as it has used up the time of the remaining addresses
        // too. After a refusal the next address is tried, and if none connects the last reason is
        // returned.
        if (s == INVALID_SOCKET) {
            if (error == OsError::ConnectTimedOut)
                return error;
            continue;
        }
        socket_ = static_cast<std::intptr_t>(s);
        // A wake() meant for the previous connection must not end the waits of this one.
        woken_ = false;
        return OsError::None;
    }
    return error;
}

// Compared with -1 and not tested for its sign, as a SOCKET is an unsigned handle and -1 is the
// one value that means none.
bool TcpStream::isOpen() const { return socket_ != -1; }

DeviceTransfer TcpStream::receive(std::uint8_t* data, std::size_t size)
{
    const int n = ::recv(handleOf(socket_), reinterpret_cast<char*>(data), static_cast<int>(size), 0);
    if (n > 0)
        return {static_cast<std::size_t>(n), OsError::None};
    // Nothing waiting is no error: the empty result tells the caller to wait and try again.
    if (n < 0 && ::WSAGetLastError() == WSAEWOULDBLOCK)
        return {};
    return {0, n == 0 ? OsError::ClosedByPeer : socketError(::WSAGetLastError())};
}

DeviceTransfer TcpStream::send(const std::uint8_t* data, std::size_t size)
{
    const int n = ::send(handleOf(socket_), reinterpret_cast<const char*>(data), static_cast<int>(size), 0);
    if (n > 0)
        return {static_cast<std::size_t>(n), OsError::None};
    if (n < 0 && ::WSAGetLastError() != WSAEWOULDBLOCK)
        return {0, socketError(::WSAGetLastError())};
    return {};
}

DeviceWait TcpStream::waitReadable(OsError& error)
{
    for (;;) {
        if (woken_)
            return DeviceWait::Woken;
        // Each slice is 50 * 1000 = 50000 microseconds, so a wake() during a quiet wait is noticed
        // after about 50 ms at most. A longer slice would wake the thread less often but delay the
        // end of the wait.
        const int ready = selectOne(handleOf(socket_), false, timeval{0, kWakeLookMs * 1000});
        if (ready < 0) {
            error = socketError(::WSAGetLastError());
            return DeviceWait::Failed;
        }
        // The flag is read again because wake() may have been called during the slice; it then
        // takes precedence over the data, which stays in the socket.
        if (ready > 0)
            return woken_ ? DeviceWait::Woken : DeviceWait::Ready;
    }
}

DeviceWait TcpStream::waitReadableUntil(Clock::time_point deadline)
{
    // A single select() for the whole time, without a look at woken_: wake() does not shorten this
    // wait.
    const int ready = selectOne(handleOf(socket_), false, timeUntil(deadline));
    return ready < 0 ? DeviceWait::Failed : ready > 0 ? DeviceWait::Ready : DeviceWait::Nothing;
}

void TcpStream::wake() { woken_ = true; }

bool TcpStream::inputWaiting() const
{
    // Counts the bytes that can be read, so an ended connection with nothing left gives false
    // here; it is receive() that reports the end.
    u_long waiting = 0;
    return ::ioctlsocket(handleOf(socket_), FIONREAD, &waiting) == 0 && waiting > 0;
}

DeviceWait TcpStream::waitWritable(Clock::time_point deadline)
{
    const int ready = selectOne(handleOf(socket_), true, timeUntil(deadline));
    return ready < 0 ? DeviceWait::Failed : ready > 0 ? DeviceWait::Ready : DeviceWait::Nothing;
}

// No value means unknown, which callers must not take for zero bytes outstanding.
std::optional<std::size_t> TcpStream::unacknowledged() const { return std::nullopt; }

void TcpStream::close()
{
    // connect() and the destructor call this in any state, so a stream that is not open has to be
    // left alone.
    if (socket_ == -1)
        return;
    ::closesocket(handleOf(socket_));
    socket_ = -1;
}

} // namespace vordex
