// send, receive, ports: the serial transfers from a shell. The port object's
// messages become "title: text" lines on stderr.

#include "cli/Commands.h"

#include "cli/BackgroundWriter.h"
#include "cli/Console.h"
#include "cli/StandardOutput.h"
#include "cli/StopRequest.h"
#include "cli/WorkingDirectory.h"

#include "core/platform/FileIo.h"
#include "core/platform/NetworkAddress.h"
#include "core/platform/ReplacedFile.h"
#include "core/platform/StreamDialogs.h"
#include "core/serial/DeviceControl.h"
#include "core/serial/SendCharacters.h"
#include "core/serial/PortMap.h"
#include "core/serial/TRS232.h"
#include "core/serial/TransferJobs.h"
#include "core/textio/DocumentFile.h"
#include "core/textio/TextLines.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

namespace vordex::cli {
namespace {

using Clock = std::chrono::steady_clock;

// The end character when none is given: the port setup dialog's default.
constexpr int kDefaultEnd = 20;

struct SerialOptions {
    std::string port;
    std::string init;
    LineSettings settings;
    std::string file;  // send: the program
    std::string out;
    int end = kDefaultEnd;
    std::optional<int> waitSeconds;
    std::optional<int> idleMs;  // receive: the idle time that ends the reception
    bool questionMarks = false;  // send: what the code page lacks goes out as "?"
};

// The options of send or receive, with --init read as line settings.
// Nothing after a message on stderr when the settings are not right.
std::optional<SerialOptions> serialOptions(const ParsedOptions& options)
{
    SerialOptions o;
    o.port = options.value("--port");
    o.init = options.value("--init");
    o.file = options.operand();
    o.out = options.value("--out");
    o.end = options.number("--end").value_or(kDefaultEnd);
    o.waitSeconds = options.number("--wait");
    o.idleMs = options.number("--idle");
    o.questionMarks = options.has("--question-marks");
    auto settings = parseDeviceControl(o.init);
    if (!settings) {
        std::cerr << "vordex-cli: --init " << o.init << ": " << kMsgDcbFailed << '\n';
        return std::nullopt;
    }
    o.settings = *settings;
    return o;
}

// The names COM1 to COM12 stand for: [PortMap] of the working directory's
// Vordex.ini, the OS's defaults for the rest. A Vordex.ini that is there but
// cannot be read may map them elsewhere: nothing then, after the reason.
std::optional<PortMap> configuredPortMap()
{
    const std::filesystem::path dir = programWorkingDirectory();
    if (dir.empty())
        return PortMap{};
    const std::filesystem::path file = dir / "Vordex.ini";
    std::string reason;
    std::optional<PortMap> map = readPortMap(file, &reason);
    if (!map)
        std::cerr << "vordex-cli: A(z) " << pathToUtf8(file) << " nem olvasható: " << reason << '\n';
    return map;
}

// Opens and configures the port as the program does; false after the port
// object's message.
bool openPort(TRS232& port, const SerialOptions& o)
{
    if (comNumberOf(o.port) != 0) {
        const std::optional<PortMap> map = configuredPortMap();
        if (!map)
            return false;
        port.setPortMap(*map);
    }
    port.PufferMeret = kPortQueueSize;
    port.PortNev = o.port;
    port.PortInit = o.init;
    port.Megnyit();
    if (!port.PortNyitva)
        return false;
    port.Beallit();
    return port.PortNyitva && port.Rendben;
}

// The transfer's window on a terminal: the count on one line of stderr, now
// and then. Ctrl+C stops the transfer.
class ShellProgress : public TransferProgress {
public:
    ShellProgress(const char* what, const StopRequest& stop)
        : what_(what), stop_(stop), shown_(standardErrorIsTerminal())
    {
    }

    void count(std::uint64_t bytes) override { bytes_ = bytes; }

    bool keepGoing() override
    {
        const auto now = Clock::now();
        if (shown_ && now - lastShown_ >= std::chrono::milliseconds(200)) {
            show();
            lastShown_ = now;
        }
        return !stop_.requested() && !stopped_;
    }

    // Something other than the user ends the transfer (the output failed).
    void stop() { stopped_ = true; }

