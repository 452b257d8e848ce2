// The port setups in the window: the setup dialog's controls, the current
// setup in the status bar and caption, F10 and the status-bar click, the
// probe behind "Soros portok beállításai", and new and deleted setups, over
// fake serial devices.

#include "tests/gui/GuiTestSupport.h"

#include "gui/widgets/ContextHelp.h"
#include "gui/app/MainStatusBar.h"
#include "gui/app/TForm1.h"
#include "gui/serial/TForm4.h"
#include "gui/serial/TForm5.h"
#include "gui/editor/BusyIndicator.h"
#include "core/platform/SerialBackend.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using vordex::gui::TForm1;
using vordex::gui::TForm4;
using namespace vordex::test;

namespace {

// Mazak stands first and fanuc second, so switching once from Mazak gives fanuc and a second time
// comes round to Mazak. The status bar is expected to show Name, Init and LastChar together: Mazak
// reads "COM2 4800,n,8,1,x #37".
const char* const kTwoSetups =
    "[Mazak]\r\nName=COM2\r\nInit=4800,n,8,1,x\r\nLastChar=37\r\n"
    "[fanuc]\r\nName=COM1\r\nInit=9600,e,7,2\r\nLastChar=20\r\n";

// A device that answers only when the test lets it (or after a few
// seconds): its open() waits, the other devices open as the fakes do.
struct SlowDevice {
    // Set before the hook is installed and left alone after that, because openOf() may read it on
    // another thread without a lock.
    std::string name;
    // The test's thread sets released and reads reached while openOf() runs on another thread, so
    // both must be atomic.
    std::atomic<bool> released{false};
    std::atomic<bool> reached{false};
    // A plain field, readable by the test only because it is written before reached is set:
    // whoever has seen reached as true also sees the finished write. Keep that order in openOf().
    std::thread::id openedOn;

    void openOf(const std::string& device)
    {
        // Only the named device waits. The hook is called for other devices too, and they must
        // open without delay.
        if (device != name)
            return;
        openedOn = std::this_thread::get_id();
        reached = true;
        // The limit keeps a failing test from hanging. If the window's timers do not run, nobody
        // sets released, the loop ends after three seconds and the test's own checks report the
        // failure.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!released && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

QString labels(const QList<QWidget*>& widgets)
{
    // The names keep the order of the list, so callers can compare the result with one fixed
    // string.
    QStringList texts;
    for (QWidget* widget : widgets)
        texts << widget->objectName();
    return texts.join(QLatin1Char(' '));
}

// The port buttons the dialog enables, by object name.
QString enabledPorts(TForm4& dialog)
{
    // The pattern matches object names, so the dialog's other radio buttons, such as rb9600, are
    // left out. isEnabled() is also false when a parent widget is disabled, so the result is what
    // a user could really click.
    QList<QWidget*> buttons;
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>(QRegularExpression("^rbCOM")))
        if (button->isEnabled())
            buttons << button;
    return labels(buttons);
}

} // namespace

// Runs the window over fake serial devices. Each test sets which devices are present, lets start()
// write the ini files and make the window, then triggers actions and reads the status bar, caption
// and port. The portSetupDialog hook acts as the user inside the setup dialog, so it must be set
// before RS232Beallit is triggered. A failed check inside a hook or helper leaves only that
// function, though the test still counts as failed.
class PortSetupsTest : public WindowTest {
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function, so no test depends on what an earlier one
    // left.
    void init() { begin(); }

