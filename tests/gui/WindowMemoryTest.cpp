// What the main window remembers from one run to the next beyond its
// settings: its place, size and split, and the recently used files at the
// foot of the File menu.

#include "tests/gui/GuiTestSupport.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/editor/EditorDocument.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/TForm1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include "gui/editor/CodeEditor.h"
#include <QSplitter>

using vordex::DialogAnswer;
using vordex::gui::TForm1;
using namespace vordex::test;

namespace {

// Shown and laid out once, so the split stands where the layout keeps it.
void showSettled(TForm1& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.AtmeretezesExecute();
}

void dragSplitter(TForm1& w, int by)
{
    QWidget* handle = w.editorSplitter()->handle(1);
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(1, 40));
    QTest::mouseMove(handle, QPoint(1 + by, 40));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(1 + by, 40));
}

// The File menu's items after its own: "caption|tooltip" each.
QStringList recentItems(TForm1& w)
{
    auto* menu = w.findChild<QMenu*>(QStringLiteral("FileMenu"));
    const QList<QAction*> items = menu->actions();
    const int own = items.indexOf(w.action(QStringLiteral("Kilep"))) + 1;
    QStringList out;
    for (QAction* item : items.mid(own))
        out << (item->isSeparator() ? QStringLiteral("-") : item->text() + QLatin1Char('|') + item->toolTip());
    return out;
}

} // namespace

class WindowMemoryTest : public WindowTest {
    Q_OBJECT

private slots:
    void init() { begin(); }

    void placeSizeAndSplitComeBackAndTheCommandLineWins()
    {
        int split = 0;
        {
            TForm1* w = &makeWindow({"w", "900", "h", "650", "x", "30", "y", "40"});
            showSettled(*w);
            dragSplitter(*w, -60);
            split = w->forrasEditor()->width();
            QVERIFY(split < 900 / 2 - 4 - 2 - 40);
            closeWindow();
        }
        {
            // Nothing on the command line: as it closed.
            TForm1* w = &makeWindow();
            showSettled(*w);
            QCOMPARE(w->frameGeometry(), QRect(30, 40, 900, 650));
            QCOMPARE(w->forrasEditor()->width(), split);
            QCOMPARE(w->forrasLabel()->width(), split);
            closeWindow();
        }
        {
            // The command line wins; the split keeps its distance from the middle.
            TForm1* w = &makeWindow({"w", "1000", "h", "700", "x", "5", "y", "6"});
            showSettled(*w);
            QCOMPARE(w->frameGeometry(), QRect(5, 6, 1000, 700));
            QCOMPARE(w->forrasEditor()->width(), split + (1000 - 900) / 2);
            closeWindow();
        }
        {
            // Only a position given: the size is the last run's.
            TForm1* w = &makeWindow({"x", "12"});
            showSettled(*w);
            QCOMPARE(w->frameGeometry(), QRect(12, 6, 1000, 700));
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
            closeWindow();
        }
        {
            // Closed maximised: maximised again, over the place it had before.
            TForm1* w = &makeWindow();
            w->show();
            QTRY_VERIFY(w->isMaximized());
            w->showNormal();
            QTRY_COMPARE(w->frameGeometry(), QRect(12, 6, 1000, 700));
            closeWindow();
        }
    }

    void openedFilesAreOfferedInTheFileMenu()
    {
        const QString nc = file("alkatresz.nc");
        const QString source = file("R&D.vds");
        writeFile(nc, "G0 X1\r\n");
        writeFile(source, "^^Kiterjesztes\r\n");
        {
            TForm1* w = &makeWindow();
            QCOMPARE(recentItems(*w), QStringList{});

            fakes_->fileDialogs.answers = {nc, source};
            w->action(QStringLiteral("ANCKodMegnyit"))->trigger();
            const QStringList items = recentItems(*w);
            QCOMPARE(items.size(), 2);
            QCOMPARE(items.at(0), QStringLiteral("-"));
            QVERIFY(items.at(1).startsWith(QStringLiteral("&1 ")));
            QVERIFY(items.at(1).endsWith(QStringLiteral("alkatresz.nc|") + QDir::toNativeSeparators(nc)));
            w->action(QStringLiteral("AForrasMegnyit"))->trigger();
            QCOMPARE(recentItems(*w).size(), 3);
            QCOMPARE(w->recentFilesMenu()->items().at(0)->toolTip(), QDir::toNativeSeparators(source));
            QVERIFY(w->recentFilesMenu()->items().at(0)->text().endsWith(QStringLiteral("R&&D.vds")));
            closeWindow();
        }

        TForm1* w = &makeWindow();
        QVERIFY(showActive(*w));
        QCOMPARE(recentItems(*w).size(), 3);  // kept from the last run

        // Chosen by its key in the open menu: back into the NC editor.
        auto* menu = w->findChild<QMenu*>(QStringLiteral("FileMenu"));
        menu->popup(w->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_2);
        QTRY_COMPARE(w->ncKodDocument()->fileName(), nc);
        QCOMPARE(w->ncKodEditor()->toPlainText(), QStringLiteral("G0 X1"));
        QVERIFY(w->ncKodEditor()->isEnabled());
        QVERIFY(!w->forrasDocument()->isOpen());
        QCOMPARE(w->recentFilesMenu()->items().at(0)->toolTip(), QDir::toNativeSeparators(nc));

        // Unsaved work is asked about first; Cancel keeps it.
        QTest::keyClicks(w->ncKodEditor(), "Y2");
        fakes_->dialogs.answers = {DialogAnswer::Cancel};
        w->recentFilesMenu()->items().at(0)->trigger();
        QCOMPARE(fakes_->dialogs.shown.back().text, std::string("A CNC program nincs elmentve! Elmenti?"));
        QVERIFY(w->ncKodEditor()->toPlainText().startsWith(QStringLiteral("Y2")));
        QVERIFY(w->NCKodValtoztatva());

        // A file saved under a new name joins the list.
        const QString copy = file("masolat.nc");
        fakes_->fileDialogs.answers = {copy};
        w->action(QStringLiteral("ANCKodMentMaskent"))->trigger();
        QCOMPARE(w->recentFilesMenu()->items().at(0)->toolTip(), QDir::toNativeSeparators(copy));
        QCOMPARE(w->recentFilesMenu()->items().size(), 3);

        // A file that is gone: the open command's message, and off the list.
        QVERIFY(QFile::remove(source));
        fakes_->dialogs.shown.clear();
        w->recentFilesMenu()->items().at(2)->trigger();
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        QCOMPARE(fakes_->dialogs.shown.back().text,
                 "A \"" + source.toStdString() + "\" forrásállomány nem létezik!");
        QCOMPARE(w->recentFilesMenu()->items().size(), 2);
        QVERIFY(!w->forrasDocument()->isOpen());
        closeWindow();
    }
};

VORDEX_GUI_TEST_MAIN(WindowMemoryTest)
#include "WindowMemoryTest.moc"
