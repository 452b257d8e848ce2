/*
 * Drives the port setup dialog's model without a window, from the setup file through the model to
 * a real TRS232 port over scripted devices. The model reads and writes the file, shares the
 * current setup's name with the fixture by reference, and asks the host to apply settings, enter a
 * name or note a changed state. The tests then compare the file, the shared name, the port and the
 * host's counters. Creating the model only lists the setups; FormActivate() loads the current one
 * and applies it.
 */
#include "core/serial/PortSetupModel.h"
#include "core/platform/SerialBackend.h"

#include "tests/support/ScriptedLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>

namespace vordex {
namespace {

// The main window as the dialog sees it: applying opens the port for real
// (over fake devices), the name entry answers from a queue.
struct FakeHost : PortSetupHost {
    explicit FakeHost(TRS232& port) : port(port) {}

    bool PortBeallit() override
    {
        ++applied;
        // An open port is closed first, so that Megnyit() starts afresh with the newly chosen
        // name.
        if (port.PortNyitva)
            port.Lezar();
        port.Megnyit();
        port.Beallit();
        // Recorded even when the port did not open; the return value alone tells the caller about
        // that.
        appliedPorts.push_back(port.PortNev + " " + port.PortInit);
        return port.PortNyitva;
    }
    void portCleared() override { ++cleared; }
    NameEntry askName() override
    {
        ++asked;
        // An empty queue must be caught here, as front() on an empty deque is undefined.
        if (names.empty())
            return {};
        NameEntry entry = names.front();
        names.pop_front();
        return entry;
    }
    void portStateChanged(int setups) override
    {
        ++stateChanges;
        lastSetups = setups;
    }

    TRS232& port;
    std::deque<NameEntry> names;
    std::vector<std::string> appliedPorts;
    // lastSetups starts at -1 to keep "never reported" apart from a reported count of 0.
    int applied = 0, cleared = 0, asked = 0, stateChanges = 0, lastSetups = -1;
};

// The file order is the reverse of the sorted order, and the letter case differs on purpose of
// sorting: by plain byte value the capital M would come before the small f, while the list ignores
// case.
const char* const kTwoSetups =
    "[Mazak]\r\nName=COM2\r\nInit=4800,n,8,1,x\r\nLastChar=37\r\n"
    "[fanuc]\r\nName=COM1\r\nInit=9600,e,7,2\r\nLastChar=20\r\n";

class PortSetupModelTest : public ::testing::Test {
protected:
    PortSetupModelTest() { devices.present = {defaultSerialDevice(1), defaultSerialDevice(2)}; }

    // Writes the file, sets the current name and only then builds the model, which reads both on
    // creation. A second call destroys the earlier model, so references from the first call are
    // dead. The host's counters and records carry on, and tests that call it twice reset what they
    // check.
    PortSetupModel& open(const std::string& rs232Ini, const std::string& current)
    {
        if (!rs232Ini.empty())
            dir.write("RS232.ini", rs232Ini);
        SorosBeallNev = current;
        model = std::make_unique<PortSetupModel>(dir.path() / "RS232.ini", true, port, SorosBeallNev, dialogs, host);
        return *model;
    }
    std::string file() const { return dir.read("RS232.ini"); }

