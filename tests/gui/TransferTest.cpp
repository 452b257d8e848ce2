// Sending and receiving through the main window, over a line the test plays:
// the exact bytes in both ways, the progress captions, what a stop or a
// failure leaves, where received lines go, and when the commands are enabled.

#include "tests/gui/GuiTestSupport.h"
#include "tests/support/ScriptedLine.h"

#include "gui/serial/TransferWindows.h"
#include "core/app/CommandTable.h"
#include "core/serial/TransferJobs.h"

#include <QAction>
#include "gui/editor/CodeEditor.h"
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using vordex::gui::TForm1;
using vordex::gui::TForm3;
using vordex::gui::TForm6;
using namespace vordex::test;

class TransferTest : public WindowTest {
    Q_OBJECT

    std::shared_ptr<ScriptedLine> line_;

    TForm3* form3() const { return w_->findChild<TForm3*>(); }
    TForm6* form6() const { return w_->findChild<TForm6*>(); }
    QString text() const { return w_->ncKodEditor()->toPlainText(); }

    // The port as a setup opens it: 7E2 at 9600.
    void openPort(std::uint8_t endCharacter = 20)
    {
        vordex::TRS232& port = w_->port();
        port.PortNev = "COM1";
        port.PortInit = "9600,e,7,2";
        port.VegeKarakter = endCharacter;
        port.Megnyit();
        port.Beallit();
        QVERIFY(port.PortNyitva);
        w_->setPortState(true, 1);
    }
    void setPaced(bool paced) { act("Folyamatjelzablak1")->setChecked(paced); }
    void newProgram(const QString& text)
    {
        act("ANCKodUj")->trigger();
        w_->ncKodEditor()->setPlainText(text);
    }
    void machineSends(const std::string& bytes) { line_->incoming.assign(bytes.begin(), bytes.end()); }
    // The caption the way's window was left with.
    QString caption(bool paced) const { return paced ? form3()->windowTitle() : form6()->windowTitle(); }
    // Both windows closed, the timer stopped, reporting on again.
    void verifyEnded()
    {
        QVERIFY(!form3()->isVisible() && !form6()->isVisible());
        QVERIFY(!w_->transferTimer()->isActive());
        QVERIFY(w_->port().HibaJelzes);
    }

private slots:
    void init()
    {
        begin();
        line_ = std::make_shared<ScriptedLine>();
        QVERIFY(openWindow({}, [line = line_](vordex::gui::MainWindowServices& services) {
            services.serialBackend = [line] { return scriptedBackend(line); };
        }));
        openPort();
    }

