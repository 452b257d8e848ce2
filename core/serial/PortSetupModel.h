#pragma once
// The port setup dialog without its window: the machine list from RS232.ini,
// the choices the radio buttons and the end-character list show, and every
// step of the dialog (load, apply, new, save, delete, OK) and of the main
// window's switch to the next machine. The window only mirrors this state and
// passes clicks on; what it must do itself comes through PortSetupHost.

#include "core/platform/Dialogs.h"
#include "core/serial/BoolAr.h"
#include "core/serial/RS232Ini.h"
#include "core/serial/TRS232.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace vordex {

inline constexpr const char* kMsgDuplicateMachine = "Ilyen gépnév már szerepel a listában!";
inline constexpr const char* kMsgBracketInMachine = "A gépnév nem tartalmazhat ] jelet.";

// The name entry window's answer.
struct NameEntry {
    bool ok = false;
    std::string text;
};

// What the dialog asks of the main window.
class PortSetupHost {
public:
    virtual ~PortSetupHost() = default;
    // (Re)opens the port with the port object's values and shows the outcome
    // in the status bar, title and caption; true when the port is open.
    virtual bool PortBeallit() = 0;
    // The port was closed because no setup is current: the status bar's port
    // panels are emptied.
    virtual void portCleared() = 0;
    // The name entry window, shown modally with an empty field.
    virtual NameEntry askName() = 0;
    // The list of setups or the port's state changed: the commands that
    // depend on them follow.
    virtual void portStateChanged(int setups) = 0;
};

class PortSetupModel {
public:
    // `SorosBeallNev` is the program's current setup name, kept where the
    // settings keep it. Runs FormCreate.
    PortSetupModel(std::filesystem::path rs232Ini, bool mayWriteIni, TRS232& port, std::string& SorosBeallNev,
                   Dialogs& dialogs, PortSetupHost& host);

    // What the dialog shows.
    const BoolAr& choices() const { return shown_; }
    const std::vector<std::string>& list() const { return list_; }
    int selected() const { return selected_; }
    // The text of the machine list: the selected name, or empty.
    std::string selectedName() const;
    const std::array<bool, 12>& portButtonsEnabled() const { return portEnabled_; }
    bool deleteEnabled() const { return deleteEnabled_; }
    int setups() const { return static_cast<int>(list_.size()); }
    // The choices as stored and as applied.
    const BoolAr& Bool() const { return bool_; }
    const BoolAr& BoolAkt() const { return boolAkt_; }

    // The user's own changes of the controls.
    void checkButton(BoolArFlag flag);
    // -1 when no entry is selected.
    void selectVegeJel(int index);
    // A machine picked in the list: loaded and applied.
    void selectMachine(int index);

    void FormCreate();
    void ASorosAdatFilokExecute();
    // `ElerhetoPortok`: which of COM1 to COM12 the last probe could open.
    void FormActivate(const std::array<bool, 12>& ElerhetoPortok);
    void AGepValtExecute();
    void BeallitasAlkalmazasa();
    void ActRSSettingsClick() { BeallitasAlkalmazasa(); }
    bool UjNevBekerese();
    void NewRSSettingClick();
    void SaveRSSettingClick();
    void DelRSSettingClick();
    void BeallitasokMentveE();
    // The dialog closes afterwards.
    void OKRSSettingClick();
    // The main window's machine switch: the next setup in list order (after
    // the last, the first) is loaded and applied; fewer than two, nothing.
    void nextSetup();

private:
    void loadIntoPort(const std::string& name);
    // The name refused by the name entry, or empty when it is acceptable.
    std::string refusal(const std::string& name) const;

    RS232Ini ini_;
    TRS232& port_;
    std::string& SorosBeallNev_;
    Dialogs& dialogs_;
    PortSetupHost& host_;

    BoolAr shown_;
    BoolAr bool_;
    BoolAr boolAkt_;
    std::vector<std::string> list_;
    int selected_ = -1;
    std::array<bool, 12> portEnabled_{};
    bool deleteEnabled_ = false;
};

} // namespace vordex
