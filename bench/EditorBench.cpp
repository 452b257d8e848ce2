// The editors on a large program, in the real main window (offscreen unless
// QT_QPA_PLATFORM says otherwise): opening the file in the NC editor, keys,
// caret moves and scrolls in it at its end and its top with the window shown
// and painted, F8, F9 and their Ctrl+Z, "$ -> ^" in the
// source editor and its Ctrl+Z, saving under a new name, and the peak memory
// of the whole run. Beside them, the floor anyone can rerun: Python reading,
// decoding and splitting the same file into lines.
// Run with a size in lines, e.g. `bench_editor 1000000` (default) or
// `bench_editor 3400000` for a program of about 100 MB.

#include "bench/EditorResponse.h"
#include "bench/NcProgramGenerator.h"
#include "core/textio/DocumentCodec.h"
#include "gui/editor/CodeEditor.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/app/TForm1.h"
#include "core/nctext/Tagolas.h"
#include "core/platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class AnswerFileDialogs : public vordex::gui::FileDialogs {
public:
    std::optional<QString> open(QWidget*, const vordex::gui::FileDialogRequest&) override { return next(); }
    std::optional<QString> save(QWidget*, const vordex::gui::FileDialogRequest&) override { return next(); }
    std::deque<QString> answers;

private:
    std::optional<QString> next()
    {
        if (answers.empty())
            return std::nullopt;
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Peak resident memory of this process so far, in MB.
double peakMegabytes()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kilobytes = std::atol(line + 6);
    std::fclose(status);
    return double(kilobytes) / 1024.0;
}

// Best of three runs of the Python floor, in seconds.
double pythonFloor(const QString& file)
{
    const QString script = QStringLiteral(
        "import sys,time\n"
        "t=time.perf_counter()\n"
        "open(sys.argv[1],'rb').read().decode('cp1250').splitlines()\n"
        "print(time.perf_counter()-t)\n");
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, file});
        if (!python.waitForFinished(600000))
            return 0;
        best = std::min(best, python.readAllStandardOutput().trimmed().toDouble());
    }
    return best;
}

// Keys, caret moves and scrolls in the shown editor right after the
// program is opened: Ctrl+End first, then each at the end and at the top.
// The typing is undone at the end.
constexpr int kResponseRuns = 15;

struct Responses {
    vordex::bench::ResponseTime ctrlEnd, ctrlHome;
    struct Place {
        vordex::bench::ResponseTime typed, caret, page, wheel;
    } end, top;
};

Responses respond(QApplication& app, vordex::gui::CodeEditor& editor)
{
    using vordex::bench::ResponseTime;
    vordex::bench::EditorResponse response(app, editor);
    Responses r;
    auto place = [&](bool atEnd) {
        Responses::Place p;
        p.caret = response.key(atEnd ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier, {}, kResponseRuns);
        p.typed = response.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), kResponseRuns);
        p.page = response.key(atEnd ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier, {}, kResponseRuns);
        p.wheel = response.wheel(!atEnd, true, kResponseRuns);
        return p;
    };
    r.ctrlEnd = response.key(Qt::Key_End, Qt::ControlModifier);
    r.end = place(true);
    r.ctrlHome = response.key(Qt::Key_Home, Qt::ControlModifier);
    r.top = place(false);
    while (editor.isUndoAvailable())
        editor.undo();
    response.settle();
    return r;
}

void printResponses(const Responses& r)
{
    auto row = [](const char* what, const vordex::bench::ResponseTime& t) {
        std::printf("%-26s %7.1f ms median, %7.1f ms worst  (%d paints)\n", what, t.median * 1e3, t.worst * 1e3,
                    t.paints);
    };
    row("Ctrl+End after opening", r.ctrlEnd);
    row("at the end: typed key", r.end.typed);
    row("at the end: caret up", r.end.caret);
    row("at the end: Page Up", r.end.page);
    row("at the end: wheel", r.end.wheel);
    row("Ctrl+Home", r.ctrlHome);
    row("at the top: typed key", r.top.typed);
    row("at the top: caret down", r.top.caret);
    row("at the top: Page Down", r.top.page);
    row("at the top: wheel", r.top.wheel);
}

} // namespace

