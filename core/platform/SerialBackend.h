#pragma once
// One serial device as the operating system offers it. The port object
// drives a backend through this interface; each OS has its own source file
// (SerialBackendPosix.cpp, SerialBackendWin32.cpp), and tests plug in fakes.
//
// The contract every backend keeps:
// - open() takes the device for exclusive use: a second open of the same
//   device, by this or another program, fails with OsError::InUse.
// - Received bytes wait in a queue of at least the size given to
//   setQueueSizes(); where the OS's own queue is smaller, the backend keeps
//   draining the device into its own queue for as long as the device is open.
//   While output goes out it does so whatever the queue holds (XON and XOFF
//   must be seen, an echo must not hold the line): bytes that find it full
//   are dropped (the newest, so the queue keeps an unbroken beginning) and
//   counted in droppedBytes(). Otherwise a full queue leaves the bytes to the
//   OS, which holds the far end where it can.
//   The flow-control bytes among them still steer the output.
// - With XonXoff flow control the incoming XON (17) and XOFF (19) bytes steer
//   the output and are never delivered as data; after an XOFF nothing more is
//   written until XON, and only a few bytes wait in the OS's transmit queue,
//   so a machine that says XOFF receives at most a handful more.
// - configure() either sets what it is given or fails with a reason
//   (lastRefusal()), the same way on every open: a device that cannot keep a
//   setting it has no use for (a pseudo-terminal has no character frame) is
//   accepted every time.
// - write() and read() wait at most the time given; a wait that runs out is
//   TimedOut (the line is held, or nothing came), never Failed. Failed means
//   the device itself failed (unplugged, hung up, I/O error); lastError()
//   says why, and every later call fails the same way until close().
// - open() never waits for good: a device that does not answer within
//   kSerialOpenWithin fails with OsError::NoAnswer (what it opens later is
//   released).
//
// Who keeps which promise, per backend:
//
//   POSIX: SerialLine (SerialLine.h) over a TermiosDevice (TermiosDevice.h).
//   - XON/XOFF: the line itself. Its reader thread takes 17 and 19 out of
//     the data and holds or frees the output; the tty's IXON stays off (many
//     USB-serial drivers ignore it), IXOFF on, so the kernel holds the far
//     end when its own input fills. The writes go out in budgets of at most
//     16 bytes beyond what TIOCOUTQ says waits, so an XOFF lets only a
//     handful more out.
//   - Queue: the line's own, of setQueueSizes() bytes (at least 4096), which
//     the reader fills from the device while it is open.
//   - Drops: only while output goes out (or went out within the last
//     second): then the reader never stops, and bytes that find the queue
//     full are dropped, the newest, and counted in droppedBytes().
//   - Idle (nothing sent for a second): a full queue stops the reader; the
//     kernel keeps the bytes and holds the far end, nothing is lost.
//   - Exclusive access: flock() on the descriptor, and TIOCEXCL except on a
//     pseudo-terminal (where a killed user would leave it set); close()
//     clears it.
//   - Unsent at failure: TIOCOUTQ, except on a pseudo-terminal (unknown).
//
//   Windows: Win32SerialBackend, the driver's own flow control.
//   - XON/XOFF: the driver (fOutX and fInX of the DCB), as is RTS/CTS; the
//     17 and 19 it takes are never delivered as data.
//   - Queue: the driver's, sized by SetupComm(); reads and writes go to it
//     directly, with time-outs set per call.
//   - Drops: the driver's; it does not count them, droppedBytes() stays 0.
//   - Idle: the driver holds the far end by the handshake it was given.
//   - Exclusive access: CreateFile without sharing; a second open fails
//     with ERROR_ACCESS_DENIED, which is InUse.
//   - Unsent at failure: the transmit queue ClearCommError() reports.
//
//   Network ports, on both systems ("tcp://HOST:PORT", "rfc2217://HOST:PORT",
//   NetworkAddress.h): SerialLine over a NetworkDevice (NetworkDevice.h).
//   - XON/XOFF: the line, as on POSIX; RFC 2217 also asks the server to do
//     it. The writes go out at the line's byte rate, with at most
//     kNetworkInFlight bytes ahead of it, which queued() reports.
//   - Queue, drops and idle: the line's, as on POSIX; when the reader
//     stops, TCP holds the server.
//   - Exclusive access: whatever the device server allows.
//   - Unsent at failure: not known (what the server still held).

