#include "core/serial/TransferJobs.h"

#include "core/platform/NetworkAddress.h"
#include "core/serial/DeviceControl.h"
#include "core/textio/Cp1250.h"
#include "core/textio/DocumentCodec.h"

#include <algorithm>
#include <cmath>

namespace vordex {

namespace {

using Status = TransferOutcome::Status;
using Clock = std::chrono::steady_clock;

// How long one attempt of the continuous way waits for the line before it
// lets the window live again.
constexpr std::chrono::milliseconds kAttempt{20};
// How often the continuous way hands the window its turn while bytes flow.
constexpr std::chrono::milliseconds kKeepAliveEvery{30};

} // namespace

std::string serialBytesOfLine(std::string_view line)
{
    std::string bytes;
    bytes.reserve(line.size());
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        if (!decodeUtf8(line, pos, cp)) {
            // Not UTF-8 (cannot come from the editor): the byte as it is.
            bytes += line[start];
            // Sets pos anew whatever the failed decode did to it, so exactly one byte is consumed
            // and the loop is sure to advance.
            pos = start + 1;
            continue;
        }
        if (cp < 0x80) {
            bytes += static_cast<char>(cp);
            continue;
        }
        const std::string encoded = utf8ToCp1250(line.substr(start, pos - start));
        // A "?" here means that the code page lacks the character, since a real "?" is below 0x80
        // and was handled above. Thus U+0151 goes out as its code page byte F5, and U+00F5, which
        // Windows-1250 lacks, goes out as F5 too, by its low byte.
        if (encoded.size() == 1 && encoded[0] != '?')
            bytes += encoded;
        else if (cp <= 0xFF)
            bytes += static_cast<char>(cp);
        else
            bytes += '?';
    }
    return bytes;
}

std::chrono::milliseconds receptionIdleTime(const LineSettings& settings)
{
    return receptionIdleTime(settings, std::string(), std::nullopt);
}

std::chrono::milliseconds receptionIdleTime(const LineSettings& settings, const std::string& device,
                                            std::optional<std::uint32_t> idleMs)
{
    const auto threeCharacters = static_cast<long long>(std::ceil(3.0 * characterMilliseconds(settings)));
    const std::uint32_t chosen = idleMs ? *idleMs : isNetworkPortName(device) ? kNetworkIdleMs : kSerialIdleMs;
    return std::chrono::milliseconds(std::max<long long>(chosen, threeCharacters));
}

namespace {

// The line after a reception that suggests a mismatch of the line settings.
constexpr const char* kSettingsHint = "Ellenőrizze a soros port beállításait: a sebesség, a paritás vagy az "
                                      "adatbitek száma talán nem egyezik a gépével.";

} // namespace

std::string transferFailureText(bool sending, const TransferOutcome& outcome)
{
    if (!sending && outcome.status == Status::LineTooLong)
        return "A fogadás leállt: " + std::to_string(outcome.bytes) + " byte érkezett, de egy sora hosszabb "
               + std::to_string(kMaxDocumentLineLength)
               + " karakternél. A sor eleje és az előtte érkezett sorok megmaradtak.\n" + kSettingsHint;
    std::string text = sending ? "A küldés megszakadt, " + std::string(outcome.bytesAtMost ? "legfeljebb " : "")
                                     + std::to_string(outcome.bytes) + " byte ment ki."
                               : "A fogadás megszakadt, " + std::to_string(outcome.bytes) + " byte érkezett.";
    const char* reason = osErrorText(outcome.error);
    if (*reason)
        text += std::string("\n") + reason;
    return text;
}

std::string receptionNoticeText(std::uint64_t bytes, std::uint64_t kept, std::uint64_t dropped)
{
    const bool manyDropped = dropped * 10 > bytes;
    if (bytes == 0 || (kept > 0 && !manyDropped))
        return {};
    std::string text = kept == 0 ? "A fogadott adatból nem lett program: " : "";
    text += std::to_string(bytes) + " byte érkezett, ebből " + std::to_string(dropped)
            + " eldobva (vezérlőkarakter vagy 127 feletti kód).";
    if (manyDropped)
        text += std::string("\n") + kSettingsHint;
    return text;
}

