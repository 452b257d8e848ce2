// The journal of F5 and F6 and the "DNC napló" window over it: what a send
// and a reception write, a journal that cannot be written, and the window's
// rows, filter, failed rows and re-reading.

#include "tests/gui/GuiTestSupport.h"
#include "tests/support/ScriptedLine.h"

#include "core/dnc/DncJournal.h"
#include "core/dnc/JournalReader.h"
#include "core/dnc/Sha256.h"
#include "core/platform/FileIo.h"
#include "core/serial/TransferJobs.h"
#include "gui/dnclog/DncLogWindow.h"
#include "gui/editor/CodeEditor.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using vordex::JournalRow;
using vordex::gui::DncLogWindow;
using namespace vordex::test;

// Runs real transfers from the main window over a scripted serial line, then reads the journal
// file back from disk and compares it with what the line carried. The window tests skip the
// transfer where they can and append entries to the same file directly, so the log window has to
// pick them up from disk. Each test starts in init() with a new line and an opened port, which the
// send and receive actions rely on.
class DncLogTest : public WindowTest {
    Q_OBJECT

    std::shared_ptr<ScriptedLine> line_;

    std::filesystem::path journalFile() const
    {
        return vordex::pathFromUtf8(workingDirFile(vordex::kJournalFileName).toStdString());
    }
    // Reads the file anew on every call, independently of any log window, so a test sees what
    // actually reached the disk.
    std::vector<JournalRow> journalRows() const { return vordex::readJournal(journalFile()).rows; }
    void openPort()
    {
        vordex::TRS232& port = w_->port();
        port.PortNev = "COM1";
        port.PortInit = "9600,e,7,2";
        // 20 is 0x14, the byte that closes each incoming sample in receptionIsJournalled_data().
        port.VegeKarakter = 20;
        port.Megnyit();
        port.Beallit();
        // A failed check returns from this helper only, so the window is then not told of an open
        // port and the setup name below stays unset.
        QVERIFY(port.PortNyitva);
        w_->setPortState(true, 1);
        // The journal takes its machine name from here, not from the port name: the rows are
        // expected to say "Maró 1", never "COM1".
        w_->beallitasok().SorosBeallNev = "Maró 1";
        act("Folyamatjelzablak1")->setChecked(false);
    }
    // Null until ADncNaplo has been triggered, so tests check the pointer before they use it.
    DncLogWindow* logWindow() const { return w_->findChild<DncLogWindow*>(); }
    // The table's column, top to bottom.
    QStringList column(int c) const
    {
        QStringList cells;
        // The log window must be open and every row must have an item in column c, since both
        // pointers are used unchecked.
        for (int r = 0; r < logWindow()->table()->rowCount(); ++r)
            cells << logWindow()->table()->item(r, c)->text();
        return cells;
    }
    static vordex::JournalEntry entry(const std::string& machine, const std::string& program, bool ok)
    {
        vordex::JournalEntry e;
        // All appended entries share this one time, so the time alone cannot put them in order;
        // the expected newest-first order follows their order in the file.
        e.time = 1798982553;
        e.machine = machine;
        e.program = program;
        e.bytes = 12;
        // Hashing the program name gives each program its own digest, which the tooltip check can
        // work out again from "O3" alone.
        e.sha256 = vordex::sha256Hex(program);
        e.ok = ok;
        e.reason = ok ? "" : "A vonal megszakadt.";
        return e;
    }
    void append(const vordex::JournalEntry& e)
    {
        // This writer is separate from the one the transfers use and lives only for this call, so
        // an open log window learns of the entry through the file.
        vordex::DncJournal journal;
        std::string error;
        QVERIFY2(journal.open(journalFile(), &error) && journal.append(e, &error), error.c_str());
    }

private slots:
    void init()
    {
        begin();
        line_ = std::make_shared<ScriptedLine>();
        // The backend has to be handed over before the window opens. The lambda holds its own
        // shared pointer to the line, while line_ lets the test set failures and input and read
        // what was written.
        QVERIFY(openWindow({}, [line = line_](vordex::gui::MainWindowServices& services) {
            services.serialBackend = [line] { return scriptedBackend(line); };
        }));
        openPort();
    }