    // A device that does not answer the probe leaves the window working: it
    // repaints, runs its timers and shows that it is busy, and the dialog
    // comes with the same ports as ever once the device gives up.
    void probeRunsOffTheWindowsThread()
    {
        SlowDevice slow;
        slow.name = "/dev/slow";
        fakes_->serialDevices.present = {"/dev/fake1", "/dev/slow"};
        fakes_->serialDevices.onOpen = [&slow](const std::string& device) { slow.openOf(device); };
        // The extra line lands in [PortMap] after COM1 and COM2. COM2 leads to /dev/fake2, which
        // is not present, so only COM1 and COM5 can open.
        start(kTwoSetups, "fanuc", "COM5=/dev/slow\r\n");
        // The window must be on screen, since isVisible() on the busy box is false as long as any
        // parent is hidden.
        QVERIFY(showActive(*w_));
        // The window's timers run while the device keeps the probe waiting;
        // once the busy box is up, the device gives up.
        bool timerRan = false;
        // Becomes true only while the device is still waiting, because the same tick that sees the
        // box also releases the device. If the box never appears, the three-second limit ends the
        // wait and this stays false.
        bool busyShown = false;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, w_.get(), [&] {
            timerRan = true;
            // Looked up afresh at each tick, since the box exists only while the window is busy.
            // QLabel is a QFrame too, so the object name is needed to find the right one.
            auto* box = w_->findChild<QFrame*>(QStringLiteral("BusyIndicator"));
            if (slow.reached && box && box->isVisible()
                && box->findChild<QLabel*>()->text() == QStringLiteral("Soros portok keresése…")) {
                busyShown = true;
                slow.released = true;
                watch.stop();
            }
        });
        watch.start();
        QString enabled;
        // The list is taken while the dialog is open and compared after the command, so a mismatch
        // cannot leave the hook before Cancel is clicked.
        fakes_->portSetupDialog = [&](TForm4& d) {
            d.show();
            enabled = enabledPorts(d);
            d.CancelRSSetting->click();
        };
        // The probe, the busy box and the dialog hook all run inside this call, which is why the
        // timer is started and the hook set before it, and the results are read straight after it.
        w_->action("RS232Beallit")->trigger();
        QVERIFY(timerRan);
        QVERIFY(busyShown);
        // The test runs on the window's thread, so a different id shows that the device was opened
        // elsewhere. busyShown, checked before, guarantees that openedOn was written.
        QVERIFY(slow.openedOn != std::this_thread::get_id());
        QCOMPARE(fakes_->portSetupDialogs, 1);
        QCOMPARE(enabled, QStringLiteral("rbCOM1 rbCOM5"));
        // The box must be gone, not just hidden: findChild() would still find a hidden one.
        QVERIFY(!w_->findChild<QFrame*>(QStringLiteral("BusyIndicator")));
        QVERIFY(w_->port().HibaJelzes);
        expectCurrent("COM1 9600,e,7,2 #20", "fanuc");
    }

