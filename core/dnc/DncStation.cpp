/*
 * Runs one machine's serial line as a loop: wait for a first byte, collect a reception, settle it,
 * wait again. serveOne() gathers the bytes and hands the outcome to settle(), which journals it or
 * passes a request on to answer() and sendBytes() on the same thread, so this station reads
 * nothing while an answer goes out. stopping_ is polled during the waits, and open_ and
 * lastStatus_ carry the port's state from step to step. A port that fails in use is closed where
 * the failure is seen, and run() opens it again after a pause.
 */
#include "core/dnc/DncStation.h"

#include "core/dnc/FramedReception.h"
#include "core/dnc/ReceptionRules.h"
#include "core/dnc/RequestAnswer.h"
#include "core/serial/TRS232.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace vordex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The longest wait of a read or write: how soon a stop is seen.
constexpr std::chrono::milliseconds kPoll{50};
// Bytes handed to the line at a time while a request is answered.
constexpr std::size_t kSendChunk = 64;

double secondsSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

DncStation::DncStation(DncMachine machine, StationPort port, SerialBackend& backend, StationHooks hooks)
    : machine_(std::move(machine)), port_(std::move(port)), backend_(backend), hooks_(std::move(hooks))
{
    // Empty hooks get a default here, so the rest of the class calls them without a check.
    if (!hooks_.now)
        hooks_.now = steadyTransferClock();
    if (!hooks_.sleep)
        hooks_.sleep = [](std::chrono::milliseconds wait) { std::this_thread::sleep_for(wait); };
    if (!hooks_.wallTime)
        hooks_.wallTime = [] { return std::time(nullptr); };
    if (!hooks_.journal)
        hooks_.journal = [](const JournalEntry&) {};
    if (!hooks_.status)
        hooks_.status = [](const std::string&) {};
}

void DncStation::run()
{
    // stopping_ is never cleared, so a station that was stopped cannot be run again.
    while (!stopping_) {
        if (!open_ && !openPort()) {
            pause(kPortRetryDelay);
            continue;
        }
        // False means that serveOne() has closed the port and cleared open_, so the next round
        // goes through openPort() again.
        if (!serveOne())
            pause(kPortRetryDelay);
    }
    backend_.close();
    open_ = false;
}

bool DncStation::openPort()
{
    std::string problem;
    // The steps run in this order and the first failure ends the chain. After a failed open there
    // is nothing to close; the later steps close the port themselves, once their message has been
    // built from the backend's last error.
    if (const OsError error = backend_.open(port_.device); error != OsError::None) {
        problem = std::string(kMsgPortOpenFailed) + " " + portOpenReason(error, port_.device);
    } else if (backend_.configure(port_.settings) != OsError::None) {
        problem = std::string(kMsgPortSetupFailed) + " "
                  + portSetupReason(backend_.lastRefusal(), backend_.lastError(), port_.settings);
        backend_.close();
    } else if (backend_.setQueueSizes(kPortQueueSize) != OsError::None) {
        problem = std::string(kMsgQueueSetupFailed) + " " + osErrorText(backend_.lastError());
        backend_.close();
    }
    // A port that keeps failing the same way is told once, not at every try.
    const std::string status =
        problem.empty() ? "a port nyitva (" + port_.device + ")"
                        : problem + " Újabb próba " + std::to_string(kPortRetryDelay.count() / 1000)
                              + " másodpercenként.";
    // serveOne() and sendBytes() store their failures in lastStatus_ as well, so the line about a
    // port opened again differs from it and is reported.
    if (status != lastStatus_)
        hooks_.status(status);
    lastStatus_ = status;
    open_ = problem.empty();
    return open_;
}

std::string DncStation::portFailure(OsError error) const
{
    const std::string reason = osErrorText(error);
    return reason.empty() ? std::string(kReasonLineFailed) : std::string(kReasonLineFailed) + ": " + reason;
}

