/*
 * Opens the backplot window for the NC editor and keeps the machine choice and machine data of
 * each setup in Vordex.ini. hostBackplot fills a context with callbacks that read the editor and
 * settings when called, then hands it to BackplotCommands, which registers the command. The first
 * run of that command creates the window and ties it to the editor; later runs open the same one.
 */
#include "gui/backplot/BackplotCommands.h"

#include "core/ncprogram/MachineChoice.h"
#include "core/ncprogram/MachineData.h"
#include "core/platform/FileIo.h"
#include "core/settings/Beallitasok.h"
#include "core/textio/IniFile.h"
#include "gui/editor/CodeEditor.h"
#include "gui/editor/EditorDocument.h"
#include "gui/widgets/CommandHandlers.h"
#include "gui/widgets/FeatureHost.h"
#include "gui/widgets/PlatformPrintDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vordex::gui {

BackplotCommands::BackplotCommands(BackplotContext context, CommandHandlers& handlers) : context_(std::move(context))
{
    handlers.add(CommandId::APalyarajz, [this] { APalyarajzExecute(); });
}

void BackplotCommands::APalyarajzExecute()
{
    // An unset `enabled` counts as permission to run.
    if (context_.enabled && !context_.enabled())
        return;
    // The connections are made only together with the window; making them on each run would
    // deliver every signal several times.
    if (!window_) {
        window_ = new BackplotWindow(context_.environment, context_.mainWindow);
        CodeEditor* editor = context_.editor;
        BackplotWindow* window = window_;
        // The window is the context object here, so Qt drops this connection and the next when it
        // is destroyed, and the captured pointer is not used afterwards.
        QObject::connect(editor, &CodeEditor::textChanged, window, &BackplotWindow::textChanged);
        QObject::connect(editor, &CodeEditor::caretMoved, window, [window](int line, int) { window->caretOnLine(line); });
        QObject::connect(window, &BackplotWindow::lineChosen, editor, [editor](int line) { editor->goToLine(line); });
        // caretMoved reports later moves only, so the present line is passed once by hand.
        window->caretOnLine(editor->caretLine());
    }
    window_->open();
}

// Nothing is returned without a settings folder; otherwise the file is read afresh on each call,
// so a choice saved earlier in the run is found.
std::optional<nc::MachineKind> loadMachineChoice(const Beallitasok& settings, const std::string& setup)
{
    if (settings.InitDir.empty())
        return std::nullopt;
    return nc::readMachineChoice(IniFile(settings.initPath("Vordex.ini")), setup);
}

namespace {

// Vordex.ini to change a setup's choice in: nothing when there is no
// settings folder or the file could not be read (it stays as it is).
std::optional<IniFile> writableIni(const Beallitasok& settings)
{
    const auto& unreadable = settings.UnreadableFiles;
    std::error_code ec;
    // With `ec`, is_directory returns false on an error instead of throwing. The empty name is
    // tested first, and one failing condition is enough to refuse writing.
    if (settings.InitDir.empty() || !std::filesystem::is_directory(pathFromUtf8(settings.InitDir), ec) ||
        std::find(unreadable.begin(), unreadable.end(), "Vordex.ini") != unreadable.end())
        return std::nullopt;
    return IniFile(settings.initPath("Vordex.ini"));
}

} // namespace

// Without a writable file the choice is dropped silently.
void saveMachineChoice(const Beallitasok& settings, const std::string& setup, nc::MachineKind kind)
{
    if (auto ini = writableIni(settings)) {
        nc::writeMachineChoice(*ini, setup, kind);
        ini->save();
    }
}

nc::MachineData loadMachineData(const Beallitasok& settings, const std::string& setup)
{
    if (settings.InitDir.empty())
        return {};
    return nc::readMachineData(IniFile(settings.initPath("Vordex.ini")), setup);
}

// False comes only from save() itself, so a caller can take it as a failed write and not as a
// missing folder.
bool saveMachineData(const Beallitasok& settings, const std::string& setup, const nc::MachineData& data)
{
    auto ini = writableIni(settings);
    if (!ini)
        return true;  // nowhere to keep it: it holds for this run
    nc::writeMachineData(*ini, setup, data);
    return ini->save();
}

// `env` refers into `context`, so every callback has to be set before the context is moved away in
// the last line.
void hostBackplot(FeatureHost& host)
{
    EditorDocument* nc = host.ncKod;
    Beallitasok* settings = host.settings;
    BackplotContext context;
    context.mainWindow = host.window.window;
    context.editor = nc->editor();
    BackplotEnvironment& env = context.environment;
    env.dialogs = host.window.dialogs;
    env.text = [nc] { return std::string(nc->editor()->utf8()); };
    // Asked at each call, so a change of setup is followed. `settings` may be null: the callbacks
    // then give empty values, and saving machine data counts as done.
    env.setup = [settings] { return settings ? settings->SorosBeallNev : std::string(); };
    env.loadMachine = [settings](const std::string& setup) -> std::optional<nc::MachineKind> {
        return settings ? loadMachineChoice(*settings, setup) : std::nullopt;
    };
    env.saveMachine = [settings](const std::string& setup, nc::MachineKind kind) {
        if (settings)
            saveMachineChoice(*settings, setup, kind);
    };
    env.loadMachineData = [settings](const std::string& setup) {
        return settings ? loadMachineData(*settings, setup) : nc::MachineData{};
    };
    env.saveMachineData = [settings](const std::string& setup, const nc::MachineData& data) {
        return !settings || saveMachineData(*settings, setup, data);
    };
    env.runModal = host.window.runModal;
    env.printDialog = host.printDialog ? host.printDialog : platformPrintDialog;
    env.chooseFile = [nc](QWidget* parent) -> std::optional<QString> {
        // Suggests the program's own folder and name with the last suffix replaced:
        // /jobs/O100.v2.nc gives /jobs/O100.v2.png.
        const QFileInfo program(nc->fileName());
        const QString start = program.absolutePath() + '/' + program.completeBaseName() + QStringLiteral(".png");
        QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Pályarajz mentése"), start,
                                                    QStringLiteral("PNG kép (*.png);;PDF dokumentum (*.pdf);;"
                                                                   "SVG rajz (*.svg)"));
        if (name.isEmpty())
            return std::nullopt;
        // A name typed without a suffix becomes a PNG: "part" turns into "part.png", while
        // "part.pdf" stays as it is.
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".png");
        return name;
    };
    // Captures a copy of `host.enabled`, not a reference to `host`, since the command runs long
    // after this function has returned.
    context.enabled = [enabled = host.enabled] { return enabled(CommandId::APalyarajz); };
    host.host<BackplotCommands>(std::move(context));
}

} // namespace vordex::gui
