#pragma once
// One machine of the DNC server: its port, kept open (and opened again a
// few seconds after it failed), its receptions cut into programs and
// settled by the reception rules, and the requests among them answered.
// run() goes on until stop() is called from another thread; the caller
// gives each station a thread of its own.
//
// A reception starts with the first byte after a quiet line and ends at the
// setup's end character, or after the idle time without a byte; with
// Framing it ends at the closing framing character instead, and the idle
// time, the line failing or the server stopping while a program is open set
// it aside. Without Framing the idle time is an ordinary end.
//
// The bytes are kept as the editor's reception keeps them: 32 to 127 and
// LF, everything else dropped. A request is answered after RequestDelay;
// its bytes go out at the line's pace (XON/XOFF is the line's own).

#include "core/dnc/DncConfig.h"
#include "core/dnc/DncJournal.h"
#include "core/platform/SerialBackend.h"
#include "core/serial/TransferClock.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vordex {

// The reasons of the journal for what the station ends itself.
inline constexpr const char* kReasonServerStopped = "a szerver leállt";
inline constexpr const char* kReasonFramingOpen = "a keretezés nem zárult le, a csend a program közepén jött";
inline constexpr const char* kReasonLineFailed = "a vonal megszakadt";
inline constexpr const char* kReasonTooLong = "a fogadás túl hosszú, a gép nem zárta le";

// How long a failed port waits before it is opened again.
inline constexpr std::chrono::milliseconds kPortRetryDelay{3000};

struct StationPort {
    std::string device;            // what the backend opens
    LineSettings settings;
    std::uint8_t endCharacter = 20;  // LastChar of the setup; 0: none
    std::chrono::milliseconds idle{50};
    // The most a reception keeps: a line that never stops sending is set
    // aside at this size rather than held in memory without end.
    std::size_t longestReception = 64u << 20;
};

struct StationHooks {
    std::function<void(const JournalEntry&)> journal;
    std::function<void(const std::string&)> status;  // a line about the port (opened, failed)
    TransferClock now = steadyTransferClock();
    // Lets the time pass (the request delay, the wait before a new open).
    std::function<void(std::chrono::milliseconds)> sleep;
    std::function<std::time_t()> wallTime;  // the journal's time; std::time by default
};

class DncStation {
public:
    DncStation(DncMachine machine, StationPort port, SerialBackend& backend, StationHooks hooks);

    // Serves the machine until stop(); closes the port at the end.
    void run();
    // Safe from any thread; run() returns within about 100 ms, setting
    // aside a reception and ending a send in progress.
    void stop() { stopping_ = true; }
    bool stopping() const { return stopping_; }

    const DncMachine& machine() const { return machine_; }

    // Steps of run(), for the tests: opens the port (false after its
    // status line), and serves one reception (false when the port failed).
    bool openPort();
    bool serveOne();

private:
    struct Reception;
    void settle(const std::string& text, std::uint64_t received, const std::string& failure,
                std::chrono::steady_clock::time_point started);
    void answer(const std::string& name);
    bool sendBytes(const std::string& bytes, std::string* failure);
    void pause(std::chrono::milliseconds wait);
    std::string portFailure(OsError error) const;

    DncMachine machine_;
    StationPort port_;
    SerialBackend& backend_;
    StationHooks hooks_;
    std::atomic<bool> stopping_{false};
    bool open_ = false;
    std::string lastStatus_;
};

} // namespace vordex
