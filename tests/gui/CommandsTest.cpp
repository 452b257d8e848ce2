// The main window's commands: menus in order, every command's caption, key
// and hint, keys reaching the right command, the state at start and the
// editing commands on the focused field.

#include "tests/gui/GuiTestSupport.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/app/ControlPanel.h"
#include "gui/widgets/MenuProxyAction.h"
#include "gui/app/TForm1.h"
#include "gui/calc/CalculatorBar.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include "gui/editor/CodeEditor.h"
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>

using vordex::gui::MenuProxyAction;
using vordex::gui::TForm1;
using namespace vordex::test;

namespace {

// "Caption>Command" per item, "-" for a separator.
QStringList describe(const QList<QAction*>& items)
{
    // Separators are tested first, as they have no command to print. An item "Kilépés" bound to
    // Kilep becomes "Kilépés>Kilep"; where the command object has no name the text ends in ">",
    // which is how the four drop-down menus show up in menuBarOrder().
    QStringList out;
    for (QAction* item : items)
        out << (item->isSeparator() ? QStringLiteral("-") : item->text() + QLatin1Char('>') + commandOf(item)->objectName());
    return out;
}

} // namespace

// Compares a newly built window with tables of expected values, then exercises selected commands
// on it. A test with a _data partner runs once per row. Tests build their own window after init():
// makeWindow() where its objects are enough, openWindow() where keys or focus are involved. The
// expected values are spelled out here and not read from the command table, so a changed caption,
// key, hint or menu order has to be changed here too.
class CommandsTest : public WindowTest {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and data row. The window is left unbuilt so
    // that a test can still change fakes_ first, as the printer test does. The clipboard outlives
    // a window, so text from an earlier test would otherwise distort the checks on pasting.
    void init()
    {
        begin();
        QApplication::clipboard()->clear();
    }

    void menuBarOrder()
    {
        makeWindow();
        // The key in the last caption is plain text after a tab, not a shortcut: commands_data()
        // expects Nevjegy to have no key and gives Ctrl+Alt+C to ACodes.
        QCOMPARE(describe(w_->menuBar()->actions()),
                 QStringList({"File>", "Szerkeszt>", "Forrás>", "RS232>", "Paraméterek>Paramterek1",
                              "Fejlesztés>Fejleszts1", "Névjegy\tCtrl+Alt+C>Nevjegy"}));
    }

