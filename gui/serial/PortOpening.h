#pragma once
// Opening and setting up the port object for the window: a serial device at
// once, a network port (which connects and sets the server's line for up to
// a few seconds each) on a thread of its own while the window lives and says
// so, its boxes told after.

class QWidget;

namespace vordex {
class TRS232;
}

namespace vordex::gui {

// Megnyit() and Beallit() of `port`.
void openAndSetUp(TRS232& port, QWidget* window);

} // namespace vordex::gui
