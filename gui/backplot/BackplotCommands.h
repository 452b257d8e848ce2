#pragma once
// The main window's "Pályarajz" command: the backplot window over the NC
// program, made when first asked for and kept beside the main window,
// linked with the NC editor both ways.

#include "core/ncprogram/MachineData.h"
#include "gui/backplot/BackplotWindow.h"

#include <QPointer>

#include <functional>

namespace vordex {
class Beallitasok;
}

namespace vordex::gui {

class CodeEditor;
class CommandHandlers;
struct FeatureHost;

struct BackplotContext {
    QWidget* mainWindow = nullptr;
    CodeEditor* editor = nullptr;  // the NC program's
    BackplotEnvironment environment;
    // The command is enabled now.
    std::function<bool()> enabled;
};

class BackplotCommands {
public:
    BackplotCommands(BackplotContext context, CommandHandlers& handlers);

    BackplotWindow* window() const { return window_; }

private:
    void APalyarajzExecute();

    BackplotContext context_;
    QPointer<BackplotWindow> window_;
};

// The machine kind per machine setup in the settings' Vordex.ini.
std::optional<nc::MachineKind> loadMachineChoice(const Beallitasok& settings, const std::string& setup);
void saveMachineChoice(const Beallitasok& settings, const std::string& setup, nc::MachineKind kind);
// A setup's rapid rate, tool change time and travel limits in Vordex.ini;
// false when the file could not be written.
nc::MachineData loadMachineData(const Beallitasok& settings, const std::string& setup);
bool saveMachineData(const Beallitasok& settings, const std::string& setup, const nc::MachineData& data);

// The backplot window and its command, over the host's NC program.
void hostBackplot(FeatureHost& host);

} // namespace vordex::gui
