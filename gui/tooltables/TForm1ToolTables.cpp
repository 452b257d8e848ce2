// The main window's side of the tool window.

#include "gui/app/TForm1.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/editor/CodeEditor.h"
#include "gui/tooltables/TSzerszamozas.h"

#include <QPrintDialog>

namespace vordex::gui {

// The three lambdas read the label and editor when called, so each showing of the window works on
// the current name, text and font.
void TForm1::createToolWindow()
{
    ToolWindowEnvironment env;
    env.mainWindow = this;
    env.dialogs = &dialogs();
    env.searchDialog = kerAbl_;
    env.fileName = [this] { return Filenev2->text(); };
    env.text = [this] { return NCKod->utf8(); };
    env.font = [this] { return NCKod->textFont(); };
    env.showSearchDialog = [this] { return showSearchDialog(); };
    env.printDialog = services_.printDialog;
    // A print dialog supplied through services_ wins; Qt's own dialog fills in where none was
    // given.
    if (!env.printDialog) {
        env.printDialog = [](QPrinter& printer, QWidget* parent) {
            QPrintDialog dialog(&printer, parent);
            return dialog.exec() == QDialog::Accepted;
        };
    }
    szerszamozas_ = new TSzerszamozas(std::move(env), this);
}

void TForm1::ASzerszamozasExecute()
{
    // Stops a direct call too, which would otherwise bypass the disabled action.
    if (!action(CommandId::ASzerszamozas)->isEnabled())
        return;
    runModal(services_.runModal, *szerszamozas_);
}

} // namespace vordex::gui