    void dialogControlsAsDesigned()
    {
        start("", "");
        // The dialog is there without the command having been triggered, so its controls can be
        // checked without showing it.
        TForm4& d = *w_->portSetupDialog();
        QCOMPARE(d.windowTitle(), QStringLiteral("Vordex - Soros port beállítása"));
        QCOMPARE(d.objectName(), QStringLiteral("Form4"));
        QCOMPARE(vordex::gui::helpTopicOf(&d), 1515);
        QVERIFY(d.isModal());
        // With SetFixedSize the layout holds the dialog at its size hint, so the user cannot
        // resize it.
        QCOMPARE(d.layout()->sizeConstraint(), QLayout::SetFixedSize);
        QVERIFY(!(d.windowFlags() & Qt::WindowMinMaxButtonsHint));

        // Each group becomes one string of its title and its radio buttons, for example "Paritás:
        // rbNone=None|rbEven=Even|rbOdd=Odd". Comparing the whole list catches a button that is
        // missing, added, renamed, moved to another group or out of order. The last group holds no
        // radio buttons, so nothing follows its colon.
        QStringList groups;
        for (QGroupBox* box : d.findChildren<QGroupBox*>()) {
            QStringList buttons;
            for (QRadioButton* button : box->findChildren<QRadioButton*>())
                buttons << button->objectName() + "=" + button->text();
            groups << box->title() + ": " + buttons.join(QLatin1Char('|'));
        }
        QCOMPARE(groups,
                 QStringList({"Soros port: rbCOM1=COM 1|rbCOM2=COM 2|rbCOM3=COM 3|rbCOM4=COM 4|rbCOM5=COM 5|"
                              "rbCOM6=COM 6|rbCOM7=COM 7|rbCOM8=COM 8|rbCOM9=COM 9|rbCOM10=COM 10|rbCOM11=COM 11|"
                              "rbCOM12=COM 12",
                              "Átviteli sebesség: rb1200=  1 200 bps|rb2400=  2 400 bps|rb4800=  4 800 bps|"
                              "rb9600=  9 600 bps|rb14400=14 400 bps|rb19200=  19 200 bps|rb28800=  28 800 bps|"
                              "rb38400=  38 400 bps|rb57600=  57 600 bps|rb115200=115 200 bps",
                              "Paritás: rbNone=None|rbEven=Even|rbOdd=Odd",
                              "Adathossz: rb5bit=5 bits|rb6bit=6 bits|rb7bit=7 bits|rb8bit=8 bits",
                              "Stop bitek: rb1Stop=1 stop bit|rb2Stop=2 stop bits",
                              "Folyamatkezelés: rbFlowNone=None|rbFlowXOnOff=XOn/Off|rbFlowHandShake=Handshake",
                              "Vége karakter ASCII kódja: "}));
        QCOMPARE(d.VegeJel->objectName(), QStringLiteral("VegeJel"));
        // One entry for each byte value, with the first and last text checked, so at both ends the
        // index equals the character code.
        QCOMPARE(d.VegeJel->count(), 256);
        QCOMPARE(d.VegeJel->itemText(0), QStringLiteral("0"));
        QCOMPARE(d.VegeJel->itemText(255), QStringLiteral("255"));
        QCOMPARE(d.VegeJel->currentIndex(), 0);
        QVERIFY(!d.NCGep->isEditable());

        QStringList buttons;
        for (QPushButton* button : {d.NewRSSetting, d.SaveRSSetting, d.DelRSSetting, d.ActRSSettings, d.OKRSSetting,
                                    d.CancelRSSetting})
            buttons << button->objectName() + "=" + button->text();
        QCOMPARE(buttons, QStringList({"NewRSSetting=Új", "SaveRSSetting=Ment", "DelRSSetting=Töröl",
                                       "ActRSSettings=Alkalmaz", "OKRSSetting=OK", "CancelRSSetting=Mégse"}));

        vordex::gui::TForm5& name = *d.Form5;
        QCOMPARE(name.windowTitle(), QStringLiteral("Új soros adatátvitel neve:"));
        QCOMPARE(vordex::gui::helpTopicOf(&name), 1515);
        QVERIFY(!(name.windowFlags() & Qt::WindowSystemMenuHint));
        // keyClicks() sends real key events, so the edit's own input handling runs, which
        // setText() would go round. The spaces typed before, inside and after the name must not
        // arrive.
        QTest::keyClicks(name.Edit1, QStringLiteral(" Okuma 2 "));
        QCOMPARE(name.Edit1->text(), QStringLiteral("Okuma2"));
    }

    void currentSetupInStatusBarAndCaption_F10Switches()
    {
        fakes_->serialDevices.present = {"/dev/fake1", "/dev/fake2"};
        start(kTwoSetups, "Mazak");
        TForm1& w = *w_;
        QVERIFY(w.port().PortNyitva);
        QCOMPARE(fakes_->serialDevices.openNow, std::string("/dev/fake2"));  // through [PortMap]
        expectCurrent("COM2 4800,n,8,1,x #37", "Mazak");
        QVERIFY(w.action("AGepValt")->isEnabled() && w.action("AFogad")->isEnabled());

        QVERIFY(showActive(w));
        QTest::keyClick(&w, Qt::Key_F10);
        expectCurrent("COM1 9600,e,7,2 #20", "fanuc");
        // openNow follows the switch from /dev/fake2 to /dev/fake1, so the text in the status bar
        // is checked against the device that is really open.
        QCOMPARE(fakes_->serialDevices.openNow, std::string("/dev/fake1"));
        // A click on the status bar switches as F10 does.
        QTest::mouseClick(w.mainStatusBar()->panel(1), Qt::LeftButton, {}, QPoint(5, 5));
        expectCurrent("COM2 4800,n,8,1,x #37", "Mazak");
        // Both ways of switching must work without bringing up the setup dialog.
        QCOMPARE(fakes_->portSetupDialogs, 0);

        // A setup whose port does not open stays current, the failure shown.
        fakes_->serialDevices.present.clear();
        // Moves from Mazak to fanuc while no device is present. The caption then loses the setup's
        // name and AFogad and APufferTorol are disabled, but AGepValt stays enabled so that the
        // user can switch on to another setup.
        w.action("AGepValt")->trigger();
        QCOMPARE(w.mainStatusBar()->panel(0)->text(), QString());
        QCOMPARE(w.mainStatusBar()->panel(1)->text(), QStringLiteral("Soros port beállítása sikertelen."));
        QCOMPARE(w.windowTitle(), "Vordex'23 - " + w.programDate());
        QCOMPARE(w.windowIconText(), QStringLiteral("Vordex'23"));
        QVERIFY(!w.action("AFogad")->isEnabled() && !w.action("APufferTorol")->isEnabled());
        QVERIFY(w.action("AGepValt")->isEnabled());
        // The setting already names fanuc, although its port did not open.
        QCOMPARE(w.beallitasok().SorosBeallNev, std::string("fanuc"));
    }