    // The last count, and the line ended.
    void done()
    {
        if (shown_) {
            show();
            std::cerr << '\n';
        }
    }

private:
    void show() { std::cerr << '\r' << bytes_ << " byte " << what_ << '.' << std::flush; }

    const char* what_;
    const StopRequest& stop_;
    bool shown_;
    bool stopped_ = false;
    std::uint64_t bytes_ = 0;
    Clock::time_point lastShown_{};
};

} // namespace

int send(const ParsedOptions& options)
{
    const std::optional<SerialOptions> o = serialOptions(options);
    if (!o)
        return 2;

    // The program as the NC editor would hold it: a file of one empty line
    // is an empty program, which sends nothing. A character the code page
    // lacks would reach the machine as another one: without --question-marks
    // nothing is sent, and the first such line is named.
    std::vector<std::string> lines;
    std::string outside;
    DocumentFileError error;
    const bool read = readDocumentLines(pathFromUtf8(o->file), [&](std::string_view line, TextEncoding) {
        if (outside.empty())
            if (const auto found = firstLineOutsideCp1250(line))
                outside = lineNaming({lines.size() + 1, found->text});
        lines.push_back(o->questionMarks ? serialBytesWithQuestionMarks(line) : serialBytesOfLine(line));
        return true;
    }, nullptr, &error);
    if (!read) {
        std::cerr << "vordex-cli: " << o->file << ": " << error.reason << '\n';
        return 2;
    }
    if (!outside.empty() && !o->questionMarks) {
        std::cerr << "vordex-cli: " << o->file << ": olyan karaktert tartalmaz, amely a Windows-1250 kódlapban "
                  << "nincs meg, a gép mást kapna helyette. Az első ilyen:\n" << outside << '\n'
                  << "A program nem ment el; a --question-marks kapcsolóval ezek helyén \"?\" megy ki.\n";
        return 2;
    }
    if (lines.size() == 1 && lines.front().empty())
        lines.clear();

    StreamDialogs dialogs(std::cerr, DialogAnswer::No);
    TRS232 port(dialogs);
    if (!openPort(port, *o))
        return 1;
    port.Lassu();
    if (!port.Rendben)
        return 1;
    port.HibaJelzes = false;
    SendJob job(port, std::move(lines));
    TransferOutcome outcome;
    {
        StopRequest stop;
        ShellProgress progress("elküldve", stop);
        outcome = job.FolyamatosKuldes(progress);
        progress.done();
    }
    port.HibaJelzes = true;
    port.Lezar();
    if (outcome.status == TransferOutcome::Status::Finished)
        return 0;
    dialogs.show({kTitleSerialWarning, transferFailureText(true, outcome), DialogIcon::Error, DialogButtons::Ok});
    return 1;
}

int receive(const ParsedOptions& options)
{
    const std::optional<SerialOptions> o = serialOptions(options);
    if (!o)
        return 2;

    // The output is opened first: a file that cannot be written is told
    // before the machine sends anything.
    ReplacedFile file;
    if (!o->out.empty()) {
        if (!file.open(pathFromUtf8(o->out))) {
            std::cerr << "vordex-cli: " << o->out << ": " << osErrorText(file.error()) << '\n';
            return 1;
        }
    }

    StreamDialogs dialogs(std::cerr, DialogAnswer::No);
    TRS232 port(dialogs);
    if (!openPort(port, *o))
        return 1;
    port.VegeKarakter = static_cast<std::uint8_t>(o->end);
    port.Gyors();
    if (!port.Rendben)
        return 1;
    port.HibaJelzes = false;

    bool outputFailed = false;
    TransferOutcome outcome;
    std::uint64_t kept = 0;
    std::uint64_t dropped = 0;
    {
        StopRequest stop;
        ShellProgress progress("fogadva", stop);
        // The output is written beside the reception: a pipe that is not
        // read for a while, or a slow disk, never keeps the bytes waiting in
        // the port's queue, nor ends the reception as if the line were idle.
        BackgroundWriter output([&](std::string_view text) {
            return o->out.empty() ? writeStandardOutput(text) : file.write(text);
        });
        auto appendLine = [&](const std::string& line) {
            if (outputFailed)
                return;
            if (output.failed()) {
                outputFailed = true;
                progress.stop();
                return;
            }
            output.push(line + '\n');
        };
        // The port opens only now, so the machine starts sending after the
        // command: until the first byte the reception waits for it (as long
        // as --wait says, or until Ctrl+C); after it, the idle time ends it.
        ReceiveJob job(port, appendLine,
                       receptionIdleTime(o->settings, port.deviceName(),
                                         o->idleMs ? std::optional<std::uint32_t>(*o->idleMs) : std::nullopt));
        job.waitForFirstByte(o->waitSeconds ? Clock::now() + std::chrono::seconds(*o->waitSeconds)
                                            : Clock::time_point::max());
        outcome = job.FolyamatosFogadas(progress);
        job.finish();
        kept = job.kept();
        dropped = job.dropped();
        if (!output.finish())
            outputFailed = true;
        progress.done();
    }
    port.HibaJelzes = true;
    // Bytes the port's queue had no room for: the machine sent faster than
    // they could be taken, for longer than the queue holds.
    const std::uint64_t lost = port.droppedBytes();
    port.Lezar();

    if (outputFailed) {
        if (!o->out.empty()) {
            const std::string reason = osErrorText(file.error());
            std::cerr << "vordex-cli: " << o->out << ": írási hiba, az állomány változatlan maradt"
                      << (reason.empty() ? "" : ": " + reason) << '\n';
        }
        return 1;
    }
    bool finished = outcome.status == TransferOutcome::Status::Finished;
    if (!finished)
        dialogs.show({kTitleSerialWarning, transferFailureText(false, outcome), DialogIcon::Error, DialogButtons::Ok});
    else if (outcome.bytes == 0) {
        std::cerr << "vordex-cli: " << o->waitSeconds.value_or(0) << " másodperc alatt nem érkezett adat\n";
        return 1;
    }
    // What is left is not the program the machine sent: it is kept as a
    // part, never in place of the file.
    if (lost > 0) {
        dialogs.show({kTitleSerialWarning, droppedBytesText(lost), DialogIcon::Error, DialogButtons::Ok});
        finished = false;
    }
    const std::string notice = receptionNoticeText(outcome.bytes, kept, dropped);
    for (std::string_view line : TextLines(notice))
        if (!line.empty())
            std::cerr << "vordex-cli: " << line << '\n';
    if (o->out.empty())
        return finished && kept > 0 ? 0 : 1;

    if (finished && kept > 0) {
        if (!file.commit()) {
            std::cerr << "vordex-cli: " << o->out << ": " << osErrorText(file.error()) << '\n';
            return 1;
        }
        return 0;
    }
    // No whole program: the file stays as it was. What came of one stopped
    // short is kept beside it, for the user to judge.
    if (file.inPlace()) {
        file.commit();
        return 1;
    }
    std::cerr << "vordex-cli: " << o->out << ": az állomány változatlan maradt";
    std::filesystem::path partial;
    if (!finished && kept > 0) {
        if (file.keepBeside(".partial", partial))
            std::cerr << ", a megérkezett rész: " << pathToUtf8(partial);
        else
            std::cerr << ", a megérkezett részt nem sikerült menteni: " << osErrorText(file.error());
    }
    std::cerr << '\n';
    return 1;
}

int ports(const ParsedOptions&)
{
    StreamDialogs dialogs(std::cerr, DialogAnswer::No);
    const std::optional<PortMap> map = configuredPortMap();
    if (!map)
        return 1;
    std::string found;
    for (int number = 1; number <= 12; ++number) {
        TRS232 port(dialogs);
        port.setPortMap(*map);
        port.HibaJelzes = false;
        port.PufferMeret = kPortQueueSize;
        port.PortInit = "9600,e,7,2";
        port.PortNev = "COM" + std::to_string(number);
        // A network port is listed untried, as the setup dialog offers it:
        // a connection could take seconds and push aside whoever uses the
        // device server now.
        if (isNetworkPortName(port.deviceName())) {
            found += port.PortNev + ' ' + port.deviceName() + '\n';
            continue;
        }
        port.Megnyit();
        port.Beallit();
        if (port.PortNyitva && port.Rendben)
            found += port.PortNev + ' ' + port.deviceName() + '\n';
        port.Lezar();
    }
    return writeStandardOutput(found) ? 0 : 1;
}

} // namespace vordex::cli
