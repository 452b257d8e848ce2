/*
 * Creates the tool window once, registers the command that shows it, and adapts what the main
 * window offers to what the tool window takes. hostToolTableCommands fills a context from the
 * host, and the host then makes the controller from it and keeps it.
 */
#include "gui/tooltables/ToolTableCommands.h"

#include "gui/editor/CodeEditor.h"
#include "gui/editor/EditorDocument.h"
#include "gui/widgets/CommandHandlers.h"
#include "gui/widgets/FeatureHost.h"
#include "gui/widgets/PlatformPrintDialog.h"

namespace vordex::gui {

ToolTableCommands::ToolTableCommands(ToolTableContext context, CommandHandlers& handlers)
    : runModal_(std::move(context.runModal)), enabled_(std::move(context.enabled))
{
    ToolWindowEnvironment& env = context.environment;
    if (!env.printDialog)
        env.printDialog = platformPrintDialog;
    // Read before env is moved into the window, which becomes a child of this parent and is
    // deleted with it.
    QWidget* parent = env.mainWindow;
    szerszamozas_ = new TSzerszamozas(std::move(env), parent);
    handlers.add(CommandId::ASzerszamozas, [this] { ASzerszamozasExecute(); });
}

void ToolTableCommands::ASzerszamozasExecute()
{
    // With no callback given, the command counts as enabled.
    if (enabled_ && !enabled_())
        return;
    runModal(runModal_, *szerszamozas_);
}

void hostToolTableCommands(FeatureHost& host)
{
    // The lambdas capture this pointer and not the host, so the document must outlive the window
    // but the host structure need not.
    EditorDocument* nc = host.ncKod;
    ToolTableContext tools;
    tools.environment.mainWindow = host.window.window;
    tools.environment.dialogs = host.window.dialogs;
    tools.environment.searchDialog = host.searchDialog;
    tools.environment.fileName = [nc] { return nc->fileName(); };
    tools.environment.text = [nc] { return nc->editor()->utf8(); };
    tools.environment.font = [nc] { return nc->editor()->textFont(); };
    tools.environment.showSearchDialog = host.showSearchDialog;
    tools.environment.printDialog = host.printDialog;
    tools.runModal = host.window.runModal;
    tools.enabled = [enabled = host.enabled] { return enabled(CommandId::ASzerszamozas); };
    host.host<ToolTableCommands>(std::move(tools));
}

} // namespace vordex::gui