int main(int argc, char** argv)
{
    const std::size_t lines = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QString program = home.path() + "/program.nct";
    const QString source = home.path() + "/program.vds";
    // The files are written by a child process, so that the program text
    // generated for them does not count in this process's peak memory.
    std::size_t sizes[2] = {0, 0};  // the file, F8's result on disk
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 1;
    const pid_t child = fork();
    if (child == 0) {
        const std::string text = vordex::bench::generateNcProgram(lines);
        const std::string bytes = vordex::encodeDocument(text, vordex::TextEncoding::Ansi);
        for (const QString& name : {program, source}) {
            QFile f(name);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
                _exit(1);
        }
        const std::size_t result[2] = {
            bytes.size(), vordex::encodeDocument(vordex::SorokTagolasa(text), vordex::TextEncoding::Ansi).size()};
        _exit(write(pipeEnds[1], result, sizeof result) == sizeof result ? 0 : 1);
    }
    close(pipeEnds[1]);
    int status = 0;
    if (child < 0 || read(pipeEnds[0], sizes, sizeof sizes) != sizeof sizes || waitpid(child, &status, 0) != child
        || status != 0)
        return 1;
    close(pipeEnds[0]);
    const std::size_t spacedSize = sizes[1];
    const double mb = double(sizes[0]) / 1e6;
    std::printf("program: %zu lines, %.1f MB\n", lines, mb);
    const double floor = pythonFloor(program);
    const double baseline = peakMegabytes();

    vordex::ScriptedDialogs dialogs;
    AnswerFileDialogs files;
    vordex::gui::MainWindowServices services;
    services.dialogs = &dialogs;
    services.fileDialogs = &files;
    services.printerProbe = [] { return false; };
    vordex::gui::TForm1 window({}, services);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    app.processEvents();

    QElapsedTimer clock;
    auto timed = [&](const char* command) {
        clock.restart();
        window.action(command)->trigger();
        app.processEvents();
        return double(clock.nsecsElapsed()) / 1e9;
    };

    files.answers = {program};
    const double open = timed("ANCKodMegnyit");
    window.NCKod->setFocus();
    const Responses responses = respond(app, *window.NCKod);
    const double f8 = timed("ATagol");
    const std::size_t spacedChars = window.NCKod->utf8().size();
    const double f8Undo = timed("EditUndo1");
    const double f9 = timed("ANagybetu");
    const double f9Undo = timed("EditUndo1");
    window.action("ATagol")->trigger();
    files.answers = {home.path() + "/spaced.nct"};
    const double save = timed("ANCKodMentMaskent");
    const bool same = QFile(home.path() + "/spaced.nct").size() == qint64(spacedSize);
    window.action("ANCKodBezar")->trigger();

    files.answers = {source};
    const double openSource = timed("AForrasMegnyit");
    window.Forras->setFocus();
    const double dollar = timed("AForrasCodeStringAtir");
    const double dollarUndo = timed("EditUndo1");
    const double peak = peakMegabytes();

    auto row = [open](const char* what, double seconds) {
        std::printf("%-26s %7.2f s  (%.2fx the opening)\n", what, seconds, seconds / open);
    };
    std::printf("%-26s %7.2f s\n", "python floor", floor);
    std::printf("%-26s %7.2f s  (%.2fx the floor)\n", "open in the NC editor", open, open / floor);
    printResponses(responses);
    row("F8", f8);
    row("Ctrl+Z after F8", f8Undo);
    row("F9", f9);
    row("Ctrl+Z after F9", f9Undo);
    std::printf("%-26s %7.2f s  (%s, %zu bytes in the editor)\n", "save under a new name", save,
                same ? "output checked" : "OUTPUT DIFFERS", spacedChars);
    std::printf("%-26s %7.2f s  (%.2fx the floor)\n", "open in the source editor", openSource, openSource / floor);
    row("$ -> ^", dollar);
    row("Ctrl+Z after $ -> ^", dollarUndo);
    std::printf("%-26s %7.0f MB  (%.1fx the file; %.0f MB before the window)\n", "peak memory", peak, peak / mb,
                baseline);
    std::printf("messages shown             %zu\n", dialogs.shown.size());
    // Leaves without closing the window: the source is changed, and the
    // question it would ask is not what is measured.
    return same && dialogs.shown.empty() ? 0 : 1;
}
