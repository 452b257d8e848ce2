// The two documents of the main window driven through their commands, with
// scripted file dialogs and questions: the state after every operation, the
// questions before unsaved work is lost, saving safely, encodings, the File
// menu and its chooser, the file-name bar, printing, search and text tools.

#include "tests/gui/GuiTestSupport.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/app/ControlPanel.h"
#include "gui/editor/DocumentPrinting.h"
#include "gui/editor/EditorDocument.h"
#include "gui/app/MainStatusBar.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/TForm1.h"
#include "gui/editor/TKerAbl.h"
#include "gui/calc/CalculatorBar.h"

#include <cstdlib>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <Qsci/qsciprinter.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include "gui/editor/CodeEditor.h"
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

using vordex::DialogAnswer;
using vordex::gui::TForm1;
using namespace vordex::test;

// Drives the two editors of a TForm1 window through its named actions and checks the labels, the
// editor text, the files on disk and what the fakes recorded. Answers for a dialog are put into
// fakes_ before the action that opens it, because trigger() returns only when the command is done.
// The records in fakes_ add up over a test, so counts and back() depend on the order of the steps.
// describe() condenses one side's state into a string that is compared whole, and typeInto() makes
// the unsaved changes. A slot with a matching _data slot runs once for each row of that table.
class DocumentsTest : public WindowTest {
    Q_OBJECT

    std::vector<std::string> boxTexts() const
    {
        // Gives the boxes in the order they were shown since the test began. Comparing the whole
        // vector therefore checks the wording, the order and that no further box appeared.
        std::vector<std::string> t;
        for (const auto& m : fakes_->dialogs.shown)
            t.push_back(m.text);
        return t;
    }

    // The enabled commands of one side as letters (Ment, Ment másként, Bezár,
    // Nyomtat, the side's extra commands, Szerszám, Küld), the state label
    // and whether the editor takes input.
    QString describe(bool forras) const
    {
        // A disabled command leaves a '-' in its place, so the position tells which command is
        // meant: "-ABPX" is the source side with Ment off and the rest on.
        auto flag = [](bool on, char c) { return on ? QChar(c) : QChar('-'); };
        QString s;
        if (forras) {
            const bool extras = act("AFeldolgoz")->isEnabled();
            // Three controls share the letter X and so must agree. A disagreement comes back as a
            // text that equals no expected state, which makes the caller's QCOMPARE fail and print
            // it; QCOMPARE itself cannot stand here, as it returns without a value.
            if (act("AForrasCodeStringAtir")->isEnabled() != extras || w_->calculator()->Forrasba->isEnabled() != extras)
                return QStringLiteral("source extras disagree");
            s += flag(act("AForrasMent")->isEnabled(), 'M');
            s += flag(act("AForrasMentMaskent")->isEnabled(), 'A');
            s += flag(act("AForrasBezar")->isEnabled(), 'B');
            s += flag(act("AForrasNyomtat")->isEnabled(), 'P');
            s += flag(extras, 'X');
        } else {
            const bool extras = act("ATagol")->isEnabled();
            // The same agreement is asked of the NC side, whose string is two letters longer
            // because of S and E.
            if (act("ANagybetu")->isEnabled() != extras || w_->calculator()->NCbe->isEnabled() != extras)
                return QStringLiteral("NC extras disagree");
            s += flag(act("ANCKodMent")->isEnabled(), 'M');
            s += flag(act("ANCKodMentMaskent")->isEnabled(), 'A');
            s += flag(act("ANCKodBezar")->isEnabled(), 'B');
            s += flag(act("ANCKodNyomtat")->isEnabled(), 'P');
            s += flag(extras, 'X');
            s += flag(act("ASzerszamozas")->isEnabled(), 'S');
            s += flag(act("AElkuld")->isEnabled(), 'E');
        }
        QLabel* label = forras ? w_->controlPanel()->ForrasAllapot : w_->controlPanel()->NCKodAllapot;
        vordex::gui::CodeEditor* editor = forras ? w_->forrasEditor() : w_->ncKodEditor();
        // An opened, unchanged source gives "-ABPX|Mentve|on". A closed side and a fresh new
        // document have an empty label text, so two bars stand next to each other there:
        // "-----||off", "-ABPX||on".
        return s + "|" + label->text() + "|" + (editor->isEnabled() ? "on" : "off");
    }

    void typeInto(vordex::gui::CodeEditor* editor, const QString& text)
    {
        // The focus is moved as well, so File menu commands triggered afterwards act on this
        // editor. The caret goes to the end, which drops a selection instead of overwriting it. As
        // the editor's text has no final line break, the new text joins the last line: "G0\r\n"
        // with "X5" typed is saved as "G0X5\r\n".
        editor->setFocus();
        editor->setCaretPosition(int(editor->toPlainText().size()));
        editor->insertPlainText(text);
    }

private slots:
    void stateAfterEveryOperation_data()
    {
        // The same sequence of operations runs for either side; the flag picks the action names,
        // the expected strings and the file extension.
        QTest::addColumn<bool>("forras");
        QTest::newRow("source") << true;
        QTest::newRow("NC") << false;
    }
    void stateAfterEveryOperation()
    {
        QFETCH(bool, forras);
        auto run = [&](const char* forrasCommand, const char* ncCommand) {
            act(forras ? forrasCommand : ncCommand)->trigger();
        };
        vordex::gui::CodeEditor* editor = forras ? w_->forrasEditor() : w_->ncKodEditor();
        // Source: Ment, Ment másként, Bezár, Nyomtat, extras. NC adds Szerszám
        // and Küld (the port is closed, so Küld stays off).
        auto expect = [&](const char* forrasState, const char* ncState) {
            // A failing QCOMPARE leaves only this lambda, so the steps after it still run, though
            // the test is already marked as failed.
            QCOMPARE(describe(forras), QString::fromUtf8(forras ? forrasState : ncState));
        };
        // The start condition the test relies on: neither side has a document, and the editors
        // refuse input.
        expect("-----||off", "-------||off");

        run("AForrasUj", "ANCKodUj");
        // A new document can be saved under a name, closed and printed, but has no changes and
        // hence no state text. S is still off for the empty NC program and comes on once "G1" is
        // typed.
        expect("-ABPX||on", "-ABPX--||on");
        typeInto(editor, "G1");
        expect("-ABPX|Módosítva|on", "-ABPXS-|Módosítva|on");  // untitled: no Ment

        // The name is given without an extension on purpose: the label checked below must show it
        // with .vds or .vdo added.
        const QString name = file(forras ? "a" : "b");
        fakes_->fileDialogs.answers = {name};
        run("AForrasMentMaskent", "ANCKodMentMaskent");
        expect("-ABPX|Mentve|on", "-ABPXS-|Mentve|on");
        QCOMPARE((forras ? w_->forrasLabel() : w_->ncKodLabel())->text(), name + (forras ? ".vds" : ".vdo"));

        // Now the document has a name, so a change also switches Ment on, unlike the change made
        // while it was untitled.
        typeInto(editor, "X1");
        expect("MABPX|Módosítva|on", "MABPXS-|Módosítva|on");
        run("AForrasMent", "ANCKodMent");
        expect("-ABPX|Mentve|on", "-ABPXS-|Mentve|on");

        run("AForrasBezar", "ANCKodBezar");
        expect("-----||off", "-------||off");

        // The full name with its extension is given here, since an existing file is being opened.
        fakes_->fileDialogs.answers = {name + (forras ? ".vds" : ".vdo")};
        run("AForrasMegnyit", "ANCKodMegnyit");
        expect("-ABPX|Mentve|on", "-ABPXS-|Mentve|on");
        // The source keeps the text every new source starts with, followed by the two typed
        // pieces; the NC program starts empty and holds just the typed "G1" and "X1".
        QCOMPARE(editor->toPlainText(), forras ? QStringLiteral("^^KiterjesztésG1X1") : QStringLiteral("G1X1"));
        // No question came up in the whole run: the chosen name was new, and the document was
        // closed with its changes already saved.
        QVERIFY(fakes_->dialogs.shown.empty());
    }