// ---------------------------------------------------------------------------
// Sending

SendJob::SendJob(TRS232& port, std::vector<std::string> lines, TransferClock now)
    : Sorok(static_cast<int>(lines.size())), port_(port), now_(std::move(now)), lines_(std::move(lines))
{
}

Status SendJob::KuldesLepes()
{
    if (outcome_.status != Status::Running)
        return outcome_.status;
    if (!pending_) {
        ++Oszlop;
        if (Oszlop == Oszlopok + 2 && Sor < Sorok - 1) {
            ++Sor;
            Oszlop = 0;
            Oszlopok = static_cast<int>(lines_[std::size_t(Sor)].size());
        }
        if (Oszlop == Oszlopok + 2) {
            outcome_.status = Status::Finished;
            return outcome_.status;
        }
        if (Oszlop == 0)
            return outcome_.status;  // the tick that takes up a line sends nothing
        pendingByte_ = Oszlop == Oszlopok + 1 ? std::uint8_t{10}
                                              : static_cast<std::uint8_t>(lines_[std::size_t(Sor)][std::size_t(Oszlop - 1)]);
        pending_ = true;
    }
    switch (port_.writeByte(pendingByte_, std::chrono::milliseconds(0))) {
    case PortIo::Done:
        pending_ = false;
        ++outcome_.bytes;
        break;
    case PortIo::TimedOut:
        break;  // held: the same byte on the next tick
    case PortIo::Failed:
        failed();
        break;
    }
    return outcome_.status;
}

// The count says what left the port: bytes the system still held when the
// port failed never reached the machine.
void SendJob::failed()
{
    outcome_.status = Status::Failed;
    outcome_.error = port_.lastError();
    if (const std::optional<std::uint64_t> unsent = port_.unsentAtFailure())
        outcome_.bytes -= std::min(*unsent, outcome_.bytes);
    else
        outcome_.bytesAtMost = true;
}

void SendJob::cancel()
{
    if (outcome_.status == Status::Running)
        outcome_.status = Status::Cancelled;
}

TransferOutcome SendJob::FolyamatosKuldes(TransferProgress& progress)
{
    auto nextTurn = now_() + kKeepAliveEvery;
    auto livesOn = [&] {
        nextTurn = now_() + kKeepAliveEvery;
        if (!progress.keepGoing())
            cancel();
        return outcome_.status == Status::Running;
    };
    // A line and its LF go to the port together: the backend hands the OS
    // as many as the line may take at once, which costs one system call for
    // many bytes instead of one for each (bench/README.md).
    std::string bytes;
    for (const std::string& line : lines_) {
        bytes.assign(line);
        bytes += '\n';
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // A wait never runs past the window's turn: bytes that flowed
            // until just before it and then a held line must not add up.
            const auto untilTurn = std::chrono::ceil<std::chrono::milliseconds>(nextTurn - now_());
            std::size_t written = 0;
            const PortIo result = port_.writeBytes(data + sent, bytes.size() - sent, written,
                                                   std::clamp(untilTurn, std::chrono::milliseconds(0), kAttempt));
            if (written > 0) {
                sent += written;
                outcome_.bytes += written;
                progress.count(outcome_.bytes);
            }
            if (result == PortIo::Failed) {
                failed();
                return outcome_;
            }
            // Held, or the turn has come: the window lives while the job waits.
            if (now_() >= nextTurn && !livesOn())
                return outcome_;
        }
    }
    outcome_.status = Status::Finished;
    return outcome_;
}

// ---------------------------------------------------------------------------
// Receiving

ReceiveJob::ReceiveJob(TRS232& port, std::function<void(const std::string&)> appendLine,
                       std::chrono::milliseconds idle, TransferClock now)
    : port_(port), appendLine_(std::move(appendLine)), idle_(idle), now_(std::move(now)), lastByte_(now_())
{
}

