#pragma once
// The port setups of the main window: applying the current setup to the
// port and showing the outcome, the probe of COM1 to COM12 before the setup
// dialog, and the switch to the next machine ("RS232 beállítás", "Gépváltás").

#include "gui/widgets/WindowContext.h"

#include <QString>

#include <array>
#include <functional>

namespace vordex {
class Beallitasok;
class TRS232;
} // namespace vordex

namespace vordex::gui {

class CommandHandlers;
class TForm4;

struct PortSetupContext {
    WindowContext window;  // its title and icon text show the port
    TRS232* port = nullptr;
    Beallitasok* settings = nullptr;
    // The executable's date as the caption shows it.
    const QString* programDate = nullptr;
    // The status bar's port panels (0 and 1); empty texts clear them.
    std::function<void(const QString& panel0, const QString& panel1)> showPanels;
    // The port was opened or closed, or the number of setups changed.
    std::function<void(bool open, int setups)> stateChanged;
};

class PortSetupCommands {
public:
    PortSetupCommands(PortSetupContext context, CommandHandlers& handlers);
    ~PortSetupCommands();
    PortSetupCommands(const PortSetupCommands&) = delete;
    PortSetupCommands& operator=(const PortSetupCommands&) = delete;

    // The setup dialog over the working directory's RS232.ini: made once the
    // settings are loaded.
    void createDialog();
    TForm4* dialog() const { return Form4_; }

    // Applies the port object's setup: reopens the port and shows the outcome.
    bool PortBeallit();
    // The port was opened or closed, or its setups changed.
    void setPortState(bool open, int machineSetups);
    // As setPortState, with the port as it is now.
    void portChanged();
    // The port object's values into the settings saved at exit.
    void keepPortValues();

    // Which of COM1 to COM12 the last probe could open.
    const std::array<bool, 12>& ElerhetoPortok() const { return ElerhetoPortok_; }

private:
    void RS232BeallitClick();
    void AGepValtExecute();
    // Panels 0 and 1, the title and the caption from the port as it is now.
    void showPortStatus();
    void loadPortMap();
    void PortokKeresese();
    bool PortProba(int comNumber);

    PortSetupContext context_;
    TForm4* Form4_ = nullptr;
    std::array<bool, 12> ElerhetoPortok_{};
    // What the status bar shows of the port: nothing (no setup current), an
    // open port or the failure.
    enum class PortShown { None, Open, Failed };
    PortShown portShown_ = PortShown::None;
    int machineSetups_ = 0;
};

} // namespace vordex::gui
