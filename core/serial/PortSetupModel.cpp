/*
 * Runs the port setup dialog on three copies of the choices: shown_ is what the controls display,
 * bool_ what was last loaded or saved, and boolAkt_ what was last applied. Picking a machine loads
 * its setup into the port object, copies it to shown_ and applies it through the host. Comparing
 * the copies later decides whether OK must apply again or offer to save. selected_ is an index
 * into list_, with -1 for no selection, and the current setup name is shared with the program by
 * reference.
 */
#include "core/serial/PortSetupModel.h"

#include "core/textio/TextCase.h"

#include <algorithm>

namespace vordex {
namespace {

int indexOfIgnoringCase(const std::vector<std::string>& list, const std::string& name)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (equalsIgnoreCase(list[i], name))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

// The port, name, dialogs and host are held by reference and must outlive the model. The host is
// already called during construction, through FormCreate.
PortSetupModel::PortSetupModel(std::filesystem::path rs232Ini, bool mayWriteIni, TRS232& port,
                               std::string& SorosBeallNev, Dialogs& dialogs, PortSetupHost& host)
    : ini_(std::move(rs232Ini), mayWriteIni), port_(port), SorosBeallNev_(SorosBeallNev), dialogs_(dialogs),
      host_(host)
{
    // The buttons as designed: the defaults; the end-character list starts at 0.
    AlapBeallitas(shown_);
    FormCreate();
}

std::string PortSetupModel::selectedName() const
{
    return selected_ >= 0 && selected_ < setups() ? list_[static_cast<std::size_t>(selected_)] : std::string();
}

void PortSetupModel::checkButton(BoolArFlag flag) { vordex::checkButton(shown_, flag); }

// The byte of the list's index: no selection (-1) is 255.
void PortSetupModel::selectVegeJel(int index) { shown_.VK = static_cast<std::uint8_t>(index); }

// An index outside the list becomes -1, which takes the path for no current setup and closes the
// port.
void PortSetupModel::selectMachine(int index)
{
    selected_ = index >= 0 && index < setups() ? index : -1;
    AGepValtExecute();
}

void PortSetupModel::FormCreate()
{
    shown_.VK = 0;
    boolAkt_ = shown_;
    // Nothing loaded yet, so nothing unsaved either.
    bool_ = shown_;
    ASorosAdatFilokExecute();
}

void PortSetupModel::ASorosAdatFilokExecute()
{
    list_ = ini_.names();
    // The position is looked up again by name, since the list read from the file may have changed.
    selected_ = indexOfIgnoringCase(list_, SorosBeallNev_);
    // A setup made or saved here can be deleted at once, not only after the
    // dialog is opened again.
    deleteEnabled_ = !list_.empty();
    host_.portStateChanged(setups());
}

void PortSetupModel::FormActivate(const std::array<bool, 12>& ElerhetoPortok)
{
    portEnabled_ = ElerhetoPortok;
    deleteEnabled_ = !list_.empty();
    // A current name that is not in the list gives -1, which is raised to 0, so the first setup is
    // chosen.
    if (!list_.empty())
        selected_ = std::max(0, indexOfIgnoringCase(list_, SorosBeallNev_));
    else
        selected_ = -1;
    PortNevMutatasa(shown_, port_.PortNev);
    AGepValtExecute();
}

void PortSetupModel::loadIntoPort(const std::string& name)
{
    const PortValues values = ini_.load(name);
    port_.PortNev = values.PortNev;
    port_.PortInit = values.PortInit;
    port_.VegeKarakter = values.VegeKarakter;
}

void PortSetupModel::AGepValtExecute()
{
    // Writes through the reference, so the program's current setup name changes with the
    // selection.
    SorosBeallNev_ = selectedName();
    if (!SorosBeallNev_.empty()) {
        loadIntoPort(SorosBeallNev_);
        InitMutatasa(shown_, port_.PortInit);
        PortNevMutatasa(shown_, port_.PortNev);
        shown_.VK = port_.VegeKarakter;
        // Must come after the init string, port name and end character are shown; taken earlier, a
        // freshly loaded setup would seem modified.
        bool_ = shown_;
    } else {
        AlapBeallitas(shown_);
    }
    BeallitasAlkalmazasa();
}

// The port object gets its values before PortBeallit, which reopens the port from them. Without a
// selected setup the port is closed instead and the controls return to the defaults.
void PortSetupModel::BeallitasAlkalmazasa()
{
    if (!list_.empty() && selected_ >= 0) {
        const PortValues values = PortAdatokAtvetele(shown_);
        port_.PortNev = values.PortNev;
        port_.PortInit = values.PortInit;
        port_.VegeKarakter = values.VegeKarakter;
        boolAkt_ = shown_;
        host_.PortBeallit();
    } else {
        port_.Lezar();
        host_.portCleared();
        AlapBeallitas(shown_);
    }
}

std::string PortSetupModel::refusal(const std::string& name) const
{
    if (indexOfIgnoringCase(list_, name) >= 0)
        return kMsgDuplicateMachine;
    // A section name ends at its first "]": such a name could not be read back.
    if (name.find(']') != std::string::npos)
        return kMsgBracketInMachine;
    return {};
}

// Asks only when no setup name is current, so a caller that wants a new name must clear it first.
// False means the entry was cancelled, and the name is then left empty.
bool PortSetupModel::UjNevBekerese()
{
    if (!SorosBeallNev_.empty())
        return true;
    NameEntry entry;
    // A refused name is cleared, so after OK the window comes up again, as it does for an empty
    // name; cancelling ends the loop.
    do {
        entry = host_.askName();
        const std::string refused = entry.text.empty() ? std::string() : refusal(entry.text);
        if (!refused.empty()) {
            dialogs_.error(kTitleSerialWarning, refused);
            entry.text.clear();
        }
    } while (entry.text.empty() && entry.ok);
    if (!entry.ok)
        return false;
    SorosBeallNev_ = entry.text;
    return true;
}

void PortSetupModel::NewRSSettingClick()
{
    // Comes first because saving the old setup's changes needs its name, which is cleared below.
    BeallitasokMentveE();
    const std::string previous = SorosBeallNev_;
    SorosBeallNev_.clear();
    if (UjNevBekerese()) {
        AlapBeallitas(shown_);
        // The name is set by now, so the save does not ask for it again.
        SaveRSSettingClick();
        ASorosAdatFilokExecute();
    } else {
        SorosBeallNev_ = previous;
    }
}

void PortSetupModel::SaveRSSettingClick()
{
    if (!UjNevBekerese())
        return;
    const PortValues values = PortAdatokAtvetele(shown_);
    port_.PortNev = values.PortNev;
    port_.PortInit = values.PortInit;
    port_.VegeKarakter = values.VegeKarakter;
    // A setup that could not be written stays unsaved, so OK offers it again.
    if (ini_.save(SorosBeallNev_, values))
        bool_ = shown_;
    else
        dialogs_.error(kTitleSerialWarning, ini_.error());
    ASorosAdatFilokExecute();
}

void PortSetupModel::DelRSSettingClick()
{
    if (selected_ < 0 || selected_ >= setups())
        return;
    const std::string name = selectedName();
    if (dialogs_.ask(kTitleSerialWarning, "Biztosan törli a(z) " + name + " beállításait ?") != DialogAnswer::Yes)
        return;
    if (!ini_.erase(name))
        dialogs_.error(kTitleSerialWarning, ini_.error());
    list_.erase(list_.begin() + selected_);
    // The entry that moves up into the gap is selected. Deleting index 2 of three selects 1, and
    // deleting the sole entry gives -1, so the port is closed below.
    selected_ = std::min(selected_, setups() - 1);
    SorosBeallNev_ = selectedName();
    deleteEnabled_ = !list_.empty();
    host_.portStateChanged(setups());
    AGepValtExecute();
}

void PortSetupModel::BeallitasokMentveE()
{
    // With an empty list there is no setup the changes could belong to, so nothing is asked.
    if (BoolEgyezik(shown_, bool_) || list_.empty())
        return;
    if (dialogs_.ask(kTitleSerialWarning, "A(z) " + selectedName() + " beállításai módosultak. Elmenti?")
        == DialogAnswer::Yes)
        SaveRSSettingClick();
}

void PortSetupModel::OKRSSettingClick()
{
    // Choices already applied are not applied again, which spares reopening the port. Applying
    // comes before the save question, so declining to save still leaves the new values in use.
    if (!BoolEgyezik(shown_, boolAkt_))
        BeallitasAlkalmazasa();
    BeallitasokMentveE();
}

void PortSetupModel::nextSetup()
{
    if (setups() < 2)
        return;
    // With three setups, index 2 leads to (2 + 1) % 3 = 0; no selection, -1, also leads to 0.
    selected_ = (selected_ + 1) % setups();
    AGepValtExecute();
}

} // namespace vordex