    void newSourceDocument()
    {
        act("AForrasUj")->trigger();
        // The word after ^^ is selected, so the next keystroke would replace it. typeInto() moves
        // the caret to the end first, which is why other tests find their text behind the word and
        // not in its place.
        QCOMPARE(w_->forrasEditor()->toPlainText(), QStringLiteral("^^Kiterjesztés"));
        QCOMPARE(w_->forrasEditor()->selectedText(), QStringLiteral("Kiterjesztés"));
        // The starting text put in by the program does not count as a change; otherwise closing an
        // untouched new source would ask about saving.
        QVERIFY(!w_->ForrasValtoztatva());
        QCOMPARE(w_->forrasLabel()->text(), QStringLiteral("Névtelen.vds"));
        act("ANCKodUj")->trigger();
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QString());
        QCOMPARE(w_->ncKodLabel()->text(), QStringLiteral("Névtelen.vdo"));
    }

    void cancelledSaveOfAnUntitledDocument()
    {
        act("AForrasUj")->trigger();
        typeInto(w_->forrasEditor(), "x");
        QVERIFY(!act("AForrasMent")->isEnabled());  // no name yet
        // Yes to the close question saves; the save dialog is cancelled.
        fakes_->dialogs.answers = {DialogAnswer::Yes};
        // No file name is scripted, and the test counts on the fake treating that as a cancelled
        // save dialog.
        act("AForrasBezar")->trigger();
        QCOMPARE(fakes_->fileDialogs.requests.size(), std::size_t(1));
        // Saving from the close question opens the dialog with an empty name, while Ctrl+S on an
        // untitled NC program presets "Névtelen.vdo"; ctrlSNamesAnUntitledDocument() checks that
        // other case.
        QCOMPARE(fakes_->fileDialogs.requests[0].fileName, QString());  // not preset
        // A cancelled save must cancel the close as well. If the close went on, the text would be
        // lost although the user had answered Yes.
        QVERIFY(w_->ForrasValtoztatva());
        QVERIFY(w_->forrasEditor()->isEnabled());
        QCOMPARE(w_->forrasLabel()->text(), QStringLiteral("Névtelen.vds"));
        // A later close asks again; Cancel keeps the document.
        fakes_->dialogs.answers = {DialogAnswer::Cancel};
        act("AForrasBezar")->trigger();
        QVERIFY(w_->forrasEditor()->isEnabled());
        // One box for each of the two close attempts; the cancelled file dialog adds no message of
        // its own.
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(2));
        QCOMPARE(fakes_->dialogs.shown.back().text, std::string("A forrásállomány nincs elmentve! Elmenti?"));
        QCOMPARE(fakes_->dialogs.shown.back().buttons, vordex::DialogButtons::YesNoCancel);
    }

    void unsavedQuestionAnswers_data()
    {
        // The answer travels through the table as an int and is cast back to DialogAnswer in the
        // test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes saves, then closes") << int(DialogAnswer::Yes) << true << true;
        QTest::newRow("no gives up the changes") << int(DialogAnswer::No) << true << false;
        QTest::newRow("cancel keeps the document") << int(DialogAnswer::Cancel) << false << false;
    }
    void unsavedQuestionAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        // The document is opened from a file, so it has a name and Yes can save without a file
        // dialog.
        const QString name = file("p.vdo");
        writeFile(name, "G0\r\n");
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        typeInto(w_->ncKodEditor(), "X5");
        fakes_->dialogs.answers = {DialogAnswer(answer)};
        act("ANCKodBezar")->trigger();
        QCOMPARE(!w_->ncKodEditor()->isEnabled(), closed);
        // Only Yes may touch the file. The typed "X5" lands before the closing line break, and the
        // break stays CR LF.
        QCOMPARE(readFile(name), saved ? QByteArray("G0X5\r\n") : QByteArray("G0\r\n"));
        QCOMPARE(fakes_->dialogs.shown.back().text, std::string("A CNC program nincs elmentve! Elmenti?"));
    }

    void closingTheProgram()
    {
        act("AForrasUj")->trigger();
        typeInto(w_->forrasEditor(), "a");
        act("ANCKodUj")->trigger();
        typeInto(w_->ncKodEditor(), "b");
        // No for the source, Cancel for the NC program: the program stays,
        // and both documents are as they were, the source's changes too.
        fakes_->dialogs.answers = {DialogAnswer::No, DialogAnswer::Cancel};
        // The answers are used in order, source first and NC program second. A No may not discard
        // the source at once, because a Cancel to the later question has to leave both documents
        // untouched.
        QVERIFY(!w_->close());
        QVERIFY(w_->isVisible());
        QCOMPARE(describe(true), QStringLiteral("-ABPX|Módosítva|on"));
        QCOMPARE(describe(false), QStringLiteral("-ABPXS-|Módosítva|on"));
        QVERIFY(w_->ForrasValtoztatva() && w_->NCKodValtoztatva());
        QCOMPARE(boxTexts(), (std::vector<std::string>{"A forrásállomány nincs elmentve! Elmenti?",
                                                       "A CNC program nincs elmentve! Elmenti?"}));
        // Closing the source still asks about it; Cancel keeps it.
        fakes_->dialogs.answers = {DialogAnswer::Cancel};
        act("AForrasBezar")->trigger();
        // Two boxes came from the refused close of the window and one from this command. The close
        // that goes ahead adds two more, which makes the five checked below.
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(3));
        QCOMPARE(fakes_->dialogs.shown.back().text, std::string("A forrásállomány nincs elmentve! Elmenti?"));
        QVERIFY(w_->forrasEditor()->isEnabled());
        // A close that goes ahead asks about both again.
        fakes_->dialogs.answers = {DialogAnswer::No, DialogAnswer::No};
        QVERIFY(w_->close());
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(5));
        QCOMPARE(fakes_->dialogs.shown.back().text, std::string("A CNC program nincs elmentve! Elmenti?"));
        // Once the window has closed, the settings file has to be present in the start folder.
        QVERIFY(QFile::exists(QDir(home_->initDir()).filePath("Vordex.ini")));
        // The closed window is destroyed within the test, so nothing after this point may use w_.
        w_.reset();
    }

    // Undo and redo back to the text as it was saved, opened or made new
    // count as no change, also over a text tool's whole-text change.
    void undoBackToTheSavedText()
    {
        // The .nct name matters: for this type ATagol puts spaces between the words, as
        // textToolsByKind_data() shows.
        const QString name = file("u.nct");
        writeFile(name, "g0 x1\r\n");
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        // The keys go to the editor and not to the window, so it is the editor's own undo and redo
        // that have to keep the state label right.
        auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
            QTest::keyClick(w_->ncKodEditor(), k, modifiers);
        };
        typeInto(w_->ncKodEditor(), "y2");
        QCOMPARE(describe(false), QStringLiteral("MABPXS-|Módosítva|on"));
        key(Qt::Key_Z);
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QStringLiteral("g0 x1"));
        // Undo has to switch Ment off again and bring back "Mentve", not merely restore the text.
        QCOMPARE(describe(false), QStringLiteral("-ABPXS-|Mentve|on"));
        key(Qt::Key_Y);  // redo
        QCOMPARE(describe(false), QStringLiteral("MABPXS-|Módosítva|on"));

        // Saved with "y2": undo leaves the saved text, redo comes back to it.
        act("ANCKodMent")->trigger();
        // Saving moves the reference point to "g0 x1y2", so the text first read from the file now
        // counts as changed, although it was the saved one a moment ago.
        key(Qt::Key_Z);
        QCOMPARE(describe(false), QStringLiteral("MABPXS-|Módosítva|on"));
        key(Qt::Key_Y);
        QCOMPARE(describe(false), QStringLiteral("-ABPXS-|Mentve|on"));

        // F8 puts a new text in place; undoing it brings the saved one back.
        act("ATagol")->trigger();
        // ATagol makes capitals and separates the words, "g0 x1y2" becoming "G0 X1 Y2".
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QStringLiteral("G0 X1 Y2"));
        QCOMPARE(describe(false), QStringLiteral("MABPXS-|Módosítva|on"));
        // A typed letter on top of the tool's change checks that the two are separate undo steps:
        // the first undo removes just the "z" and lands on the tool's text, which is not the saved
        // one.
        typeInto(w_->ncKodEditor(), "z");
        key(Qt::Key_Z);
        QCOMPARE(describe(false), QStringLiteral("MABPXS-|Módosítva|on"));
        // The second undo takes back the tool's whole-text change in one step.
        key(Qt::Key_Z);
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QStringLiteral("g0 x1y2"));
        QCOMPARE(describe(false), QStringLiteral("-ABPXS-|Mentve|on"));
        // F8's text saved, undone and made again: the text saved once more.
        act("ATagol")->trigger();
        act("ANCKodMent")->trigger();
        key(Qt::Key_Z);
        QCOMPARE(describe(false), QStringLiteral("MABPXS-|Módosítva|on"));
        // The tool makes the saved text again through a new change and not through redo. A save
        // point kept in the undo history is lost by that, so the state must come from comparing
        // with the saved text itself.
        act("ATagol")->trigger();
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QStringLiteral("G0 X1 Y2"));
        QCOMPARE(describe(false), QStringLiteral("-ABPXS-|Mentve|on"));
        // A further change after that match must count again, so the match may not leave the state
        // stuck at "Mentve".
        typeInto(w_->ncKodEditor(), "q");
        QCOMPARE(describe(false), QStringLiteral("MABPXS-|Módosítva|on"));

        // A new source typed into and undone is the new document again:
        // closing asks nothing.
        act("AForrasUj")->trigger();
        typeInto(w_->forrasEditor(), "x");
        QCOMPARE(describe(true), QStringLiteral("-ABPX|Módosítva|on"));
        QTest::keyClick(w_->forrasEditor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w_->forrasEditor()->toPlainText(), QStringLiteral("^^Kiterjesztés"));
        // For a new document the way back leads to the empty state text and not to "Mentve", since
        // it was never saved.
        QCOMPARE(describe(true), QStringLiteral("-ABPX||on"));
        act("AForrasBezar")->trigger();
        QVERIFY(fakes_->dialogs.shown.empty());
        QVERIFY(!w_->forrasEditor()->isEnabled());
    }

    // Ctrl+S on a document without a name asks for one as Ment másként
    // does: a new program, or one received into a new document.
    void ctrlSNamesAnUntitledDocument_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QByteArray>("written");
        // An empty program is written as an empty file, with no line break added.
        QTest::newRow("new, nothing typed") << QString() << false << QByteArray("");
        // The editor's single line breaks become CR LF, and the last line gets one too although
        // none was typed.
        QTest::newRow("received text") << QStringLiteral("%\nN10 G0 X0") << false << QByteArray("%\r\nN10 G0 X0\r\n");
        QTest::newRow("over an existing file") << QStringLiteral("G1") << true << QByteArray("G1\r\n");
    }
    void ctrlSNamesAnUntitledDocument()
    {
        QFETCH(QString, typed);
        QFETCH(bool, existing);
        QFETCH(QByteArray, written);
        const QString name = file("kapott.nc");
        if (existing)
            writeFile(name, "old\r\n");
        act("ANCKodUj")->trigger();
        if (!typed.isEmpty())
            typeInto(w_->ncKodEditor(), typed);
        // The shortcut acts on the side that has the focus. In the row with nothing typed
        // typeInto() is skipped, so the focus has to be set here.
        w_->ncKodEditor()->setFocus();
        fakes_->fileDialogs.answers = {name};
        fakes_->dialogs.answers = {DialogAnswer::Yes};  // replace the existing file
        QTest::keyClick(w_.get(), Qt::Key_S, Qt::ControlModifier);
        // Exactly one file dialog was opened, and it was one for saving.
        QCOMPARE(fakes_->fileDialogs.wasSave, std::vector<bool>{true});
        QCOMPARE(fakes_->fileDialogs.requests[0].fileName, QStringLiteral("Névtelen.vdo"));
        // The replace question is expected only in the row with an existing file; in the other
        // rows the scripted Yes stays unused.
        QCOMPARE(boxTexts(), existing ? std::vector<std::string>{"A \"" + name.toStdString()
                                                                 + "\" CNC program már létezik! Felülírja?"}
                                      : std::vector<std::string>{});
        // The extension .nc is kept, and .vdo is not added to it.
        QCOMPARE(w_->ncKodLabel()->text(), name);
        // section('|', 1) drops the command letters, which differ between the rows because S is
        // off for an empty program. "-ABPXS-|Mentve|on" becomes "Mentve|on".
        QCOMPARE(describe(false).section('|', 1), QStringLiteral("Mentve|on"));
        QCOMPARE(readFile(name), written);
    }

    // The NC dialogs offer every NC program type the package registers,
    // before the filter of the settings, which stays as it was.
    void ncDialogsShowEveryNcProgram()
    {
        // Copied before the commands run, so the comparison at the end would notice a dialog that
        // writes its longer filter back into the settings.
        const QString settingsFilter = QString::fromStdString(w_->beallitasok().CodeFilter);
        act("ANCKodMegnyit")->trigger();
        // Ment másként is enabled only with a document open, hence the new program between the two
        // dialogs. No answers are scripted, as only the requests matter.
        act("ANCKodUj")->trigger();
        act("ANCKodMentMaskent")->trigger();
        QCOMPARE(fakes_->fileDialogs.requests.size(), std::size_t(2));
        for (const auto& request : fakes_->fileDialogs.requests) {
            // A filter is a list of "description|patterns|" parts. The registered types form the
            // first part, so the dialog starts with them, and the filter from the settings follows
            // unchanged.
            QCOMPARE(request.filter, QStringLiteral("NC programok (*.nc;*.ngc;*.cnc;*.tap;*.mpf;*.spf;*.ptp;*.eia;*.vdo;"
                                                    "*.nct;*.ncc;*.t50;*.slt;*.mse)|*.nc;*.ngc;*.cnc;*.tap;*.mpf;"
                                                    "*.spf;*.ptp;*.eia;*.vdo;*.nct;*.ncc;*.t50;*.slt;*.mse|")
                                         + settingsFilter);
            // qtFilter() turns that form into Qt's, where the patterns stand in the brackets with
            // spaces between them and not semicolons.
            QVERIFY(vordex::gui::qtFilter(request.filter).startsWith("NC programok (*.nc *.ngc *.cnc"));
        }
        QCOMPARE(QString::fromStdString(w_->beallitasok().CodeFilter), settingsFilter);
        QVERIFY(settingsFilter.startsWith("CNC program (*.vdo;"));
    }

    void saveRulesForExistingFiles()
    {
        const QString existing = file("meglevo.vds");
        writeFile(existing, "old\r\n");
        // Save of an untitled document replaces an existing file without asking.
        act("AForrasUj")->trigger();
        typeInto(w_->forrasEditor(), "1");
        fakes_->fileDialogs.answers = {existing};
        // One answer is enough, for the close question. A replace question would appear as a
        // second box and break the count below.
        fakes_->dialogs.answers = {DialogAnswer::Yes};
        act("AForrasBezar")->trigger();
        // A new source is written with one byte per character, é as E9, and with a closing CR LF.
        QCOMPARE(readFile(existing), QByteArray("^^Kiterjeszt\xE9s1\r\n"));
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));  // only the close question
        // Save under a new name asks; No leaves the file and the old name.
        act("AForrasUj")->trigger();
        typeInto(w_->forrasEditor(), "x");
        // The same file again, but through Ment másként, which does ask before it replaces. A No
        // must leave the document untitled and changed.
        fakes_->fileDialogs.answers = {existing};
        fakes_->dialogs.answers = {DialogAnswer::No};
        act("AForrasMentMaskent")->trigger();
        QCOMPARE(fakes_->dialogs.shown.back().text,
                 "A \"" + existing.toStdString() + "\" forrásállomány már létezik! Felülírja?");
        QCOMPARE(w_->forrasLabel()->text(), QStringLiteral("Névtelen.vds"));
        QVERIFY(w_->ForrasValtoztatva());
        QCOMPARE(QString::fromStdString(w_->beallitasok().ForrasDir), files_->path());
        // A name with another extension keeps it.
        fakes_->fileDialogs.answers = {file("prog.txt")};
        act("AForrasMentMaskent")->trigger();
        // An extension is added only to a name that has none, as in stateAfterEveryOperation();
        // .txt stays.
        QCOMPARE(w_->forrasLabel()->text(), file("prog.txt"));
        QVERIFY(QFile::exists(file("prog.txt")));
    }

    void failedSaveKeepsTheOldFileAndTheChanges()
    {
        const QString name = file("p.vdo");
        writeFile(name, "G0\r\n");
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        typeInto(w_->ncKodEditor(), "X1");
        // The folder is gone: nothing can be written there.
        QDir sub(files_->path());
        // The folder is made and removed again before the command runs, so the scripted name
        // points into a folder that no longer exists.
        QVERIFY(sub.mkdir("gone"));
        fakes_->fileDialogs.answers = {file("gone/new.vdo")};
        QVERIFY(sub.rmdir("gone"));
        act("ANCKodMentMaskent")->trigger();
        // After a failed save under a new name the document stays changed and keeps its earlier
        // name. Taking the new name too early would make the next Ment aim at a file that was
        // never written.
        QVERIFY(w_->NCKodValtoztatva());
        QCOMPARE(w_->ncKodLabel()->text(), name);
        QVERIFY(fakes_->dialogs.shown.back().text.find("mentésénél") != std::string::npos);
        QCOMPARE(readFile(name), QByteArray("G0\r\n"));
    }

    // The message speaks of the earlier file only when there was one; a new
    // file that cannot be written leaves nothing behind. (A folder under a
    // file fails for root too.)
    void failedSaveNamesTheEarlierFileOnlyWhenThereWasOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existed");
        // The path goes through ro.vdo as if it were a folder, so creating the file fails whatever
        // rights the user has, and there is no earlier file to speak of.
        QTest::newRow("a new file") << "ro.vdo/new.vdo" << false;
        QTest::newRow("a read-only file") << "ro.vdo" << true;
    }
    void failedSaveNamesTheEarlierFileOnlyWhenThereWasOne()
    {
        QFETCH(QString, name);
        QFETCH(bool, existed);
        const QString readOnly = file("ro.vdo");
        writeFile(readOnly, "G0\r\n");
        // The rights are taken away after the content is written, as writeFile() would need them.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
        act("ANCKodUj")->trigger();
        typeInto(w_->ncKodEditor(), "G1");
        fakes_->fileDialogs.answers = {file(name)};
        // Used only in the read-only row, where the target exists; the new-file row leaves it
        // unused.
        fakes_->dialogs.answers = {DialogAnswer::Yes};  // replace the existing file
        act("ANCKodMentMaskent")->trigger();
        QVERIFY(!fakes_->dialogs.shown.empty());
        const std::string text = fakes_->dialogs.shown.back().text;
        QVERIFY2(text.starts_with("Hiba a(z) " + file(name).toStdString() + " állomány mentésénél:\n"), text.c_str());
        // Compared with the flag in both directions: the sentence about the earlier file has to be
        // there when it existed and has to be absent when it did not.
        QCOMPARE(text.ends_with("\nA korábbi állomány változatlan maradt."), existed);
        QVERIFY(w_->NCKodValtoztatva());
        QCOMPARE(readFile(readOnly), QByteArray("G0\r\n"));
        // ro.vdo must be the single entry, so a partly written new file left in the folder would
        // be found here.
        QCOMPARE(QDir(files_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ro.vdo"});
    }

    void readOnlyTargetIsNotReplaced()
    {
        const QString name = file("ro.vdo");
        writeFile(name, "G0\r\n");
        // Reading is still allowed, so the document opens normally and the refusal comes only with
        // the save.
        QFile::setPermissions(name, QFileDevice::ReadOwner);
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        typeInto(w_->ncKodEditor(), "X1");
        act("ANCKodMent")->trigger();
        QVERIFY(w_->NCKodValtoztatva());
        // On POSIX systems renaming a finished file over a read-only one succeeds if the folder is
        // writable. A save that works that way is not stopped by the file's own rights and has to
        // look at them itself.
        QVERIFY(fakes_->dialogs.shown.back().text.find("írásvédett") != std::string::npos);
        QCOMPARE(readFile(name), QByteArray("G0\r\n"));
    }

    void failedLoadsLeaveNoDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        // The length is given because the zero byte would otherwise end the literal after "G1";
        // the five bytes include it.
        QTest::newRow("binary") << QByteArray("G1\0X1", 5) << true;
        // 10,485,760 characters without a single line break.
        QTest::newRow("one 10 MB line") << QByteArray(10 * 1024 * 1024, 'x') << true;
        // After the UTF-8 mark C5 91 is a valid ő, but F5 can never occur in UTF-8. The mark has
        // already fixed the encoding, so the load fails and does not fall back to one byte per
        // character.
        QTest::newRow("stray byte after the UTF-8 mark")
            << QByteArray("\xEF\xBB\xBFG1 (\xC5\x91)\r\nG2 (\xF5)\r\n") << true;
        // The dialog returns a name for which no file was ever made.
        QTest::newRow("vanished after the dialog") << QByteArray() << false;
    }
    void failedLoadsLeaveNoDocument()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        const QString name = file("bad.vdo");
        if (exists)
            writeFile(name, bytes);
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        QVERIFY(!fakes_->dialogs.shown.empty());
        // The same state as when nothing was ever opened. A half-loaded text left in the editor
        // could later be saved over the good file.
        QCOMPARE(describe(false), QStringLiteral("-------||off"));
        QCOMPARE(w_->ncKodLabel()->text(), QStringLiteral("Névtelen.vdo"));
        if (exists)
            QCOMPARE(readFile(name).size(), bytes.size());
    }

    void encodingsSurviveASave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Without a mark the bytes are read in the one-byte code page, where F5 is ő and FB is ű.
        QTest::newRow("ANSI") << QByteArray("(\xF5 \xFB)\r\nG1\r\n") << QStringLiteral("(ő ű)\nG1");
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF(\xC5\x91)\r\n") << QStringLiteral("(ő)");
        // Twelve bytes: two for the mark and two for each of "(", "ő", ")", CR and LF. The length
        // must be given because the text is full of zero bytes. The low byte comes first, so ő,
        // U+0151, is 51 01.
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE(\0\x51\x01)\0\r\0\n\0", 12) << QStringLiteral("(ő)");
        // The same five characters with the high byte first, so ő is 01 51.
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0(\x01\x51\0)\0\r\0\n", 12) << QStringLiteral("(ő)");
    }
    void encodingsSurviveASave()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString name = file("e.vdo");
        writeFile(name, bytes);
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        QCOMPARE(w_->ncKodEditor()->toPlainText(), text);
        typeInto(w_->ncKodEditor(), "");
        w_->NCKodChange();
        act("ANCKodMent")->trigger();
        // Compared byte by byte, so the mark, the byte order and the line breaks have to be those
        // of the file that was read.
        QCOMPARE(readFile(name), bytes);
    }

    void characterTheCodePageLacks()
    {
        act("ANCKodUj")->trigger();
        typeInto(w_->ncKodEditor(), QStringLiteral("(日)"));
        fakes_->fileDialogs.answers = {file("u.vdo")};
        // The only box expected is the offer to save as UTF-8, since the target file does not
        // exist yet.
        fakes_->dialogs.answers = {DialogAnswer::Yes};  // save as UTF-8
        act("ANCKodMentMaskent")->trigger();
        // The UTF-8 mark comes first, so opening the file again does not take the three bytes of 日
        // for three characters of the code page.
        QCOMPARE(readFile(file("u.vdo")), QByteArray("\xEF\xBB\xBF(\xE6\x97\xA5)\r\n"));
    }

    void fileMenuFollowsTheFocus()
    {
        act("AForrasUj")->trigger();
        act("ANCKodUj")->trigger();
        // Both open: Új goes to the focused editor, no chooser.
        w_->ncKodEditor()->setFocus();
        typeInto(w_->ncKodEditor(), "x");
        // The typed "x" makes the program changed, so Új asks first; No lets it start again with
        // an empty text.
        fakes_->dialogs.answers = {DialogAnswer::No};
        act("AFileUj")->trigger();
        QVERIFY(fakes_->chooserCaptions.empty());
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QString());
        // Ctrl+S with the focus in the calculator bar does nothing.
        typeInto(w_->ncKodEditor(), "y");
        // The answer is there so that a save started by mistake would go through and show up in
        // the checks, not end as a cancelled dialog.
        fakes_->fileDialogs.answers = {file("n.vdo")};
        w_->calculator()->Szamolando->setFocus();
        // The enabled state may follow the focus change only after events have been handled, so
        // the check is repeated until it holds or the time runs out.
        QTRY_VERIFY(!act("AFileMent")->isEnabled());
        QTest::keyClick(w_.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(fakes_->fileDialogs.requests.empty());
        QVERIFY(w_->NCKodValtoztatva());
    }

    void chooserWhenNotBothAreOpen_data()
    {
        QTest::addColumn<bool>("choice");
        QTest::newRow("source") << true;
        QTest::newRow("NC program") << false;
    }
    void chooserWhenNotBothAreOpen()
    {
        QFETCH(bool, choice);
        act("AForrasUj")->trigger();  // one document open
        // true stands for the source and false for the NC program.
        fakes_->sideChoices = {choice};
        // The file dialog is cancelled, as the test looks only at which dialog was opened; its
        // filter tells the side.
        fakes_->fileDialogs.answers = {std::nullopt};
        act("AFileMegnyit")->trigger();
        QCOMPARE(fakes_->chooserCaptions, std::vector<QString>{QStringLiteral("Vordex - Megnyit")});
        QCOMPARE(fakes_->fileDialogs.requests.size(), std::size_t(1));
        QCOMPARE(fakes_->fileDialogs.requests[0].filter.startsWith("Vordex forrásállomány"), choice);
        // Here the chooser itself is cancelled. Its caption still has to name the command that
        // opened it.
        fakes_->sideChoices = {std::nullopt};
        act("AFileUj")->trigger();
        QCOMPARE(fakes_->chooserCaptions.back(), QStringLiteral("Vordex - Új állomány"));
    }

    void fileMenuKeysReachTheCommands()
    {
        // Nothing open, the focus wherever start-up left it: Ctrl+O and
        // Ctrl+N ask which side.
        QTest::keyClick(w_.get(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(w_.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(fakes_->chooserCaptions,
                 (std::vector<QString>{QStringLiteral("Vordex - Megnyit"), QStringLiteral("Vordex - Új állomány")}));
    }

    void chooserWindowOffersTheNcProgram()
    {
        // With chooseSide empty the window uses its own chooser dialog in place of the scripted
        // one.
        TForm1& real = makeWindow({}, [](vordex::gui::MainWindowServices& services) { services.chooseSide = nullptr; });
        // The dialog is looked up before the command runs, so it has to exist, hidden, from the
        // time the window is made.
        auto* chooser = real.findChild<QDialog*>(QStringLiteral("Form2"));
        QVERIFY(chooser);
        auto* nc = chooser->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
        auto* source = chooser->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
        // The other choice is set beforehand, so the check in the timer proves that opening the
        // dialog selects the NC program anew each time.
        source->setChecked(true);
        // trigger() blocks while the dialog is open. The zero timer fires in the dialog's own
        // event loop, looks at the selection and closes the dialog so that the test can go on.
        QTimer::singleShot(0, chooser, [chooser, nc] {
            QVERIFY(nc->isChecked());
            chooser->reject();
        });
        real.action(QStringLiteral("AFileUj"))->trigger();
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Vordex - Új állomány"));
        // Rejecting the chooser must not start a document on either side.
        QVERIFY(!real.forrasEditor()->isEnabled() && !real.ncKodEditor()->isEnabled());
        real.close();
    }

    void fileNameBar()
    {
        w_->forrasLabel()->clicked();  // untitled: nothing
        QVERIFY(fakes_->dialogs.shown.empty());
        const QString name = file("A.vdo");
        writeFile(name, "G0\r\n");
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        // The tool tip is checked after the signal for the mouse entering, which is emitted
        // directly in place of a real mouse move.
        w_->ncKodLabel()->mouseEntered();
        QCOMPARE(w_->ncKodLabel()->toolTip(), name);
        w_->ncKodLabel()->clicked();
        // A click puts the folder on the clipboard, without the file name.
        QCOMPARE(QApplication::clipboard()->text(), files_->path());
        QCOMPARE(fakes_->dialogs.shown.back().text,
                 "A vágólapra másolva az NC program könytára:\n" + files_->path().toStdString());
    }

    void ncDirectoryRememberedPerMachine()
    {
        const QString name = file("x.vdo");
        writeFile(name, "G0\r\n");
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        // Opening a file is enough to record its folder in the settings; no save is needed.
        QCOMPARE(QString::fromStdString(w_->beallitasok().NCKodDir), files_->path());
        QCOMPARE(fakes_->fileDialogs.requests.back().fileName, QStringLiteral("Névtelen.vdo"));
    }

    void printing()
    {
        const QString pdf = file("out.pdf");
        // The scripted print dialog is accepted and sends the output to this file.
        fakes_->printFile = pdf;
        fakes_->printAnswer = true;
        act("ANCKodUj")->trigger();
        typeInto(w_->ncKodEditor(), "G1 X1");
        act("ANCKodNyomtat")->trigger();
        QCOMPARE(fakes_->printDialogs, 1);
        QVERIFY(QFile(pdf).size() > 0);
        // A new PDF file gets the access rights of any file made in that
        // folder; printed again over one, it keeps that file's rights.
        writeFile(file("uj.txt"), "x");
        // Compared with an ordinary file made in the same folder and not with fixed rights,
        // because the rights of a new file depend on the umask or the folder. A job written to a
        // private temporary file and then moved would differ here.
        QCOMPARE(QFile::permissions(pdf), QFile::permissions(file("uj.txt")));
#ifndef _WIN32
        // (Windows has no group rights to keep.)
        const QFileDevice::Permissions kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                              | QFileDevice::WriteUser | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(pdf, kept));
        act("ANCKodNyomtat")->trigger();
        QCOMPARE(fakes_->printDialogs, 2);
        QCOMPARE(QFile::permissions(pdf), kept);
#endif
    }

    // The pages told before printing are the pages printed.
    void pageCountIsKnownBeforePrinting()
    {
        QByteArray text;
        for (int i = 0; i < 1000; ++i)
            text += "N" + QByteArray::number(i) + " G1 X" + QByteArray::number(i) + ".5 Y-2\r\n";
        openFile("ANCKodMegnyit", "p.nc", text);
        // The page layout depends on the printer, so the estimate and the print below use the same
        // printer object.
        QsciPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file("p.pdf"));
        const int estimate = vordex::gui::estimatedPages(*w_->ncKodEditor(), printer);
        // A rough range for 1000 short lines: it allows about 10 to 200 lines on a page.
        QVERIFY(estimate > 5 && estimate < 100);
        const vordex::gui::PrintOutcome outcome =
            vordex::gui::printDocument(*w_->ncKodEditor(), printer, w_.get(), QStringLiteral("Nyomtatás"));
        QCOMPARE(int(outcome.result), int(vordex::gui::PrintResult::Printed));
#ifdef _WIN32
        // Under wine the offscreen platform finds no fonts, so the printed
        // line height is a guess of its own: the count told may be one off.
        QVERIFY(std::abs(outcome.pages - estimate) <= 1);
#else
        QCOMPARE(outcome.pages, estimate);
#endif
        // Each page has its own object in the PDF. The line break in the pattern keeps the "/Type
        // /Pages" node from being counted too.
        QCOMPARE(readFile(file("p.pdf")).count("/Type /Page\n"), outcome.pages);
        printer.setFromTo(3, 4);
        // A page range limits the estimate as well: from 3 to 4 is two pages.
        QCOMPARE(vordex::gui::estimatedPages(*w_->ncKodEditor(), printer), 2);
    }

    // A program of thousands of pages: the pages are told and asked about
    // first, and the busy box's "Mégse" stops the job, leaving no file.
    void largePrintIsAskedAboutAndCanBeStopped_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Mégse clicked") << false;
        QTest::newRow("Esc pressed") << true;
    }
    void largePrintIsAskedAboutAndCanBeStopped()
    {
        QFETCH(bool, escape);
        QByteArray text;
        // 200,000 lines make far more pages than the limit above which the program asks, and keep
        // the job running long enough to be stopped.
        for (int i = 0; i < 200000; ++i)
            text += "N" + QByteArray::number(i) + " G1 X" + QByteArray::number(i) + ".5 Y-2\r\n";
        openFile("ANCKodMegnyit", "nagy.nc", text);
        const QString pdf = file("nagy.pdf");
        fakes_->printFile = pdf;
        fakes_->printAnswer = true;
        // This printer has the settings the command is expected to use, so its estimate must be
        // the number named in the question.
        QsciPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const int pages = vordex::gui::estimatedPages(*w_->ncKodEditor(), printer);
        QVERIFY(pages > vordex::gui::EditorDocument::kAskAbovePages);
        const std::string question = "A PDF állomány körülbelül " + std::to_string(pages) + " oldal lesz.\nKinyomtatja?";

        fakes_->dialogs.answers = {DialogAnswer::No};
        act("ANCKodNyomtat")->trigger();
        QCOMPARE(boxTexts(), std::vector<std::string>{question});
        QCOMPARE(fakes_->dialogs.shown.back().buttons, vordex::DialogButtons::YesNo);
        // After No nothing may have been written, not even an empty file.
        QVERIFY(!QFile::exists(pdf));

        // Yes; once the busy box stands, keys typed into the editor are
        // dropped, and "Mégse" or Esc stops the job.
        fakes_->dialogs.answers = {DialogAnswer::Yes};
        bool clicked = false;
        QString boxCaption;
        QTimer poll;
        // The command returns only when the job has ended, so the button has to be pressed from a
        // timer that fires while the job handles events.
        connect(&poll, &QTimer::timeout, this, [&] {
            // Looked up anew at each tick, because the button exists only while a job runs;
            // clicked keeps later ticks from pressing it twice.
            auto* megse = w_->findChild<QPushButton*>(QStringLiteral("BusyMegse"));
            if (!megse || !megse->isVisible() || clicked)
                return;
            // The box names the job and its pages.
            if (auto* label = megse->parentWidget()->findChild<QLabel*>(); label && label->text().contains("nagy.nc"))
                boxCaption = label->text();
            // The keys are sent before the job is stopped, while the editor is being printed. If
            // they got through, the text would change under the print; the checks after the job
            // look for that.
            QTest::keyClicks(w_->ncKodEditor(), "zz");
            if (escape)
                QTest::keyClick(w_->ncKodEditor(), Qt::Key_Escape);
            else
                QTest::mouseClick(megse, Qt::LeftButton);
            clicked = true;
        });
        poll.start(20);
        act("ANCKodNyomtat")->trigger();
        // Without this check a job that ran to its end before the timer came would go unnoticed.
        QVERIFY(clicked);
        QCOMPARE(boxCaption, QStringLiteral("Nyomtatás: nagy.nc, %1 oldal").arg(pages));
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(2));  // the question only: no error
        // Hidden entries are listed too, so a temporary file left behind by the stopped job would
        // be found.
        QCOMPARE(QDir(files_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"nagy.nc"});
        QVERIFY(!w_->NCKodValtoztatva());
        QCOMPARE(w_->ncKodEditor()->lineText(1), QStringLiteral("N0 G1 X0.5 Y-2"));
        QVERIFY(!w_->findChild<QPushButton*>(QStringLiteral("BusyMegse")));

        // The job ends at the page being drawn.
        clicked = false;
        printer.setOutputFileName(pdf);
        const vordex::gui::PrintOutcome outcome =
            vordex::gui::printDocument(*w_->ncKodEditor(), printer, w_.get(), QStringLiteral("Nyomtatás"));
        QVERIFY(clicked);
        QCOMPARE(int(outcome.result), int(vordex::gui::PrintResult::Cancelled));
        // Fewer than half of the pages were drawn, so the stop took effect during the job and not
        // after it.
        QVERIFY2(outcome.pages < pages / 2, qPrintable(QString::number(outcome.pages)));
        QVERIFY(!QFile::exists(pdf));
    }

    void searchWalksThroughMatches()
    {
        const QString name = file("s.vdo");
        writeFile(name, "G01 X1\r\nG02\r\ng01 Y2\r\n");
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        w_->ncKodEditor()->setFocus();
        fakes_->searchAnswers = {QStringLiteral("g01")};
        act("AKeres")->trigger();
        QCOMPARE(w_->ncKodEditor()->selectionStartPosition(), 0);
        QCOMPARE(w_->ncKodEditor()->selectedText(), QStringLiteral("G01"));
        act("AUjraKeres")->trigger();
        // A line break counts as one position: "G01 X1" takes 7 with its break and "G02" takes 4,
        // so the third line starts at 11. Finding "g01" there and "G01" before shows that case is
        // ignored.
        QCOMPARE(w_->ncKodEditor()->selectionStartPosition(), 11);
        // After the last match: the message, the caret at its end, no selection, again and again.
        for (int i = 0; i < 2; ++i) {
            // The second pass starts from where the first one left the caret. It has to stay at
            // 14, the end of the last match, and not start over from the top.
            act("AUjraKeres")->trigger();
            QCOMPARE(fakes_->dialogs.shown.back().text, std::string("Nem találtam!"));
            QCOMPARE(fakes_->dialogs.shown.back().title, std::string("Vordex - Figyelem"));
            QVERIFY(!w_->ncKodEditor()->hasSelection());
            QCOMPARE(w_->ncKodEditor()->caretPosition(), 14);
        }
        // Repeating the search uses the last text, so the dialog was opened only once.
        QCOMPARE(fakes_->searchDialogs, 1);
        // Moving the selection is no change to the document.
        QVERIFY(!w_->NCKodValtoztatva());
        QCOMPARE(w_->controlPanel()->NCKodAllapot->text(), QStringLiteral("Mentve"));
        QVERIFY(!act("ANCKodMent")->isEnabled());
    }

    void searchEdgeCases()
    {
        act("AForrasUj")->trigger();
        w_->forrasEditor()->setFocus();
        w_->forrasEditor()->setCaretPosition(int(w_->forrasEditor()->toPlainText().size()));
        // No wrap-around: the only match lies before the caret.
        fakes_->searchAnswers = {QStringLiteral("^^")};
        act("AKeres")->trigger();
        QCOMPARE(fakes_->dialogs.shown.back().text, std::string("Nem találtam!"));
        // OK with an empty field searches nothing; the field keeps the last text for Ctrl+L.
        const std::size_t boxes = fakes_->dialogs.shown.size();
        fakes_->searchAnswers = {QString()};
        act("AKeres")->trigger();
        QCOMPARE(fakes_->dialogs.shown.size(), boxes);
        // Ctrl+L with an empty last text opens the dialog; Cancel ends it.
        fakes_->searchAnswers = {std::nullopt};
        act("AUjraKeres")->trigger();
        // Two openings by AKeres and one by AUjraKeres, which had no text to repeat.
        QCOMPARE(fakes_->searchDialogs, 3);
        QCOMPARE(fakes_->dialogs.shown.size(), boxes);
        // Focus in the calculator bar: Ctrl+F does nothing.
        w_->calculator()->Szamolando->setFocus();
        act("AKeres")->trigger();
        QCOMPARE(fakes_->searchDialogs, 3);
    }

    void textToolsKeepThePlaceAndUndoInOneStep()
    {
        QString text;
        // Both %1 are replaced by the same number. The lines are many and long, so that both
        // scroll bars have room for the values set below.
        for (int i = 0; i < 400; ++i)
            text += QStringLiteral("n%1g1x%1.5y-2 (megjegyzés a sor végén, hosszú, hogy legyen mit görgetni)\r\n").arg(i);
        const QString name = file("t.nct");
        // The accented letters used here have the same codes in Latin-1 and in the program's
        // one-byte code page, so toLatin1() gives the bytes the program expects.
        writeFile(name, text.toLatin1());
        fakes_->fileDialogs.answers = {name};
        act("ANCKodMegnyit")->trigger();
        w_->ncKodEditor()->setCaretPosition(5000);
        const int caretLine = w_->ncKodEditor()->caretLine();
        w_->ncKodEditor()->verticalScrollBar()->setValue(150);
        w_->ncKodEditor()->horizontalScrollBar()->setValue(40);
        act("ATagol")->trigger();
        // Besides adding spaces and capitals, ATagol drops accented letters, so "végén" becomes
        // "VGN". The lines change their length, which is why the caret's line is compared and not
        // its position.
        QCOMPARE(w_->ncKodEditor()->lineText(1), QStringLiteral("N0 G1 X0.5 Y-2 (MEGJEGYZS A SOR VGN, HOSSZ, HOGY LEGYEN MIT GRGETNI)"));
        QCOMPARE(w_->ncKodEditor()->caretLine(), caretLine);
        QCOMPARE(w_->ncKodEditor()->verticalScrollBar()->value(), 150);
        QCOMPARE(w_->ncKodEditor()->horizontalScrollBar()->value(), 40);
        QCOMPARE(describe(false), QStringLiteral("MABPXS-|Módosítva|on"));
        // One undo has to bring back the whole text, however many lines the tool changed.
        w_->ncKodEditor()->undo();
        QCOMPARE(w_->ncKodEditor()->lineText(1), text.section("\r\n", 0, 0));
    }

    void textToolsByKind_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("result");
        QTest::newRow("F8 spaces") << "a.nct" << QByteArray("g1x1\r\n") << "ATagol" << "G1 X1";
        // The extension .mpf makes the text Siemens code, where the tool makes capitals but puts
        // no spaces.
        QTest::newRow("F8 Siemens by name") << "a.mpf" << QByteArray("g1x1\r\n") << "ATagol" << "G1X1";
        // The name is that of another type here, so the first line alone decides; that line itself
        // comes out unchanged.
        QTest::newRow("F8 Siemens by text") << "a.nct" << QByteArray("%_N_A_MPF\r\ng1x1") << "ATagol" << "%_N_A_MPF\nG1X1";
        // ANagybetu keeps accented letters, where ATagol removes them, and leaves ő in lower case.
        QTest::newRow("F9 leaves accents") << "a.nct" << QByteArray("g1 (\xF5)") << "ANagybetu" << "G1 (ő)";
        // The text shrinks from 8 characters to 5, so a caret put back at 8 would lie behind the
        // end.
        QTest::newRow("caret past a shorter text") << "a.nct" << QByteArray("g1    x1") << "ATagol" << "G1 X1";
    }
    void textToolsByKind()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, command);
        QFETCH(QString, result);
        openFile("ANCKodMegnyit", fileName, bytes);
        w_->ncKodEditor()->setCaretPosition(int(w_->ncKodEditor()->toPlainText().size()));
        w_->action(command)->trigger();
        QCOMPARE(w_->ncKodEditor()->toPlainText(), result);
        QVERIFY(w_->ncKodEditor()->caretPosition() <= result.size());
    }

    void f7TurnsTheSourceIntoAnOpenNcProgram()
    {
        // The milling example with its drawing, in a folder of its own.
        QDir dir(files_->path());
        QVERIFY(dir.mkpath("Rajzok"));
        const QString examples = QStringLiteral(VORDEX_EXAMPLES_DIR "/maro/");
        // The example is copied to the temporary folder because the NC program is written beside
        // its source; the examples folder stays as it was.
        QVERIFY(QFile::copy(examples + "alkatresz.vds", file("alkatresz.vds")));
        QVERIFY(QFile::copy(examples + "Rajzok/Alkatresz.DXF", file("Rajzok/Alkatresz.DXF")));
        fakes_->fileDialogs.answers = {file("alkatresz.vds")};
        act("AForrasMegnyit")->trigger();
        act("AFeldolgoz")->trigger();
        // The message may be evaluated even when the check passes, so the first box is read only
        // if there is one.
        QVERIFY2(fakes_->dialogs.shown.empty(), fakes_->dialogs.shown.empty() ? "" : fakes_->dialogs.shown[0].text.c_str());
        QCOMPARE(w_->ncKodLabel()->text(), file("alkatresz.nc"));
        // The editor's text has no final line break and uses single ones, so one is added and the
        // file's CR LF are reduced before the two are compared.
        QCOMPARE(w_->ncKodEditor()->toPlainText().toUtf8() + "\n", readFile(file("alkatresz.nc")).replace("\r\n", "\n"));
        QVERIFY(w_->ncKodEditor()->toPlainText().contains("G1"));
        QCOMPARE(describe(false), QStringLiteral("-ABPXS-|Mentve|on"));
        QCOMPARE(QString::fromStdString(w_->beallitasok().NCKodDir), files_->path());
        // The program made is a recent file, as one opened would be.
        QCOMPARE(w_->recentFilesMenu()->items().value(0)->toolTip(), QDir::toNativeSeparators(file("alkatresz.nc")));

        // An error stops the run and leaves the NC editor empty.
        w_->forrasEditor()->setPlainText(QStringLiteral("G0\n^KONTUR,^G51,,,,,,x.dxf"));
        act("AFeldolgoz")->trigger();
        QCOMPARE(fakes_->dialogs.shown.back().title, std::string("Vordex - ^KONTUR előzetes ^CODE nélkül!"));
        QCOMPARE(fakes_->dialogs.shown.back().text, std::string("2. sor: ^KONTUR,^G51,,,,,,X.DXF"));
        // The program made by the first run may not stay in the editor, where it could be taken
        // for the result of the failed one.
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QString());
        QCOMPARE(w_->ncKodLabel()->text(), QStringLiteral("Névtelen.vdo"));
    }

    void f7RefusesAnUntitledSourceBeforeTheNcProgramIsTouched()
    {
        // No source folder yet: an untitled source has nowhere to put its NC program.
        w_->beallitasok().ForrasDir.clear();
        act("AForrasUj")->trigger();
        // With no name and no folder there is no place from which the output path could be built.
        typeInto(w_->forrasEditor(), "\nG1 X1");
        act("ANCKodUj")->trigger();
        typeInto(w_->ncKodEditor(), "G0 X5");
        act("AFeldolgoz")->trigger();
        QCOMPARE(boxTexts(), std::vector<std::string>{
                                 "A névtelen forrásprogramot előbb mentse el: az NC program a forrásprogram mellé kerül!"});
        QCOMPARE(fakes_->dialogs.shown[0].title, std::string("Vordex - Figyelem!"));
        // The refusal must come before the NC side is closed or emptied, as its unsaved text would
        // otherwise be lost for a run that never starts.
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QStringLiteral("G0 X5"));
        QCOMPARE(describe(false), QStringLiteral("-ABPXS-|Módosítva|on"));
        // The message is all that happens: no save dialog is offered in its place.
        QVERIFY(fakes_->fileDialogs.requests.empty());
    }

    void f7WarnsAboutADrawingWithoutItsEnd()
    {
        // The milling example's drawing cut off before its EOF: the program is
        // made and opened as before, and a warning box follows the run.
        QDir dir(files_->path());
        QVERIFY(dir.mkpath("Rajzok"));
        const QString examples = QStringLiteral(VORDEX_EXAMPLES_DIR "/maro/");
        QVERIFY(QFile::copy(examples + "alkatresz.vds", file("alkatresz.vds")));
        QByteArray drawing = readFile(examples + "Rajzok/Alkatresz.DXF");
        // Cuts the drawing at its end mark, so the contour data before it stays complete and the
        // run can still make a program.
        drawing.truncate(drawing.lastIndexOf("EOF"));
        writeFile(file("Rajzok/Alkatresz.DXF"), drawing);
        fakes_->fileDialogs.answers = {file("alkatresz.vds")};
        act("AForrasMegnyit")->trigger();
        act("AFeldolgoz")->trigger();
        // Exactly one box: the cut drawing is a warning, and no error or question may come with
        // it.
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        QCOMPARE(fakes_->dialogs.shown[0].title, std::string("Vordex - Figyelem!"));
#ifdef _WIN32
        // The drawing is named as the source writes it (Windows ignores
        // case), with either separator.
        QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(fakes_->dialogs.shown[0].text)).toLower(),
                 ("A rajz vége hiányzik, a kontúr hiányos lehet:\n" + file("Rajzok/Alkatresz.DXF")).toLower());
