#pragma once
// What every feature of the main window may use of it: the window as the
// parent of its own windows, the message boxes and the modal run of its
// dialogs. A feature's controller takes this and the few other things it
// needs (a document, the port, the timer) as small structs of its own.

#include "core/platform/Dialogs.h"
#include "gui/widgets/ModalRun.h"

class QWidget;

namespace vordex::gui {

struct WindowContext {
    QWidget* window = nullptr;
    Dialogs* dialogs = nullptr;
    RunModal runModal;
};

} // namespace vordex::gui
