// The backplot window (F12) offscreen: the command opens it over the NC
// program, the editor's caret and the highlighted block follow each other,
// Home fits the view, an edit is read again, the panel lists the messages,
// the machine kind is kept per setup and the picture is saved.

#include "GuiTestSupport.h"

#include "gui/app/TForm1.h"
#include "gui/backplot/BackplotWindow.h"
#include "gui/backplot/PathWidget.h"
#include "gui/editor/CodeEditor.h"
#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/Summary.h"

#include <QAction>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>

using vordex::gui::BackplotWindow;
using vordex::gui::PathWidget;
using namespace vordex::test;
namespace nc = vordex::nc;

namespace {

// A plain mill program: each line one obvious move.
const QByteArray kProgram = "G0 X0 Y0 Z5\n"        // 1
                            "G1 Z-1 F100\n"        // 2
                            "G1 X50\n"             // 3
                            "G1 Y40\n"             // 4
                            "G3 X10 Y40 I-20 J0\n" // 5: over the top, up to Y60
                            "G1 X0 Y0\n"           // 6
                            "G0 Z5\n";             // 7

bool sameRange(nc::PathStore::Range a, nc::PathStore::Range b) { return a.first == b.first && a.last == b.last; }

} // namespace

class BackplotTest : public WindowTest {
    Q_OBJECT

    BackplotWindow* window() const { return w_->findChild<BackplotWindow*>(); }
    PathWidget* plot() const { return window()->plot(); }
    const nc::PathStore& path() const { return *plot()->path(); }

    void openPlot(const QByteArray& program)
    {
        openFile("ANCKodMegnyit", "p.nc", program);
        QVERIFY(act("APalyarajz")->isEnabled());
        act("APalyarajz")->trigger();
        QVERIFY(window());
        QVERIFY(window()->isVisible());
        QTRY_VERIFY(window()->upToDate() && plot()->path());
    }
    void click(PathWidget* widget, nc::Vec3 at)
    {
        const nc::Point2 p = widget->transform().toScreen(at, false);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(int(std::lround(p.x)), int(std::lround(p.y))));
    }

