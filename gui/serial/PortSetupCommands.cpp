#include "gui/serial/PortSetupCommands.h"

#include "gui/editor/BusyIndicator.h"
#include "gui/serial/PortOpening.h"
#include "gui/serial/TForm4.h"
#include "gui/widgets/CommandHandlers.h"
#include "core/serial/PortMap.h"
#include "core/platform/NetworkAddress.h"
#include "core/serial/PortStatus.h"
#include "core/serial/RS232Ini.h"
#include "core/serial/TRS232.h"
#include "core/settings/Beallitasok.h"
#include "core/textio/IniFile.h"

#include <QWidget>

#include <algorithm>

namespace vordex::gui {

PortSetupCommands::PortSetupCommands(PortSetupContext context, CommandHandlers& handlers)
    : context_(std::move(context))
{
    handlers.add(CommandId::RS232Beallit, [this] { RS232BeallitClick(); });
    handlers.add(CommandId::AGepValt, [this] { AGepValtExecute(); });
}

PortSetupCommands::~PortSetupCommands() = default;

void PortSetupCommands::createDialog()
{
    Beallitasok& settings = *context_.settings;
    PortSetupWindow window;
    window.PortBeallit = [this] { return PortBeallit(); };
    window.portCleared = [this] {
        context_.showPanels(QString(), QString());
        portShown_ = PortShown::None;
        portChanged();
    };
    window.portStateChanged = [this](int setups) { setPortState(context_.port->PortNyitva, setups); };
    window.runModal = context_.window.runModal;
    window.ElerhetoPortok = &ElerhetoPortok_;
    const auto& unreadable = settings.UnreadableFiles;
    const bool mayWrite = std::find(unreadable.begin(), unreadable.end(), "RS232.ini") == unreadable.end();
    Form4_ = new TForm4(settings.initPath("RS232.ini"), mayWrite, *context_.port, settings.SorosBeallNev,
                        *context_.window.dialogs, std::move(window), context_.window.window);
}

// Read at each opening, so a changed [PortMap] counts without a restart.
void PortSetupCommands::loadPortMap()
{
    context_.port->setPortMap(readPortMap(context_.settings->initPath("Vordex.ini")).value_or(PortMap{}));
}

bool PortSetupCommands::PortBeallit()
{
    TRS232& p = *context_.port;
    if (p.PortNyitva)
        p.Lezar();
    loadPortMap();
    Beallitasok& settings = *context_.settings;
    p.idleMs = settings.SorosBeallNev.empty()
                   ? std::nullopt
                   : RS232Ini(settings.initPath("RS232.ini"), false).idleMs(settings.SorosBeallNev);
    openAndSetUp(p, context_.window.window);
    showPortStatus();
    portChanged();
    return p.PortNyitva;
}

void PortSetupCommands::setPortState(bool open, int machineSetups)
{
    machineSetups_ = machineSetups;
    // The status bar follows the port whoever closed it: a port found gone
    // (F4 after an unplug) shows as a failed open does.
    if (portShown_ != PortShown::None && (portShown_ == PortShown::Open) != open)
        showPortStatus();
    context_.stateChanged(open, machineSetups);
}

void PortSetupCommands::portChanged() { setPortState(context_.port->PortNyitva, machineSetups_); }

void PortSetupCommands::showPortStatus()
{
    const TRS232& p = *context_.port;
    const PortStatusTexts texts =
        portStatusTexts(p.PortNyitva, {p.PortNev, p.PortInit, p.VegeKarakter}, context_.settings->SorosBeallNev,
                        context_.programDate->toStdString(), p.networkTargetOf(p.PortNev));
    context_.showPanels(QString::fromStdString(texts.panel0), QString::fromStdString(texts.panel1));
    // The application's own title: what the window system shows for the
    // minimised window.
    QWidget* window = context_.window.window;
    window->setWindowIconText(QString::fromStdString(texts.applicationTitle));
    window->setWindowTitle(QString::fromStdString(texts.caption));
    portShown_ = p.PortNyitva ? PortShown::Open : PortShown::Failed;
}

bool PortSetupCommands::PortProba(int comNumber)
{
    TRS232& p = *context_.port;
    p.PortNev = "COM" + std::to_string(comNumber);
    // A network port is not tried: a connection could take seconds, and
    // would push aside whoever uses the device server now. Its open says
    // what is wrong.
    if (isNetworkPortName(p.deviceName()))
        return true;
    p.Megnyit();
    p.Beallit();
    const bool usable = p.PortNyitva && p.Rendben;
    p.Lezar();
    return usable;
}

// Silent: an unusable port only leaves its button disabled. The port ends
// closed, at COM12 and "9600,e,7,2"; the dialog reapplies the setup.
// A device that does not answer must not freeze the window: the ports are
// tried on a thread of their own (the port object alone, which shows no
// message while HibaJelzes is off) while the window repaints and, after a
// moment, says that it is busy.
void PortSetupCommands::PortokKeresese()
{
    TRS232& p = *context_.port;
    p.HibaJelzes = false;
    p.PortInit = "9600,e,7,2";
    p.Lezar();
    loadPortMap();
    std::array<bool, 12> found{};
    {
        BusyIndicator busy(context_.window.window, QStringLiteral("Soros portok keresése…"));
        busy.runInBackground([this, &found] {
            for (int n = 1; n <= 12; ++n)
                found[static_cast<std::size_t>(n - 1)] = PortProba(n);
        });
    }
    ElerhetoPortok_ = found;
    p.HibaJelzes = true;
    portChanged();
}

void PortSetupCommands::RS232BeallitClick()
{
    PortokKeresese();
    runModal(context_.window.runModal, *Form4_);
}

void PortSetupCommands::AGepValtExecute()
{
    if (Form4_)
        Form4_->model().nextSetup();
}

void PortSetupCommands::keepPortValues()
{
    TRS232& p = *context_.port;
    context_.settings->Port = {p.PortNev, p.PortInit, p.VegeKarakter};
}

} // namespace vordex::gui