    // A send writes the setup's name, the program's file and the bytes that
    // left, also when the port fails halfway.
    void sendIsJournalled_data()
    {
        QTest::addColumn<bool>("saved");
        // -1 leaves the line working; 3 lets three bytes out before the port fails, which is
        // exactly "G1\n".
        QTest::addColumn<int>("failAfter");
        QTest::newRow("saved program") << true << -1;
        QTest::newRow("unsaved editor") << false << -1;
        QTest::newRow("port fails") << true << 3;
    }
    void sendIsJournalled()
    {
        QFETCH(bool, saved);
        QFETCH(int, failAfter);
        if (saved) {
            openFile("ANCKodMegnyit", QStringLiteral("O7.vdo"), "G1\r\nX2\r\n");
        } else {
            act("ANCKodUj")->trigger();
            w_->ncKodEditor()->setPlainText(QStringLiteral("G1\nX2"));
        }
        if (failAfter >= 0)
            line_->failAfter = failAfter;
        act("AElkuld")->trigger();
        const std::vector<JournalRow> rows = journalRows();
        QCOMPARE(rows.size(), std::size_t(1));
        const JournalRow& row = rows[0];
        QCOMPARE(row.machine, "Maró 1");
        QCOMPARE(row.direction, "send");
        QCOMPARE(row.program, saved ? "O7" : "");
        QCOMPARE(QString::fromStdString(row.file), saved ? QDir::toNativeSeparators(file("O7.vdo")) : QString());
        // The file's CRLF leaves as LF, and the unsaved text gains a final line break, so both
        // sources send the same six bytes. The size and digest below are compared with these sent
        // bytes, not with the file or the editor.
        QCOMPARE(QByteArray::fromStdString(line_->written), failAfter < 0 ? "G1\nX2\n" : "G1\n");
        QCOMPARE(row.bytes, std::uint64_t(line_->written.size()));
        QCOMPARE(row.sha256, vordex::sha256Hex(line_->written));
        QCOMPARE(row.ok, failAfter < 0);
        if (failAfter >= 0) {
            // The outcome is rebuilt with the same 3 as failAfter, so the journal's reason must
            // match the failure text for a stop at that point.
            vordex::TransferOutcome failed{vordex::TransferOutcome::Status::Failed, 3, vordex::OsError::Io};
            QCOMPARE(row.reason, vordex::transferFailureText(true, failed));
        } else {
            QCOMPARE(row.reason, "");
        }
    }

    // A reception names the program its text gives; one that kept nothing is
    // a failed one, with the notice the user saw.
    void receptionIsJournalled_data()
    {
        QTest::addColumn<QByteArray>("incoming");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("ISO program") << QByteArray("%\nO1234\nG1\n\x14") << "O1234" << "%\nO1234\nG1" << true;
        QTest::newRow("no program number") << QByteArray("G1\n\x14") << "" << "G1" << true;
        QTest::newRow("nothing kept") << QByteArray("\x01\x02\x03\x14") << "" << "" << false;
    }
    void receptionIsJournalled()
    {
        QFETCH(QByteArray, incoming);
        QFETCH(QString, program);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        line_->incoming.assign(incoming.begin(), incoming.end());
        act("AFogad")->trigger();
        QCOMPARE(w_->ncKodEditor()->toPlainText(), text);
        const std::vector<JournalRow> rows = journalRows();
        QCOMPARE(rows.size(), std::size_t(1));
        const JournalRow& row = rows[0];
        QCOMPARE(row.machine, "Maró 1");
        QCOMPARE(row.direction, "receive");
        QCOMPARE(QString::fromStdString(row.program), program);
        QCOMPARE(row.file, "");
        // The byte count covers all that arrived, the digest only the text kept. The ISO sample
        // counts 12 bytes with its last line break and 0x14, while its digest is over the 10
        // characters left in the editor.
        QCOMPARE(row.bytes, std::uint64_t(incoming.size()));
        QCOMPARE(row.sha256, vordex::sha256Hex(text.toStdString()));
        QCOMPARE(row.ok, ok);
        QCOMPARE(row.reason, ok ? std::string() : vordex::receptionNoticeText(4, 0, 3));
    }

