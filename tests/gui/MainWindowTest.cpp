// The main window as a whole: its controls as designed, start-up from the
// command line, the layout on resize and splitter moves, the control panel at
// the smallest window, the font dialog, the font and panel settings across a
// restart, the status-bar click, help on F1 and Escape, and the information
// windows.

#include "tests/gui/GuiTestSupport.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/app/ControlPanel.h"
#include "gui/widgets/FontDialog.h"
#include "gui/app/QtTranslation.h"
#include "gui/widgets/HelpWindow.h"
#include "gui/widgets/InfoDialog.h"
#include "gui/app/MainStatusBar.h"
#include "core/app/StatusPanels.h"
#include "gui/app/TForm1.h"
#include "gui/calc/CalculatorBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QScopeGuard>
#include <QTranslator>
#include <QWindow>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include "gui/editor/CodeEditor.h"
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using vordex::gui::TForm1;
using namespace vordex::test;
using ClickLabelPtr = vordex::gui::ClickLabel*;

// Each test runs between init() and the inherited cleanup(), so it starts on an empty scratch home
// and fresh fakes. It fills the fakes first, then makes the window, and shows it only where focus,
// mouse or real layout matter. A slot ending in _data supplies the rows for the slot it is named
// after, which QTest runs once per row with init() and cleanup() around each. The expected texts
// are the Hungarian ones the user sees.
class MainWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    // Takes the place of the base's init(), which would open a window at once; the tests here need
    // to set arguments, files or fakes before that.
    void init() { begin(); }

    void controlsAsDesigned()
    {
        TForm1& w = makeWindow();
        // The window is not shown and has no frame yet, so the inner minimum equals the outer one.
        // outerSizeHoldsWhenTheFrameComesAfterTheShow() checks what a frame takes off it.
        QCOMPARE(w.minimumSize(), QSize(800, 600));
        QCOMPARE(w.controlPanel()->height(), 73);
        QCOMPARE(w.fileNameBar()->height(), 19);
        QCOMPARE(w.calculator()->height(), 25);
        QCOMPARE(w.editorSplitter()->handleWidth(), 2);
        QVERIFY(w.editorSplitter()->opaqueResize());
        QCOMPARE(w.fileNameSeparator()->width(), 5);
        // Qt's default timer type may drift by some percent of the interval; the precise one keeps
        // to milliseconds.
        QCOMPARE(w.transferTimer()->timerType(), Qt::PreciseTimer);
        // As a child of the window the timer is deleted with it.
        QCOMPARE(w.transferTimer()->parent(), &w);
        QVERIFY(!w.transferTimer()->isActive());

        QCOMPARE(w.controlPanel()->Label1->text(), QStringLiteral("Forrásállomány"));
        QCOMPARE(w.controlPanel()->Label1->font().pixelSize(), 19);
        QCOMPARE(w.controlPanel()->Label1->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(w.controlPanel()->Label2->text(), QStringLiteral("NC program"));
        QCOMPARE(w.controlPanel()->Label2->toolTip(),
                 QStringLiteral("Az NC program könyvtárának beállítása az Adatbázis segítségével"));
        for (QLabel* state : {w.controlPanel()->ForrasAllapot, w.controlPanel()->NCKodAllapot}) {
            QCOMPARE(state->font().pixelSize(), 13);
            QVERIFY(state->font().bold() && state->font().italic());
            // Masked with the flag, because the alignment value also carries a vertical part.
            QVERIFY(state->alignment() & Qt::AlignRight);
            QCOMPARE(state->palette().color(QPalette::WindowText), QColor(Qt::blue));
        }
        QVERIFY(w.forrasLabel()->alignment() & Qt::AlignRight);
        QVERIFY(w.ncKodLabel()->alignment() & Qt::AlignRight);

        QCOMPARE(w.mainStatusBar()->objectName(), QStringLiteral("StatusBar1"));
        QCOMPARE(w.mainStatusBar()->panel(0)->width(), 150);
        QCOMPARE(w.mainStatusBar()->panel(1)->width(), 300);
        QCOMPARE(w.mainStatusBar()->panel(3)->width(), 165);
        // Filled by the constructor already, as nothing has been shown or run so far.
        QVERIFY(!w.mainStatusBar()->panel(3)->text().isEmpty());

        const auto& calc = *w.calculator();
        QCOMPARE(calc.Forrasba->text(), QStringLiteral("^"));
        QCOMPARE(calc.Forrasba->toolTip(), QStringLiteral("Forrásállományba eredményt beilleszt"));
        QCOMPARE(calc.NCbe->text(), QStringLiteral("^"));
        QCOMPARE(calc.NCbe->toolTip(), QStringLiteral("NC programba eredményt beilleszt"));
        QCOMPARE(calc.Deg->text(), QStringLiteral("Deg"));
        QCOMPARE(calc.RAD->text(), QStringLiteral("Rad"));
        // Both must sit in the same parent: Qt's auto-exclusive buttons switch each other off only
        // among siblings.
        QCOMPARE(calc.Deg->parentWidget(), calc.Degrad);
        QCOMPARE(calc.RAD->parentWidget(), calc.Degrad);
        QCOMPARE(calc.Normalalak->text(), QStringLiteral("Normálalak"));
        QVERIFY(calc.Szamolando->isEditable());
        QVERIFY(calc.Szamolando->font().bold());
        QCOMPARE(calc.Szamolando->toolTip(), QStringLiteral("Beépített soreditoros számológép"));
        QCOMPARE(calc.TizedesekSzama->count(), 10);
        // The item's index equals the number of decimals, which startOptions() relies on when it
        // compares currentIndex() with the expected count.
        QCOMPARE(calc.TizedesekSzama->itemText(0), QStringLiteral("0"));
        QCOMPARE(calc.TizedesekSzama->itemText(9), QStringLiteral("9"));
        QCOMPARE(calc.TizedesekSzama->toolTip(), QStringLiteral("Tizedesek száma"));
        QVERIFY(calc.Eredmeny->isReadOnly());
        QVERIFY(calc.Eredmeny->alignment() & Qt::AlignRight);
        QVERIFY(calc.Eredmeny->font().bold());
        QCOMPARE(calc.Eredmeny->font().pixelSize(), 16);
        QCOMPARE(calc.Eredmeny->palette().color(QPalette::Text), QColor(Qt::blue));
    }

    void helpTopics_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("topic");
        QTest::newRow("window") << "Form1" << 11;
        QTest::newRow("Vezerles1") << "Vezerles1" << 1521;
        QTest::newRow("Vezerles2") << "Vezerles2" << 1522;
        QTest::newRow("StatusBar1") << "StatusBar1" << 154;
        // The two name labels and the two editors share one topic, so each row takes its name from
        // the widget.
        for (const char* name : {"Filenev1", "Filenev2", "Forras", "NCKod"})
            QTest::newRow(name) << name << 153;
    }
    void helpTopics()
    {
        QFETCH(QString, name);
        QFETCH(int, topic);
        makeWindow();
        // findChild() searches below the window and never returns the window itself, so the
        // "Form1" row needs the comparison with the window's own name.
        QWidget* widget = name == w_->objectName() ? w_.get() : w_->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->property("helpTopic").toInt(), topic);
    }

    void editors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Forras") << "Forras" << "Forrásállomány";
        QTest::newRow("NCKod") << "NCKod" << "NC program";
    }
    void editors()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        makeWindow();
        auto* editor = w_->findChild<vordex::gui::CodeEditor*>(name);
        QVERIFY(editor);
        QCOMPARE(editor->toolTip(), hint);
        QCOMPARE(editor->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(editor->font().pixelSize(), 13);
        QCOMPARE(editor->wrapMode(), QsciScintilla::WrapNone);
        QCOMPARE(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const QPalette palette = editor->palette();
        // The selection has to look the same when the focus is elsewhere; Qt styles may otherwise
        // paint it in other colours in an inactive window.
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
                 palette.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
                 palette.color(QPalette::Active, QPalette::HighlightedText));

        // The menu can only be seen to open on a window that is on the screen.
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        // The signal is emitted directly, so the test covers the window's reaction to it and not
        // how a right click becomes a menu request.
        emit editor->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(w_->editorMenu()->isVisible());
        // An open popup would go on taking mouse and keyboard input, so it is closed before the
        // test ends.
        w_->editorMenu()->close();
    }

    void startOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<bool>("normalForm");
        QTest::addColumn<QList<int>>("waits");
        QTest::newRow("defaults") << QStringList{} << 3 << true << false << QList<int>{};
        // Arguments come as name and value pairs: 4 decimals, degrees off and so radians on,
        // normal form on.
        QTest::newRow("t 4 f 0 n 1") << QStringList{"t", "4", "f", "0", "n", "1"} << 4 << false << true
                                     << QList<int>{};
        // The value "500ms" counts as 500 from its leading digits, and the second t replaces the
        // first, giving 6 decimals and not 2.
        QTest::newRow("later pair wins, delay digits") << QStringList{"d", "500ms", "t", "2", "t", "6"} << 6 << true
                                                       << false << QList<int>{500};
        // Three arguments are an odd count, which drops the complete pair as well: "t 5" has no
        // effect and the decimals stay at 3.
        QTest::newRow("odd count ignored") << QStringList{"t", "5", "d"} << 3 << true << false << QList<int>{};
    }
    void startOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, decimals);
        QFETCH(bool, degrees);
        QFETCH(bool, normalForm);
        QFETCH(QList<int>, waits);
        makeWindow(arguments);
        QVERIFY(w_->startupOk());
        QCOMPARE(w_->calculator()->TizedesekSzama->currentIndex(), decimals);
        QCOMPARE(w_->calculator()->Deg->isChecked(), degrees);
        QCOMPARE(w_->calculator()->RAD->isChecked(), !degrees);
        QCOMPARE(w_->calculator()->Normalalak->isChecked(), normalForm);
        // The fake records the delay instead of sleeping, so the 500 is checked without being
        // waited for. The vector is turned into a QList so that both sides of QCOMPARE have one
        // type.
        QCOMPARE(QList<int>(fakes_->waits.begin(), fakes_->waits.end()), waits);
        QVERIFY(!w_->programDate().isEmpty());
        // The date is taken from the window itself, so the check holds whatever date the program
        // reports.
        QCOMPARE(w_->windowTitle(), QStringLiteral("Vordex'23 - ") + w_->programDate());
    }

    void commandLineGeometry_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("width");   // 0: as designed
        QTest::addColumn<int>("height");  // 0: as designed
        QTest::addColumn<int>("x");       // -1: centred
        QTest::addColumn<int>("y");       // -1: centred
        QTest::newRow("w h x") << QStringList{"w", "900", "h", "700", "x", "10"} << 900 << 700 << 10 << -1;
        // Long names and a capital letter are understood too: the result is 640 by 480 raised to
        // the minimum, not the designed size that ignored arguments would leave.
        QTest::newRow("below the minimum") << QStringList{"width", "640", "Height", "480"} << 800 << 600 << -1 << -1;
        // With no size given, the window keeps its designed size and only the position changes.
        QTest::newRow("x y") << QStringList{"x", "10", "y", "20"} << 0 << 0 << 10 << 20;
        // Each coordinate stands alone: y is taken as given while x is still centred.
        QTest::newRow("y only") << QStringList{"y", "30"} << 0 << 0 << -1 << 30;
    }
    void commandLineGeometry()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, x);
        QFETCH(int, y);
        makeWindow(arguments);
        // Zero and -1 stand for values known only at run time, so they are worked out here from
        // the window and its screen.
        if (width == 0)
            width = TForm1::DesignClientWidth;
        // The designed height is that of the area below the menu, so the menu bar's height comes
        // on top of it.
        if (height == 0)
            height = TForm1::DesignClientHeight + w_->menuBar()->sizeHint().height();
        const QRect available = w_->screen()->availableGeometry();
        // Centred, but never beyond the left edge: on an area 800 wide starting at 0, a window 900
        // wide would centre at -50, and max() keeps it at 0.
        if (x < 0)
            x = std::max(available.left(), available.left() + (available.width() - width) / 2);
        if (y < 0)
            y = std::max(available.top(), available.top() + (available.height() - height) / 2);
        // The window has not been shown, so no frame adds to the outer size compared here.
        QCOMPARE(w_->frameGeometry(), QRect(x, y, width, height));
    }

    void layoutFollowsTheWindowAndTheSplitter()
    {
        TForm1& w = makeWindow({"w", "1000", "h", "700"});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int width = w.frameGeometry().width();
        // The numbers below all follow from this width, so a window of another width would make
        // them meaningless.
        QCOMPARE(width, 1000);

        // First show: half the window less 4.
        QCOMPARE(w.forrasEditor()->width(), 496);
        QCOMPARE(w.forrasLabel()->width(), 496);

        // The first layout narrows the source editor by 2, later ones at
        // the same width change nothing.
        w.AtmeretezesExecute();
        // 1000 / 2 - 4 = 496; the panel's half keeps this width while the editor under it gives up
        // 2.
        QCOMPARE(w.controlPanel()->Vezerles1->width(), 496);
        QCOMPARE(w.forrasEditor()->width(), 494);
        QCOMPARE(w.forrasLabel()->width(), 494);
        // A second run has to leave 494 alone; otherwise the editor would shrink with every
        // layout.
        w.AtmeretezesExecute();
        QCOMPARE(w.forrasEditor()->width(), 494);

        // A split made with the splitter: the file-name bar follows it.
        QWidget* handle = w.editorSplitter()->handle(1);
        // Drags the handle between the two editors 30 pixels to the right. Index 1 is right
        // because QSplitter keeps a hidden handle at index 0.
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(1, 40));
        QTest::mouseMove(handle, QPoint(31, 40));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(31, 40));
        const int split = w.forrasEditor()->width();
        // The drag should give about 494 + 30; the check asks only for more than 20, and the exact
        // result is kept in split for the steps below.
        QVERIFY(split > 494 + 20);
        QCOMPARE(w.forrasLabel()->width(), split);

        // A wider window moves the split by half the change, keeping its
        // offset from the middle.
        const QSize client = w.size();
        w.resize(client.width() + 100, client.height());
        QTRY_COMPARE(w.frameGeometry().width(), 1100);
        // 1100 / 2 - 4 = 546, that is 50 more than before, which is also what the editor gains
        // below.
        QTRY_COMPARE(w.controlPanel()->Vezerles1->width(), 546);
        QCOMPARE(w.forrasEditor()->width(), split + 50);
        QCOMPARE(w.forrasLabel()->width(), split + 50);
        // The third panel may take what the fixed ones leave: 1100 - 615 = 485.
        QCOMPARE(w.mainStatusBar()->panel(2)->maximumWidth(), 1100 - 150 - 300 - 165);
        // Back to the same width: back to the same split.
        w.resize(client);
        QTRY_COMPARE(w.controlPanel()->Vezerles1->width(), 496);
        // Compared exactly, so rounding on the way out and back must not move the split even by a
        // pixel.
        QCOMPARE(w.forrasEditor()->width(), split);
    }

    // A click on a file name copies that document's folder, a pointer
    // resting on it shows that document's name, whichever of the two is
    // untitled; the two labels lie side by side under their editors.
    void fileNameLabelsActOnTheirOwnDocument_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("forrasNamed");
        QTest::addColumn<bool>("ncNamed");
        // Both widths run with three combinations. With one side untitled, a label that acted on
        // the wrong document would give the wrong text or a message where none belongs.
        for (int width : {800, 1000}) {
            QTest::addRow("%d, both named", width) << width << true << true;
            QTest::addRow("%d, source only", width) << width << true << false;
            QTest::addRow("%d, NC only", width) << width << false << true;
        }
    }
    void fileNameLabelsActOnTheirOwnDocument()
    {
        QFETCH(int, width);
        QFETCH(bool, forrasNamed);
        QFETCH(bool, ncNamed);
        // The documents lie in different folders, so a label that copied the other one's folder is
        // caught by its message.
        QVERIFY(QDir().mkpath(file("forras")) && QDir().mkpath(file("nc")));
        const QString forrasFile = file("forras/a.vds");
        const QString ncFile = file("nc/b.vdo");
        writeFile(forrasFile, "X1\r\n");
        writeFile(ncFile, "G0\r\n");
        TForm1& w = makeWindow({"w", QString::number(width), "h", "600"});
        QVERIFY(showActive(w));
        if (forrasNamed) {
            // Assigning the queue gives exactly one answer, which the command triggered next uses
            // up.
            fakes_->fileDialogs.answers = {forrasFile};
            w.action("AForrasMegnyit")->trigger();
        }
        if (ncNamed) {
            fakes_->fileDialogs.answers = {ncFile};
            w.action("ANCKodMegnyit")->trigger();
        }
        // Lets pending layout and paint events finish, since the positions below are taken from
        // the labels' present geometry.
        QApplication::processEvents();

        struct Side {
            ClickLabelPtr label;
            bool named;
            QString file;
            std::string message;
        };
        const Side sides[] = {
            {w.forrasLabel(), forrasNamed, forrasFile, "A vágólapra másolva a Forrás könytára:\n" + file("forras").toStdString()},
            {w.ncKodLabel(), ncNamed, ncFile, "A vágólapra másolva az NC program könytára:\n" + file("nc").toStdString()},
        };
        for (const Side& side : sides) {
            // Aims 20 pixels in from the right end, because the labels are aligned to the right
            // and their text lies there.
            const QPoint at = side.label->mapTo(&w, QPoint(side.label->width() - 20, side.label->height() / 2));
            // From above the bar onto the label, as a pointer comes.
            QTest::mouseMove(w.windowHandle(), at - QPoint(0, 40));
            // The events go to the native window, not to the label, so Qt itself picks the widget
            // under the pointer. A widget covering the label would make the test fail.
            QTest::mouseMove(w.windowHandle(), at);
            // An untitled document has no file to name, so its hint repeats the text on the label.
            QCOMPARE(side.label->toolTip(), side.named ? side.file : side.label->text());
            // Emptied for each side, so the count below belongs to this click alone.
            fakes_->dialogs.shown.clear();
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
            if (!side.named) {
                // Without a file there is no folder to copy, so a click must not bring a message.
                QVERIFY(fakes_->dialogs.shown.empty());
                continue;
            }
            QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
            QCOMPARE(fakes_->dialogs.shown.front().text, side.message);
        }

        // Both rectangles are mapped to the window, so that they can be compared in one coordinate
        // system.
        const QRect forrasLabel(w.forrasLabel()->mapTo(&w, QPoint()), w.forrasLabel()->size());
        const QRect ncLabel(w.ncKodLabel()->mapTo(&w, QPoint()), w.ncKodLabel()->size());
        QVERIFY(!forrasLabel.intersects(ncLabel));
        // right() of a QRect is its last pixel inside, so the strict comparison means that the
        // labels share no column.
        QVERIFY(forrasLabel.right() < ncLabel.left());
        QCOMPARE(w.forrasLabel()->width(), w.forrasEditor()->width());
        QVERIFY(w.fileNameBar()->rect().contains(QRect(w.ncKodLabel()->pos(), w.ncKodLabel()->size())));
    }

    // Every status panel keeps a readable width, inside the bar and clear of
    // the others; a text too long for its panel is cut, never dropped. The
    // caret panel shows the caret's character column whole.
    void statusPanelsStayReadable_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("smallest window") << 800;
        QTest::newRow("designed width") << 1001;
    }
    void statusPanelsStayReadable()
    {
#ifdef _WIN32
        // The offscreen platform of the Windows Qt, under wine, reads fonts
        // only from Qt's own lib/fonts folder (none there; QT_QPA_FONTDIR is
        // not honoured): widths and families come from a stand-in.
        QSKIP("no fonts for the offscreen platform under wine");
#endif
        QFETCH(int, width);
        TForm1& w = makeWindow({"w", QString::number(width), "h", "600"});
        QVERIFY(showActive(w));
        QTRY_COMPARE(w.frameGeometry().width(), width);
        vordex::gui::MainStatusBar& bar = *w.mainStatusBar();
        // Longer than a narrow panel can hold, which brings out the cutting that the loop below
        // checks.
        bar.panel(0)->setText(QStringLiteral("COM12 115200,n,8,1,x #255"));
        bar.panel(1)->setText(QStringLiteral("Soros port beállítása sikertelen."));
        // Changing the text is enough: the result of the division appears in the third panel
        // without Enter.
        w.calculator()->Szamolando->setEditText(QStringLiteral("1/0"));
        QCOMPARE(bar.panel(2)->text(), QStringLiteral("0-val való osztás"));
        w.action("ANCKodUj")->trigger();
        w.ncKodEditor()->setFocus();
        // Six characters are typed: G, 1, tab, X, ő and é, so the caret stands in column 7. The
        // two accented letters take two bytes each in UTF-8, so counting bytes would give 9, and
        // widening the tab would also give another number.
        for (const QString& typed : {QStringLiteral("G1"), QStringLiteral("\t"), QStringLiteral("Xő"),
                                     QStringLiteral("é")}) {
            // The text carried by the event is what gets typed; only the tab needs a real key
            // code, and the pieces of two characters have none.
            QKeyEvent key(QEvent::KeyPress, typed == "\t" ? Qt::Key_Tab : 0, Qt::NoModifier, typed);
            QApplication::sendEvent(w.ncKodEditor(), &key);
        }
        QTRY_COMPARE(bar.caretPanel()->text(), QStringLiteral("Sor: 1  Oszlop: 7"));
        QApplication::processEvents();

        // Listed from left to right, in the order of kStatusPanelMinimums, because the loop uses
        // one index for both and compares each panel with the one before.
        const std::array<vordex::gui::StatusPanel*, 5> panels{bar.panel(0), bar.panel(1), bar.panel(2), bar.panel(3),
                                                             bar.caretPanel()};
        QRect previous;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            vordex::gui::StatusPanel* panel = panels[i];
            const QString name = panel->objectName();
            const QRect place(panel->mapTo(&bar, QPoint()), panel->size());
            QVERIFY2(panel->isVisible(), qPrintable(name));
            QVERIFY2(panel->width() >= vordex::kStatusPanelMinimums[i], qPrintable(name));
            QVERIFY2(bar.rect().contains(place), qPrintable(name));
            // The first panel has no neighbour on its left, so the still null rectangle lets it
            // pass.
            QVERIFY2(previous.isNull() || previous.right() < place.left(), qPrintable(name));
            previous = place;
            const QString shown = panel->shownText();
            // A panel cut down to a few letters would fit the bar and still say nothing, so at
            // least 8 characters must show.
            QVERIFY2(shown.size() >= 8, qPrintable(name));
            if (shown != panel->text()) {
                // A cut text ends in the ellipsis character U+2026; without that last character
                // the rest must be the beginning of the full text.
                QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(name));
                QVERIFY2(panel->text().startsWith(shown.chopped(1)), qPrintable(name));
            }
        }
        for (vordex::gui::StatusPanel* whole : {bar.panel(2), bar.panel(3), bar.caretPanel()})
            QCOMPARE(whole->shownText(), whole->text());
        // A long program's last lines too, up to those of a 100 MB program.
        bar.showCaret(99999, 999);
        QCOMPARE(bar.caretPanel()->shownText(), QStringLiteral("Sor: 99999  Oszlop: 999"));
        bar.showCaret(3400000, 9999);
        // Seven digits for the line and four for the column must still fit uncut at both window
        // widths.
        QCOMPARE(bar.caretPanel()->shownText(), QStringLiteral("Sor: 3400000  Oszlop: 9999"));
        // The designed panel widths are due only at the 1001 pixel row; at 800 the panels may
        // shrink as far as their minimums.
        if (width > 1000) {
            QCOMPARE(bar.panel(0)->width(), 150);
            QCOMPARE(bar.panel(1)->width(), 300);
            QCOMPARE(bar.panel(3)->width(), 165);
            QCOMPARE(bar.panel(1)->shownText(), bar.panel(1)->text());
        }
    }

    // A window manager frames the window a moment after it is shown: the
    // outer size asked for (the command line's, or the last run's) holds
    // once the frame is there, so the window does not grow from run to run.
    void outerSizeHoldsWhenTheFrameComesAfterTheShow()
    {
        TForm1& w = makeWindow({"w", "900", "h", "700"});
        w.setWindowFlag(Qt::FramelessWindowHint);  // no frame yet when shown
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Without a frame the outer size is the window's own, so this is the starting point before
        // the frame takes its share.
        QCOMPARE(w.frameGeometry().size(), QSize(900, 700));
        // The frame comes.
        QWindow* handle = w.windowHandle();
        // Changed on the QWindow, because QWidget::setWindowFlag() would hide the window, and the
        // test needs the frame to come to one that stays visible.
        handle->setFlags(handle->flags() & ~Qt::FramelessWindowHint);
        // Asking for a width one pixel larger makes this a real geometry change, as setting the
        // present geometry again could go by without an event.
        handle->setGeometry(handle->geometry().adjusted(0, 0, 1, 0));
        // Waits for the frame itself. As long as there is none, outer and inner size are equal and
        // the next check would say nothing about it.
        QTRY_VERIFY(w.frameGeometry().size() != w.size());
        QTRY_COMPARE(w.frameGeometry().size(), QSize(900, 700));
        // The inner minimum has to give up what the frame takes: with a frame adding 4 by 24
        // pixels it would be 796 by 576, which keeps the outer minimum at 800 by 600.
        QCOMPARE(w.minimumSize() + (w.frameGeometry().size() - w.size()), QSize(800, 600));
    }

    // At the smallest window every button of the panel keeps room for its
    // whole caption, inside its side, clear of the others and of the labels.
    void panelButtonsDoNotOverlapAtTheMinimumSize()
    {
#ifdef _WIN32
        // The offscreen platform of the Windows Qt, under wine, reads fonts
        // only from Qt's own lib/fonts folder (none there; QT_QPA_FONTDIR is
        // not honoured): widths and families come from a stand-in.
        QSKIP("no fonts for the offscreen platform under wine");
#endif
        TForm1& w = makeWindow({"w", "800", "h", "600"});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The state texts are set after this, so they have to find room at the final size and
        // cannot widen the window beforehand.
        QTRY_COMPARE(w.frameGeometry().size(), QSize(800, 600));
        // The longest state a document shows.
        w.controlPanel()->ForrasAllapot->setText(QStringLiteral("Módosítva"));
        w.controlPanel()->NCKodAllapot->setText(QStringLiteral("Módosítva"));
        // Lets the layout take in the longer state texts before the geometry is read.
        QApplication::processEvents();
        for (QFrame* side : {w.controlPanel()->Vezerles1, w.controlPanel()->Vezerles2}) {
            QList<QWidget*> parts;
            for (auto* button : side->findChildren<QToolButton*>()) {
                if (!button->isVisible())
                    continue;
                parts << button;
                const QString name = button->objectName();
                // Measured with the button's own font, so a caption that would be cut off fails
                // here.
                QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()), qPrintable(name));
                QVERIFY2(side->contentsRect().contains(button->geometry()), qPrintable(name));
            }
            // Guards the loops: with no buttons found, every check above and below would pass
            // without testing a thing.
            QVERIFY(parts.size() >= 5);
            // Labels that are hidden or empty cover nothing the user sees, so they may lie under a
            // button.
            for (auto* label : side->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    parts << label;
            // Starting j after i compares each pair once and never a part with itself; 5 parts
            // make 10 pairs. geometry() is relative to the parent, so the comparison needs parts
            // that are direct children of the side.
            for (qsizetype i = 0; i < parts.size(); ++i)
                for (qsizetype j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                             qPrintable(parts[i]->objectName() + " / " + parts[j]->objectName()));
        }
    }

    void fontChange_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void fontChange()
    {
        QFETCH(bool, accepted);
        QFont chosen(QStringLiteral("Liberation Mono"));
        chosen.setPixelSize(17);
        chosen.setBold(true);
        // Left unset otherwise, which the fake font dialog hands on as Cancel.
        if (accepted)
            fakes_->fontChoice = chosen;
        TForm1& w = makeWindow();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A changed source document and an unchanged NC document.
        w.forrasModel().setChanged(true);
        w.ncKodModel().setChanged(false);
        // The models were changed directly, so the window is told to bring its state labels in
        // line before they are read as the reference.
        w.applyCommandState();
        const QString forrasState = w.controlPanel()->ForrasAllapot->text();
        const QString ncState = w.controlPanel()->NCKodAllapot->text();

        w.action("Betutipus")->trigger();

        QCOMPARE(fakes_->fontDialogStarts.size(), std::size_t(1));
        // Both rows open the dialog on the shipped font, whatever is answered afterwards.
        QCOMPARE(fakes_->fontDialogStarts[0].family(), QStringLiteral("Courier New"));
        QCOMPARE(fakes_->fontDialogStarts[0].pixelSize(), 13);
        // A new font is not an edit: the changed document must stay changed and the unchanged one
        // unchanged, also when the dialog is cancelled.
        QVERIFY(w.ForrasValtoztatva());
        QVERIFY(!w.NCKodValtoztatva());
        // The flag has to be down again after the command, with OK as well as with Cancel.
        QVERIFY(!w.MostNemIsValtozottARichEdit);
        QCOMPARE(w.controlPanel()->ForrasAllapot->text(), forrasState);
        QCOMPARE(w.controlPanel()->NCKodAllapot->text(), ncState);
        const QString family = accepted ? QStringLiteral("Liberation Mono") : QStringLiteral("Courier New");
        // One choice applies to both editors, and a Cancel leaves both at the shipped font.
        for (vordex::gui::CodeEditor* editor : {w.forrasEditor(), w.ncKodEditor()}) {
            QCOMPARE(editor->font().family(), family);
            QCOMPARE(editor->font().pixelSize(), accepted ? 17 : 13);
            QCOMPARE(editor->font().bold(), accepted);
        }
    }

    // Qt's own font dialog, opened on what the window hands it and accepted
    // unchanged, leaves the editors as they were: same family, fixed pitch.
    void fontDialogOkWithoutChangeKeepsTheEditorsFont()
    {
#ifdef _WIN32
        // The offscreen platform of the Windows Qt, under wine, reads fonts
        // only from Qt's own lib/fonts folder (none there; QT_QPA_FONTDIR is
        // not honoured): widths and families come from a stand-in.
        QSKIP("no fonts for the offscreen platform under wine");
#endif
        TForm1& w = makeWindow();
        const QFont before = w.forrasEditor()->font();
        // QFontInfo describes the font really in use, while QFont holds the one asked for; the two
        // differ when a family is not installed and another stands in.
        const QFontInfo shownBefore(before);
        QVERIFY(shownBefore.fixedPitch());

        // Set up beforehand, because askFont() does not return until the dialog is closed. The
        // timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            if (dialog)
                dialog->accept();
        });
        // The real dialog's answer becomes the fake's, so the command below applies exactly what
        // Qt's dialog gives back.
        fakes_->fontChoice = vordex::gui::askFont(before, &w);
        QVERIFY(fakes_->fontChoice);
        w.action("Betutipus")->trigger();

        QCOMPARE(fakes_->fontDialogStarts.size(), std::size_t(1));
        // Shows that the dialog above was opened on the same font that the command hands over.
        QCOMPARE(fakes_->fontDialogStarts[0], before);
        for (vordex::gui::CodeEditor* editor : {w.forrasEditor(), w.ncKodEditor()}) {
            const QFontInfo shown(editor->font());
            QCOMPARE(shown.family(), shownBefore.family());
            QVERIFY(shown.fixedPitch());
            QCOMPARE(shown.pixelSize(), shownBefore.pixelSize());
        }
    }

    // Qt's own font dialog through the window's command: it opens on the
    // editors' family, style and size, and OK without a change keeps them.
    void fontDialogOpensOnTheEditorsFont_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // The shipped font is neither bold nor italic, so this row's two flags also serve as its
        // expected values.
        QTest::newRow("as shipped") << true << false << false;
        QTest::newRow("regular") << false << false << false;
        QTest::newRow("bold") << false << true << false;
        QTest::newRow("italic") << false << false << true;
        QTest::newRow("bold italic") << false << true << true;
    }
    void fontDialogOpensOnTheEditorsFont()
    {
#ifdef _WIN32
        // The offscreen platform of the Windows Qt, under wine, reads fonts
        // only from Qt's own lib/fonts folder (none there; QT_QPA_FONTDIR is
        // not honoured): widths and families come from a stand-in.
        QSKIP("no fonts for the offscreen platform under wine");
#endif
        QFETCH(bool, shipped);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFont earlier(QStringLiteral("Liberation Mono"));
        earlier.setPixelSize(17);
        earlier.setBold(bold);
        earlier.setItalic(italic);
        // The first run of the command sets the editors' font (unless the
        // shipped one stays); the second is the real dialog, accepted as it opens.
        int runs = shipped ? 1 : 0;
        std::optional<QFont> opened;
        auto fontDialog = [&](const QFont& initial, QWidget* parent) -> std::optional<QFont> {
            // For a shipped row runs starts at 1, so the first command already opens the real
            // dialog. In the other rows the first call returns the earlier font, and only the
            // second gets here with 1.
            if (runs++ == 0)
                return earlier;
            QTimer::singleShot(0, [&opened] {
                if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                    // Read before accept(), so it is the font the dialog opened on and not one it
                    // settled on while closing.
                    opened = dialog->currentFont();
                    dialog->accept();
                }
            });
            return vordex::gui::askFont(initial, parent);
        };
        // In Hungarian, as the program runs: the dialog names the styles so.
        QTranslator translator;
        QVERIFY(vordex::gui::loadQtTranslation(translator));
        QCoreApplication::installTranslator(&translator);
        // Also runs when a failed check leaves the test early, so the translation does not reach
        // later tests.
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        // Replaces the fake font dialog for this window only; fontDialogStarts stays empty here.
        TForm1& w = makeWindow({}, [&](vordex::gui::MainWindowServices& services) { services.fontDialog = fontDialog; });
        if (!shipped)
            w.action("Betutipus")->trigger();
        // Taken after the earlier font is in place, as this is what both the dialog and the
        // accepted result have to match.
        const QFontInfo before(w.forrasEditor()->textFont());
        w.action("Betutipus")->trigger();
        // Still empty if no font dialog was active when the timer fired; the comparisons below
        // could not read it then.
        QVERIFY(opened);
        QCOMPARE(QFontInfo(*opened).family(), before.family());
        QCOMPARE(opened->bold(), bold);
        QCOMPARE(opened->italic(), italic);
        QCOMPARE(QFontInfo(*opened).pixelSize(), before.pixelSize());
        for (vordex::gui::CodeEditor* editor : {w.forrasEditor(), w.ncKodEditor()}) {
            const QFontInfo shown(editor->textFont());
            QCOMPARE(shown.family(), before.family());
            QCOMPARE(shown.bold(), bold);
            QCOMPARE(shown.italic(), italic);
            QCOMPARE(shown.pixelSize(), before.pixelSize());
        }
        // The window's font dialog service refers to local variables of this test, so the window
        // is closed while they still exist. The later cleanup() finds nothing left to close.
        closeWindow();
    }

    void settingsSurviveARestart()
    {
        QFont chosen(QStringLiteral("Liberation Mono"));
        chosen.setPixelSize(17);
        chosen.setItalic(true);
        fakes_->fontChoice = chosen;
        makeWindow();
        w_->action("Betutipus")->trigger();
        w_->action("APanelKiBe")->trigger();
        // isHidden() tells whether the panel itself was hidden; isVisible() would be false in any
        // case, as the window was never shown.
        QVERIFY(w_->controlPanel()->isHidden());
        w_->action("Folyamatjelzablak1")->trigger();
        // Closed by hand, because the test also wants to see that the window agrees to close. The
        // settings files have to be there afterwards.
        QVERIFY(w_->close());
        w_.reset();
        QVERIFY(QFile::exists(QDir(home_->initDir()).filePath("Vordex.ini")));
        QVERIFY(QFile::exists(QDir(home_->initDir()).filePath("LastFont.vdi")));

        // From here the font dialog answers Cancel, so the font found below can only come from the
        // saved file. The home stays the same, which is what makes this a restart.
        fakes_->fontChoice.reset();
        makeWindow();
        QVERIFY(w_->startupOk());
        for (vordex::gui::CodeEditor* editor : {w_->forrasEditor(), w_->ncKodEditor()}) {
            QCOMPARE(editor->font().family(), QStringLiteral("Liberation Mono"));
            QCOMPARE(editor->font().pixelSize(), 17);
            QVERIFY(editor->font().italic());
            QVERIFY(!editor->font().bold());
        }
        QVERIFY(w_->controlPanel()->isHidden());
        QVERIFY(w_->action("Folyamatjelzablak1")->isChecked());
        // The font dialog starts from the restored font.
        w_->action("Betutipus")->trigger();
        // The list also holds the first window's dialog, so the last entry is the one to look at.
        QCOMPARE(fakes_->fontDialogStarts.back().family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(fakes_->fontDialogStarts.back().pixelSize(), 17);

        w_->action("APanelKiBe")->trigger();
        QVERIFY(!w_->controlPanel()->isHidden());
        // The setting itself must follow the panel, not just the panel's visibility.
        QVERIFY(w_->beallitasok().ControlPanelVisible);
    }

    void startupEndsWithoutAWorkingDirectory()
    {
        // The data folder lies below a file: the working directory cannot
        // be made, so the program must end after telling why.
        QFile blocker(QDir(home_->path()).filePath("missing"));
        // An ordinary file takes the name "missing", so no folder can be made below it.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Overrides the folder that begin() set; the destructor of the scratch home puts the
        // original value back.
        qputenv("XDG_DATA_HOME", QDir(home_->path()).filePath("missing/data").toLocal8Bit());
        makeWindow();
        QVERIFY(!w_->startupOk());
        QVERIFY(!fakes_->dialogs.shown.empty());
        // The last message counts, as others may come before it.
        QCOMPARE(fakes_->dialogs.shown.back().title, std::string("Vordex - Sikertelen beállítások"));
        w_->close();
        // Closing a window whose start failed must leave no settings file behind.
        QVERIFY(!QFile::exists(QDir(home_->path()).filePath("missing/data/Vordex/Vordex.ini")));
    }

    void unreadableSettingsAreNamedAndKept()
    {
        // A folder where Vordex.ini belongs: read as nothing, named in the
        // status bar, and still a folder after the window has closed.
        QVERIFY(QDir().mkpath(QDir(home_->initDir()).filePath("Vordex.ini")));
        makeWindow();
        QVERIFY(w_->startupOk());
        QCOMPARE(w_->mainStatusBar()->panel(2)->text(),
                 QStringLiteral("A(z) Vordex.ini nem olvasható, ezért nem íródik felül."));
        // The notice in the status bar has to be enough: start-up goes on and no message box stops
        // the user.
        QVERIFY(fakes_->dialogs.shown.empty());
        QVERIFY(w_->close());
        w_.reset();
        QVERIFY(QFileInfo(QDir(home_->initDir()).filePath("Vordex.ini")).isDir());
    }

    void statusBarClick_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("panel");  // -1: the bar itself
        QTest::addColumn<int>("triggers");
        QTest::newRow("enabled, on a panel") << true << 1 << 1;
        QTest::newRow("enabled, on the last panel") << true << 3 << 1;
        QTest::newRow("enabled, on the bar") << true << -1 << 1;
        QTest::newRow("disabled") << false << 1 << 0;
    }
    void statusBarClick()
    {
        QFETCH(bool, enabled);
        QFETCH(int, panel);
        QFETCH(int, triggers);
        makeWindow();
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QAction* gepValt = w_->action("AGepValt");
        // Sets the state by hand, so the result does not depend on what the window chose at
        // start-up.
        gepValt->setEnabled(enabled);
        QSignalSpy triggered(gepValt, &QAction::triggered);
        // The cast gives both branches one type, which the conditional operator needs for two
        // different widget classes.
        QWidget* target = panel < 0 ? static_cast<QWidget*>(w_->mainStatusBar()) : w_->mainStatusBar()->panel(panel);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        // Exactly one trigger is due; a click handled by the panel and again by the bar around it
        // would give two.
        QCOMPARE(triggered.count(), triggers);
    }

    void f1ShowsTheHelpOfTheFocusedPart_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("topic");
        QTest::newRow("source editor") << "Forras" << 153;
        QTest::newRow("NC editor") << "NCKod" << 153;
        QTest::newRow("source panel") << "Vezerles1" << 1521;
        QTest::newRow("NC panel") << "Vezerles2" << 1522;
        QTest::newRow("status bar") << "StatusBar1" << 154;
        // The input field leads to topic 11, the one helpTopics() finds on the window itself.
        QTest::newRow("calculator: the window's page") << "Szamolando" << 11;
        QTest::newRow("open File menu") << "FileMenu" << 1512;
        QTest::newRow("open RS232 menu") << "RS232Menu" << 1515;
    }
    void f1ShowsTheHelpOfTheFocusedPart()
    {
        QFETCH(QString, target);
        QFETCH(int, topic);
        QTemporaryDir help;
        // Every page contains its own number. Each QFile goes out of scope at the end of its turn,
        // which writes the page to disk before the help is opened.
        for (int page : {11, 153, 154, 1512, 1513, 1514, 1515, 1521, 1522}) {
            QFile file(QDir(help.path()).filePath(QString::number(page) + ".html"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("<html><body>") + QByteArray::number(page) + "</body></html>");
        }
        // Has to come before openWindow(), because the folder is handed over when the window is
        // made.
        fakes_->helpDir = help.path();
        QVERIFY(openWindow());

        // The rows name either a menu or a widget. A menu is asked for its help while it is open,
        // so F1 goes to the menu and must close it as well.
        if (auto* menu = w_->findChild<QMenu*>(target)) {
            menu->popup(w_->mapToGlobal(QPoint(10, 10)));
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_F1);
            QTRY_VERIFY(!menu->isVisible());
        } else {
            auto* widget = w_->findChild<QWidget*>(target);
            QVERIFY(widget);
            // A disabled widget takes no focus, so it is enabled first, whatever state start-up
            // left it in.
            widget->setEnabled(true);
            widget->setFocus();
            // Focus may arrive a moment later; without waiting, F1 could be judged for another
            // part.
            QTRY_COMPARE(QApplication::focusWidget(), widget);
            QTest::keyClick(widget, Qt::Key_F1);
        }
        QTRY_VERIFY(w_->helpWindow()->isVisible());
        QCOMPARE(w_->helpWindow()->currentTopic(), topic);
        QCOMPARE(w_->helpWindow()->windowTitle(), QStringLiteral("Vordex - Súgó"));
        // A page that could not be found would be reported in a message, so none may have been
        // shown.
        QVERIFY(fakes_->dialogs.shown.empty());
    }

    void escapeClosesTheHelpWindow()
    {
        QTemporaryDir help;
        QFile page(QDir(help.path()).filePath(QStringLiteral("153.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><a href=\"153.html\">153</a></body></html>");
        // Closed by hand, as this file object lives to the end of the test and its bytes could
        // otherwise still be in the buffer when the page is read.
        page.close();
        fakes_->helpDir = help.path();
        QVERIFY(openWindow());
        w_->showHelp(153);
        vordex::gui::HelpWindow* helpWindow = w_->helpWindow();
        QVERIFY(QTest::qWaitForWindowActive(helpWindow));
        // The text view has the focus when Escape comes, so the test shows that the key closes the
        // window from there too.
        helpWindow->browser()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(helpWindow->browser()));

        QTest::keyClick(helpWindow->browser(), Qt::Key_Escape);
        QTRY_VERIFY(!helpWindow->isVisible());
        // Escape must close the help window alone.
        QVERIFY(w_->isVisible());
    }

    void missingHelpPageIsReported()
    {
        QTemporaryDir emptyHelp;
        fakes_->helpDir = emptyHelp.path();
        makeWindow();
        w_->showHelp(153);
        // The help window object exists even so; it just must not come up without a page.
        QVERIFY(!w_->helpWindow()->isVisible());
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        QCOMPARE(fakes_->dialogs.shown[0].title, std::string("Vordex - Figyelem!"));
        // The message has to name the file, so the user can tell which page is missing.
        QVERIFY(QString::fromStdString(fakes_->dialogs.shown[0].text).contains("153.html"));
    }

    void informationWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("contains");
        QStringList parameters{"vordex.exe d 3290 r Tornado w 800 h 600 x 150 y 100 t 4 f 1 n 0"};
#ifndef Q_OS_WIN
        // Elsewhere than on Windows the text must also give the call without ".exe", in addition
        // to the first line.
        parameters << "vordex d 3290 r Tornado w 800 h 600 x 150 y 100 t 4 f 1 n 0";
#endif
        QTest::newRow("Paraméterek") << "Paramterek1" << "Vordex - Indítási paraméterek" << parameters;
        QTest::newRow("Fejlesztés") << "Fejleszts1" << "Fejlesztések" << QStringList{};
        QTest::newRow("Névjegy") << "Nevjegy" << "Vordex - Névjegy" << QStringList{"Vordex"};
    }
    void informationWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QStringList, contains);
        makeWindow();
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QString shownCaption, shownText;
        bool wasModal = false;
        // Runs inside the window's modal loop; OK ends it.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<vordex::gui::InfoDialog*>(QApplication::activeModalWidget());
            // Nothing is noted down then, so the caption stays empty and the comparison after the
            // command fails.
            if (!dialog)
                return;
            shownCaption = dialog->windowTitle();
            shownText = dialog->text();
            wasModal = dialog->isModal();
            // Clicks the real button. This ends the modal loop, and only then does trigger() below
            // return.
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Blocks until the dialog is closed, so the lambda's references to the local variables are
        // still valid when it runs.
        w_->action(command)->trigger();
        QCOMPARE(shownCaption, caption);
        QVERIFY(wasModal);
        QVERIFY(!shownText.isEmpty());
        // The list is empty for one row, which then asks only for some text.
        for (const QString& piece : contains)
            QVERIFY2(shownText.contains(piece), qPrintable(piece));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc makes for it has to be
// included after the class, as the next line does.
VORDEX_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
