/*
 * Carries a serial line over a TCP connection, raw or wrapped in Telnet. After open(), one thread
 * is expected in read() while another calls configure() and write(): under RFC 2217 the answers
 * configure() waits for arrive through read(), which signals them by changed_. Telnet output
 * gathers in pending_, and sendPending() moves it to the socket as room allows. write() also holds
 * back by the clock, using lineFreeAt_ as the estimate of when the line falls idle. The first
 * failure seen stays in failed_ until the device is closed or reopened.
 */
#include "core/platform/NetworkDevice.h"

#include <algorithm>
#include <cmath>

namespace vordex {
namespace {

using Clock = SerialDevice::Clock;

// What one write puts on the wire at most (doubled, twice as much).
constexpr std::size_t kMostPerWrite = 4096;

// A speed the server reports within 2 % of the one asked for is the one
// asked for: what a UART's divider comes to.
bool closeEnough(std::uint32_t actual, std::uint32_t wanted)
{
    // The 2 % test without a division: for 115200 the largest difference let through is 2304, as
    // 2304 * 50 = 115200. The 64-bit type keeps the product from overflowing.
    const std::uint64_t diff = actual > wanted ? actual - wanted : wanted - actual;
    return diff * 50 <= wanted;
}

// The values of RFC 2217's SET-PARITY; a letter other than 'o' and 'e' is sent as no parity.
std::uint8_t parityCode(char parity) { return parity == 'o' ? 2 : parity == 'e' ? 3 : 1; }

std::uint8_t controlCode(FlowControl flow)
{
    switch (flow) {
    case FlowControl::XonXoff: return 2;
    case FlowControl::Hardware: return 3;
    case FlowControl::None: break;
    }
    return 1;
}

// Counts the start bit too: 9600 baud with 8 data bits, no parity and 1 stop bit is 10 bits a
// character, so 960 bytes per second.
double bytesPerSecond(const LineSettings& s)
{
    const int bits = 1 + s.dataBits + (s.parity == 'n' ? 0 : 1) + s.stopBits;
    return static_cast<double>(s.baud) / bits;
}

} // namespace

NetworkDevice::~NetworkDevice() { close(); }

OsError NetworkDevice::open(const std::string& name, Clock::time_point deadline)
{
    // Ends an earlier connection first, so the same object can be opened again.
    close();
    const std::optional<NetworkAddress> address = parseNetworkAddress(name);
    if (!address)
        return OsError::InvalidAddress;
    {
        std::lock_guard lock(mutex_);
        protocol_ = address->protocol;
        // The negotiated Telnet state belongs to one connection; kept over, it would make greet()
        // believe a new server had already accepted or refused.
        telnet_ = TelnetComPort();
        pending_.clear();
        early_.clear();
        failed_ = OsError::None;
        // No pacing until configure() knows the speed.
        bytesPerSecond_ = 0;
        lineFreeAt_ = Clock::now();
    }
    if (const OsError error = stream_.connect(address->host, address->port, deadline); error != OsError::None)
        return error;
    if (protocol_ == NetworkProtocol::Rfc2217) {
        if (const OsError error = greet(deadline); error != OsError::None) {
            stream_.close();
            return error;
        }
    }
    return OsError::None;
}

// Offers the COM port option and waits for the server to take it. Data that
// comes meanwhile is kept for the first read().
OsError NetworkDevice::greet(Clock::time_point deadline)
{
    // The greeting reads the socket itself, so it needs no reader thread, unlike ask().
    std::unique_lock lock(mutex_);
    pending_ = telnet_.greeting();
    for (;;) {
        if (const OsError error = sendPending(); error != OsError::None)
            return error;
        if (telnet_.comPortAccepted())
            return OsError::None;
        if (telnet_.comPortRefused())
            return OsError::NoComPortOption;
        // Waiting without the mutex lets other threads use the device meanwhile; the shared state
        // is looked at again only after relocking.
        lock.unlock();
        const DeviceWait ready = stream_.waitReadableUntil(deadline);
        lock.lock();
        if (ready == DeviceWait::Failed)
            return OsError::Io;
        if (ready == DeviceWait::Nothing) {
            if (Clock::now() >= deadline)
                return OsError::NoComPortOption;  // no Telnet server there: a raw port, most likely
            // The wait ended before the deadline with nothing to read, so it is simply begun
            // again.
            continue;
        }
        std::uint8_t wire[512];
        const DeviceTransfer got = stream_.receive(wire, sizeof wire);
        if (got.error != OsError::None)
            return got.error;
        // What this adds to pending_ is sent at the top of the loop, before the verdict is tested.
        telnet_.receive(wire, got.bytes, early_, pending_);
    }
}

// `refusal` is written only when the server's answer differs from the setting, and the result is
// then Other. On any error the pacing keeps its former rate, while settings the server has already
// accepted are not rolled back.
OsError NetworkDevice::configure(const LineSettings& settings, LineRefusal& refusal)
{
    if (!stream_.isOpen())
        return OsError::NotFound;
    if (protocol_ == NetworkProtocol::Rfc2217) {
        const auto refuse = [&refusal](LineRefusal r) {
            refusal = r;
            return OsError::Other;
        };
        const std::uint32_t baud = settings.baud;
        std::vector<std::uint8_t> answer;
        // The speed travels as four bytes, highest first: 115200 is 0x0001C200, sent as 00 01 C2
        // 00.
        OsError error = ask(ComPortCommand::SetBaudRate,
                            {std::uint8_t(baud >> 24), std::uint8_t(baud >> 16), std::uint8_t(baud >> 8), std::uint8_t(baud)},
                            answer);
        if (error != OsError::None)
            return error;
        // The length is tested first because the four bytes are indexed right after. Only the
        // speed may differ a little; the steps below must come back exactly.
        if (answer.size() != 4
            || !closeEnough((std::uint32_t(answer[0]) << 24) | (std::uint32_t(answer[1]) << 16)
                                | (std::uint32_t(answer[2]) << 8) | answer[3],
                            baud))
            return refuse(LineRefusal::Speed);
        const struct {
            ComPortCommand command;
            std::uint8_t value;
            LineRefusal refusal;
        } steps[] = {
            {ComPortCommand::SetDataSize, settings.dataBits, LineRefusal::DataBits},
            {ComPortCommand::SetParity, parityCode(settings.parity), LineRefusal::Parity},
            {ComPortCommand::SetStopSize, settings.stopBits, LineRefusal::StopBits},
            {ComPortCommand::SetControl, controlCode(settings.flow), LineRefusal::Flow},
        };
        for (const auto& step : steps) {
            if ((error = ask(step.command, {step.value}, answer)) != OsError::None)
                return error;
            if (answer.size() != 1 || answer[0] != step.value)
                return refuse(step.refusal);
        }
    }
    // Raw TCP comes straight here: nothing is sent, but the settings still fix the rate at which
    // write() lets bytes out.
    std::lock_guard lock(mutex_);
    bytesPerSecond_ = bytesPerSecond(settings);
    lineFreeAt_ = Clock::now();
    return OsError::None;
}

// Sends one command and waits for its answer, which the reader thread takes
// in (read()). Answers to earlier commands that nobody waits for are dropped.
OsError NetworkDevice::ask(ComPortCommand command, const std::vector<std::uint8_t>& value,
                           std::vector<std::uint8_t>& answer)
{
    // Fixed once, so wake-ups for other reasons do not lengthen the wait.
    const Clock::time_point deadline = Clock::now() + kSerialOpenWithin;
    std::unique_lock lock(mutex_);
    // A late answer to an earlier command of the same kind would otherwise pass for this one's.
    telnet_.answers().clear();
    const std::vector<std::uint8_t> wire = TelnetComPort::command(command, value);
    pending_.insert(pending_.end(), wire.begin(), wire.end());
    for (;;) {
        if (const OsError error = sendPending(); error != OsError::None)
            return error;
        if (failed_ != OsError::None)
            return failed_;
        auto& answers = telnet_.answers();
        while (!answers.empty() && answers.front().command != command)
            answers.pop_front();
        if (!answers.empty()) {
            answer = std::move(answers.front().value);
            answers.pop_front();
            return OsError::None;
        }
        // The wait releases the mutex, without which read() could not deliver the answer. An
        // answer that came in just at the timeout is still examined by one more round.
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && telnet_.answers().empty())
            return OsError::NoAnswer;
    }
}