    // Lists are compared whole, separators included, so an added, moved or rebound item fails its
    // row. The part before ">" is the item's own caption, which may differ from the command's:
    // "Forrás feldolgozása" with its F7 runs AFeldolgoz, whose caption is "Feldolgoz".
    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "FileMenu"
                              << QStringList{"Új>AFileUj", "Megnyit>AFileMegnyit", "Ment>AFileMent",
                                             "Ment másként>AFileMentMaskent", "Bezár>AFileBezar", "-",
                                             "Betűtípus beállítása>Betutipus", "-",
                                             "Nyomtató beállítása>NyomtatoBeallit", "Nyomtat>AFileNyomtat", "-",
                                             "Panel ki/bekapcsolása>APanelKiBe", "-", "Kilépés>Kilep"};
        // One list serves two rows, so the Szerkeszt menu and the editor pop-up must offer the
        // same items in the same order.
        QStringList editing{"Kivág>EditCut1", "Másol>EditCopy1", "Beilleszt>EditPaste1", "Töröl>EditDelete1",
                            "-",          "Visszavon>EditUndo1", "-", "Keres>AKeres", "Újra keres>AUjraKeres", "Ugrás sorra>ASorraUgras", "-", "Szintaxis színezése>ASzinezes"};
        QTest::newRow("Szerkeszt") << "SzerkesztMenu" << editing;
        QTest::newRow("Forrás") << "ForrasMenu"
                                << QStringList{"Forrás feldolgozása\tF7>AFeldolgoz", "-",
                                               "DXF feldolgozás paraméterei\tCtrl+Alt+P>APolyLine",
                                               "NC kód generáló paraméterek>ACodes"};
        QTest::newRow("RS232") << "RS232Menu"
                               << QStringList{"Küld>AElkuld", "Fogad>AFogad", "-", "Tagol>ATagol", "Pályarajz>APalyarajz", "DNC napló>ADncNaplo", "-",
                                              "Puffer törlése>APufferTorol", "Gép/Soros port váltása>AGepValt", "-",
                                              "Folyamatjelző ablak>Folyamatjelzablak1",
                                              "Soros portok beállításai>RS232Beallit"};
        QTest::newRow("editor pop-up") << "i" << editing;
    }
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        makeWindow();
        auto* found = w_->findChild<QMenu*>(menu);
        QVERIFY(found);
        QCOMPARE(describe(found->actions()), items);
    }

    void menuTitlesAndHelpTopics_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("topic");
        QTest::newRow("File") << "FileMenu" << "File" << 1512;
        QTest::newRow("Szerkeszt") << "SzerkesztMenu" << "Szerkeszt" << 1513;
        QTest::newRow("Forrás") << "ForrasMenu" << "Forrás" << 1514;
        QTest::newRow("RS232") << "RS232Menu" << "RS232" << 1515;
    }
    void menuTitlesAndHelpTopics()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(int, topic);
        makeWindow();
        auto* found = w_->findChild<QMenu*>(menu);
        QVERIFY(found);
        QCOMPARE(found->title(), title);
        // A menu without the property yields an invalid QVariant, whose toInt() is 0, so a missing
        // help topic fails against 1512 to 1515.
        QCOMPARE(found->property("helpTopic").toInt(), topic);
    }

    void commands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("hint");
        // Captions and hints hold accented letters, so they go through fromUtf8(). The name
        // doubles as the row's tag, which lets a single command be run from the command line.
        auto row = [](const char* name, const char* caption, const char* key, const char* hint) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption) << QString::fromUtf8(key)
                                << QString::fromUtf8(hint);
        };
        row("AForrasUj", "Új", "", "Új forrásprogram létrehozása");
        row("ANCKodUj", "Új", "", "Új NC program létrehozása");
        row("AForrasMegnyit", "Megnyit", "", "Forrásprogram megnyitása");
        row("ANCKodMegnyit", "Megnyit", "", "NC program megnyitása");
        row("AForrasMent", "Ment", "", "Forrásprogram mentése");
        row("ANCKodMent", "Ment", "", "NC program mentése");
        row("AForrasMentMaskent", "Ment másként", "", "Forrásprogram mentése más néven");
        row("ANCKodMentMaskent", "Ment másként", "", "NC program mentése más néven");
        row("AForrasBezar", "Bezár", "", "Forrásprogram bezárása");
        row("ANCKodBezar", "Bezár", "", "NC program bezárása");
        row("AForrasNyomtat", "Nyomtat", "", "Forrásprogram nyomtatása");
        row("ANCKodNyomtat", "Nyomtat", "", "NC program nyomtatása");
        // The File menu's commands hold the keys, while the commands of the two sides above have
        // none. Qt treats a key with two enabled owners in one window as ambiguous and triggers
        // neither, so giving Ctrl+S to AForrasMent as well would stop it working whenever both are
        // enabled.
        row("AFileUj", "Új", "Ctrl+N", "");
        row("AFileMegnyit", "Megnyit", "Ctrl+O", "");
        row("AFileMent", "Ment", "Ctrl+S", "");
        row("AFileMentMaskent", "Ment másként", "Ctrl+Alt+S", "");
        row("AFileBezar", "Bezár", "Ctrl+F4", "");
        row("AFileNyomtat", "Nyomtat", "Ctrl+P", "");
        row("Betutipus", "Betűtípus beállítása", "", "");
        row("NyomtatoBeallit", "Nyomtató beállítása", "", "");
        row("APanelKiBe", "Panel ki/bekapcsolása", "", "");
        row("Kilep", "Kilépés", "Alt+F4", "");
        row("EditCut1", "Kivág", "Ctrl+X", "Kijelölés áthelyezése a vágólapra");
        row("EditCopy1", "Másol", "Ctrl+C", "Kijelölés másolása a vágólapra");
        row("EditPaste1", "Beilleszt", "Ctrl+V", "Másolás a vágólapról");
        row("EditDelete1", "Töröl", "Del", "Kijelölés törlése");
        row("EditUndo1", "Visszavon", "Ctrl+Z", "Utolsó művelet visszavonása");
        row("AKeres", "Keres", "Ctrl+F", "Keresés");
        row("AUjraKeres", "Újra keres", "Ctrl+L", "Következő előfordulás keresése");
        row("AFeldolgoz", "Feldolgoz", "F7", "Forrásprogram feldolgozása");
        row("AForrasCodeStringAtir", "$ -> ^", "", "A $ jelek átírása ^-re");
        row("APolyLine", "PolyLine elválasztó szavai", "Ctrl+Alt+P", "");
        row("ACodes", "NC kód generáló paraméterek", "Ctrl+Alt+C", "");
        row("AElkuld", "Küld", "F5", "Program küldése NC gépre soros porton keresztül");
        row("AFogad", "Fogad", "F6", "Program fogadása NC gépről soros porton keresztül");
        row("ATagol", "Tagol", "F8", "NC program tagolása szóközökkel");
        row("ANagybetu", "Nagybetű", "F9", "NC program átalakítása nagybetűssé");
        row("APufferTorol", "Puffer törlése", "F4", "");
        row("AGepValt", "Gép/Soros port váltása", "F10", "Gép/Soros port váltása");
        row("RS232Beallit", "Soros portok beállításai", "Shift+F10", "");
        row("Folyamatjelzablak1", "Folyamatjelző ablak", "", "");
        row("ASzerszamozas", "Szerszám", "F11", "NCT-szerszámozás táblázatba");
        row("APalyarajz", "Pályarajz", "F12", "Az NC program pályájának rajza");
        row("ADncNaplo", "DNC napló", "", "A soros és a DNC átvitelek naplója");
        row("Paramterek1", "Paraméterek", "", "");
        row("Fejleszts1", "Fejlesztés", "", "");
        row("Nevjegy", "Névjegy", "", "");  // shows Ctrl+Alt+C but must not own it
    }
    void commands()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QFETCH(QString, hint);
        makeWindow();
        QAction* action = w_->action(name);
        QVERIFY(action);
        QCOMPARE(action->objectName(), name);
        QCOMPARE(action->text(), caption);
        // Portable text keeps the comparison independent of the platform and of translated key
        // names. A command without a key gives an empty string, which matches the empty column.
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), key);
        // Without a hint Qt's tool tip is the caption itself.
        QCOMPARE(action->toolTip(), hint.isEmpty() ? caption : hint);
        QCOMPARE(action->isCheckable(), name == QLatin1String("Folyamatjelzablak1"));
        // Every key works wherever the focus is in the window.
        QVERIFY(w_->actions().contains(action));
    }

    // The two checks catch different mistakes: the list size shows an added or dropped action, the
    // set size a repeated name. If two of the 49 actions shared a name, the list would still count
    // 49 but the set 48. A new command means raising both numbers.
    void noCommandBeyondTheTable()
    {
        makeWindow();
        QStringList names;
        for (QAction* action : w_->actions())
            names << action->objectName();
        QCOMPARE(names.size(), 49);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 49);
    }

    void buttonsFollowTheirCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("side");
        const char* rows[][3] = {
            {"SBFUj", "AForrasUj", "Vezerles1"},          {"SBFMegnyit", "AForrasMegnyit", "Vezerles1"},
            {"SBFMent", "AForrasMent", "Vezerles1"},      {"SBFMentMaskent", "AForrasMentMaskent", "Vezerles1"},
            {"SBFBezar", "AForrasBezar", "Vezerles1"},    {"SBFNyomtat", "AForrasNyomtat", "Vezerles1"},
            {"SBFeldolgoz", "AFeldolgoz", "Vezerles1"},   {"SBFCodeStringAtir", "AForrasCodeStringAtir", "Vezerles1"},
            {"SBNCUj", "ANCKodUj", "Vezerles2"},          {"SBNCMegnyit", "ANCKodMegnyit", "Vezerles2"},
            {"SBNCMent", "ANCKodMent", "Vezerles2"},      {"SBNCMentMaskent", "ANCKodMentMaskent", "Vezerles2"},
            {"SBNCBezar", "ANCKodBezar", "Vezerles2"},    {"SBNCNyomtat", "ANCKodNyomtat", "Vezerles2"},
            {"SBElkuld", "AElkuld", "Vezerles2"},         {"SBFogad", "AFogad", "Vezerles2"},
            {"SBTagol", "ATagol", "Vezerles2"},           {"SBNagybetu", "ANagybetu", "Vezerles2"},
            {"SBSzerszamozas", "ASzerszamozas", "Vezerles2"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << row[0] << row[1] << row[2];
    }
    void buttonsFollowTheirCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, command);
        QFETCH(QString, side);
        makeWindow();
        auto* found = w_->findChild<QToolButton*>(button);
        QVERIFY(found);
        // The default action is the link that makes a button follow its command: Qt takes text,
        // tool tip and enabled state from it and refreshes them when the action changes. The text
        // and tool tip checks below fail if something later sets them on the button itself.
        QCOMPARE(found->defaultAction(), w_->action(command));
        QCOMPARE(found->parentWidget()->objectName(), side);
        QCOMPARE(found->text(), w_->action(command)->text());
        QCOMPARE(found->toolTip(), w_->action(command)->toolTip());
        QCOMPARE(found->font().family(), QStringLiteral("Times New Roman"));
        // pixelSize() returns -1 for a font set in points, so this also requires the size to be
        // given in pixels.
        QCOMPARE(found->font().pixelSize(), 15);
    }

    void keysReachTheirCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("panelHidden");
        const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
        // The menu caption of Nevjegy shows this same key, so the row proves that the press
        // reaches ACodes; the test also counts the triggers of Nevjegy and expects none.
        QTest::newRow("Ctrl+Alt+C") << "ACodes" << int(Qt::Key_C) << ctrlAlt << false;
        QTest::newRow("Ctrl+Alt+P") << "APolyLine" << int(Qt::Key_P) << ctrlAlt << false;
        QTest::newRow("Shift+F10") << "RS232Beallit" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false;
        // A command with a button only keeps its key while the panel is hidden.
        QTest::newRow("F11, panel hidden") << "ASzerszamozas" << int(Qt::Key_F11) << 0 << true;
        QTest::newRow("F7 through the proxy's target") << "AFeldolgoz" << int(Qt::Key_F7) << 0 << false;
    }
    void keysReachTheirCommands()
    {
        QFETCH(QString, command);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, panelHidden);
        // Shortcuts are matched against the active window, so a window that has merely been
        // constructed would not do.
        QVERIFY(openWindow());
        QAction* action = w_->action(command);
        // AFeldolgoz and ASzerszamozas are disabled while no document is open, and Qt does not
        // fire the shortcut of a disabled action. Enabling the command by hand keeps this test
        // about the key and not about the state rules.
        action->setEnabled(true);
        // Qt ignores a shortcut whose action sits on hidden widgets alone. The key still works
        // here because the action is in the window's own actions() list too, which commands()
        // checks.
        if (panelHidden)
            w_->controlPanel()->hide();
        QSignalSpy triggered(action, &QAction::triggered);
        QSignalSpy about(w_->action("Nevjegy"), &QAction::triggered);
        QTest::keyClick(w_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(about.count(), 0);
    }

    void proxyItemsRunTheirCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("command");
        QTest::newRow("Forrás feldolgozása") << "AFeldolgozMenuItem" << "AFeldolgoz";
        QTest::newRow("DXF feldolgozás paraméterei") << "APolyLineMenuItem" << "APolyLine";
        QTest::newRow("Névjegy") << "NevjegyMenuItem" << "Nevjegy";
    }
    void proxyItemsRunTheirCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, command);
        makeWindow();
        auto* proxy = w_->findChild<MenuProxyAction*>(item);
        QVERIFY(proxy);
        QAction* target = w_->action(command);
        // The key stays with the target; a second owner in the same window would make the press
        // ambiguous.
        QVERIFY(proxy->shortcut().isEmpty());

        // Both directions are tested because the proxy has to follow later changes of its target,
        // not just copy the state it had at creation. The second change also leaves the target
        // enabled for the trigger below.
        target->setEnabled(false);
        QVERIFY(!proxy->isEnabled());
        target->setEnabled(true);
        QVERIFY(proxy->isEnabled());

        if (command == QLatin1String("Nevjegy"))
            return;  // its window is modal; the menu order test covers the item
        QSignalSpy triggered(target, &QAction::triggered);
        proxy->trigger();
        QCOMPARE(triggered.count(), 1);
    }

    void flowControlItemTicksItself()
    {
        makeWindow();
        QAction* item = w_->action("Folyamatjelzablak1");
        QVERIFY(!item->isChecked());
        // trigger() on a checkable action flips the tick itself before it emits triggered. A
        // handler that toggled the item again would leave it unchecked and fail the next check.
        item->trigger();
        QVERIFY(item->isChecked());
    }

    void initialCommandState()
    {
        makeWindow();
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        const QSet<QString> enabled{"AForrasUj",   "AForrasMegnyit", "ANCKodUj",     "ANCKodMegnyit",
                                    "AFileUj",     "AFileMegnyit",   "Betutipus",    "NyomtatoBeallit",
                                    "APanelKiBe",  "Kilep",          "APolyLine",    "ACodes",
                                    "RS232Beallit", "Folyamatjelzablak1", "Paramterek1", "Fejleszts1",
                                    "Nevjegy",     "ASzinezes",      "ADncNaplo"};
        // The comparison works both ways: a command in the set must be enabled and one outside it
        // disabled. A new command that is usable at start therefore has to join the set, which now
        // names 19 of the 49 actions. The action's name is the failure message, as the loop would
        // not otherwise show which one differed.
        for (QAction* action : w_->actions())
            QVERIFY2(action->isEnabled() == enabled.contains(action->objectName()), qPrintable(action->objectName()));
        QVERIFY(!w_->forrasEditor()->isEnabled());
        QVERIFY(!w_->ncKodEditor()->isEnabled());
        // These two are the calculator's own buttons and not window actions, so the loop above
        // does not reach them.
        QVERIFY(!w_->calculator()->Forrasba->isEnabled());
        QVERIFY(!w_->calculator()->NCbe->isEnabled());
        // With nothing open both labels already show a default name, so a filled label does not
        // mean that a document is loaded.
        QCOMPARE(w_->forrasLabel()->text(), QStringLiteral("Névtelen.vds"));
        QCOMPARE(w_->ncKodLabel()->text(), QStringLiteral("Névtelen.vdo"));
        QVERIFY(w_->controlPanel()->ForrasAllapot->text().isEmpty());
        QVERIFY(w_->controlPanel()->NCKodAllapot->text().isEmpty());
        QVERIFY(!w_->ForrasValtoztatva());
        QVERIFY(!w_->NCKodValtoztatva());
        QVERIFY(!w_->MostNemIsValtozottARichEdit);
    }

    void printCommandsNeedAPrinter_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::newRow("printer") << true;
        QTest::newRow("no printer") << false;
    }
    void printCommandsNeedAPrinter()
    {
        QFETCH(bool, printer);
        // Has to come before makeWindow(), so that the window already meets the chosen printer
        // state while it is being built.
        fakes_->printer = printer;
        makeWindow();
        QCOMPARE(w_->VanNyomtato(), printer);
        QCOMPARE(w_->action("NyomtatoBeallit")->isVisible(), printer);
        // Added: without a printer the File menu's item prints into a PDF file.
        QVERIFY(w_->action("AFileNyomtat")->isVisible());
        QCOMPARE(w_->action("AFileNyomtat")->text(),
                 printer ? QStringLiteral("Nyomtat") : QStringLiteral("Nyomtatás PDF állományba"));
        // The test does not show the window, so isVisible() would be false for these buttons with
        // or without a printer. isHidden() reports explicit hiding, which is the part that depends
        // on the printer.
        QCOMPARE(!w_->findChild<QToolButton*>("SBFNyomtat")->isHidden(), printer);
        QCOMPARE(!w_->findChild<QToolButton*>("SBNCNyomtat")->isHidden(), printer);
        // The side commands stay: a key could still reach them (into a PDF file).
        QVERIFY(w_->action("AForrasNyomtat")->isVisible());
    }

    void editCommandsActOnTheFocusedField()
    {
        QVERIFY(openWindow());
        vordex::gui::CodeEditor* editor = w_->ncKodEditor();
        // The editor starts disabled while no NC program is open, and a disabled widget cannot
        // take the focus.
        editor->setEnabled(true);
        editor->setPlainText("G0 X10");
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        auto enabled = [this](const char* name) { return w_->action(name)->isEnabled(); };
        QVERIFY(!enabled("EditCopy1"));

        editor->selectAll();
        QVERIFY(enabled("EditCut1") && enabled("EditCopy1") && enabled("EditDelete1"));
        w_->action("EditCopy1")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("G0 X10"));
        // Paste becomes available through the copy just made, since init() emptied the clipboard.
        // The text has to stay there through the delete and undo below, because it is pasted into
        // the calculator afterwards.
        QVERIFY(enabled("EditPaste1"));
        w_->action("EditDelete1")->trigger();
        QVERIFY(editor->toPlainText().isEmpty());
        QVERIFY(enabled("EditUndo1"));
        w_->action("EditUndo1")->trigger();
        QCOMPARE(editor->toPlainText(), QStringLiteral("G0 X10"));

        // The calculator's expression: the line edit inside the combo box.
        QComboBox* expression = w_->calculator()->Szamolando;
        // An editable combo box is the focus proxy of its inner line edit, so Qt reports the combo
        // box as the focus widget. The edit commands have to look inside it to find the field they
        // act on.
        expression->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), expression);
        QVERIFY(!enabled("EditCopy1"));
        w_->action("EditPaste1")->trigger();
        // Equality with the copied text shows that the paste reached the line edit and that the
        // expression was empty before.
        QCOMPARE(expression->currentText(), QStringLiteral("G0 X10"));

        // The read-only result: copy, but no cut, paste or delete.
        QLineEdit* result = w_->calculator()->Eredmeny;
        result->setText("42");
        result->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), result);
        result->selectAll();
        QVERIFY(enabled("EditCopy1"));
        // The whole text is selected and the clipboard still holds "G0 X10", so neither a missing
        // selection nor an empty clipboard can explain these three being off; what remains is that
        // the field is read-only.
        QVERIFY(!enabled("EditCut1") && !enabled("EditPaste1") && !enabled("EditDelete1"));
    }
};

VORDEX_GUI_TEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