void ReceiveJob::waitForFirstByte(Clock::time_point until) { firstByteBy_ = until; }

// Before the first byte the idle time has not begun: the machine may take
// its time to start.
void ReceiveJob::holdIdleUntilFirstByte()
{
    if (outcome_.bytes == 0 && now_() < firstByteBy_)
        lastByte_ = now_();
}

bool ReceiveJob::handleByte(std::uint8_t byte)
{
    if (byte >= 32 && byte <= 127) {
        // Megabytes without a line end are no program (a wrong speed, a
        // binary stream): the start of the line is kept, the rest not read.
        if (sFogad.size() >= kMaxDocumentLineLength) {
            outcome_.status = Status::LineTooLong;
            return false;
        }
        // The empty lines before the first character go out with it: alone
        // they are no program, and a reception of nothing else adds nothing.
        for (; heldEmptyLines_ > 0; --heldEmptyLines_)
            appendLine_(std::string());
        sFogad += static_cast<char>(byte);
        ++kept_;
    } else if (byte == 10) {
        if (kept_ == 0) {
            ++heldEmptyLines_;
        } else {
            appendLine_(sFogad);
            sFogad.clear();
        }
    } else if (byte != 0 && byte != 13 && (byte < 17 || byte > 20) && byte != port_.VegeKarakter) {
        // NUL of a tape leader, CR of CR LF and DC1 to DC4 of a tape reader
        // or punch come with programs; anything else dropped is a loss.
        ++dropped_;
    }
    return byte == port_.VegeKarakter;
}

Status ReceiveJob::FogadasLepes()
{
    if (outcome_.status != Status::Running)
        return outcome_.status;
    holdIdleUntilFirstByte();
    std::uint8_t byte = 0;
    switch (port_.readByte(byte, std::chrono::milliseconds(0))) {
    case PortIo::Done:
        lastByte_ = now_();
        ++outcome_.bytes;
        if (handleByte(byte))
            outcome_.status = Status::Finished;
        break;
    case PortIo::TimedOut:
        if (now_() - lastByte_ >= idle_)
            outcome_.status = Status::Finished;
        break;
    case PortIo::Failed:
        outcome_.status = Status::Failed;
        outcome_.error = port_.lastError();
        break;
    }
    return outcome_.status;
}

void ReceiveJob::cancel()
{
    if (outcome_.status == Status::Running)
        outcome_.status = Status::Cancelled;
}

TransferOutcome ReceiveJob::FolyamatosFogadas(TransferProgress& progress)
{
    lastByte_ = now_();
    auto nextTurn = now_() + kKeepAliveEvery;
    while (outcome_.status == Status::Running) {
        holdIdleUntilFirstByte();
        const auto now = now_();
        if (now >= nextTurn) {
            nextTurn = now + kKeepAliveEvery;
            if (!progress.keepGoing()) {
                cancel();
                break;
            }
        }
        // The line is idle only when nothing waits in the queue either:
        // bytes that came while the output was slow have arrived in time.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(lastByte_ + idle_ - now);
        const bool idleOver = left.count() <= 0;
        std::uint8_t byte = 0;
        switch (port_.readByte(byte, idleOver ? std::chrono::milliseconds(0) : std::min(left, kAttempt))) {
        case PortIo::Done:
            lastByte_ = now_();
            ++outcome_.bytes;
            progress.count(outcome_.bytes);
            if (handleByte(byte))
                outcome_.status = Status::Finished;
            break;
        case PortIo::TimedOut:
            if (idleOver)
                outcome_.status = Status::Finished;
            break;
        case PortIo::Failed:
            outcome_.status = Status::Failed;
            outcome_.error = port_.lastError();
            break;
        }
    }
    return outcome_;
}

// Needed because a last line without LF would otherwise stay in sFogad. Clearing it makes a second
// call do nothing.
void ReceiveJob::finish()
{
    if (!sFogad.empty()) {
        appendLine_(sFogad);
        sFogad.clear();
    }
}

} // namespace vordex