// Hands the socket what it takes of the wire bytes waiting; the rest waits
// for the next write or wait. Called with the mutex held.
OsError NetworkDevice::sendPending()
{
    while (!pending_.empty()) {
        const DeviceTransfer sent = stream_.send(pending_.data(), pending_.size());
        if (sent.error != OsError::None) {
            // Kept for later calls, and announced so that ask() and waitWritable() do not sleep on
            // until their deadlines.
            failed_ = sent.error;
            changed_.notify_all();
            return sent.error;
        }
        // No error and no bytes: the socket is full for now.
        if (sent.bytes == 0)
            break;
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sent.bytes));
    }
    return OsError::None;
}

// The bytes written that the line cannot have sent yet at its byte rate.
std::size_t NetworkDevice::inFlight(Clock::time_point now) const
{
    // An unpaced line counts as having nothing on its way; this also spares callers a rate of
    // zero.
    if (bytesPerSecond_ <= 0 || lineFreeAt_ <= now)
        return 0;
    const double seconds = std::chrono::duration<double>(lineFreeAt_ - now).count();
    // A byte partly sent still counts: 10 ms left at 960 bytes per second is 9.6, so 10. The small
    // subtraction keeps rounding noise above a whole number from adding a byte.
    return static_cast<std::size_t>(std::ceil(seconds * bytesPerSecond_ - 1e-9));
}