bool DncStation::serveOne()
{
    std::uint8_t byte = 0;
    // A quiet line: the reception starts with its first byte.
    for (;;) {
        // True here only says that the port did not fail; no reception took place.
        if (stopping_)
            return true;
        const PortIo result = backend_.read(byte, kPoll);
        if (result == PortIo::Done)
            break;
        if (result == PortIo::Failed) {
            const std::string failure = portFailure(backend_.lastError());
            hooks_.status(failure);
            lastStatus_ = failure;
            backend_.close();
            open_ = false;
            return false;
        }
    }

    const Clock::time_point started = hooks_.now();
    Clock::time_point lastByte = started;
    std::optional<FramedReception> framed;
    if (machine_.framing)
        framed.emplace(*machine_.framing);
    std::string text;         // without framing: what is kept of the reception
    std::uint64_t received = 0;

    // A reception that ended as it should, unless the port's queue lost
    // bytes of it meanwhile: then it is not the program the machine sent.
    const std::uint64_t droppedBefore = backend_.droppedBytes();
    // droppedBytes() is a running total, so the difference is what this reception lost: 10 before
    // and 14 now are 4 lost bytes. Any loss gives a reason and makes the reception a failed one;
    // an empty reason stands for a proper end.
    auto ended = [&](const std::string& program) {
        const std::uint64_t lost = backend_.droppedBytes() - droppedBefore;
        settle(program, received, lost > 0 ? droppedBytesText(lost) : std::string(), started);
    };

    // How the reception ended when it did not end as it should; the kept
    // text then goes aside, when there is any.
    auto failed = [&](const std::string& failure) {
        // With framing, only an open program is worth keeping. Text before an opening character
        // leaves no trace in the journal. An open program holds at least its opening character, so
        // back() is valid.
        if (framed) {
            if (framed->open()) {
                std::string unfinished = framed->unfinished();
                if (unfinished.back() != '\n')
                    unfinished += '\n';
                settle(unfinished, received, failure, started);
            }
        } else if (!text.empty()) {
            if (text.back() != '\n')
                text += '\n';
            settle(text, received, failure, started);
        }
    };

    for (;;) {
        // Each byte read is counted, even one that is not kept: G, 0, CR, LF make received 4,
        // while the kept text is "G0" and LF.
        ++received;
        const bool keep = (byte >= 32 && byte < 128) || byte == '\n';
        if (framed) {
            if (keep) {
                const char c = static_cast<char>(byte);
                // A single byte can close at most one program. An LF sent after the closing
                // character is read by the next serveOne(), where it stands before any opening and
                // is dropped.
                const std::vector<std::string> programs = framed->feed(std::string_view(&c, 1));
                if (!programs.empty()) {
                    // The closing character ends the reception.
                    for (const std::string& program : programs)
                        ended(program);
                    return true;
                }
            }
        } else if (port_.endCharacter != 0 && byte == port_.endCharacter) {
            // The end character itself is not stored; the text only gets the LF its last line may
            // lack. With framing this branch is not reached, so the end character has no effect
            // there.
            if (!text.empty() && text.back() != '\n')
                text += '\n';
            ended(text);
            return true;
        } else if (byte == '\n') {
            // An LF before any text is skipped, so blank lines in front of a program vanish while
            // those inside it stay.
            if (!text.empty())
                text += '\n';
        } else if (keep) {
            text += static_cast<char>(byte);
        }

        // The limit is on kept text, so dropped bytes and a leader before the framing character do
        // not count towards it. The port is still good, hence true; whatever the machine goes on
        // sending starts a new reception.
        if ((framed ? framed->unfinished().size() : text.size()) > port_.longestReception) {
            failed(kReasonTooLong);
            return true;
        }

        // The next byte, within the idle time after this one.
        for (;;) {
            if (stopping_) {
                failed(kReasonServerStopped);
                return true;
            }
            // With an idle time of 50 ms and 30 ms since the last byte, 20 ms are left and the
            // read waits no longer than that. Rounding up keeps a rest of 0.4 ms from becoming a
            // wait of 0, which would spin.
            const auto idleLeft = port_.idle - (hooks_.now() - lastByte);
            if (idleLeft <= Clock::duration::zero()) {
                if (framed) {
                    // This does nothing when no program is open, as after a leader alone.
                    failed(kReasonFramingOpen);
                } else {
                    if (!text.empty() && text.back() != '\n')
                        text += '\n';
                    ended(text);
                }
                return true;
            }
            const auto wait = std::min(kPoll, std::chrono::ceil<std::chrono::milliseconds>(idleLeft));
            const PortIo result = backend_.read(byte, wait);
            if (result == PortIo::Done) {
                // Only a byte that arrived restarts the idle time; a read that ran out leaves
                // lastByte alone, so the silence adds up over several polls.
                lastByte = hooks_.now();
                break;
            }
            if (result == PortIo::Failed) {
                const std::string failure = portFailure(backend_.lastError());
                failed(failure);
                hooks_.status(failure);
                lastStatus_ = failure;
                backend_.close();
                open_ = false;
                return false;
            }
        }
    }
}

