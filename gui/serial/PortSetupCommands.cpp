// The main window's side of the port setups: applying the current setup to
// the port and showing the outcome, the probe of COM1 to COM12 before the
// setup dialog, and the switch to the next machine.

#include "gui/app/MainStatusBar.h"
#include "gui/app/TForm1.h"
#include "gui/serial/TForm4.h"
#include "core/serial/PortMap.h"
#include "core/serial/PortStatus.h"
#include "core/textio/IniFile.h"

#include <QLabel>

#include <algorithm>

namespace vordex::gui {

void TForm1::createPortSetupDialog()
{
    PortSetupWindow window;
    window.PortBeallit = [this] { return PortBeallit(); };
    window.portCleared = [this] {
        StatusBar1->panel(0)->clear();
        StatusBar1->panel(1)->clear();
        portShown_ = PortShown::None;
        setPortState(port_->PortNyitva, machineSetups_);
    };
    window.portStateChanged = [this](int setups) { setPortState(port_->PortNyitva, setups); };
    window.runModal = services_.runModal;
    window.ElerhetoPortok = &ElerhetoPortok_;
    const auto& unreadable = beallitasok_.UnreadableFiles;
    const bool mayWrite = std::find(unreadable.begin(), unreadable.end(), "RS232.ini") == unreadable.end();
    Form4_ = new TForm4(beallitasok_.initPath("RS232.ini"), mayWrite, *port_, beallitasok_.SorosBeallNev, dialogs(),
                        std::move(window), this);
}

// Read at each opening, so a changed [PortMap] counts without a restart.
void TForm1::loadPortMap() { port_->setPortMap(PortMap::fromIni(IniFile(beallitasok_.initPath("Vordex.ini")))); }

bool TForm1::PortBeallit()
{
    TRS232& p = *port_;
    if (p.PortNyitva)
        p.Lezar();
    loadPortMap();
    p.Megnyit();
    p.Beallit();
    showPortStatus();
    setPortState(p.PortNyitva, machineSetups_);
    return p.PortNyitva;
}

void TForm1::showPortStatus()
{
    const TRS232& p = *port_;
    const PortStatusTexts texts = portStatusTexts(p.PortNyitva, {p.PortNev, p.PortInit, p.VegeKarakter},
                                                  beallitasok_.SorosBeallNev, programDate_.toStdString());
    StatusBar1->panel(0)->setText(QString::fromStdString(texts.panel0));
    StatusBar1->panel(1)->setText(QString::fromStdString(texts.panel1));
    // The application's own title: what the window system shows for the
    // minimised window.
    setWindowIconText(QString::fromStdString(texts.applicationTitle));
    setWindowTitle(QString::fromStdString(texts.caption));
    portShown_ = p.PortNyitva ? PortShown::Open : PortShown::Failed;
}

bool TForm1::PortProba(int comNumber)
{
    TRS232& p = *port_;
    p.PortNev = "COM" + std::to_string(comNumber);
    p.Megnyit();
    p.Beallit();
    const bool usable = p.PortNyitva && p.Rendben;
    p.Lezar();
    return usable;
}

// Silent: an unusable port only leaves its button disabled. The port ends
// closed, at COM12 and "9600,e,7,2"; the dialog reapplies the setup.
void TForm1::PortokKeresese()
{
    TRS232& p = *port_;
    p.HibaJelzes = false;
    p.PortInit = "9600,e,7,2";
    p.Lezar();
    loadPortMap();
    for (int n = 1; n <= 12; ++n)
        ElerhetoPortok_[static_cast<std::size_t>(n - 1)] = PortProba(n);
    p.HibaJelzes = true;
    setPortState(p.PortNyitva, machineSetups_);
}

void TForm1::RS232BeallitClick()
{
    PortokKeresese();
    runModal(services_.runModal, *Form4_);
}

void TForm1::AGepValtExecute()
{
    if (Form4_)
        Form4_->model().nextSetup();
}

void TForm1::keepPortValues()
{
    beallitasok_.Port = {port_->PortNev, port_->PortInit, port_->VegeKarakter};
}

} // namespace vordex::gui