    void probeEnablesThePortsThatOpen()
    {
        // COM3 through [PortMap], COM12 at its default device.
        fakes_->serialDevices.present = {"/dev/fake1", "/dev/fake3", vordex::defaultSerialDevice(12)};
        start(kTwoSetups, "fanuc", "COM3=/dev/fake3\r\n");
        QString enabled;
        // The dialog must come up on the current setup: fanuc in the list and its port COM1
        // checked.
        fakes_->portSetupDialog = [&](TForm4& d) {
            d.show();
            enabled = enabledPorts(d);
            QVERIFY(d.button(vordex::rbCOM1)->isChecked());
            QCOMPARE(d.NCGep->currentText(), QStringLiteral("fanuc"));
            d.CancelRSSetting->click();
        };
        // Drops whatever the start may have shown, so the check for an empty list below covers
        // this command alone.
        fakes_->dialogs.shown.clear();
        w_->action("RS232Beallit")->trigger();
        QCOMPARE(fakes_->portSetupDialogs, 1);
        QCOMPARE(enabled, QStringLiteral("rbCOM1 rbCOM3 rbCOM12"));
        // The index is the COM number less one: COM1, COM3 and COM12 are elements 0, 2 and 11.
        // COM2 is mapped to /dev/fake2, which is not present, so element 1 is false.
        QCOMPARE(w_->ElerhetoPortok(),
                 (std::array<bool, 12>{true, false, true, false, false, false, false, false, false, false, false, true}));
        QVERIFY(fakes_->dialogs.shown.empty());  // the probe is silent
        QVERIFY(w_->port().HibaJelzes);
        // The dialog's activation reapplied the current setup.
        expectCurrent("COM1 9600,e,7,2 #20", "fanuc");
    }