void DncStation::settle(const std::string& text, std::uint64_t received, const std::string& failure,
                        Clock::time_point started)
{
    // The duration runs from the first byte to this moment, so it includes the idle time when that
    // ended the reception.
    const SettledReception settled = settleReception(machine_, text, received, failure, hooks_.wallTime(),
                                                     secondsSince(started, hooks_.now()));
    // A request gets its journal entry from answer(), and an empty reception gets none.
    if (settled.kind == SettledReception::Kind::Request)
        answer(settled.requested);
    else if (settled.kind != SettledReception::Kind::Empty)
        hooks_.journal(settled.entry);
}

void DncStation::answer(const std::string& name)
{
    // The control switches over to reading meanwhile.
    pause(machine_.requestDelay);
    // Taken after the delay, so the journalled duration covers finding and sending the program but
    // not RequestDelay.
    const Clock::time_point started = hooks_.now();
    RequestAnswer answer;
    std::string failure;
    // A stop during the delay is journalled as well, without looking for the requested program.
    if (stopping_) {
        answer.reason = kReasonServerStopped;
    } else {
        answer = answerRequest(machine_, name);
        // The result is carried by failure, which stays empty when all bytes went out.
        if (answer.ok)
            sendBytes(answer.bytes, &failure);
    }
    hooks_.journal(answerJournalEntry(machine_, name, answer, failure, hooks_.wallTime(),
                                      secondsSince(started, hooks_.now())));
}

bool DncStation::sendBytes(const std::string& bytes, std::string* failure)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (stopping_) {
            *failure = std::string(kReasonServerStopped) + " (" + std::to_string(at) + " byte ment ki)";
            return false;
        }
        // Small pieces with a short wait let a stop be seen between them. If each write takes all
        // it is offered, 150 bytes go out as 64, 64 and 22.
        std::size_t written = 0;
        // A held line (XOFF, CTS) only makes the write wait.
        const PortIo result = backend_.writeSome(data + at, std::min(kSendChunk, bytes.size() - at), written, kPoll);
        // Only what was really taken moves the position, and it is added before the failure check
        // so that the message counts the last partial write too.
        at += written;
        if (result == PortIo::Failed) {
            *failure = portFailure(backend_.lastError()) + " (" + std::to_string(at) + " byte ment ki)";
            hooks_.status(*failure);
            lastStatus_ = *failure;
            backend_.close();
            open_ = false;
            return false;
        }
    }
    return true;
}

void DncStation::pause(std::chrono::milliseconds wait)
{
    // The end is fixed once and the clock read again each round, so sleeps that run long do not
    // add up. A replaced sleep hook must go with a now hook that moves on, or this loop would not
    // end without a stop.
    const Clock::time_point until = hooks_.now() + wait;
    while (!stopping_) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - hooks_.now());
        if (left <= 0ms)
            return;
        hooks_.sleep(std::min(left, kPoll));
    }
}

} // namespace vordex
