// The main window's serial transfer commands, run by TransferCommands.

#include "gui/app/TForm1.h"

#include "gui/serial/TransferCommands.h"

namespace vordex::gui {

void TForm1::AElkuldExecut() { transferCommands_->AElkuldExecut(); }
void TForm1::AFogadExecute() { transferCommands_->AFogadExecute(); }
void TForm1::APufferTorolExecute() { transferCommands_->APufferTorolExecute(); }

} // namespace vordex::gui
