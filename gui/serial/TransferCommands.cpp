#include "gui/serial/TransferCommands.h"

#include "gui/editor/CodeEditor.h"
#include "gui/editor/EditorDocument.h"
#include "gui/serial/PortOpening.h"
#include "gui/serial/TransferWindows.h"
#include "gui/widgets/CommandHandlers.h"
#include "core/dnc/DncJournal.h"
#include "core/dnc/LocalTime.h"
#include "core/dnc/ProgramNaming.h"
#include "core/dnc/Sha256.h"
#include "core/platform/NetworkAddress.h"
#include "core/settings/Beallitasok.h"
#include "core/textio/TextLines.h"
#include "core/serial/PacedSlots.h"
#include "core/serial/SendCharacters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <optional>

namespace vordex::gui {
namespace {

using Status = TransferOutcome::Status;

// What the continuous way asks of TForm6: the count now and then, and the
// window's turn to repaint and to take a "Mégse".
class WindowProgress final : public TransferProgress {
public:
    WindowProgress(TForm6& window, CaptionCounter& caption) : window_(window), caption_(caption) {}

    void count(std::uint64_t bytes) override { bytes_ = bytes; }
    bool keepGoing() override
    {
        caption_.show(bytes_);
        QCoreApplication::processEvents();
        return !window_.stopAsked();
    }

private:
    TForm6& window_;
    CaptionCounter& caption_;
    std::uint64_t bytes_ = 0;
};

// How a transfer ended, in the journal's words: true for a whole one, or the
// reason it is not.
bool journalOutcome(bool sending, const TransferOutcome& outcome, std::string& reason)
{
    switch (outcome.status) {
    case Status::Finished:
        return true;
    case Status::Running:
    case Status::Cancelled:
        reason = "A felhasználó megszakította.";
        return false;
    case Status::Failed:
    case Status::LineTooLong:
        break;
    }
    reason = transferFailureText(sending, outcome);
    return false;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TransferCommands::TransferCommands(TransferContext context, CommandHandlers& handlers)
    : Form3(new TForm3(context.window.window)),
      Form6(new TForm6(context.window.window)),
      context_(std::move(context)),
      dialogs_(*context_.window.dialogs)
{
    handlers.add(CommandId::AElkuld, [this] { AElkuldExecut(); });
    handlers.add(CommandId::AFogad, [this] { AFogadExecute(); });
    handlers.add(CommandId::APufferTorol, [this] { APufferTorolExecute(); });
}

// One editor block is one program line (the editor does not wrap). An empty
// editor holds no line at all.
std::vector<std::string> TransferCommands::programLines(bool questionMarks) const
{
    std::vector<std::string> lines;
    const std::string_view text = context_.nc->editor()->utf8();
    if (text.empty())
        return lines;
    for (std::string_view line : TextLines(text))
        lines.push_back(questionMarks ? serialBytesWithQuestionMarks(line) : serialBytesOfLine(std::string(line)));
    return lines;
}

// A character the code page lacks would reach the machine as another one:
// the user decides, before the first byte, between "?" in its place and not
// sending.
std::optional<bool> TransferCommands::questionMarksAgreed()
{
    const std::optional<LineOutsideCp1250> line = firstLineOutsideCp1250(context_.nc->editor()->utf8());
    if (!line)
        return false;
    const DialogAnswer answer = dialogs_.show(
        {kUnencodableSendTitle, unencodableSendQuestion(*line), DialogIcon::Warning, DialogButtons::YesNo});
    if (answer != DialogAnswer::Yes)
        return std::nullopt;
    return true;
}

void TransferCommands::runPaced(const std::function<Status()>& step, const std::function<std::uint64_t()>& count,
                                bool sending)
{
    QTimer& timer = *context_.timer;
    CaptionCounter caption(*Form3, sending);
    std::optional<PacedSlots> pacing;
    const QMetaObject::Connection tick = QObject::connect(&timer, &QTimer::timeout, Form3, [&] {
        if (!Form3->isVisible())
            return;  // closed, the modal loop is on its way out
        Status status = Status::Running;
        // A late event also takes the slots it missed; "Mégse" pressed
        // meanwhile stops it after the byte of that slot.
        for (long due = pacing->stepsDue(PacedSlots::Clock::now());
             due > 0 && status == Status::Running && Form3->isVisible(); --due)
            status = step();
        if (!Form3->isVisible())
            return;
        if (status == Status::Running) {
            caption.show(count());
            return;
        }
        timer.stop();
        caption.showFinal(count());
        Form3->reject();
    });
    timer.setInterval(1);
    pacing.emplace(PacedSlots::Clock::now());
    timer.start();
    Form3->exec();
    timer.stop();
    QObject::disconnect(tick);
    caption.showFinal(count());
}

TransferOutcome TransferCommands::runContinuous(const std::function<TransferOutcome(TransferProgress&)>& run,
                                                bool sending)
{
    CaptionCounter caption(*Form6, sending);
    Form6->start();
    WindowProgress progress(*Form6, caption);
    const TransferOutcome outcome = run(progress);
    caption.showFinal(outcome.bytes);
    Form6->finish();
    return outcome;
}

void TransferCommands::reportFailure(bool sending, const TransferOutcome& outcome)
{
    if (outcome.status == Status::Failed || outcome.status == Status::LineTooLong)
        dialogs_.show({kTitleSerialWarning, transferFailureText(sending, outcome), DialogIcon::Error,
                       DialogButtons::Ok});
}

// A closed port is reported by the time-out profile's own message; nothing
// could go out, so no progress window follows it.
void TransferCommands::AElkuldExecut()
{
    if (busy_)
        return;
    const QScopedValueRollback busy(busy_, true);
    TRS232& port = *context_.port;
    port.Lassu();
    port.HibaJelzes = false;
    TransferOutcome outcome;
    std::optional<bool> questionMarks = false;
    if (port.PortNyitva)
        questionMarks = questionMarksAgreed();
    if (port.PortNyitva && questionMarks) {
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::string> lines = programLines(*questionMarks);
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + '\n';
        SendJob job(port, std::move(lines));
        if (context_.paced()) {
            runPaced([&job] { return job.KuldesLepes(); }, [&job] { return job.Szamlalo(); }, true);
            job.cancel();  // "Mégse" before the end leaves the rest unsent
            outcome = job.outcome();
        } else {
            outcome = runContinuous([&job](TransferProgress& progress) { return job.FolyamatosKuldes(progress); },
                                    true);
        }
        JournalEntry sent;
        sent.direction = TransferDirection::Send;
        EditorDocument& nc = *context_.nc;
        if (!nc.isUntitled()) {
            const QFileInfo file(nc.fileName());
            sent.program = file.completeBaseName().toStdString();
            sent.file = QDir::toNativeSeparators(file.absoluteFilePath()).toStdString();
        }
        sent.bytes = outcome.bytes;
        sent.sha256 = sha256Hex(std::string_view(bytes).substr(0, std::size_t(outcome.bytes)));
        sent.seconds = secondsSince(started);
        sent.ok = journalOutcome(true, outcome, sent.reason);
        journal(std::move(sent));
    }
    port.HibaJelzes = true;
    reportFailure(true, outcome);
}

void TransferCommands::AFogadExecute()
{
    if (busy_)
        return;
    const QScopedValueRollback busy(busy_, true);
    EditorDocument& nc = *context_.nc;
    if (!nc.isOpen()) {
        nc.Uj();
        if (!nc.isOpen())
            return;
    }
    // Each received line becomes the editor's new last line, as typed text
    // (the document counts as changed). Into an empty program the first line
    // goes into the editor's first line, not after an empty one.
    CodeEditor* editor = nc.editor();
    std::string received;  // the program's text as it came, for the journal
    auto appendLine = [editor, &received, intoEmpty = editor->utf8().empty()](const std::string& line) mutable {
        if (!received.empty() || !intoEmpty)
            received += '\n';
        received += line;
        QByteArray bytes = QString::fromLatin1(line.data(), qsizetype(line.size())).toUtf8();
        if (!intoEmpty)
            bytes.prepend('\n');
        intoEmpty = false;
        editor->appendText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    };

    TRS232& port = *context_.port;
    port.Gyors();
    port.HibaJelzes = false;
    // The port counts what its queue had no room for since it opened.
    const std::uint64_t lostBefore = port.droppedBytes();
    const bool portWasOpen = port.PortNyitva;
    const auto started = std::chrono::steady_clock::now();
    ReceiveJob job(port, appendLine, receptionIdleTime(port.DCB, port.deviceName(), port.idleMs));
    // F6 comes first, then the machine is started: until its first byte the
    // window waits, and "Mégse" ends the wait.
    job.waitForFirstByte();
    if (port.PortNyitva) {
        if (context_.paced()) {
            runPaced([&job] { return job.FogadasLepes(); }, [&job] { return job.Szamlalo(); }, false);
            job.cancel();
        } else {
            runContinuous([&job](TransferProgress& progress) { return job.FolyamatosFogadas(progress); }, false);
        }
    }
    job.finish();
    port.HibaJelzes = true;
    const std::uint64_t lost = port.droppedBytes() - lostBefore;
    if (portWasOpen)
        journalReception(job, received, lost, secondsSince(started));
    editor->setFocus();
    reportFailure(false, job.outcome());
    // The window was busy for longer than the queue holds: the program in
    // the editor is not the one the machine sent.
    if (lost > 0)
        dialogs_.show({kTitleSerialWarning, droppedBytesText(lost), DialogIcon::Error, DialogButtons::Ok});
    reportNoProgram(job);
}

// A reception is whole when it ended well, lost nothing and kept a program;
// the program's name is the one its text gives, if any.
void TransferCommands::journalReception(const ReceiveJob& job, const std::string& text, std::uint64_t lost,
                                        double seconds) const
{
    JournalEntry entry;
    entry.direction = TransferDirection::Receive;
    entry.bytes = job.Szamlalo();
    entry.sha256 = sha256Hex(text);
    entry.seconds = seconds;
    entry.ok = journalOutcome(false, job.outcome(), entry.reason);
    if (entry.ok && lost > 0) {
        entry.ok = false;
        entry.reason = droppedBytesText(lost);
    }
    if (entry.ok && job.kept() == 0) {
        const std::string notice = receptionNoticeText(job.Szamlalo(), job.kept(), job.dropped());
        entry.ok = false;
        entry.reason = notice.empty() ? "Nem érkezett program." : notice;
    }
    const std::time_t now = std::time(nullptr);
    const std::string machine = context_.settings ? context_.settings->SorosBeallNev : std::string();
    entry.program = receivedProgramName(text, machine, localTime(now)).program;
    journal(std::move(entry));
}

void TransferCommands::journal(JournalEntry entry) const
{
    const Beallitasok* settings = context_.settings;
    if (!settings || settings->InitDir.empty())
        return;
    entry.time = std::time(nullptr);
    entry.utcOffset = localUtcOffset(entry.time);
    entry.machine = settings->SorosBeallNev;
    DncJournal file;
    std::string error;
    if (file.open(settings->initPath(kJournalFileName), &error))
        file.append(entry, &error);
}

// Bytes came and not one character was kept (a wrong speed or parity): an
// empty program must not pass for a received one.
void TransferCommands::reportNoProgram(const ReceiveJob& job)
{
    const Status status = job.outcome().status;
    if (job.kept() > 0 || (status != Status::Finished && status != Status::Cancelled))
        return;
    const std::string notice = receptionNoticeText(job.Szamlalo(), job.kept(), job.dropped());
    if (!notice.empty())
        dialogs_.show({kTitleSerialWarning, notice, DialogIcon::Warning, DialogButtons::Ok});
}

// Reopening drops whatever waits in the port's queues. When it fails the
// port is closed, and the commands that need it follow.
void TransferCommands::APufferTorolExecute()
{
    if (busy_)
        return;
    TRS232& port = *context_.port;
    port.HibaJelzes = true;
    // A device server keeps buffers of its own: it is told to empty them
    // before the connection ends.
    if (isNetworkPortName(port.deviceName()))
        port.discardBuffers();
    port.Lezar();
    openAndSetUp(port, context_.window.window);
    context_.portChanged();
}

} // namespace vordex::gui