DeviceTransfer NetworkDevice::read(std::uint8_t* data, std::size_t size)
{
    std::lock_guard lock(mutex_);
    // These bytes came before anything still in the socket, so they must be handed out first.
    if (!early_.empty()) {
        const std::size_t n = std::min(size, early_.size());
        std::copy_n(early_.begin(), n, data);
        early_.erase(early_.begin(), early_.begin() + static_cast<std::ptrdiff_t>(n));
        return {n, OsError::None};
    }
    if (protocol_ == NetworkProtocol::RawTcp) {
        const DeviceTransfer got = stream_.receive(data, size);
        if (got.error != OsError::None)
            failed_ = got.error;
        return got;
    }
    // Asks for no more wire bytes than `data` can hold, since the copy below relies on decoding
    // never yielding more than it was given.
    std::vector<std::uint8_t> wire(std::min(size, kMostPerWrite));
    const DeviceTransfer got = stream_.receive(wire.data(), wire.size());
    if (got.error != OsError::None) {
        failed_ = got.error;
        changed_.notify_all();
        return got;
    }
    std::vector<std::uint8_t> bytes;
    telnet_.receive(wire.data(), got.bytes, bytes, pending_);
    std::copy(bytes.begin(), bytes.end(), data);
    if (const OsError error = sendPending(); error != OsError::None)
        return {0, error};
    changed_.notify_all();  // an answer, or the server resumed the output
    // May be 0 bytes without an error, when the chunk held only Telnet commands.
    return {bytes.size(), OsError::None};
}

DeviceTransfer NetworkDevice::write(const std::uint8_t* data, std::size_t size)
{
    std::lock_guard lock(mutex_);
    if (failed_ != OsError::None)
        return {0, failed_};
    if (const OsError error = sendPending(); error != OsError::None)
        return {0, error};
    // New data must not overtake wire bytes still waiting. An empty result means "not now";
    // waitWritable() waits for the same conditions.
    if (!pending_.empty() || telnet_.suspended())
        return {};
    const Clock::time_point now = Clock::now();
    std::size_t n = std::min(size, kMostPerWrite);
    if (bytesPerSecond_ > 0) {
        const std::size_t flying = inFlight(now);
        if (flying >= kNetworkInFlight)
            return {};
        // With 10 bytes on their way, only 6 more are let out.
        n = std::min(n, kNetworkInFlight - flying);
    }
    if (protocol_ == NetworkProtocol::RawTcp) {
        const DeviceTransfer sent = stream_.send(data, n);
        if (sent.error != OsError::None)
            failed_ = sent.error;
        // The socket may take fewer than offered; only those are counted and reported.
        n = sent.bytes;
    } else {
        // All n bytes count as written from here on: what the socket leaves stays in pending_, so
        // a doubled 255 cut in half is completed later.
        TelnetComPort::escape(data, n, pending_);
        if (const OsError error = sendPending(); error != OsError::None)
            return {0, error};
    }
    // Starts from now if the line has gone idle, so idle time earns no credit for a burst. At 960
    // bytes per second, 16 bytes move the time on by about 16.7 ms.
    if (bytesPerSecond_ > 0 && n > 0)
        lineFreeAt_ = std::max(now, lineFreeAt_)
                      + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(n / bytesPerSecond_));
    return {n, failed_};
}

