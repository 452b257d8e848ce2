#pragma once
// The main window's transfer commands: F5 sends the NC program to the
// machine, F6 receives one into the NC editor, F4 empties the port's queues
// by reopening it. The byte work is done by the send and receive jobs; this
// class chooses the way (paced with the window's timer and TForm3, or
// continuous with TForm6), shows the count and puts received lines into the
// editor. Every transfer that ran is journalled in DNC-naplo.csv beside
// Vordex.ini, as the DNC server journals its own.

#include "core/serial/TransferJobs.h"
#include "gui/widgets/WindowContext.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace vordex {
class Beallitasok;
struct JournalEntry;
} // namespace vordex

namespace vordex::gui {

class CommandHandlers;
class EditorDocument;
class TForm3;
class TForm6;

struct TransferContext {
    WindowContext window;  // the parent of the progress windows
    // The NC side: what goes out, and where received lines go.
    EditorDocument* nc = nullptr;
    TRS232* port = nullptr;
    // Paces the transfer shown with TForm3.
    QTimer* timer = nullptr;
    // "Folyamatjelző ablak" is checked.
    std::function<bool()> paced;
    // The port was reopened (F4): it may be closed now.
    std::function<void()> portChanged;
    // The machine setup's name and the working directory of the journal;
    // none: nothing is journalled.
    const Beallitasok* settings = nullptr;
};

class TransferCommands {
public:
    TransferCommands(TransferContext context, CommandHandlers& handlers);

    void AElkuldExecut();
    void AFogadExecute();
    void APufferTorolExecute();

    TForm3* Form3;
    TForm6* Form6;

private:
    // The NC editor's lines as the bytes they go out as; with
    // `questionMarks`, what the code page lacks as "?".
    std::vector<std::string> programLines(bool questionMarks) const;
    // Whether characters the code page lacks go out as "?" (false when
    // there are none), or nothing when the user chose not to send.
    std::optional<bool> questionMarksAgreed();
    // The paced way: `step` on every tick of the window's timer while TForm3
    // is shown, until the job ends or the user presses "Mégse".
    void runPaced(const std::function<TransferOutcome::Status()>& step, const std::function<std::uint64_t()>& count,
                  bool sending);
    // The continuous way, with TForm6 up while `run` goes.
    TransferOutcome runContinuous(const std::function<TransferOutcome(TransferProgress&)>& run, bool sending);
    void reportFailure(bool sending, const TransferOutcome& outcome);
    void reportNoProgram(const ReceiveJob& job);
    // Appends the transfer to the journal, with the setup's name and the
    // time now. A journal that cannot be written is passed over: the
    // transfer has happened (or failed) all the same.
    void journal(JournalEntry entry) const;
    void journalReception(const ReceiveJob& job, const std::string& text, std::uint64_t lost, double seconds) const;

    TransferContext context_;
    Dialogs& dialogs_;
    bool busy_ = false;  // a transfer is running: its own events must not start another
};

} // namespace vordex::gui