    test::TempDir dir;
    test::ScriptedLine devices{.onlyPresent = true};
    ScriptedDialogs dialogs;
    // Members are built in the order declared: the port needs dialogs and devices, the host needs
    // the port. The model comes last and so is destroyed first, while all it refers to still
    // exists.
    TRS232 port{dialogs, devices.backend()};
    FakeHost host{port};
    std::string SorosBeallNev;
    std::unique_ptr<PortSetupModel> model;
};

TEST_F(PortSetupModelTest, CreationListsTheSetupsSortedAndSelectsTheCurrentOne)
{
    // The current name is found whatever its letter case.
    PortSetupModel& m = open(kTwoSetups, "MAZAK");
    EXPECT_EQ(m.list(), (std::vector<std::string>{"fanuc", "Mazak"}));
    EXPECT_EQ(m.selected(), 1);
    EXPECT_EQ(host.stateChanges, 1);
    EXPECT_EQ(host.lastSetups, 2);
    EXPECT_EQ(host.applied, 0);  // creation applies nothing
    // Creation has not loaded the setup's values either; the file has 37 here.
    EXPECT_EQ(m.choices().VK, 0);
}

TEST_F(PortSetupModelTest, ActivationLoadsAndAppliesTheCurrentSetup)
{
    PortSetupModel& m = open(kTwoSetups, "Mazak");
    std::array<bool, 12> reachable{};
    reachable[0] = reachable[1] = true;
    m.FormActivate(reachable);
    EXPECT_EQ(m.portButtonsEnabled(), reachable);
    EXPECT_TRUE(m.deleteEnabled());
    EXPECT_EQ(SorosBeallNev, "Mazak");
    EXPECT_EQ(host.appliedPorts, std::vector<std::string>{"COM2 4800,n,8,1,x"});
    EXPECT_TRUE(port.PortNyitva);
    EXPECT_EQ(port.VegeKarakter, 37);
    // Right after loading, both kept copies equal the choices shown; later edits are told by the
    // difference.
    EXPECT_TRUE(BoolEgyezik(m.Bool(), m.choices()));
    EXPECT_TRUE(BoolEgyezik(m.BoolAkt(), m.choices()));

    // A current name no longer listed: the first setup.
    SorosBeallNev = "Okuma";
    // The test changes the shared name behind the model's back. It is not in the list, so entry 0
    // is taken.
    m.FormActivate(reachable);
    EXPECT_EQ(SorosBeallNev, "fanuc");
}

TEST_F(PortSetupModelTest, ASetupWithoutInitShowsItsDefaults)
{
    PortSetupModel& m = open("[Bare]\r\nLastChar=300\r\n", "Bare");
    // No port is marked reachable, yet the setup is still loaded and applied.
    m.FormActivate({});
    const BoolAr& shown = m.choices();
    for (BoolArFlag flag : {rbCOM1, rb1200, rbNone, rb5bit, rb1Stop, rbFlowNone})
        EXPECT_TRUE(shown.b[flag]) << flag;
    // The end character is kept to one byte: 300 - 256 = 44.
    EXPECT_EQ(shown.VK, 44);
    EXPECT_EQ(host.appliedPorts, std::vector<std::string>{"COM1 1200,n,5,1"});
}

TEST_F(PortSetupModelTest, NextSetupCyclesInListOrder)
{
    PortSetupModel& m = open(kTwoSetups, "Mazak");  // the second in sorted order
    // From index 1 of two entries the step wraps round to index 0.
    m.nextSetup();
    EXPECT_EQ(SorosBeallNev, "fanuc");
    EXPECT_EQ(host.appliedPorts, std::vector<std::string>{"COM1 9600,e,7,2"});
    m.nextSetup();
    EXPECT_EQ(SorosBeallNev, "Mazak");
    EXPECT_EQ(host.applied, 2);

    // One setup: nothing happens.
    PortSetupModel& one = open("[Only]\r\nName=COM2\r\n", "Only");
    // open() left the count at 2 from the steps above.
    host.applied = 0;
    one.nextSetup();
    EXPECT_EQ(host.applied, 0);
    EXPECT_EQ(SorosBeallNev, "Only");
}

TEST_F(PortSetupModelTest, DeletingAsksThenLoadsTheEntryInItsPlace)
{
    const struct {
        const char* current;
        DialogAnswer answer;
        std::vector<std::string> left;
        const char* currentAfter;
    } cases[] = {
        {"fanuc", DialogAnswer::No, {"fanuc", "Mazak"}, "fanuc"},
        {"fanuc", DialogAnswer::Yes, {"Mazak"}, "Mazak"},
        {"Mazak", DialogAnswer::Yes, {"fanuc"}, "fanuc"},  // the last one: the new last
    };
    for (const auto& c : cases) {
        // Each case starts from the full file, as open() writes it anew, but the dialog record has
        // to be emptied by hand.
        dialogs.shown.clear();
        dialogs.answers = {c.answer};
        PortSetupModel& m = open(kTwoSetups, c.current);
        m.DelRSSettingClick();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, std::string("Biztosan törli a(z) ") + c.current + " beállításait ?");
        EXPECT_EQ(dialogs.shown[0].title, "Vordex - Figyelem!");
        EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::YesNo);
        EXPECT_EQ(m.list(), c.left);
        // Read through a fresh RS232Ini, so this checks the file and not the model's own list.
        // After a No both names must still be there.
        EXPECT_EQ(RS232Ini(dir.path() / "RS232.ini").names(), c.left);
        // The selection keeps its index: deleting index 0 brings up the entry that moved into it.
        // Deleting index 1 of two leaves no such entry, so the index drops to 0.
        EXPECT_EQ(SorosBeallNev, c.currentAfter);
    }
}

TEST_F(PortSetupModelTest, DeletingTheOnlySetupClosesThePort)
{
    PortSetupModel& m = open("[Only]\r\nName=COM2\r\nInit=4800,n,8,1\r\n", "Only");
    m.FormActivate({});
    // Makes sure that the later check for a closed port sees a real change.
    ASSERT_TRUE(port.PortNyitva);
    dialogs.answers = {DialogAnswer::Yes};
    m.DelRSSettingClick();
    EXPECT_TRUE(m.list().empty());
    // -1 stands for no selection, and the shared name is emptied along with it.
    EXPECT_EQ(m.selected(), -1);
    EXPECT_EQ(SorosBeallNev, "");
    EXPECT_FALSE(port.PortNyitva);
    EXPECT_EQ(host.cleared, 1);
    EXPECT_EQ(host.lastSetups, 0);
    EXPECT_FALSE(m.deleteEnabled());
    BoolAr defaults;
    AlapBeallitas(defaults);
    // With no setup left the dialog falls back to the values AlapBeallitas() fills in.
    EXPECT_TRUE(BoolEgyezik(m.choices(), defaults));
    EXPECT_EQ(file(), "");
}