    // A journal that cannot be written costs the transfer nothing: no
    // message, every byte sent.
    void unwritableJournalLeavesTheTransferAlone()
    {
        QVERIFY(QDir().mkpath(workingDirFile(vordex::kJournalFileName)));  // a folder in its place
        act("ANCKodUj")->trigger();
        w_->ncKodEditor()->setPlainText(QStringLiteral("G1"));
        act("AElkuld")->trigger();
        QCOMPARE(line_->written, "G1\n");
        QVERIFY(fakes_->dialogs.shown.empty());
    }

    void windowShowsTheJournal()
    {
        append(entry("M1", "O1", true));
        append(entry("M2", "O2", false));
        append(entry("M1", "O3", true));
        QVERIFY(act("ADncNaplo")->isEnabled());
        act("ADncNaplo")->trigger();
        DncLogWindow* window = logWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Vordex - DNC napló"));
        // Newest first; the failed one marked.
        QCOMPARE(column(3), (QStringList{"O3", "O2", "O1"}));
        QCOMPARE(column(7), (QStringList{"rendben", "HIBA", "rendben"}));
        QTableWidget* table = window->table();
        QCOMPARE(table->item(1, 8)->text(), QStringLiteral("A vonal megszakadt."));
        QVERIFY(table->item(1, 0)->background() != table->item(0, 0)->background());
        // Column 0 and column 8 share the colour, so the mark runs across the failed row and not
        // just its status cell.
        QCOMPARE(table->item(1, 0)->background(), table->item(1, 8)->background());
        QCOMPARE(table->item(0, 0)->toolTip(), "SHA-256: " + QString::fromStdString(vordex::sha256Hex("O3")));
        QVERIFY(!(table->item(0, 3)->flags() & Qt::ItemIsEditable));

        // The filter: every machine, or one.
        QComboBox* machines = window->machineFilter();
        // Three entries: the one for all machines, then M1 and M2. M1 appears once although two
        // rows carry it.
        QCOMPARE(machines->count(), 3);
        QCOMPARE(machines->itemText(0), QStringLiteral("Összes gép"));
        QCOMPARE(machines->itemText(2), QStringLiteral("M2"));
        machines->setCurrentIndex(1);
        QCOMPARE(column(3), (QStringList{"O3", "O1"}));

        // A line appended shows by itself, under the filter chosen.
        append(entry("M1", "O4", true));
        // The window rereads in its own time, so the check is retried while events are processed.
        // The reread must also keep the chosen filter.
        QTRY_COMPARE(column(3), (QStringList{"O4", "O3", "O1"}));
        QCOMPARE(machines->currentText(), QStringLiteral("M1"));
        // The filter must be back on all machines before the send below, because its row belongs
        // to "Maró 1" and would be hidden under M1.
        machines->setCurrentIndex(0);
        QCOMPARE(column(3).size(), 4);

        // F5 goes into the same journal, and "Frissítés" reads it at once.
        act("ANCKodUj")->trigger();
        w_->ncKodEditor()->setPlainText(QStringLiteral("G1"));
        act("AElkuld")->trigger();
        window->refreshButton()->click();
        QCOMPARE(column(1).first(), QStringLiteral("Maró 1"));
        QCOMPARE(column(2).first(), QStringLiteral("küldés"));
        // Five are the four appended entries and the one send.
        QVERIFY(window->summary()->text().startsWith(QStringLiteral("5 átvitel")));
    }

    // Before the first transfer there is no journal: the window says so and
    // shows it once it appears.
    void windowWaitsForTheJournal()
    {
        act("ADncNaplo")->trigger();
        DncLogWindow* window = logWindow();
        QVERIFY(window);
        QCOMPARE(window->table()->rowCount(), 0);
        QVERIFY(window->summary()->text().startsWith(QStringLiteral("Még nincs napló")));
        append(entry("M1", "O1", false));
        // The window was opened with no file to read, so it has to notice the file being created,
        // without a click on refresh.
        QTRY_COMPARE(window->table()->rowCount(), 1);
    }
};

VORDEX_GUI_TEST_MAIN(DncLogTest)
#include "DncLogTest.moc"
