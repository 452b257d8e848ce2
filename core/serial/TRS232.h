#pragma once
// The serial port object: one port of the workstation, opened by name,
// configured from a device-control string, moving single bytes in and out.
// Failures are reported in message boxes while HibaJelzes is set, and kept in
// Rendben for the caller; nothing is thrown.

#include "core/platform/Dialogs.h"
#include "core/platform/SerialBackend.h"
#include "core/serial/PortMap.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vordex {

inline constexpr const char* kTitleSerialWarning = "Vordex - Figyelem!";
inline constexpr const char* kTitleSerialIo = "Figyelem!";
inline constexpr const char* kMsgPortOpenFailed = "A soros port megnyitása sikertelen.";
inline constexpr const char* kMsgDcbFailed = "DCB beállítás sikertelen.";
inline constexpr const char* kMsgPortSetupFailed = "A soros port beállítása sikertelen.";
inline constexpr const char* kMsgQueueSetupFailed = "A soros port puffer-beállítása sikertelen.";
inline constexpr const char* kMsgTimeoutsFailed = "Soros port időzítése sikertelen.";
inline constexpr const char* kMsgWriteFailed = "Adat írása a soros porton sikertelen.";
inline constexpr const char* kMsgReadFailed = "Adat olvasása a soros portról sikertelen.";

// The time-out block of the port, in milliseconds.
struct PortTimeouts {
    std::uint32_t ReadIntervalTimeout = 0;
    std::uint32_t ReadTotalTimeoutMultiplier = 0;
    std::uint32_t ReadTotalTimeoutConstant = 0;
    std::uint32_t WriteTotalTimeoutMultiplier = 0;
    std::uint32_t WriteTotalTimeoutConstant = 0;

    bool operator==(const PortTimeouts&) const = default;
};

// The size of the receive and transmit queues the programs give a port
// (PufferMeret): a program of 100 KB fits whole.
inline constexpr std::uint32_t kPortQueueSize = 102400;

inline constexpr PortTimeouts kGyorsProfile{1, 0, 1, 2, 2};
inline constexpr PortTimeouts kLassuProfile{1, 0, 1, 10, 500};

class TRS232 {
public:
    explicit TRS232(Dialogs& dialogs, std::unique_ptr<SerialBackend> backend = makeSystemSerialBackend());
    ~TRS232();
    TRS232(const TRS232&) = delete;
    TRS232& operator=(const TRS232&) = delete;

    LineSettings DCB;
    PortTimeouts Idozito;
    bool HibaJelzes = true;
    std::string PortNev;
    std::string PortInit;
    bool PortNyitva = false;
    bool Rendben = false;
    std::uint8_t VegeKarakter = 0;
    std::uint32_t PufferMeret = 0;
    // The setup's own idle time of a reception (RS232.ini IdleMs); nullopt:
    // the default of the device (receptionIdleTime()).
    std::optional<std::uint32_t> idleMs;

    void Megnyit();
    void Beallit();
    void PufferBeallit();
    void Gyors();
    void Lassu();
    bool Ir(std::uint8_t byte);
    bool Olvas(std::uint8_t& byte);
    void Lezar();
    // Drops what waits in the port's queues both ways (a device server's
    // too); nothing when it is not open.
    void discardBuffers();

    // Beyond the single calls: a write or read with a wait of the caller's
    // choosing and the three outcomes of the backend, with no message. The
    // transfers use these to wait out a held line without losing a byte.
    PortIo writeByte(std::uint8_t byte, std::chrono::milliseconds wait);
    PortIo readByte(std::uint8_t& byte, std::chrono::milliseconds wait);
    // Several bytes at once, in order; `written` says how many went out.
    PortIo writeBytes(const std::uint8_t* data, std::size_t size, std::size_t& written,
                      std::chrono::milliseconds wait);
    // Why the last open or transfer call failed.
    OsError lastError() const { return lastError_; }
    // Received bytes lost since the port opened because its queue was full.
    std::uint64_t droppedBytes() const { return backend_->droppedBytes(); }
    // After a transfer call failed: how many of the bytes written had not
    // left the port, where the OS can tell.
    std::optional<std::uint64_t> unsentAtFailure() const { return backend_->unsentAtFailure(); }
    // The device PortNev stands for.
    std::string deviceName() const { return portMap_.deviceOf(PortNev); }
    // The network port a COM name of the port map leads to ("" otherwise).
    std::string networkTargetOf(const std::string& portName) const { return portMap_.networkTargetOf(portName); }
    void setPortMap(PortMap map) { portMap_ = std::move(map); }
    // While on, the boxes wait instead of showing: an open and set-up made
    // on a thread of its own (a network port connects for seconds) tells
    // them on the window's thread, in their order, when it is turned off.
    void deferMessages(bool defer);

private:
    void report(const char* title, const char* text, DialogIcon icon);
    void tell(DialogMessage message);

    Dialogs& dialogs_;
    std::unique_ptr<SerialBackend> backend_;
    PortMap portMap_;
    OsError lastError_ = OsError::None;
    std::mutex deferredMutex_;
    bool deferring_ = false;
    std::vector<DialogMessage> deferred_;
};

// The reason line added under "A soros port megnyitása sikertelen.".
std::string portOpenReason(OsError error, const std::string& device);

// The reason line added under "A soros port beállítása sikertelen.": what
// the device refused of `settings`, or why the system failed; empty when
// neither is known.
std::string portSetupReason(LineRefusal refusal, OsError error, const LineSettings& settings);

// The message of a reception that lost bytes because the queue was full.
std::string droppedBytesText(std::uint64_t dropped);

} // namespace vordex
