// The commands as the user reaches them: every key and every menu item runs
// its command, the commands do their work when reached that way, and the
// enabled state follows every change of the documents, the focus and the
// serial port.

#include "tests/gui/GuiTestSupport.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/app/ControlPanel.h"
#include "gui/app/TForm1.h"
#include "gui/calc/CalculatorBar.h"
#include "core/app/CommandTable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include "gui/editor/CodeEditor.h"
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <map>

using vordex::gui::TForm1;
using namespace vordex::test;

namespace {

// Counts the triggers of every action of the window.
class TriggerLog {
public:
    explicit TriggerLog(TForm1& window)
    {
        for (QAction* action : window.actions())
            connections_ << QObject::connect(action, &QAction::triggered, action,
                                             [this, action] { counts_[action->objectName()] += 1; });
    }
    ~TriggerLog()
    {
        for (const QMetaObject::Connection& connection : std::as_const(connections_))
            QObject::disconnect(connection);
    }
    TriggerLog(const TriggerLog&) = delete;
    TriggerLog& operator=(const TriggerLog&) = delete;
    QStringList triggered() const
    {
        QStringList names;
        for (const auto& [name, count] : counts_)
            names << name + QLatin1Char('*') + QString::number(count);
        return names;
    }

private:
    std::map<QString, int> counts_;
    QList<QMetaObject::Connection> connections_;
};

// Closes whatever modal window a command opens, from inside its loop.
void closeModalSoon(QObject* context)
{
    QTimer::singleShot(0, context, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

} // namespace

class CommandRoutesTest : public WindowTest {
    Q_OBJECT

    // The enabled commands among those the window enables from its state.
    QString enabledCommands() const
    {
        QStringList on;
        for (const vordex::CommandRow& row : vordex::commandTable()) {
            if (row.enabling != vordex::Enabling::Rule)
                continue;
            QAction* action = w_->action(row.id);
            if (action ? action->isEnabled()
                       : (row.id == vordex::CommandId::Forrasba ? w_->calculator()->Forrasba : w_->calculator()->NCbe)
                             ->isEnabled())
                on << QString::fromUtf8(row.name);
        }
        return on.join(QLatin1Char(' '));
    }

    void focus(QWidget* widget)
    {
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

private slots:
    // Every owned key runs exactly its own command, whatever else is enabled.
    void everyKeyRunsItsCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("key");
        for (const vordex::CommandRow& row : vordex::commandTable()) {
            if (*row.key)
                QTest::newRow(row.name) << QString::fromUtf8(row.name) << QString::fromUtf8(row.key);
        }
    }
    void everyKeyRunsItsCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, key);
        for (QAction* action : w_->actions())
            action->setEnabled(true);
        TriggerLog log(*w_);
        QTest::keySequence(w_.get(), QKeySequence(key, QKeySequence::PortableText));
        QCOMPARE(log.triggered(), QStringList{command + "*1"});
    }

    // Every item of every menu, chosen in the open menu, runs its command.
    void everyMenuItemRunsItsCommand_data()
    {
        QTest::addColumn<QString>("menu");
        for (const char* menu : {"FileMenu", "SzerkesztMenu", "ForrasMenu", "RS232Menu", "i"})
            QTest::newRow(menu) << QString::fromUtf8(menu);
    }
    void everyMenuItemRunsItsCommand()
    {
        QFETCH(QString, menu);
        auto* found = w_->findChild<QMenu*>(menu);
        QVERIFY(found);
        for (QAction* item : found->actions()) {
            if (item->isSeparator())
                continue;
            QAction* command = commandOf(item);
            TriggerLog log(*w_);
            found->popup(w_->mapToGlobal(QPoint(10, 10)));
            QTRY_VERIFY(found->isVisible());
            // After the File menu has set its items for the focus.
            for (QAction* action : w_->actions())
                action->setEnabled(true);
            found->setActiveAction(item);
            closeModalSoon(this);
            QTest::keyClick(found, Qt::Key_Return);
            QTRY_VERIFY2(!found->isVisible(), qPrintable(command->objectName()));
            if (command->objectName() == QLatin1String("Kilep"))
                QVERIFY(!w_->isVisible());
            QCOMPARE(log.triggered(), QStringList{command->objectName() + "*1"});
            if (!w_->isVisible())
                QVERIFY(showActive(*w_));
        }
    }

