#pragma once
// Sending an NC program to the machine and receiving one from it, byte by
// byte through the port object, in the two ways the window offers: paced (one
// step per timer tick) and continuous (one loop that asks its window to keep
// living). Every byte goes out exactly once and in order: while the line is
// held (XOFF, CTS) the job waits, and only a failure of the port itself, or
// the user, ends it early.

#include "core/serial/TRS232.h"
#include "core/serial/TransferClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vordex {

// How a transfer ended.
struct TransferOutcome {
    // LineTooLong: a reception stopped at a line the editor would not take.
    enum class Status : std::uint8_t { Running, Finished, Cancelled, Failed, LineTooLong };
    Status status = Status::Running;
    std::uint64_t bytes = 0;       // bytes sent or received
    OsError error = OsError::None; // with Failed: why the port failed
    // With a failed send: `bytes` went to the system, which cannot tell how
    // many of them left before the port failed; at most that many did.
    bool bytesAtMost = false;
};

// What a continuous transfer reports to its window and asks of it.
class TransferProgress {
public:
    virtual ~TransferProgress() = default;
    // The count after bytes moved (the continuous way sends a line at a
    // time). Called often: the window may show only the latest count now
    // and then, as long as it shows the last one.
    virtual void count(std::uint64_t bytes) = 0;
    // Called at least every 50 ms while the transfer runs, also while it
    // waits for the line; the window repaints and handles its input here.
    // False stops the transfer.
    virtual bool keepGoing() = 0;
};

// The bytes a program line goes out as: each character as its Windows-1250
// byte; U+0080 to U+00FF that the code page lacks as the low byte; anything
// else the code page lacks as "?". `line` is UTF-8 without its line end.
std::string serialBytesOfLine(std::string_view line);

// The time without a byte that ends a reception: at least 50 ms and at least
// three character times at the line's speed.
std::chrono::milliseconds receptionIdleTime(const LineSettings& settings);

// The idle time of a serial device and of a network port (whose packets come
// in bursts with gaps) when the setup names none.
inline constexpr std::uint32_t kSerialIdleMs = 50;
inline constexpr std::uint32_t kNetworkIdleMs = 1000;

// The idle time of a port setup: `idleMs` (its IdleMs) when given, otherwise
// kNetworkIdleMs for a network port `device` (the device the port name
// leads to) and kSerialIdleMs for any other; never shorter than three
// character times at the line's speed.
std::chrono::milliseconds receptionIdleTime(const LineSettings& settings, const std::string& device,
                                            std::optional<std::uint32_t> idleMs);

// The message that ends a transfer the port failed in, with the reason line;
// for a reception stopped at an overlong line, the length and a hint.
std::string transferFailureText(bool sending, const TransferOutcome& outcome);

// What to tell about a reception of `bytes` bytes that kept `kept`
// characters and dropped `dropped` bytes (ReceiveJob): that no program came
// of it, and, when more than a tenth were dropped, that the line settings
// may not match the machine's. Empty when there is nothing to tell.
std::string receptionNoticeText(std::uint64_t bytes, std::uint64_t kept, std::uint64_t dropped);

class SendJob {
public:
    // `lines`: the program's lines as bytes (serialBytesOfLine), each sent
    // followed by LF. `now`: the clock the continuous way keeps its turns by.
    SendJob(TRS232& port, std::vector<std::string> lines, TransferClock now = steadyTransferClock());

    // One tick of the paced way: takes up the next line (a tick without a
    // byte), or sends the next byte; a byte the line does not take now is
    // tried again on the next tick.
    TransferOutcome::Status KuldesLepes();
    // The continuous way: runs to the end, the user's stop or a failure.
    TransferOutcome FolyamatosKuldes(TransferProgress& progress);
    // The user stopped a paced transfer.
    void cancel();

    std::uint64_t Szamlalo() const { return outcome_.bytes; }
    const TransferOutcome& outcome() const { return outcome_; }

    // Position as the paced way counts it.
    int Sor = -1;
    int Sorok = 0;
    int Oszlop = 1;
    int Oszlopok = 0;

private:
    void failed();

    TRS232& port_;
    TransferClock now_;
    std::vector<std::string> lines_;
    TransferOutcome outcome_;
    bool pending_ = false;      // a byte taken up but not yet taken by the line
    std::uint8_t pendingByte_ = 0;
};

class ReceiveJob {
public:
    // `appendLine` gets each line ended by LF, and the unfinished one at the
    // end (finish()); empty lines only once a character has come.
    // `idle`: receptionIdleTime of the port's settings, counted on `now`.
    ReceiveJob(TRS232& port, std::function<void(const std::string&)> appendLine, std::chrono::milliseconds idle,
               TransferClock now = steadyTransferClock());

    // Until the first byte the reception waits for the machine, at most
    // until `until`; the idle time counts from the first byte on. Without
    // this, a reception that finds nothing ends after the idle time.
    void waitForFirstByte(std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());

    // One byte by the rules of reception: 32 to 127 join sFogad, LF ends the
    // line, everything else is dropped. True when the byte is the end
    // character. A character that would make the line longer than an editor
    // takes stops the reception (LineTooLong) instead.
    bool handleByte(std::uint8_t byte);
    // One tick of the paced way: at most one byte.
    TransferOutcome::Status FogadasLepes();
    // The continuous way.
    TransferOutcome FolyamatosFogadas(TransferProgress& progress);
    void cancel();
    // Appends the unfinished line, if any. Call once at the end, whatever the
    // outcome.
    void finish();

    std::uint64_t Szamlalo() const { return outcome_.bytes; }
    const TransferOutcome& outcome() const { return outcome_; }
    // Characters kept (32 to 127), and bytes dropped that a machine does not
    // send around a program (NUL, CR, DC1 to DC4 and the end character do
    // not count): what receptionNoticeText needs.
    std::uint64_t kept() const { return kept_; }
    std::uint64_t dropped() const { return dropped_; }
    std::string sFogad;

private:
    void holdIdleUntilFirstByte();

    TRS232& port_;
    std::function<void(const std::string&)> appendLine_;
    std::chrono::milliseconds idle_;
    TransferClock now_;
    std::chrono::steady_clock::time_point lastByte_;
    std::chrono::steady_clock::time_point firstByteBy_{};  // waitForFirstByte
    TransferOutcome outcome_;
    std::uint64_t kept_ = 0;
    std::uint64_t dropped_ = 0;
    std::uint64_t heldEmptyLines_ = 0;  // LFs before the first character
};

} // namespace vordex
