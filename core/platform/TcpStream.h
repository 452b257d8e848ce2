#pragma once
// A TCP connection as a non-blocking byte stream: what the network devices
// (NetworkDevice.h) move their bytes over. One source file per OS
// (TcpStreamPosix.cpp, TcpStreamWin32.cpp). The connection is made with a
// deadline (the name lookup runs on a thread of its own, the connecting
// waits at most until then), with keep-alive on and no Nagle delay, and
// every failure is one of the network reasons of OsError.

#include "core/platform/SerialDevice.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace vordex {

class TcpStream {
public:
    using Clock = std::chrono::steady_clock;

    TcpStream() = default;
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // Connects to `host` (a name or an address) on `port`; OsError::None on
    // success. Gives up with ConnectTimedOut at `deadline`.
    OsError connect(const std::string& host, std::uint16_t port, Clock::time_point deadline);
    bool isOpen() const;
    // What arrived, at most `size` bytes; nothing when nothing waits. The
    // other end closing is ClosedByPeer.
    DeviceTransfer receive(std::uint8_t* data, std::size_t size);
    // As many of the bytes as the connection takes at once.
    DeviceTransfer send(const std::uint8_t* data, std::size_t size);
    // Until bytes arrive (or the connection ends), or until wake().
    DeviceWait waitReadable(OsError& error);
    // Until bytes arrive or `deadline`: Ready or Nothing (or Failed).
    DeviceWait waitReadableUntil(Clock::time_point deadline);
    // Ends a waitReadable() on another thread, and every later one until
    // close().
    void wake();
    bool inputWaiting() const;
    // Until the connection takes bytes again, at most until `deadline`.
    DeviceWait waitWritable(Clock::time_point deadline);
    // Bytes sent that the other end has not acknowledged yet, where the OS
    // can tell.
    std::optional<std::size_t> unacknowledged() const;
    void close();

private:
    std::intptr_t socket_ = -1;
    int wakePipe_[2] = {-1, -1};         // POSIX: a byte in it ends waitReadable()
    std::atomic<bool> woken_{false};     // Windows: waitReadable() looks now and then
};

} // namespace vordex