#include "core/platform/OsError.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vordex {

enum class FlowControl : std::uint8_t { None, XonXoff, Hardware };

// A parsed device-control string ("9600,e,7,2,x").
struct LineSettings {
    std::uint32_t baud = 9600;
    char parity = 'e';          // 'n', 'e' or 'o'
    std::uint8_t dataBits = 7;  // 5 to 8
    std::uint8_t stopBits = 2;  // 1 or 2
    FlowControl flow = FlowControl::None;

    bool operator==(const LineSettings&) const = default;
};

enum class PortIo : std::uint8_t { Done, TimedOut, Failed };

// The part of the line settings a device refused.
enum class LineRefusal : std::uint8_t { None, Speed, DataBits, Parity, StopBits, Flow };

// How long open() waits for a device that does not answer (a driver that
// hangs in its open, a Bluetooth port whose far end is away).
inline constexpr std::chrono::seconds kSerialOpenWithin{5};

inline constexpr std::uint8_t kXon = 17;
inline constexpr std::uint8_t kXoff = 19;

class SerialBackend {
public:
    virtual ~SerialBackend() = default;

    // Opens the device exclusively. OsError::None on success.
    virtual OsError open(const std::string& device) = 0;
    // Applies the line settings to the open device.
    virtual OsError configure(const LineSettings& settings) = 0;
    // Sizes the receive and transmit queues.
    virtual OsError setQueueSizes(std::uint32_t bytes) = 0;
    // Writes one byte, waiting at most `wait` for the line to take it.
    virtual PortIo write(std::uint8_t byte, std::chrono::milliseconds wait) = 0;
    // Writes the bytes in order, as many as the line takes within `wait`;
    // `written` says how many went out. Done when all did. This plain form
    // writes them one by one; a backend may hand several to the OS at once.
    virtual PortIo writeSome(const std::uint8_t* data, std::size_t size, std::size_t& written,
                             std::chrono::milliseconds wait)
    {
        written = 0;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (written < size) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            const PortIo result = write(data[written], std::max(left, std::chrono::milliseconds(0)));
            if (result != PortIo::Done)
                return result;
            ++written;
        }
        return PortIo::Done;
    }
    // Reads one byte, waiting at most `wait` for one to arrive.
    virtual PortIo read(std::uint8_t& byte, std::chrono::milliseconds wait) = 0;
    // Drops what waits in both queues (received and not yet sent).
    virtual void discard() = 0;
    // Why the last failed call failed.
    virtual OsError lastError() const = 0;
    // What the device refused when configure() last failed; None when the
    // failure was not a refusal (lastError() says why).
    virtual LineRefusal lastRefusal() const { return LineRefusal::None; }
    // Received bytes dropped since open() because the queue was full. The
    // Windows driver keeps the queue itself and does not count what it
    // loses: there, and in the fakes, this stays 0.
    virtual std::uint64_t droppedBytes() const { return 0; }
    // After the device failed: how many of the bytes the writes took had not
    // left it yet, where the OS can tell; nothing where it cannot. A backend
    // that keeps no transmit queue of its own says 0.
    virtual std::optional<std::uint64_t> unsentAtFailure() const { return 0; }
    // Closes the device; harmless when it is not open.
    virtual void close() = 0;
};

// The backend the port object uses: for a network port name
// ("tcp://HOST:PORT", "rfc2217://HOST:PORT", NetworkAddress.h) a serial line
// over the network device, for any other name the OS's backend.
std::unique_ptr<SerialBackend> makeSystemSerialBackend();
// The backend of this operating system's serial devices.
std::unique_ptr<SerialBackend> makeOsSerialBackend();

// The device the port name "COM<number>" stands for when no mapping is
// configured: /dev/ttyS0 for COM1 on POSIX, \\.\COM1 on Windows.
std::string defaultSerialDevice(int comNumber);

} // namespace vordex