    void deletingTheOnlySetupEmptiesThePanels()
    {
        fakes_->serialDevices.present = {"/dev/fake1"};
        start("[Only]\r\nName=COM1\r\nInit=9600,e,7,2\r\nLastChar=20\r\n", "Only");
        TForm1& w = *w_;
        QVERIFY(w.action("AFogad")->isEnabled());
        fakes_->portSetupDialog = [&](TForm4& d) {
            d.show();
            // The Yes has to be waiting before the click, as the question is answered from this
            // list while click() is still running.
            fakes_->dialogs.answers = {vordex::DialogAnswer::Yes};
            d.DelRSSetting->click();
            QCOMPARE(d.NCGep->count(), 0);
            QVERIFY(!d.DelRSSetting->isEnabled());
            d.OKRSSetting->click();
        };
        w.action("RS232Beallit")->trigger();
        QVERIFY(!w.port().PortNyitva);
        QCOMPARE(w.mainStatusBar()->panel(0)->text(), QString());
        QCOMPARE(w.mainStatusBar()->panel(1)->text(), QString());
        // The command's name is passed as the message, since the loop would otherwise not tell
        // which action was still enabled.
        for (const char* command : {"AElkuld", "AFogad", "APufferTorol", "AGepValt"})
            QVERIFY2(!w.action(command)->isEnabled(), command);
        QCOMPARE(w.beallitasok().SorosBeallNev, std::string());
        // The file must still exist, as open() has to succeed, but with no bytes left in it.
        QFile file(QDir(home_->initDir()).filePath("RS232.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray());
    }

    // A port that does not open is said once, with the reason, however the
    // opening came about; the status bar shows the failure.
    void failedOpenIsOneBoxThatSaysWhy_data()
    {
        // Except for "start" and "pick", way is itself the name of the action to trigger. The
        // missing device follows from the setup being opened: F10 and the pick go on to fanuc on
        // /dev/fake1, the other rows open Mazak's /dev/fake2.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("device");  // the one that is missing
        QTest::newRow("start") << "start" << "/dev/fake2";
        QTest::newRow("F4") << "APufferTorol" << "/dev/fake2";
        QTest::newRow("F10") << "AGepValt" << "/dev/fake1";
        QTest::newRow("Shift+F10") << "RS232Beallit" << "/dev/fake2";
        QTest::newRow("picked in the dialog") << "pick" << "/dev/fake1";
    }
    void failedOpenIsOneBoxThatSaysWhy()
    {
        QFETCH(QString, way);
        QFETCH(QString, device);
        // In the "start" row no device is made present, so the opening done while the window is
        // made is already the one that fails.
        if (way != "start")
            fakes_->serialDevices.present = {"/dev/fake2"};
        start(kTwoSetups, "Mazak");
        TForm1& w = *w_;
        if (way != "start") {
            expectCurrent("COM2 4800,n,8,1,x #37", "Mazak");
            // Nothing has been shown so far, so the single box counted at the end can only come
            // from the action.
            QVERIFY(fakes_->dialogs.shown.empty());
            // Unplugged; in the dialog only after it has opened Mazak's port.
            if (way != "pick")
                fakes_->serialDevices.present.clear();
            fakes_->portSetupDialog = [&](TForm4& d) {
                d.show();
                if (way == "pick") {
                    QVERIFY(w.port().PortNyitva);
                    // Pulled out only once the dialog has Mazak's port open. Done earlier, the
                    // failure would be reported for /dev/fake2 instead of fanuc's /dev/fake1.
                    fakes_->serialDevices.present.clear();
                    const int fanuc = d.NCGep->findText(QStringLiteral("fanuc"));
                    d.NCGep->setCurrentIndex(fanuc);
                    // QComboBox emits activated() only for a choice made by the user, so
                    // setCurrentIndex() alone does not count as a pick.
                    emit d.NCGep->activated(fanuc);  // as a pick from the list does
                }
                d.CancelRSSetting->click();
            };
            w.action(way == "pick" ? QStringLiteral("RS232Beallit") : way)->trigger();
        }
        // Exactly one: none would hide the failure, and two would mean that two layers each
        // reported the same failed opening. In the "pick" row this also covers closing the dialog
        // afterwards.
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        const vordex::DialogMessage& box = fakes_->dialogs.shown.front();
        QCOMPARE(box.text, "A soros port megnyitása sikertelen.\nNincs ilyen eszköz: " + device.toStdString() + ".");
        QCOMPARE(box.title, std::string("Vordex - Figyelem!"));
        QVERIFY(!w.port().PortNyitva);
        QCOMPARE(w.mainStatusBar()->panel(0)->text(), QString());
        QCOMPARE(w.mainStatusBar()->panel(1)->text(), QStringLiteral("Soros port beállítása sikertelen."));
        QCOMPARE(w.windowTitle(), "Vordex'23 - " + w.programDate());
        QCOMPARE(w.windowIconText(), QStringLiteral("Vordex'23"));
        for (const char* command : {"AFogad", "APufferTorol"})
            QVERIFY2(!w.action(command)->isEnabled(), command);
    }

    // A COM name on a device server: the status bar and the dialog's button
    // name where it leads, the setup's IdleMs comes with it, and a failed
    // connection (made off the window's thread) is one box after it.
    void comNameOnANetworkPortShowsWhereItLeads()
    {
        const std::string target = "rfc2217://nport-3:4001";
        fakes_->serialDevices.present = {"/dev/fake1", target};
        // Both setups use COM3 and so the same target. Only Net has IdleMs, which lets the end of
        // the test show that the value does not carry over to Other.
        start("[Net]\r\nName=COM3\r\nInit=9600,e,7,2\r\nLastChar=20\r\nIdleMs=1500\r\n"
              "[Other]\r\nName=COM3\r\nInit=4800,n,8,1\r\nLastChar=20\r\n",
              "Net",
              QString::fromStdString("COM3=" + target + "\r\n"));
        TForm1& w = *w_;
        // expectCurrent() does not fit here: it wants the same text in panel 1 and the caption,
        // while a network port adds its target to the panel only.
        QCOMPARE(w.mainStatusBar()->panel(0)->text(), QStringLiteral("COM3 9600,e,7,2 #20"));
        QCOMPARE(w.mainStatusBar()->panel(1)->text(), QStringLiteral("Net (COM3: rfc2217://nport-3:4001)"));
        QCOMPARE(w.windowTitle(), "Vordex'23 - Net - " + w.programDate());
        QVERIFY(w.port().PortNyitva);
        QCOMPARE(w.port().idleMs, std::optional<std::uint32_t>(1500));
        QString captions;
        fakes_->portSetupDialog = [&](TForm4& d) {
            d.show();
            // COM1 leads to a local device and keeps its plain caption; COM3 gets its target
            // appended.
            for (const vordex::BoolArFlag b : {vordex::rbCOM1, vordex::rbCOM3})
                captions += d.button(b)->text() + ";";
            d.CancelRSSetting->click();
        };
        w.action("RS232Beallit")->trigger();
        QCOMPARE(captions, QStringLiteral("COM 1;COM 3: rfc2217://nport-3:4001;"));

        // F4 asks the device server to empty its buffers, then connects anew
        // off the window's thread, which says that it is connecting.
        SlowDevice slow;
        slow.name = target;
        fakes_->serialDevices.onOpen = [&slow](const std::string& device) { slow.openOf(device); };
        // Needed before the busy box can count as visible.
        QVERIFY(showActive(w));
        bool busyShown = false;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, &w, [&] {
            auto* box = w.findChild<QFrame*>(QStringLiteral("BusyIndicator"));
            if (slow.reached && box && box->isVisible()
                && box->findChild<QLabel*>()->text() == QStringLiteral("Kapcsolódás: rfc2217://nport-3:4001…")) {
                busyShown = true;
                slow.released = true;
                watch.stop();
            }
        });
        watch.start();
        // Starting the window and using the dialog have already opened ports, so the count is
        // taken here and only the difference of one is checked.
        const int opens = fakes_->serialDevices.opens;
        QCOMPARE(fakes_->serialDevices.discards, 0);
        w.action("APufferTorol")->trigger();
        QCOMPARE(fakes_->serialDevices.discards, 1);
        QCOMPARE(fakes_->serialDevices.opens, opens + 1);
        QVERIFY(busyShown);
        QVERIFY(slow.openedOn != std::this_thread::get_id());
        QVERIFY(w.port().PortNyitva);
        // The hook refers to the local slow, so it is taken out while slow still exists. The
        // failure below then comes only from the missing device.
        fakes_->serialDevices.onOpen = {};

        fakes_->serialDevices.present.clear();
        fakes_->dialogs.shown.clear();
        w.action("AGepValt")->trigger();
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        QCOMPARE(fakes_->dialogs.shown.front().text,
                 "A soros port megnyitása sikertelen.\nNincs ilyen eszköz: " + target + ".");
        // Unlike a local port, whose failure leaves panel 0 empty, a network port still shows
        // where it was meant to lead.
        QCOMPARE(w.mainStatusBar()->panel(0)->text(), QStringLiteral("COM3: rfc2217://nport-3:4001"));
        QCOMPARE(w.mainStatusBar()->panel(1)->text(), QStringLiteral("Soros port beállítása sikertelen."));
        QCOMPARE(w.port().idleMs, std::nullopt);  // Other has none of its own
    }

    // Plugged in again: the setup dialog opens the port and shows it.
    void portBackAfterAnUnplugShowsAgain()
    {
        fakes_->serialDevices.present = {"/dev/fake1"};
        start("[Only]\r\nName=COM1\r\nInit=9600,n,8,1,x\r\nLastChar=20\r\n", "Only");
        expectCurrent("COM1 9600,n,8,1,x #20", "Only");
        fakes_->serialDevices.present.clear();
        // APufferTorol opens the port anew, which is how the window finds out that the device is
        // gone.
        w_->action("APufferTorol")->trigger();
        QCOMPARE(w_->mainStatusBar()->panel(1)->text(), QStringLiteral("Soros port beállítása sikertelen."));
        fakes_->serialDevices.present = {"/dev/fake1"};
        fakes_->portSetupDialog = [](TForm4& d) {
            d.show();
            d.CancelRSSetting->click();
        };
        // Cancel is enough: the port is opened when the dialog comes up, and leaving it without
        // changes must not close it again.
        w_->action("RS232Beallit")->trigger();
        expectCurrent("COM1 9600,n,8,1,x #20", "Only");
        QVERIFY(w_->action("AFogad")->isEnabled());
    }

    void newSetupIsNamedListedAndKeptAcrossARestart()
    {
        fakes_->serialDevices.present = {"/dev/fake1", "/dev/fake2"};
        start(kTwoSetups, "fanuc");
        fakes_->portSetupDialog = [&](TForm4& d) {
            d.show();
            // The name has to be queued before the click, because the name dialog runs within it.
            fakes_->nameAnswers = {QStringLiteral("Okuma")};
            d.NewRSSetting->click();
            QCOMPARE(d.NCGep->currentText(), QStringLiteral("Okuma"));
            QCOMPARE(d.NCGep->count(), 3);
            // The new setup began with fanuc's values, so changing the port alone turns "COM1
            // 9600,e,7,2 #20" into "COM2 9600,e,7,2 #20".
            d.button(vordex::rbCOM2)->click();
            d.ActRSSettings->click();
            fakes_->dialogs.answers = {vordex::DialogAnswer::Yes};
            d.OKRSSetting->click();
        };
        w_->action("RS232Beallit")->trigger();
        expectCurrent("COM2 9600,e,7,2 #20", "Okuma");
        QVERIFY(w_->action("AGepValt")->isEnabled());
        closeWindow();

        // makeWindow() and not start(), which would write the ini files again. This way the second
        // window sees only what the first one saved.
        makeWindow();
        expectCurrent("COM2 9600,e,7,2 #20", "Okuma");
    }

private:
    // Writes the ini files, then makes the window. An empty rs232Ini or current means that its
    // file is not written. Vordex.ini gets the chosen setup's name and a copy of its values: for
    // Mazak PortName=COM2, PortInit=4800,n,8,1,x and LastChar=37. portMap is appended last so that
    // its lines fall under [PortMap]; each must end in \r\n.
    void start(const char* rs232Ini, const char* current, const QString& portMap = {})
    {
        if (*rs232Ini)
            writeWorkingDirFile("RS232.ini", rs232Ini);
        if (*current) {
            const QString settings =
                QStringLiteral("[RS232]\r\nSorosBeallNev=%1\r\n").arg(current)
                + QStringLiteral("PortName=%1\r\nPortInit=%2\r\nLastChar=%3\r\n")
                      .arg(setupValue(rs232Ini, current, "Name"), setupValue(rs232Ini, current, "Init"),
                           setupValue(rs232Ini, current, "LastChar"))
                + "[PortMap]\r\nCOM1=/dev/fake1\r\nCOM2=/dev/fake2\r\n" + portMap;
            writeWorkingDirFile("Vordex.ini", settings.toUtf8());
        }
        makeWindow();
        QVERIFY(w_->startupOk());
    }

    // A key of a setup in the RS232.ini text.
    static QString setupValue(const char* ini, const char* setup, const char* key)
    {
        // Goes through the lines and takes the first match inside the wanted section. For fanuc
        // and Init the line is "Init=9600,e,7,2"; skipping the key's four characters and the
        // equals sign leaves "9600,e,7,2". A missing setup or key gives an empty string.
        const QStringList lines = QString::fromUtf8(ini).split(QStringLiteral("\r\n"));
        bool inSection = false;
        for (const QString& line : lines) {
            // Every section header sets the flag anew, so a key of the same name in a later setup
            // is not taken.
            if (line.startsWith(QLatin1Char('[')))
                inSection = line == QStringLiteral("[%1]").arg(setup);
            else if (inSection && line.startsWith(QString::fromUtf8(key) + "="))
                return line.mid(int(qstrlen(key)) + 1);
        }
        return {};
    }

    // Checks that the status bar, both captions and the open port agree on one setup. panel0 is
    // the full text, such as "COM1 9600,e,7,2 #20". It suits setups on local devices that have
    // opened.
    void expectCurrent(const char* panel0, const char* name)
    {
        TForm1& w = *w_;
        QCOMPARE(w.mainStatusBar()->panel(0)->text(), QString::fromUtf8(panel0));
        QCOMPARE(w.mainStatusBar()->panel(1)->text(), QString::fromUtf8(name));
        QCOMPARE(w.windowTitle(), "Vordex'23 - " + QString::fromUtf8(name) + " - " + w.programDate());
        QCOMPARE(w.windowIconText(), "Vordex'23 - " + QString::fromUtf8(name));
        QVERIFY(w.port().PortNyitva);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after it.
VORDEX_GUI_TEST_MAIN(PortSetupsTest)
#include "PortSetupsTest.moc"