DeviceWait NetworkDevice::waitReadable(OsError& error)
{
    {
        std::lock_guard lock(mutex_);
        if (!early_.empty())
            return DeviceWait::Ready;
    }
    // Called without the mutex, or a quiet line would block write() as well.
    return stream_.waitReadable(error);
}

void NetworkDevice::wake() { stream_.wake(); }

bool NetworkDevice::inputWaiting() const
{
    {
        std::lock_guard lock(mutex_);
        if (!early_.empty())
            return true;
    }
    return stream_.inputWaiting();
}

// Goes through the reasons write() may take nothing, in the same order. Ready is a hint to try
// again, not a promise of room.
DeviceWait NetworkDevice::waitWritable(Clock::time_point deadline)
{
    std::unique_lock lock(mutex_);
    if (failed_ != OsError::None)
        return DeviceWait::Failed;
    if (!pending_.empty()) {
        lock.unlock();
        return stream_.waitWritable(deadline);
    }
    if (telnet_.suspended()) {
        // A failure ends the wait as Ready too; the next write() then reports it.
        const bool resumed = changed_.wait_until(lock, deadline, [this] { return !telnet_.suspended() || failed_ != OsError::None; });
        return resumed ? DeviceWait::Ready : DeviceWait::Nothing;
    }
    if (inFlight(Clock::now()) >= kNetworkInFlight) {
        // Room for half of kNetworkInFlight again: woken for every byte,
        // a fast line would cost a good part of a core.
        const auto free = lineFreeAt_ - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                            (kNetworkInFlight / 2) / bytesPerSecond_));
        const bool early = deadline < free;
        // At 960 bytes per second this sleeps until about 8.3 ms before the line falls idle, when
        // 8 bytes are left. A notification may end it sooner; write() then works out the room
        // anew.
        changed_.wait_until(lock, early ? deadline : free);
        return early && Clock::now() >= deadline ? DeviceWait::Nothing : DeviceWait::Ready;
    }
    lock.unlock();
    return stream_.waitWritable(deadline);
}

std::optional<std::size_t> NetworkDevice::queued() const
{
    std::lock_guard lock(mutex_);
    // Reckoned from the clock, not asked of the server; 0 when unpaced.
    return inFlight(Clock::now());
}

// The server drops what its buffers hold (RFC 2217 only; a raw server has
// no such command). What is on the wire already goes out whole, so the
// stream stays in step.
void NetworkDevice::flush()
{
    std::lock_guard lock(mutex_);
    if (!stream_.isOpen() || protocol_ != NetworkProtocol::Rfc2217)
        return;
    const std::vector<std::uint8_t> wire = TelnetComPort::command(ComPortCommand::PurgeData, {3});
    pending_.insert(pending_.end(), wire.begin(), wire.end());
    // A failure is not returned here but stays in failed_ for the next write().
    sendPending();
    // The purged bytes no longer count, so write() has its full allowance again.
    lineFreeAt_ = Clock::now();
}

void NetworkDevice::close()
{
    // Done before taking the mutex. The rate and the Telnet state are left as they are until
    // open() resets them.
    stream_.close();
    std::lock_guard lock(mutex_);
    pending_.clear();
    early_.clear();
    failed_ = OsError::None;
}

} // namespace vordex
