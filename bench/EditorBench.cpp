// The NC editor on a one-million-line program, offscreen: opening the file,
// F8 (word spacing through the editor), and saving it under a new name.
// Run with a size in lines, e.g. `bench_editor 1000000` (default) or
// `bench_editor 3400000` for a program of about 100 MB.

#include "bench/NcProgramGenerator.h"
#include "core/textio/DocumentCodec.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/TForm1.h"
#include "core/nctext/Tagolas.h"
#include "core/platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>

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

double seconds(QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e9; }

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

    const std::string text = vordex::bench::generateNcProgram(lines);
    const QString source = home.path() + "/program.nct";
    {
        const std::string bytes = vordex::encodeDocument(text, vordex::TextEncoding::Ansi);
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            return 1;
    }
    const double mb = static_cast<double>(text.size()) / 1e6;
    std::printf("program: %zu lines, %.1f MB\n", lines, mb);

    auto t0 = std::chrono::steady_clock::now();
    std::string spaced = vordex::SorokTagolasa(text);
    double core = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    vordex::ScriptedDialogs dialogs;
    AnswerFileDialogs files;
    vordex::gui::MainWindowServices services;
    services.dialogs = &dialogs;
    services.fileDialogs = &files;
    services.printerProbe = [] { return false; };
    vordex::gui::TForm1 window({}, services);
    window.show();
    app.processEvents();

    QElapsedTimer t;
    files.answers = {source};
    t.start();
    window.action("ANCKodMegnyit")->trigger();
    app.processEvents();
    const double load = seconds(t);

    t.restart();
    window.action("ATagol")->trigger();
    app.processEvents();
    const double f8 = seconds(t);

    files.answers = {home.path() + "/spaced.nct"};
    t.restart();
    window.action("ANCKodMentMaskent")->trigger();
    const double save = seconds(t);

    const bool same = QFile(home.path() + "/spaced.nct").size()
                      == qint64(vordex::encodeDocument(spaced, vordex::TextEncoding::Ansi).size());
    std::printf("core word spacing     %8.1f MB/s (%.3f s)\n", mb / core, core);
    std::printf("open in the editor    %8.2f s\n", load);
    std::printf("F8 in the editor      %8.2f s  (%.2fx the opening)\n", f8, f8 / load);
    std::printf("save under a new name %8.2f s  (%s)\n", save, same ? "output checked" : "OUTPUT DIFFERS");
    std::printf("messages shown        %zu\n", dialogs.shown.size());
    window.NCKodValtoztatva = false;
    window.close();
    return same && dialogs.shown.empty() ? 0 : 1;
}