TEST_F(PortSetupModelTest, NewAsksANameAndSavesTheDefaultsWithoutApplying)
{
    PortSetupModel& m = open(kTwoSetups, "fanuc");
    m.FormActivate({});
    host.names = {{true, "Okuma"}};
    // The activation above has already applied once.
    host.applied = 0;
    m.NewRSSettingClick();
    EXPECT_EQ(SorosBeallNev, "Okuma");
    EXPECT_EQ(m.list(), (std::vector<std::string>{"fanuc", "Mazak", "Okuma"}));
    EXPECT_EQ(m.selectedName(), "Okuma");
    EXPECT_EQ(RS232Ini(dir.path() / "RS232.ini").load("Okuma"), (PortValues{"COM1", "9600,e,7,2", 20}));
    EXPECT_EQ(host.applied, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PortSetupModelTest, NameEntryRefusesTakenNamesAndCancelRestoresTheCurrentSetup)
{
    const struct {
        std::deque<NameEntry> typed;
        // How often the name is asked for and how many error messages appear. The two differ
        // because a cancel and an empty name confirmed with OK bring no message.
        int asked;
        int refusals;
        const char* current;  // after "Új"
    } cases[] = {
        {{{false, ""}}, 1, 0, "fanuc"},
        {{{false, "Okuma"}}, 1, 0, "fanuc"},                        // Mégse with a name typed
        {{{true, "MAZAK"}, {false, ""}}, 2, 1, "fanuc"},             // taken in other letter case
        {{{true, "FANUC"}, {true, ""}, {true, "Okuma"}}, 3, 1, "Okuma"},  // OK with nothing asks again
        {{{true, "a]b"}, {true, "ab"}}, 2, 1, "ab"},
    };
    for (const auto& c : cases) {
        PortSetupModel& m = open(kTwoSetups, "fanuc");
        dialogs.shown.clear();
        host.asked = 0;
        host.names = c.typed;
        m.NewRSSettingClick();
        EXPECT_EQ(host.asked, c.asked) << c.current;
        ASSERT_EQ(dialogs.shown.size(), std::size_t(c.refusals)) << c.current;
        // The wording is checked for the taken name only; for the other refusals the number of
        // messages is enough.
        if (c.refusals && c.typed.front().text == "MAZAK") {
            EXPECT_EQ(dialogs.shown[0].text, "Ilyen gépnév már szerepel a listában!");
            EXPECT_EQ(dialogs.shown[0].title, "Vordex - Figyelem!");
            EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Error);
        }
        EXPECT_EQ(SorosBeallNev, c.current);
        // A cancel leaves the two setups of the file, an accepted name makes three.
        EXPECT_EQ(m.setups(), std::string(c.current) == "fanuc" ? 2 : 3);
    }
}

TEST_F(PortSetupModelTest, ChangedChoicesAreOfferedForSavingAndAppliedOnOk)
{
    PortSetupModel& m = open(kTwoSetups, "fanuc");
    m.FormActivate({});
    host.applied = 0;
    // Only the rate is changed; parity, data bits and stop bits must come through as loaded.
    m.checkButton(rb19200);
    m.selectVegeJel(-1);  // no entry selected: 255
    dialogs.answers = {DialogAnswer::Yes};
    m.OKRSSettingClick();
    // back(), as the list also holds the entry from the activation.
    EXPECT_EQ(host.appliedPorts.back(), "COM1 19200,e,7,2");
    EXPECT_EQ(port.VegeKarakter, 255);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "A(z) fanuc beállításai módosultak. Elmenti?");
    EXPECT_EQ(RS232Ini(dir.path() / "RS232.ini").load("fanuc"), (PortValues{"COM1", "19200,e,7,2", 255}));

    // Unchanged: neither applied nor asked.
    host.applied = 0;
    dialogs.shown.clear();
    // The save has made the stored values equal to the choices, so a second OK finds nothing to
    // do.
    m.OKRSSettingClick();
    EXPECT_EQ(host.applied, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PortSetupModelTest, AFailedSaveSaysSoAndStaysUnsaved)
{
    dir.write("RS232.ini", kTwoSetups);
    SorosBeallNev = "fanuc";
    // Built directly because open() passes true for the second argument. With false the model
    // refuses to write over the file.
    PortSetupModel m(dir.path() / "RS232.ini", false, port, SorosBeallNev, dialogs, host);
    m.FormActivate({});
    m.checkButton(rb1200);
    m.SaveRSSettingClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("nem íródik felül"), std::string::npos);
    // The stored copy must keep differing from the choices after the failed save, so that the
    // change still counts as unsaved.
    EXPECT_FALSE(BoolEgyezik(m.Bool(), m.choices()));
    // The file is the same byte for byte.
    EXPECT_EQ(file(), kTwoSetups);
}

} // namespace
} // namespace vordex