    void sendsEveryLineWithLf_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("bytes");
        for (bool paced : {true, false}) {
            const char* way = paced ? "paced: " : "continuous: ";
            QTest::addRow("%sG1 and an empty line", way) << paced << QStringLiteral("G1\n") << QByteArray("G1\n\n");
            QTest::addRow("%sempty program", way) << paced << QString() << QByteArray();
        }
        // The editor's characters go out as their Windows-1250 bytes.
        QTest::addRow("continuous: accented") << false << QStringLiteral("(ő)") << QByteArray("(\xF5)\n");
    }
    void sendsEveryLineWithLf()
    {
        QFETCH(bool, paced);
        QFETCH(QString, program);
        QFETCH(QByteArray, bytes);
        newProgram(program);
        setPaced(paced);
        act("AElkuld")->trigger();
        QCOMPARE(QByteArray::fromStdString(line_->written), bytes);
        QCOMPARE(caption(paced), QStringLiteral("Vordex - %1 byte elküldve.").arg(bytes.size()));
        QVERIFY(fakes_->dialogs.shown.empty());
        verifyEnded();
    }

    // A character the code page lacks is asked about before the first byte,
    // naming its line: Yes sends "?" in its place, No sends nothing.
    void unencodableCharactersAskFirst_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::addColumn<bool>("send");
        QTest::addColumn<QByteArray>("bytes");
        for (bool paced : {true, false}) {
            const char* way = paced ? "paced: " : "continuous: ";
            QTest::addRow("%syes", way) << paced << true << QByteArray("(\xF5)\nG1 X?\nG2 ? ?\n");
            QTest::addRow("%sno", way) << paced << false << QByteArray();
        }
    }
    void unencodableCharactersAskFirst()
    {
        QFETCH(bool, paced);
        QFETCH(bool, send);
        QFETCH(QByteArray, bytes);
        newProgram(QStringLiteral("(ő)\nG1 Xø\nG2 α ✓"));
        setPaced(paced);
        fakes_->dialogs.answers = {send ? vordex::DialogAnswer::Yes : vordex::DialogAnswer::No};
        act("AElkuld")->trigger();
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        const vordex::DialogMessage& asked = fakes_->dialogs.shown.front();
        QCOMPARE(asked.buttons, vordex::DialogButtons::YesNo);
        QVERIFY(QString::fromStdString(asked.text).contains(QStringLiteral("\n2. sor: G1 Xø\n")));
        QCOMPARE(QByteArray::fromStdString(line_->written), bytes);
        verifyEnded();
    }

    // A line held for a while (XOFF) delays the bytes; none is skipped.
    void heldLineDelaysWithoutLoss_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::newRow("paced") << true;
        QTest::newRow("continuous") << false;
    }
    void heldLineDelaysWithoutLoss()
    {
        QFETCH(bool, paced);
        newProgram(QStringLiteral("G1X10\nG2Y20"));
        setPaced(paced);
        line_->holdAfter = 3;
        line_->holdAttempts = 5;
        act("AElkuld")->trigger();
        QCOMPARE(line_->written, "G1X10\nG2Y20\n");
        QCOMPARE(line_->heldAttempts, 5);
        QCOMPARE(caption(paced), QStringLiteral("Vordex - 12 byte elküldve."));
        verifyEnded();
    }

    // "Mégse" in the middle of a paced send leaves the rest unsent.
    void cancelledPacedSendLeavesTheRest()
    {
        newProgram(QStringLiteral("G1X10\nG2Y20"));
        setPaced(true);
        line_->onWrite = [this](std::size_t count) {
            if (count == 3)
                form3()->Button1->click();
        };
        act("AElkuld")->trigger();
        QCOMPARE(line_->written, "G1X");
        QCOMPARE(caption(true), QStringLiteral("Vordex - 3 byte elküldve."));
        QVERIFY(fakes_->dialogs.shown.empty());
        verifyEnded();
    }

    // A continuous send waiting for a line that stays held ends with TForm6's
    // "Mégse", having sent what the line took.
    void heldContinuousSendStopsOnMegse()
    {
        newProgram(QStringLiteral("G1X10\nG2Y20"));
        setPaced(false);
        line_->holdAfter = 4;
        QString captionWhileHeld;
        QTimer::singleShot(150, this, [this, &captionWhileHeld] {
            if (form6()->isVisible())
                captionWhileHeld = form6()->windowTitle();
            form6()->Button1->click();
        });
        act("AElkuld")->trigger();
        // The window lived while the line was held: its caption caught up.
        QCOMPARE(captionWhileHeld, QStringLiteral("Vordex - 4 byte elküldve."));
        QCOMPARE(line_->written, "G1X1");
        QCOMPARE(caption(false), QStringLiteral("Vordex - 4 byte elküldve."));
        QVERIFY(fakes_->dialogs.shown.empty());
        verifyEnded();
    }

    // A port that fails mid-send ends the transfer with one message that
    // says how far it got.
    void portFailureEndsSendWithOneMessage_data() { heldLineDelaysWithoutLoss_data(); }
    void portFailureEndsSendWithOneMessage()
    {
        QFETCH(bool, paced);
        newProgram(QStringLiteral("G1X10\nG2Y20"));
        setPaced(paced);
        line_->failAfter = 3;
        act("AElkuld")->trigger();
        QCOMPARE(line_->written, "G1X");
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        const vordex::DialogMessage& message = fakes_->dialogs.shown.front();
        QCOMPARE(message.title, "Vordex - Figyelem!");
        vordex::TransferOutcome failed{vordex::TransferOutcome::Status::Failed, 3, vordex::OsError::Io};
        QCOMPARE(message.text, vordex::transferFailureText(true, failed));
        QVERIFY(QString::fromStdString(message.text).startsWith("A küldés megszakadt, 3 byte ment ki."));
        verifyEnded();
    }

    // Reception into a program F6 creates: the end character, CR LF lines,
    // the bytes after the end left waiting.
    void receivesIntoANewProgram_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::addColumn<int>("end");
        QTest::addColumn<QByteArray>("incoming");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("leftOver");
        for (bool paced : {true, false}) {
            const char* way = paced ? "paced: " : "continuous: ";
            QTest::addRow("%send 20, CR LF lines", way)
                << paced << 20 << QByteArray("G1\r\nX2\r\n\x14N3\n") << QStringLiteral("G1\nX2")
                << QByteArray("N3\n");
            QTest::addRow("%send 37 kept in the last line", way)
                << paced << 37 << QByteArray("G1\n%N3") << QStringLiteral("G1\n%") << QByteArray("N3");
        }
        QTest::addRow("continuous: end 10 after the first line")
            << false << 10 << QByteArray("G1\nX2\n") << QStringLiteral("G1") << QByteArray("X2\n");
        QTest::addRow("paced: silence ends it, the unfinished line kept")
            << true << 20 << QByteArray("\nG1\nX\x01\xE9") << QStringLiteral("\nG1\nX") << QByteArray();
    }
    void receivesIntoANewProgram()
    {
        QFETCH(bool, paced);
        QFETCH(int, end);
        QFETCH(QByteArray, incoming);
        QFETCH(QString, program);
        QFETCH(QByteArray, leftOver);
        w_->port().VegeKarakter = std::uint8_t(end);
        setPaced(paced);
        machineSends(incoming.toStdString());
        QVERIFY(!w_->ncKodModel().open());
        act("AFogad")->trigger();
        QVERIFY(w_->ncKodModel().open() && w_->ncKodModel().untitled());
        QCOMPARE(text(), program);
        QVERIFY(w_->NCKodValtoztatva());
        QCOMPARE(QByteArray::fromStdString(line_->leftOver()), leftOver);
        QCOMPARE(caption(paced),
                 QStringLiteral("Vordex - %1 byte fogadva.").arg(incoming.size() - leftOver.size()));
        QCOMPARE(w_->focusWidget(), w_->ncKodEditor());
        QVERIFY(fakes_->dialogs.shown.empty());
        verifyEnded();
    }

    void receivesAfterAnOpenProgram()
    {
        newProgram(QStringLiteral("N1\nN2"));
        setPaced(false);
        machineSends("G1\nG2\n\x14");
        act("AFogad")->trigger();
        QCOMPARE(text(), QStringLiteral("N1\nN2\nG1\nG2"));
    }

    // "Mégse" during a paced reception keeps the unfinished line and leaves
    // the rest waiting.
    void cancelledPacedReceptionKeepsItsLine()
    {
        setPaced(true);
        machineSends("G1\nX2\n");
        line_->onRead = [this](std::size_t count) {
            if (count == 4)
                form3()->Button1->click();
        };
        act("AFogad")->trigger();
        QCOMPARE(text(), QStringLiteral("G1\nX"));
        QCOMPARE(line_->leftOver(), "2\n");
        QCOMPARE(caption(true), QStringLiteral("Vordex - 4 byte fogadva."));
        verifyEnded();
    }

    // A machine that never falls silent: TForm6's "Mégse" ends the continuous
    // reception, which keeps the unfinished line.
    void endlessContinuousReceptionStopsOnMegse()
    {
        setPaced(false);
        machineSends("G1\n");
        line_->endless = 'X';
        QTimer::singleShot(150, this, [this] { form6()->Button1->click(); });
        act("AFogad")->trigger();
        const QStringList lines = text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("G1"));
        QVERIFY(!lines[1].isEmpty() && lines[1].count(QLatin1Char('X')) == lines[1].size());
        QCOMPARE(caption(false), QStringLiteral("Vordex - %1 byte fogadva.").arg(line_->read));
        verifyEnded();
    }

    // F6 before the machine sends: the counter window waits for the first
    // byte, until the machine sends or "Mégse" is pressed.
    void waitsForTheFirstByte_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::addColumn<bool>("cancelled");
        for (bool paced : {true, false}) {
            const char* way = paced ? "paced: " : "continuous: ";
            QTest::addRow("%sthe machine sends", way) << paced << false;
            QTest::addRow("%sMégse", way) << paced << true;
        }
    }
    void waitsForTheFirstByte()
    {
        QFETCH(bool, paced);
        QFETCH(bool, cancelled);
        setPaced(paced);
        QString captionWhileWaiting;
        QObject scope;  // the timer goes with the test's variables
        QTimer::singleShot(300, &scope, [&] {
            QDialog* window = paced ? static_cast<QDialog*>(form3()) : form6();
            if (window->isVisible())
                captionWhileWaiting = window->windowTitle();
            if (cancelled)
                (paced ? form3()->Button1 : form6()->Button1)->click();
            else
                machineSends("G1\nX2\n\x14");
        });
        act("AFogad")->trigger();
        QCOMPARE(captionWhileWaiting, QStringLiteral("Vordex - 0 byte fogadva."));
        QCOMPARE(text(), cancelled ? QString() : QStringLiteral("G1\nX2"));
        QCOMPARE(caption(paced), QStringLiteral("Vordex - %1 byte fogadva.").arg(cancelled ? 0 : 7));
        QVERIFY(fakes_->dialogs.shown.empty());
        verifyEnded();
    }

    // Megabytes without a line end (a wrong speed): the reception stops at
    // the longest line an editor takes and keeps it, with one message.
    void lineWithoutEndStopsTheReception()
    {
        const std::size_t longest = std::size_t(1) << 20;
        setPaced(false);
        machineSends("G1\n" + std::string(longest + 100, 'A'));
        act("AFogad")->trigger();
        QCOMPARE(text(), QStringLiteral("G1\n") + QString(qsizetype(longest), QLatin1Char('A')));
        QCOMPARE(line_->leftOver().size(), std::size_t(99));
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        vordex::TransferOutcome stopped{vordex::TransferOutcome::Status::LineTooLong, 3 + longest + 1,
                                        vordex::OsError::None};
        QCOMPARE(fakes_->dialogs.shown.front().text, vordex::transferFailureText(false, stopped));
        verifyEnded();
    }

    // Bytes that all fall away (a wrong parity or speed) add nothing, not
    // even their line ends, and the window says so, with the counts.
    void receptionWithoutAProgramIsTold()
    {
        newProgram(QStringLiteral("N1"));
        setPaced(false);
        machineSends("\xC7\x87\r\n\x81\x14");
        act("AFogad")->trigger();
        QCOMPARE(text(), QStringLiteral("N1"));
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        const vordex::DialogMessage& message = fakes_->dialogs.shown.front();
        QCOMPARE(message.title, "Vordex - Figyelem!");
        QCOMPARE(message.text, vordex::receptionNoticeText(6, 0, 3));
        verifyEnded();
    }

    // Bytes the port's queue lost while the window was busy are told: the
    // program in the editor is not the one the machine sent. What was lost
    // before this reception is not counted again.
    void bytesLostInThePortAreTold()
    {
        newProgram(QString());
        setPaced(false);
        line_->dropped = 7;
        machineSends("G1\nX2\n");
        line_->onRead = [this](std::size_t count) {
            if (count == 3)
                line_->dropped = 7 + 120;
        };
        act("AFogad")->trigger();
        QCOMPARE(text(), QStringLiteral("G1\nX2"));
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        QCOMPARE(fakes_->dialogs.shown.front().text, vordex::droppedBytesText(120));
        verifyEnded();
    }

    // A port that fails mid-reception (the cable pulled) keeps what came,
    // the unfinished line too, with one message.
    void portFailureKeepsWhatCame_data() { heldLineDelaysWithoutLoss_data(); }
    void portFailureKeepsWhatCame()
    {
        QFETCH(bool, paced);
        setPaced(paced);
        machineSends("G1\nX2\nY3\n");
        line_->failReadAfter = 5;
        act("AFogad")->trigger();
        QCOMPARE(text(), QStringLiteral("G1\nX2"));
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        vordex::TransferOutcome failed{vordex::TransferOutcome::Status::Failed, 5, vordex::OsError::Io};
        QCOMPARE(fakes_->dialogs.shown.front().text, vordex::transferFailureText(false, failed));
        verifyEnded();
    }

    // F4 reopens the port; when that fails the port is closed and the
    // commands that need it are off.
    void bufferClearReopensThePort()
    {
        machineSends("stale");
        act("APufferTorol")->trigger();
        QCOMPARE(line_->opens, 2);
        QVERIFY(line_->incoming.empty());
        QVERIFY(fakes_->dialogs.shown.empty());
        QVERIFY(act("AFogad")->isEnabled());

        line_->openError = vordex::OsError::NotFound;
        act("APufferTorol")->trigger();
        QVERIFY(!fakes_->dialogs.shown.empty());
        QVERIFY(fakes_->dialogs.shown.front().text.starts_with(vordex::kMsgPortOpenFailed));
        QVERIFY(!w_->port().PortNyitva);
        QVERIFY(!act("AFogad")->isEnabled() && !act("APufferTorol")->isEnabled());
    }

    // F5 needs both an NC program (a fresh empty one is none yet) and the
    // open port, whichever changes.
    // A desktop's title bar cuts a caption it has no room for, and in both
    // windows the caption is all that tells the count: each is wide enough
    // for a 100 MB program's count in a bold title beside a window menu and
    // three title-bar buttons.
    void progressWindowsShowALongCountWhole()
    {
        for (QWidget* window : {static_cast<QWidget*>(form3()), static_cast<QWidget*>(form6())}) {
            QFont title = window->font();
            title.setBold(true);
            const int buttons = 4 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            for (bool sending : {true, false}) {
                const QString caption = vordex::gui::transferCaption(sending, 104857600);
                QVERIFY2(window->width() >= QFontMetrics(title).horizontalAdvance(caption) + buttons,
                         qPrintable(window->objectName()));
            }
        }
    }
    void sendEnabledByProgramAndPort()
    {
        QVERIFY(!act("AElkuld")->isEnabled());
        act("ANCKodUj")->trigger();
        QVERIFY(!act("AElkuld")->isEnabled());
        w_->ncKodEditor()->insertPlainText(QStringLiteral("G1"));
        QVERIFY(act("AElkuld")->isEnabled());
        w_->port().Lezar();
        w_->setPortState(false, 1);
        QVERIFY(!act("AElkuld")->isEnabled());
        openPort();
        QVERIFY(act("AElkuld")->isEnabled());
        act("ANCKodBezar")->trigger();  // the unsaved question answered No
        QVERIFY(!w_->ncKodModel().open());
        QVERIFY(!act("AElkuld")->isEnabled());
    }
};

VORDEX_GUI_TEST_MAIN(TransferTest)
#include "TransferTest.moc"
