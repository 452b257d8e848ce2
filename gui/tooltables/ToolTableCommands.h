#pragma once
// The main window's "Szerszámozás" command: the tool window over the NC
// program, made once and shown modally when asked for.

#include "gui/tooltables/TSzerszamozas.h"
#include "gui/widgets/ModalRun.h"

#include <functional>

namespace vordex::gui {

class CommandHandlers;
struct FeatureHost;

struct ToolTableContext {
    // What the window itself takes (the main window, the NC text, search
    // and printing).
    ToolWindowEnvironment environment;
    RunModal runModal;
    // The command is enabled now.
    std::function<bool()> enabled;
};

class ToolTableCommands {
public:
    ToolTableCommands(ToolTableContext context, CommandHandlers& handlers);

private:
    void ASzerszamozasExecute();

    RunModal runModal_;
    std::function<bool()> enabled_;
    TSzerszamozas* szerszamozas_ = nullptr;
};

// The tool window and its command, over the host's NC program.
void hostToolTableCommands(FeatureHost& host);

} // namespace vordex::gui