#else
        QCOMPARE(fakes_->dialogs.shown[0].text, "A rajz vége hiányzik, a kontúr hiányos lehet:\n" +
                                                     file("Rajzok/Alkatresz.DXF").toStdString());
#endif
        QCOMPARE(w_->ncKodLabel()->text(), file("alkatresz.nc"));
        QVERIFY(w_->ncKodEditor()->toPlainText().contains("G1"));
    }

    void calculatorPastesIntoTheDocuments()
    {
        QVERIFY(!w_->calculator()->NCbe->isEnabled());
        act("ANCKodUj")->trigger();
        // Each paste button follows its own side: the open NC program enables NCbe, while Forrasba
        // stays off.
        QVERIFY(w_->calculator()->NCbe->isEnabled());
        QVERIFY(!w_->calculator()->Forrasba->isEnabled());
        typeInto(w_->ncKodEditor(), "G1 X Y5");
        // Position 4 lies right behind the X, so the result 6 of "2*3" goes in there and "G1 X Y5"
        // becomes "G1 X6 Y5".
        w_->ncKodEditor()->setCaretPosition(4);
        w_->calculator()->Szamolando->setFocus();
        QTest::keyClicks(w_->calculator()->Szamolando, "2*3");
        // No Enter is sent first: the button has to take the value of what stands in the field at
        // that moment.
        QTest::mouseClick(w_->calculator()->NCbe, Qt::LeftButton);
        QCOMPARE(w_->ncKodEditor()->toPlainText(), QStringLiteral("G1 X6 Y5"));
        QVERIFY(w_->NCKodValtoztatva());
        // The evaluator's message goes to the status bar's third panel.
        QTest::keyClicks(w_->calculator()->Szamolando, "/0");
        QVERIFY(!w_->calculator()->message().isEmpty());
        // The panels are counted from 0, so panel(2) is the third.
        QCOMPARE(w_->mainStatusBar()->panel(2)->text(), w_->calculator()->message());
    }

    void dollarRewriteInTheSource()
    {
        act("AForrasUj")->trigger();
        typeInto(w_->forrasEditor(), "\n$CODE,MARO\n$$");
        act("AForrasCodeStringAtir")->trigger();
        // Each $ becomes ^, the pair as well as the single one, and the ^^ already in the first
        // line stays.
        QCOMPARE(w_->forrasEditor()->toPlainText(), QStringLiteral("^^Kiterjesztés\n^CODE,MARO\n^^"));
    }
};

// Supplies main(). The moc output is included after it because the class with Q_OBJECT is defined
// in this .cpp file, and its generated code needs the complete class.
VORDEX_GUI_TEST_MAIN(DocumentsTest)
#include "DocumentsTest.moc"
