/*
 * Opens a port and then sets it up, directly or, for a network name, on a background thread under
 * a busy indicator.
 */
#include "gui/serial/PortOpening.h"

#include "gui/editor/BusyIndicator.h"
#include "core/platform/NetworkAddress.h"
#include "core/serial/TRS232.h"

namespace vordex::gui {

void openAndSetUp(TRS232& port, QWidget* window)
{
    if (!isNetworkPortName(port.deviceName())) {
        port.Megnyit();
        port.Beallit();
        return;
    }
    // Message boxes belong to the window's thread, so the port holds its messages back meanwhile.
    port.deferMessages(true);
    {
        // The inner block ends the indicator before the messages are let through.
        BusyIndicator busy(window, QStringLiteral("Kapcsolódás: %1…").arg(QString::fromStdString(port.deviceName())));
        busy.runInBackground([&port] {
            port.Megnyit();
            port.Beallit();
        });
    }
    port.deferMessages(false);
}

} // namespace vordex::gui
