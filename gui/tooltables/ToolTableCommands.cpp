#include "gui/tooltables/ToolTableCommands.h"

#include "gui/widgets/CommandHandlers.h"

#include <QPrintDialog>

namespace vordex::gui {

ToolTableCommands::ToolTableCommands(ToolTableContext context, CommandHandlers& handlers)
    : runModal_(std::move(context.runModal)), enabled_(std::move(context.enabled))
{
    ToolWindowEnvironment& env = context.environment;
    if (!env.printDialog) {
        env.printDialog = [](QPrinter& printer, QWidget* parent) {
            QPrintDialog dialog(&printer, parent);
            return dialog.exec() == QDialog::Accepted;
        };
    }
    QWidget* parent = env.mainWindow;
    szerszamozas_ = new TSzerszamozas(std::move(env), parent);
    handlers.add(CommandId::ASzerszamozas, [this] { ASzerszamozasExecute(); });
}

void ToolTableCommands::ASzerszamozasExecute()
{
    if (enabled_ && !enabled_())
        return;
    runModal(runModal_, *szerszamozas_);
}

} // namespace vordex::gui