private slots:
    void commandOpensTheWindowWithThePath()
    {
        QVERIFY(!act("APalyarajz")->isEnabled());
        openPlot(kProgram);
        for (std::uint32_t line = 1; line <= 7; ++line)
            QVERIFY2(!path().movesOfLine(line).empty(), QByteArray::number(line).constData());
        QCOMPARE(plot()->transform().view, nc::ViewKind::Top);
        // A window of its own, beside the main window, not modal.
        QVERIFY(window()->isWindow());
        QVERIFY(!window()->isModal());
    }

    void caretAndHighlightFollowEachOther()
    {
        openPlot(kProgram);
        vordex::gui::CodeEditor* editor = w_->ncKodEditor();
        editor->goToLine(4);
        QTRY_VERIFY(sameRange(plot()->highlight(), path().movesOfLine(4)));
        // A click on the middle of line 3's move puts the caret there.
        click(plot(), {25, 0, -1});
        QCOMPARE(editor->caretLine(), 3);
        QTRY_VERIFY(sameRange(plot()->highlight(), path().movesOfLine(3)));
        click(plot(), {30, 60, -1});  // the top of the arc
        QCOMPARE(editor->caretLine(), 5);
        // Far from the path: the caret stays.
        click(plot(), {25, 20, -1});
        QCOMPARE(editor->caretLine(), 5);
    }

    void homeFitsTheView()
    {
        openPlot(kProgram);
        const nc::ViewTransform fitted = plot()->transform();
        QWheelEvent wheel(QPointF(30, 40), plot()->mapToGlobal(QPointF(30, 40)), {}, QPoint(0, 360), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot(), &wheel);
        QVERIFY(plot()->transform().scale > fitted.scale * 1.5);
        QTest::mousePress(plot(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(plot(), QPoint(160, 130));
        QTest::mouseRelease(plot(), Qt::LeftButton, {}, QPoint(160, 130));
        QTest::keyClick(plot(), Qt::Key_Home);
        QCOMPARE(plot()->transform().scale, fitted.scale);
        QCOMPARE(plot()->transform().centre.x, fitted.centre.x);
        QCOMPARE(plot()->transform().centre.y, fitted.centre.y);
    }

    void anEditIsReadAgain()
    {
        openPlot(kProgram);
        vordex::gui::CodeEditor* editor = w_->ncKodEditor();
        const std::size_t before = path().size();
        editor->goToLine(8);
        editor->insertPlainText(QStringLiteral("G1 X80 Y80\n"));
        // Typing goes on at once; the reading follows after a pause.
        QVERIFY(path().movesOfLine(8).empty());
        QTRY_VERIFY(window()->upToDate() && !path().movesOfLine(8).empty());
        QCOMPARE(path().size(), before + 1);
        QVERIFY(window()->findChild<QSlider*>("Visszajatszas")->maximum() == int(path().size()));
    }

    void replayDrawsUpToABlock()
    {
        openPlot(kProgram);
        auto* slider = window()->findChild<QSlider*>("Visszajatszas");
        QCOMPARE(slider->value(), slider->maximum());
        slider->setValue(3);
        QCOMPARE(plot()->limit(), std::size_t(3));
        // What is not replayed yet cannot be clicked.
        click(plot(), {30, 60, -1});
        QVERIFY(w_->ncKodEditor()->caretLine() != 5);
        slider->setValue(slider->maximum());
        QCOMPARE(plot()->limit(), SIZE_MAX);
    }

    void panelListsTheMessages()
    {
        // Line 3 feeds with no feed set.
        openPlot("G0 X0 Y0 Z1\n(no feed yet)\nG1 X10 Y10\n");
        QListWidget* list = window()->messages();
        QVERIFY(list->count() >= 1);
        QVERIFY2(list->item(0)->text().startsWith(QStringLiteral("3. sor: ")), qPrintable(list->item(0)->text()));
        // The panel's summary is the one vordex-cli plot --summary prints.
        const std::string program = "G0 X0 Y0 Z1\n(no feed yet)\nG1 X10 Y10\n";
        vordex::nc::SummarySink summary;
        const auto result = vordex::nc::interpret(program, {}, summary);
        QCOMPARE(window()->summaryText(), QString::fromStdString(vordex::nc::summaryText(summary.summary(), result)));
        QVERIFY(window()->summaryText().contains(QStringLiteral("Úthossz (mm)")));
        w_->ncKodEditor()->goToLine(1);
        list->itemClicked(list->item(0));
        QCOMPARE(w_->ncKodEditor()->caretLine(), 3);
    }

    void aLongListOfMessagesIsCut()
    {
        QByteArray program = "G0 X0 Y0 Z1\n";
        for (std::size_t i = 0; i < BackplotWindow::kMostMessages + 5; ++i)
            program += "G1 X" + QByteArray::number(int(i % 50)) + " Y1\n";  // no feed set
        openPlot(program);
        QListWidget* list = window()->messages();
        QVERIFY(list->count() <= int(BackplotWindow::kMostMessages) + 1);
        if (list->count() == int(BackplotWindow::kMostMessages) + 1) {
            QVERIFY(list->item(list->count() - 1)->text().startsWith(QStringLiteral("... és még ")));
            w_->ncKodEditor()->goToLine(1);
            list->itemClicked(list->item(list->count() - 1));
            QCOMPARE(w_->ncKodEditor()->caretLine(), 1);
        }
    }

    // A long reading: the bar at the window's foot after half a second,
    // typing in the editor meanwhile, the bar gone with the result.
    void aLongReadingShowsTheBusyBarAndNeverBlocksTyping()
    {
        std::atomic<bool> release{false};
        vordex::gui::BackplotEnvironment env;
        env.text = [this] { return std::string(w_->ncKodEditor()->utf8()); };
        env.interpret = [&release](std::string_view text, const nc::InterpretOptions& options, nc::MotionSink& sink) {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return nc::interpret(text, options, sink);
        };
        openFile("ANCKodMegnyit", "p.nc", kProgram);
        BackplotWindow window(env, w_.get());
        // Let go of the reading however the test ends, before the window.
        struct Release {
            std::atomic<bool>& flag;
            ~Release() { flag = true; }
        } releaseAtEnd{release};
        QElapsedTimer clock;
        clock.start();
        window.open();
        QVERIFY(!window.busyShown());
        QTRY_VERIFY(window.busyShown());
        QVERIFY(clock.elapsed() >= BackplotWindow::kBusyAfterMs);
        QTest::keyClicks(w_->ncKodEditor(), "G1 X5");
        QVERIFY(w_->ncKodEditor()->toPlainText().contains("G1 X5"));
        QVERIFY(!window.upToDate());
        release = true;
        window.textChanged();
        QTRY_VERIFY(window.upToDate() && !window.busyShown());
        QVERIFY(window.plot()->path());
    }

    void machineKindKeptPerSetup()
    {
        openPlot(kProgram);
        auto* machine = window()->findChild<QComboBox*>("Gep");
        QCOMPARE(machine->currentIndex(), 0);  // guessed: a mill
        machine->setCurrentIndex(2);
        machine->activated(2);
        QTRY_VERIFY(window()->upToDate() && plot()->transform().view == nc::ViewKind::Lathe);
        QVERIFY(readFile(workingDirFile("Vordex.ini")).contains("[Backplot]"));
        QVERIFY(readFile(workingDirFile("Vordex.ini")).contains("=lathe-radius"));
        // The next run starts with it.
        closeWindow();
        QVERIFY(openWindow());
        openPlot(kProgram);
        QCOMPARE(window()->findChild<QComboBox*>("Gep")->currentIndex(), 2);
        QCOMPARE(plot()->transform().view, nc::ViewKind::Lathe);
    }

    void machineDataKeptPerSetupAndUsed()
    {
        openPlot(kProgram);
        QVERIFY(window()->summaryText().contains("gyorsmenet 5000 mm/perc, szerszámcsere 5 mp"));
        // Filled as a user would, then OK; limits whose minimum is above the
        // maximum are refused with a message and the dialog stays.
        int runs = 0;
        bool badLimits = true;
        fakes_->otherDialog = [&](QDialog& dialog) {
            ++runs;
            if (dialog.objectName() != "Gepadatok")
                return int(QDialog::Rejected);
            dialog.findChild<QDoubleSpinBox*>("Gyorsmenet")->setValue(10000);
            dialog.findChild<QDoubleSpinBox*>("Szerszamcsere")->setValue(2.5);
            dialog.findChild<QGroupBox*>("Munkaterulet")->setChecked(true);
            dialog.findChild<QDoubleSpinBox*>("Xmin")->setValue(badLimits ? 100 : -10);
            dialog.findChild<QDoubleSpinBox*>("Xmax")->setValue(20);
            dialog.accept();
            return dialog.result();
        };
        auto* button = window()->findChild<QPushButton*>("GepadatokGomb");
        button->click();
        QCOMPARE(runs, 1);
        QCOMPARE(int(fakes_->dialogs.shown.size()), 1);
        QCOMPARE(QString::fromStdString(fakes_->dialogs.shown.front().text),
                 QStringLiteral("Az X tengely legkisebb értéke nagyobb a legnagyobbnál."));
        QVERIFY(!readFile(workingDirFile("Vordex.ini")).contains("Gyorsmenet"));
        badLimits = false;
        button->click();
        QTRY_VERIFY(window()->upToDate() && window()->summaryText().contains("gyorsmenet 10000 mm/perc, szerszámcsere 2.5 mp"));
        bool outside = false;
        for (int i = 0; i < window()->messages()->count(); ++i)
            outside |= window()->messages()->item(i)->text().startsWith("3. sor: A mozgás kilép a gép munkaterületéről: X50");
        QVERIFY(outside);
        const QByteArray ini = readFile(workingDirFile("Vordex.ini"));
        QVERIFY2(ini.contains("=10000\r\n") && ini.contains("=2.5\r\n") && ini.contains("=-10,20,"), ini.constData());
        // The next run reads them back.
        closeWindow();
        QVERIFY(openWindow());
        openPlot(kProgram);
        QTRY_VERIFY(window()->summaryText().contains("gyorsmenet 10000 mm/perc"));
    }

    void printsThePicture()
    {
        openPlot(kProgram);
        fakes_->printAnswer = true;
        fakes_->printFile = file("nyomtatas.pdf");
        window()->findChild<QPushButton*>("Nyomtatas")->click();
        QCOMPARE(fakes_->printDialogs, 1);
        QVERIFY(readFile(file("nyomtatas.pdf")).startsWith("%PDF"));
        // Refused: nothing printed.
        fakes_->printAnswer = false;
        fakes_->printFile = file("masik.pdf");
        window()->findChild<QPushButton*>("Nyomtatas")->click();
        QCOMPARE(readFile(file("masik.pdf")), QByteArray("<missing>"));
    }

    // Many long lines are painted a part at a time; the picture at the end
    // is the one painted at once. (Enough of them for several paints of the
    // raster on a fast machine.)
    void aLargePictureIsPaintedInParts()
    {
        auto store = std::make_shared<nc::PathStore>();
        for (int i = 0; i < 600000; ++i) {
            nc::Move m;
            m.kind = nc::MoveKind::Feed;
            m.line = std::uint32_t(i + 1);
            m.from = store->size() ? store->moves().back().end() : nc::Vec3{};
            m.to = {50 + 50 * std::cos(i * 0.618), 50 + 50 * std::sin(i * 0.618), 0};
            store->move(m);
        }
        PathWidget widget;
        widget.resize(800, 600);
        widget.setPath(store, true);
        int paints = 0;
        QImage parts;
        do {
            parts = widget.grab().toImage();
            ++paints;
        } while (!widget.complete() && paints < 1000);
        QVERIFY(widget.complete());
        QVERIFY(paints > 1);
        QImage whole(widget.size(), QImage::Format_RGB32);
        QPainter painter(&whole);
        widget.render(painter, whole.size());
        painter.end();
        QCOMPARE(parts.convertToFormat(QImage::Format_RGB32), whole);
    }

    void savesThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PNG") << "kep.png" << QByteArray("\x89PNG");
        QTest::newRow("PDF") << "kep.pdf" << QByteArray("%PDF");
        QTest::newRow("SVG") << "kep.svg" << QByteArray("<?xml");
    }
    void savesThePicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        openPlot(kProgram);
        QVERIFY(window()->savePicture(file(name)));
        QVERIFY(readFile(file(name)).startsWith(start));
        if (name.endsWith(".png")) {
            // The path is in it, in the first tool's colour.
            const QImage image(file(name));
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    drawn += image.pixel(x, y) == (0xff000000u | nc::kToolColours[0]);
            QVERIFY(drawn > 100);
        }
    }
};

VORDEX_GUI_TEST_MAIN(BackplotTest)
#include "BackplotTest.moc"
