/*
 * Plays a serial device from a script held in memory. The backend translates each call of the
 * serial interface into a look at the shared line: limits and failures are checked first, then the
 * script is consumed or the written byte recorded, and last the test's callback runs. Waiting goes
 * through one function, which moves a fake clock or really sleeps. Nothing here locks, so a line
 * used from several threads needs outside care.
 */
#include "tests/support/ScriptedLine.h"

#include <algorithm>
#include <thread>

namespace vordex::test {
namespace {

// Apart from the last error, all state sits in the line, so a second backend on it carries on
// where the first one stopped.
class ScriptedBackend : public SerialBackend {
public:
    explicit ScriptedBackend(std::shared_ptr<ScriptedLine> line) : line_(std::move(line)) {}

    OsError open(const std::string& device) override
    {
        ScriptedLine& line = *line_;
        // Runs before the checks, so the callback can still add the device to present or change
        // openError for this very call.
        if (line.onOpen)
            line.onOpen(device);
        line.opened.push_back(device);
        // With onlyPresent set, openError plays no part. The attempt is already in opened, even if
        // it fails here.
        error_ = line.onlyPresent && !line.present.count(device) ? OsError::NotFound
                 : line.onlyPresent                              ? OsError::None
                                                                 : line.openError;
        if (error_ != OsError::None)
            return error_;
        line.open = true;
        ++line.opens;
        line.openNow = device;
        return error_;
    }

    OsError configure(const LineSettings& settings) override
    {
        // The settings are kept even when they are refused; lastRefusal() then names the part.
        line_->settings = settings;
        return line_->refuse ? OsError::Other : OsError::None;
    }

    OsError setQueueSizes(std::uint32_t) override { return OsError::None; }

    PortIo write(std::uint8_t byte, std::chrono::milliseconds wait) override
    {
        ScriptedLine& line = *line_;
        line.attempts += static_cast<char>(byte);
        // The failure is tested before the hold, so it wins when both apply. With failAfter at 5,
        // five bytes go out and the sixth write fails.
        if (line.failAfter && line.written.size() >= *line.failAfter)
            return fail();
        // With holdAfter 3 and holdAttempts 2, the fourth byte times out twice and goes out on the
        // third try. heldAttempts is not reset here, so the hold does not come back by itself.
        const bool held = line.holdAfter && line.written.size() >= *line.holdAfter
                          && (!line.holdAttempts || line.heldAttempts < *line.holdAttempts);
        if (held) {
            ++line.heldAttempts;
            line.waited += wait;
            line.pass(wait);
            return PortIo::TimedOut;
        }
        line.written += static_cast<char>(byte);
        if (line.onWrite)
            line.onWrite(line.written.size());
        return PortIo::Done;
    }

    PortIo read(std::uint8_t& byte, std::chrono::milliseconds wait) override
    {
        ScriptedLine& line = *line_;
        ++line.reads;
        if (line.failReadAfter && line.read >= *line.failReadAfter)
            return fail();
        // Tested before the script, so the remaining steps stay queued until the test clears
        // quiet.
        if (line.quiet) {
            line.pass(wait);
            return PortIo::TimedOut;
        }
        if (!line.incoming.empty()) {
            // A copy, because pop_front destroys the element.
            const ScriptedLine::Incoming next = line.incoming.front();
            line.incoming.pop_front();
            switch (next.kind) {
            // The three cases build on each other: Quiet sets the flag and waits, Pause waits, and
            // Gap just returns.
            case ScriptedLine::Incoming::Quiet:
                line.quiet = true;
                [[fallthrough]];
            case ScriptedLine::Incoming::Pause:
                line.pass(wait);
                [[fallthrough]];
            case ScriptedLine::Incoming::Gap:
                return PortIo::TimedOut;
            case ScriptedLine::Incoming::Failure:
                return fail();
            case ScriptedLine::Incoming::Byte:
                byte = next.byte;
                break;
            }
        } else if (line.endless) {
            // Letting up to 1 ms pass for each byte moves a fake clock along, so a reader with a
            // time limit reaches it.
            line.pass(std::min(wait, std::chrono::milliseconds(1)));
            byte = *line.endless;
        } else {
            line.pass(wait);
            return PortIo::TimedOut;
        }
        ++line.read;
        if (line.onRead)
            line.onRead(line.read);
        return PortIo::Done;
    }

    void discard() override
    {
        // Drops the script's pauses and failures along with its bytes, but leaves quiet and
        // endless as they are.
        line_->incoming.clear();
        ++line_->discards;
    }
    OsError lastError() const override { return error_; }
    LineRefusal lastRefusal() const override { return line_->refuse.value_or(LineRefusal::None); }
    std::uint64_t droppedBytes() const override { return line_->dropped; }
    std::optional<std::uint64_t> unsentAtFailure() const override { return line_->unsent; }

    // Closing a device drops what waited in its queues.
    void close() override
    {
        // The records and counters stay, so a test can examine them after the close.
        line_->open = false;
        line_->openNow.clear();
        line_->incoming.clear();
    }

private:
    PortIo fail()
    {
        error_ = OsError::Io;
        return PortIo::Failed;
    }

    std::shared_ptr<ScriptedLine> line_;
    OsError error_ = OsError::None;
};

} // namespace

void ScriptedLine::queue(std::string_view bytes)
{
    for (const char c : bytes)
        incoming.emplace_back(static_cast<std::uint8_t>(c));
}

std::string ScriptedLine::leftOver() const
{
    // Pauses, gaps and failures still queued are left out.
    std::string bytes;
    for (const Incoming& in : incoming)
        if (in.kind == Incoming::Byte)
            bytes += static_cast<char>(in.byte);
    return bytes;
}

void ScriptedLine::pass(std::chrono::milliseconds wait)
{
    if (clock)
        clock->advance(wait);
    else
        std::this_thread::sleep_for(wait);
}

std::unique_ptr<SerialBackend> ScriptedLine::backend()
{
    // Sharing with an empty owner gives a pointer that counts no references and deletes nothing,
    // so a line on the stack can be used.
    return scriptedBackend(std::shared_ptr<ScriptedLine>(std::shared_ptr<void>(), this));
}

std::unique_ptr<SerialBackend> scriptedBackend(std::shared_ptr<ScriptedLine> line)
{
    return std::make_unique<ScriptedBackend>(std::move(line));
}

} // namespace vordex::test