    // The items of the menu bar itself: the information windows.
    void menuBarItemsRunTheirCommands()
    {
        const QStringList expected{"Paramterek1", "Fejleszts1", "Nevjegy"};
        QStringList ran;
        for (QAction* item : w_->menuBar()->actions()) {
            if (item->menu())
                continue;
            TriggerLog log(*w_);
            QString modalTitle;
            QTimer::singleShot(0, this, [&modalTitle] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    modalTitle = modal->windowTitle();
                    modal->close();
                }
            });
            item->trigger();
            QVERIFY2(!modalTitle.isEmpty(), qPrintable(item->text()));
            ran << log.triggered();
        }
        QCOMPARE(ran, (QStringList{"Paramterek1*1", "Fejleszts1*1", "Nevjegy*1"}));
    }

    // Reached by their keys, the commands with behaviour do their work.
    void keysDoTheWork()
    {
        // Nothing open: Ctrl+N asks which side.
        QTest::keySequence(w_.get(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(fakes_->chooserCaptions, std::vector<QString>{QStringLiteral("Vordex - Új állomány")});

        act("ANCKodUj")->trigger();
        w_->ncKodEditor()->insertPlainText(QStringLiteral("g1x1"));
        focus(w_->ncKodEditor());
        QTest::keySequence(w_.get(), QKeySequence(QStringLiteral("F9")));
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QStringLiteral("G1X1"));
        QTest::keySequence(w_.get(), QKeySequence(QStringLiteral("F8")));
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QStringLiteral("G1 X1"));

        QTest::keySequence(w_.get(), QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(fakes_->searchDialogs, 1);

        // Ctrl+Alt+S saves the focused document under a name.
        fakes_->fileDialogs.answers = {file("k.vdo")};
        QTest::keySequence(w_.get(), QKeySequence(QStringLiteral("Ctrl+Alt+S")));
        QVERIFY(QFile::exists(file("k.vdo")));
        QVERIFY(!w_->NCKodValtoztatva());

        // Ctrl+F4 closes it.
        QTest::keySequence(w_.get(), QKeySequence(QStringLiteral("Ctrl+F4")));
        QVERIFY(!w_->ncKodEditor()->isEnabled());
        QCOMPARE(w_->ncKodLabel()->text(), QStringLiteral("Névtelen.vdo"));
    }

    // Reached through their menus, the window's own commands do their work.
    void menuItemsDoTheWork()
    {
        auto choose = [this](const char* menuName, const char* command) {
            auto* menu = w_->findChild<QMenu*>(menuName);
            QAction* item = nullptr;
            for (QAction* candidate : menu->actions()) {
                if (!candidate->isSeparator() && commandOf(candidate)->objectName() == QLatin1String(command))
                    item = candidate;
            }
            QVERIFY(item);
            menu->popup(w_->mapToGlobal(QPoint(10, 10)));
            QTRY_VERIFY(menu->isVisible());
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!menu->isVisible());
        };
        choose("FileMenu", "APanelKiBe");
        QVERIFY(w_->controlPanel()->isHidden());
        choose("FileMenu", "Betutipus");
        QCOMPARE(fakes_->fontDialogStarts.size(), std::size_t(1));
        choose("RS232Menu", "Folyamatjelzablak1");
        QVERIFY(act("Folyamatjelzablak1")->isChecked());

        act("AForrasUj")->trigger();
        w_->forrasEditor()->setPlainText(QStringLiteral("$A"));
        choose("SzerkesztMenu", "AKeres");
        QCOMPARE(fakes_->searchDialogs, 1);
    }

    // The enabled commands after every change of either document, the focus
    // and the serial port.
    void enablingFollowsEveryChange()
    {
        QCOMPARE(enabledCommands(), QString());

        // A new, untitled source: its Ment waits for a name, the File menu's
        // (Ctrl+S) asks for one.
        act("AForrasUj")->trigger();
        QCOMPARE(enabledCommands(),
                 "AForrasMentMaskent AForrasBezar AForrasNyomtat AFileMent AFileMentMaskent AFileBezar AFileNyomtat "
                 "AKeres AUjraKeres ASorraUgras AFeldolgoz AForrasCodeStringAtir Forrasba");
        w_->forrasEditor()->insertPlainText(QStringLiteral("x"));
        fakes_->fileDialogs.answers = {file("s.vds")};
        act("AForrasMentMaskent")->trigger();
        w_->forrasEditor()->insertPlainText(QStringLiteral("y"));
        QCOMPARE(enabledCommands(),
                 "AForrasMent AForrasMentMaskent AForrasBezar AForrasNyomtat AFileMent AFileMentMaskent AFileBezar "
                 "AFileNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz AForrasCodeStringAtir Forrasba");

        // The NC program from a file, with the port closed and then open.
        QFile nc(file("p.vdo"));
        QVERIFY(nc.open(QIODevice::WriteOnly));
        nc.write("G0\r\n");
        nc.close();
        fakes_->fileDialogs.answers = {file("p.vdo")};
        act("ANCKodMegnyit")->trigger();
        QCOMPARE(QApplication::focusWidget(), w_->ncKodEditor());
        QCOMPARE(enabledCommands(),
                 "AForrasMent AForrasMentMaskent ANCKodMentMaskent AForrasBezar ANCKodBezar AForrasNyomtat "
                 "ANCKodNyomtat AFileMentMaskent AFileBezar AFileNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz "
                 "AForrasCodeStringAtir ATagol ANagybetu ASzerszamozas APalyarajz Forrasba NCbe");
        w_->setPortState(true, 1);
        QVERIFY(act("AElkuld")->isEnabled() && act("AFogad")->isEnabled() && act("APufferTorol")->isEnabled());
        QVERIFY(!act("AGepValt")->isEnabled());
        w_->setPortState(true, 2);
        QVERIFY(act("AGepValt")->isEnabled());

        // Focus back in the changed, named source: its Ment is the File menu's.
        focus(w_->forrasEditor());
        QVERIFY(act("AFileMent")->isEnabled());
        act("AForrasMent")->trigger();
        QVERIFY(!act("AFileMent")->isEnabled() && !act("AForrasMent")->isEnabled());
        act("AForrasBezar")->trigger();
        QCOMPARE(enabledCommands(),
                 "ANCKodMentMaskent ANCKodBezar ANCKodNyomtat AKeres AUjraKeres ASorraUgras AElkuld AFogad ATagol ANagybetu "
                 "APufferTorol AGepValt ASzerszamozas APalyarajz NCbe");

        w_->setPortState(false, 2);
        QVERIFY(!act("AElkuld")->isEnabled() && !act("AFogad")->isEnabled() && !act("APufferTorol")->isEnabled());
        w_->setPortState(true, 2);
        act("ANCKodBezar")->trigger();
        QCOMPARE(enabledCommands(), "AFogad APufferTorol AGepValt");
        // A fresh NC program has nothing to send or to put into tables.
        act("ANCKodUj")->trigger();
        QVERIFY(!act("AElkuld")->isEnabled() && !act("ASzerszamozas")->isEnabled());
        QVERIFY(!act("APalyarajz")->isEnabled());
    }
};

VORDEX_GUI_TEST_MAIN(CommandRoutesTest)
#include "CommandRoutesTest.moc"
