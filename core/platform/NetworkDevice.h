#pragma once
// A device server on the network as the device beneath a serial line
// (SerialLine.h): "tcp://HOST:PORT" is a raw TCP connection whose bytes are
// the line's, "rfc2217://HOST:PORT" Telnet with the COM port option, which
// also sets the server's line (speed, frame, flow control), doubles byte 255
// both ways, and purges the server's buffers on a discard. The same source
// on every OS; the socket is TcpStream's.
//
// Pacing: an XOFF of the machine cannot stop what already sits in the
// server's buffer and the TCP queues. So the writes go out at the line's
// byte rate (the speed over the bits of a character): no more than
// kNetworkInFlight bytes are ever ahead of what the line can have sent, and
// queued() says how many of them are still on their way. Under XON/XOFF the
// line above then lets out at most that many after an XOFF, plus what the
// line carries while the XOFF travels back.

#include "core/platform/NetworkAddress.h"
#include "core/platform/SerialDevice.h"
#include "core/platform/TcpStream.h"
#include "core/platform/TelnetComPort.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace vordex {

// The bytes a paced send has at most on their way to the machine.
inline constexpr std::size_t kNetworkInFlight = 16;

class NetworkDevice : public SerialDevice {
public:
    NetworkDevice() = default;
    ~NetworkDevice() override;

    // `name` is a network port name (NetworkAddress.h); one not well formed
    // is InvalidAddress.
    OsError open(const std::string& name, Clock::time_point deadline) override;
    // Raw TCP takes any setting (the server's line is set on the server);
    // RFC 2217 sends each and checks the server's answer: one it does not
    // keep is refused, one it does not answer by kSerialOpenWithin is
    // NoAnswer.
    OsError configure(const LineSettings& settings, LineRefusal& refusal) override;
    DeviceTransfer read(std::uint8_t* data, std::size_t size) override;
    DeviceTransfer write(const std::uint8_t* data, std::size_t size) override;
    DeviceWait waitReadable(OsError& error) override;
    void wake() override;
    bool inputWaiting() const override;
    DeviceWait waitWritable(Clock::time_point deadline) override;
    std::optional<std::size_t> queued() const override;
    // What the server had not yet sent is not known.
    std::optional<std::uint64_t> unsentAfterFailure() const override { return std::nullopt; }
    void flush() override;
    void close() override;

private:
    OsError greet(Clock::time_point deadline);
    OsError ask(ComPortCommand command, const std::vector<std::uint8_t>& value, std::vector<std::uint8_t>& answer);
    OsError sendPending();
    std::size_t inFlight(Clock::time_point now) const;
    bool bytesWaiting() const;

    NetworkProtocol protocol_ = NetworkProtocol::RawTcp;
    TcpStream stream_;

    mutable std::mutex mutex_;          // all below; the reader and the writer share them
    std::condition_variable changed_;   // an answer, a resume, a failure
    TelnetComPort telnet_;
    std::vector<std::uint8_t> pending_;  // on the wire but not taken by the socket yet
    std::vector<std::uint8_t> early_;    // data that came during the greeting
    OsError failed_ = OsError::None;
    double bytesPerSecond_ = 0;          // 0: not paced
    Clock::time_point lineFreeAt_{};     // when the line has sent what went out
};

} // namespace vordex
