// The editors in the main window: undo after the text tools and after a
// calculator paste, search backwards and round the end, going to a line,
// colouring, and printing to PDF without a printer.

#include "GuiTestSupport.h"

#include "gui/editor/CodeEditor.h"
#include "gui/app/MainStatusBar.h"
#include "gui/app/TForm1.h"
#include "gui/editor/TKerAbl.h"
#include "gui/calc/CalculatorBar.h"
#include "gui/tooltables/TSzerszamozas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using vordex::gui::CodeEditor;
using vordex::gui::TForm1;
using namespace vordex::test;

namespace {

// Whether an indicator (a colour) covers the byte at `position`.
bool coloured(CodeEditor* editor, long position)
{
    const long all = editor->SendScintilla(QsciScintillaBase::SCI_INDICATORALLONFOR, static_cast<unsigned long>(position));
    return all != 0;
}

// The pixels of the second line's text inside its line's box and outside
// it, where the lines next to it paint over them.
struct Ink {
    int inside = 0;
    int outside = 0;
};

Ink inkOfTheSecondLine(CodeEditor* editor, const QString& text)
{
    using Base = QsciScintillaBase;
    editor->load(QStringLiteral("\n%1\n\n").arg(text).toStdString());
    editor->setCaretPosition(1);
    editor->SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, 0L);
    editor->SendScintilla(Base::SCI_SETXOFFSET, 0L);
    const QImage image = editor->viewport()->grab().toImage();
    const long start = editor->SendScintilla(Base::SCI_POSITIONFROMLINE, 1UL);
    const long end = editor->SendScintilla(Base::SCI_GETLINEENDPOSITION, 1UL);
    const int top = int(editor->SendScintilla(Base::SCI_POINTYFROMPOSITION, 0UL, start));
    const int height = int(editor->SendScintilla(Base::SCI_TEXTHEIGHT, 1UL));
    const int left = int(editor->SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, start));
    const int right = std::min(image.width(), int(editor->SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, end)));
    const QRgb background = image.pixel(image.width() - 2, top + height / 2);
    Ink ink;
    for (int y = 0; y < std::min(image.height(), top + 3 * height); ++y)
        for (int x = left; x < right; ++x)
            if (image.pixel(x, y) != background)
                ++(y >= top && y < top + height ? ink.inside : ink.outside);
    return ink;
}

} // namespace

class EditorTest : public WindowTest {
    Q_OBJECT

    void openNc(const QString& name, const QByteArray& bytes)
    {
        openFile("ANCKodMegnyit", name, bytes);
        w_->ncKodEditor()->setFocus();
    }

private slots:
    // Undoing F8 or F9 brings back the text, the caret and the view of
    // before, and the edits before the tool stay undoable.
    void textToolUndoRestoresCaretViewAndHistory_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("F8") << "ATagol";
        QTest::newRow("F9") << "ANagybetu";
    }
    void textToolUndoRestoresCaretViewAndHistory()
    {
        QFETCH(QString, command);
        QByteArray bytes;
        for (int i = 0; i < 400; ++i)
            bytes += QStringLiteral("n%1g1x%1.5y-2 (megjegyzes a sor vegen, hosszu, hogy legyen mit gorgetni)\r\n")
                         .arg(i)
                         .toLatin1();
        openNc("t.nct", bytes);
        CodeEditor* nc = w_->ncKodEditor();
        nc->setCaretPosition(0);
        nc->insertPlainText(QStringLiteral("%"));
        const QString typed = nc->toPlainText();
        nc->setCaretPosition(5000);
        nc->verticalScrollBar()->setValue(150);
        nc->horizontalScrollBar()->setValue(40);

        w_->action(command)->trigger();
        QVERIFY(nc->toPlainText() != typed);
        // The view moves elsewhere before the undo, as a user would scroll.
        nc->verticalScrollBar()->setValue(0);
        nc->setCaretPosition(3);
        act("EditUndo1")->trigger();
        QCOMPARE(nc->toPlainText(), typed);
        QCOMPARE(nc->caretPosition(), 5000);
        QCOMPARE(nc->verticalScrollBar()->value(), 150);
        QCOMPARE(nc->horizontalScrollBar()->value(), 40);
        QVERIFY(act("EditUndo1")->isEnabled());
        act("EditUndo1")->trigger();
        QCOMPARE(nc->toPlainText().toLatin1() + "\n", QByteArray(bytes).replace("\r\n", "\n"));
    }

    // F8, F9 and "$ -> ^" leave the caret on its line, in the same word at
    // the same offset, however much the lines above it grow; the status bar
    // shows where it is, and the view stays.
    void textToolsKeepTheCaretInItsWord_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("line");   // the caret's line, "|" marks the caret
        QTest::addColumn<QString>("after");
        QTest::newRow("F8") << "ATagol" << "n700g1x1|0.5y-3" << "N700 G1 X1|0.5 Y-3";
        QTest::newRow("F8 after filler") << "ATagol" << "g1 x1 !| y2" << "G1 X1| Y2";
        QTest::newRow("F8 line gets shorter") << "ATagol" << "g1  !  !  |" << "G1|";
        QTest::newRow("F9") << "ANagybetu" << "n700 g1 x1|0.5 (é)" << "N700 G1 X1|0.5 (é)";
        QTest::newRow("$ -> ^") << "AForrasCodeStringAtir" << "$code |proba" << "^code |proba";
    }
    void textToolsKeepTheCaretInItsWord()
    {
        QFETCH(QString, command);
        QFETCH(QString, line);
        QFETCH(QString, after);
        constexpr int kLine = 1000;
        QString text;
        for (int i = 1; i <= 1200; ++i)
            text += (i == kLine ? QString(line).remove('|') : QStringLiteral("n%1g1x%1.5y-2").arg(i)) + "\r\n";
        const bool source = command == "AForrasCodeStringAtir";
        writeFile(file(source ? "a.vds" : "a.nct"), text.toLatin1());
        CodeEditor* editor = source ? w_->forrasEditor() : w_->ncKodEditor();
        if (source) {
            fakes_->fileDialogs.answers = {file("a.vds")};
            act("AForrasMegnyit")->trigger();
        } else {
            openNc("a.nct", text.toLatin1());
        }
        editor->setFocus();
        editor->goToLine(kLine);
        for (int i = 0; i < line.indexOf('|'); ++i)
            QTest::keyClick(editor, Qt::Key_Right);
        editor->verticalScrollBar()->setValue(kLine - 10);
        QCOMPARE(editor->caretLine(), kLine);

        w_->action(command)->trigger();
        QCOMPARE(editor->caretLine(), kLine);
        QString shown = editor->lineText(kLine);
        shown.insert(editor->caretColumn() - 1, '|');
        QCOMPARE(shown, after);
        QCOMPARE(editor->verticalScrollBar()->value(), kLine - 10);
        QTRY_COMPARE(w_->mainStatusBar()->caretPanel()->text(),
                     QStringLiteral("Sor: %1  Oszlop: %2").arg(kLine).arg(after.indexOf('|') + 1));
    }

    // Every line has the room its glyphs take, at the default font and
    // any other: the accents of capitals and the descenders stay inside
    // their line's box, so repainting a neighbour never paints over them.
    // In both editors and in the tool window.
    void linesHoldTheirAccentsAndDescenders_data()
    {
        QTest::addColumn<QString>("family");  // empty: the window's default font
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("default") << "" << 0 << false;
        for (int pixels : {10, 11, 12, 14, 15, 16, 17, 18, 20, 24, 32})
            QTest::addRow("Courier New %d px", pixels) << "Courier New" << pixels << false;
        QTest::newRow("Courier New 16 px bold") << "Courier New" << 16 << true;
        QTest::newRow("DejaVu Sans Mono 13 px") << "DejaVu Sans Mono" << 13 << false;
        QTest::newRow("Liberation Sans 13 px") << "Liberation Sans" << 13 << false;
    }
    void linesHoldTheirAccentsAndDescenders()
    {
        QFETCH(QString, family);
#ifdef _WIN32
        // The offscreen platform of the Windows Qt, under wine, reads fonts
        // only from Qt's own lib/fonts folder (none there; QT_QPA_FONTDIR is
        // not honoured): widths and families come from a stand-in.
        if (family == QStringLiteral("Courier New"))
            QSKIP("no fonts for the offscreen platform under wine");
#endif
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        if (!family.isEmpty()) {
            QFont font(family);
            font.setPixelSize(pixels);
            font.setBold(bold);
            fakes_->fontChoice = font;
            act("Betutipus")->trigger();
        }
        openNc("t.nct", "#15001=100\r\n");
        std::vector<std::pair<QString, Ink>> shown;
        fakes_->toolWindow = [&](vordex::gui::TSzerszamozas& window) {
            window.show();
            shown.emplace_back("SzerszamEdit", inkOfTheSecondLine(window.SzerszamEdit, "ÁÉÍÓŐÚŰ gjpq_"));
            window.hide();
        };
        act("ASzerszamozas")->trigger();
        for (CodeEditor* editor : {w_->forrasEditor(), w_->ncKodEditor()})
            shown.emplace_back(editor->objectName(), inkOfTheSecondLine(editor, "ÁÉÍÓŐÚŰ gjpq_"));
        QCOMPARE(shown.size(), std::size_t(3));
        for (const auto& [name, ink] : shown) {
            QVERIFY2(ink.inside > 0, qPrintable(name));
            QVERIFY2(ink.outside == 0, qPrintable(QStringLiteral("%1: %2 pixels outside").arg(name).arg(ink.outside)));
        }
    }

    // The calculator's paste is an undo step of its own: Ctrl+Z takes back
    // the paste and nothing before it.
    void calculatorPasteIsAnUndoStepOfItsOwn_data()
    {
        QTest::addColumn<bool>("afterF9");
        QTest::newRow("after typing") << false;
        QTest::newRow("after F9") << true;
    }
    void calculatorPasteIsAnUndoStepOfItsOwn()
    {
        QFETCH(bool, afterF9);
        openNc("p.nct", "g1 x\r\n");
        CodeEditor* nc = w_->ncKodEditor();
        nc->setCaretPosition(4);
        if (afterF9) {
            act("ANagybetu")->trigger();
        } else {
            QTest::keyClicks(nc, QStringLiteral(" y"));
        }
        const QString before = nc->toPlainText();
        QTest::keyClicks(w_->calculator()->Szamolando, "2*3");
        QTest::mouseClick(w_->calculator()->NCbe, Qt::LeftButton);
        QVERIFY(nc->toPlainText() != before);
        QTest::keySequence(nc, QKeySequence::Undo);
        QCOMPARE(nc->toPlainText(), before);
    }

    // Backwards and round the end, through the dialog's check boxes; both
    // are off at first, and then the search behaves as it always did.
    void searchBackwardsAndRound()
    {
        openNc("s.nct", "G01 X1\r\nG02\r\ng01 Y2\r\n");
        CodeEditor* nc = w_->ncKodEditor();
        auto* dialog = w_->findChild<vordex::gui::TKerAbl*>();
        QVERIFY(dialog);
        QVERIFY(!dialog->Visszafele->isChecked());
        QVERIFY(!dialog->Korbe->isChecked());

        struct Step {
            bool backwards, wrap;
            int expected;  // selection start, -1: not found
        };
        nc->setCaretPosition(int(nc->toPlainText().size()));
        fakes_->searchAnswers = {QStringLiteral("g01")};
        dialog->Visszafele->setChecked(true);
        act("AKeres")->trigger();
        QCOMPARE(nc->selectionStartPosition(), 11);
        const Step steps[] = {
            {true, false, 0},    // the next one up
            {true, false, -1},   // none above the first
            {true, true, 11},    // round: from the end again
            {false, false, -1},  // forwards from the last: none
            {false, true, 0},    // round: from the start
        };
        for (const Step& step : steps) {
            dialog->Visszafele->setChecked(step.backwards);
            dialog->Korbe->setChecked(step.wrap);
            const std::size_t boxes = fakes_->dialogs.shown.size();
            act("AUjraKeres")->trigger();
            if (step.expected < 0) {
                QCOMPARE(fakes_->dialogs.shown.size(), boxes + 1);
                QCOMPARE(fakes_->dialogs.shown.back().text, std::string("Nem találtam!"));
                QVERIFY(!nc->hasSelection());
                // The caret stays where the search started, so the next
                // search goes on from there.
                nc->selectRange(step.backwards ? 0 : 11, step.backwards ? 3 : 14);
            } else {
                QCOMPARE(fakes_->dialogs.shown.size(), boxes);
                QCOMPARE(nc->selectionStartPosition(), step.expected);
                QCOMPARE(nc->selectedText().toUpper(), QStringLiteral("G01"));
            }
        }
        // Accented letters match in either case too.
        nc->setPlainText(QStringLiteral("(ŐRLÉS)"));
        dialog->Korbe->setChecked(true);
        fakes_->searchAnswers = {QStringLiteral("őrlés")};
        act("AKeres")->trigger();
        QCOMPARE(nc->selectedText(), QStringLiteral("ŐRLÉS"));
    }

    // Ctrl+G: the line asked for (clamped) gets the caret; the status bar
    // shows where the caret is.
    void goToLineAndCaretInTheStatusBar()
    {
        openNc("g.nct", "N1\r\nN2\r\nN3 G1 X5\r\nN4\r\n");
        CodeEditor* nc = w_->ncKodEditor();
        fakes_->lineAnswers = {3, 99, std::nullopt};
        QTest::keySequence(w_.get(), QKeySequence(QStringLiteral("Ctrl+G")));
        QCOMPARE(fakes_->lineQuestions, (std::vector<std::pair<int, int>>{{1, 4}}));
        QCOMPARE(nc->caretLine(), 3);
        QTRY_COMPARE(w_->mainStatusBar()->caretPanel()->text(), QStringLiteral("Sor: 3  Oszlop: 1"));
        QTest::keyClick(nc, Qt::Key_End);
        QTRY_COMPARE(w_->mainStatusBar()->caretPanel()->text(), QStringLiteral("Sor: 3  Oszlop: 9"));
        act("ASorraUgras")->trigger();
        QCOMPARE(nc->caretLine(), 4);
        act("ASorraUgras")->trigger();
        QCOMPARE(nc->caretLine(), 4);
    }

    // Colours are shown on the lines on screen, go with the menu switch,
    // and never reach the file.
    void colouringShowsAndIsSwitchedOffButNeverSaved()
    {
        const QByteArray bytes = "N10 G01 X5 (MEGJEGYZ\xC9S)\r\nM30\r\n";
        openNc("c.nct", bytes);
        CodeEditor* nc = w_->ncKodEditor();
        QTRY_VERIFY(coloured(nc, 4));  // G01
        QVERIFY(!coloured(nc, 3));      // the blank between
        QVERIFY(act("ASzinezes")->isChecked());
        act("ASzinezes")->trigger();
        QVERIFY(!nc->colouring());
        QVERIFY(!w_->forrasEditor()->colouring());
        QVERIFY(!coloured(nc, 4));
        act("ASzinezes")->trigger();
        QTRY_VERIFY(coloured(nc, 4));

        fakes_->fileDialogs.answers = {file("d.nct")};
        act("ANCKodMentMaskent")->trigger();
        QCOMPARE(readFile(file("d.nct")), bytes);
    }

    // Without a printer, Nyomtat offers a PDF file instead of doing nothing.
    void printsToPdfWithoutAPrinter()
    {
        closeWindow();
        fakes_->printer = false;
        QVERIFY(openWindow());
        openNc("p.nct", "N1 G0 X0\r\n");
        QAction* print = act("AFileNyomtat");
        QVERIFY(print->isVisible());
        QCOMPARE(print->text(), QStringLiteral("Nyomtatás PDF állományba"));
        QVERIFY(!act("NyomtatoBeallit")->isVisible());
        fakes_->fileDialogs.answers = {file("program")};
        print->trigger();
        QCOMPARE(fakes_->printDialogs, 0);
        QVERIFY(readFile(file("program.pdf")).startsWith("%PDF"));
        QVERIFY(fakes_->dialogs.shown.empty());
        // A PDF file of that name is replaced only when the user says so.
        writeFile(file("program.pdf"), "regi");
        fakes_->fileDialogs.answers = {file("program.pdf")};
        fakes_->dialogs.answers = {vordex::DialogAnswer::No};
        print->trigger();
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        QCOMPARE(fakes_->dialogs.shown[0].text,
                 "A \"" + file("program.pdf").toStdString() + "\" állomány már létezik! Felülírja?");
        QCOMPARE(readFile(file("program.pdf")), QByteArray("regi"));
        fakes_->fileDialogs.answers = {file("program.pdf")};
        fakes_->dialogs.answers = {vordex::DialogAnswer::Yes};
        print->trigger();
        QVERIFY(readFile(file("program.pdf")).startsWith("%PDF"));
        // Cancel in the file dialog: nothing is written.
        QVERIFY(QFile::remove(file("program.pdf")));
        print->trigger();
        QVERIFY(!QFile::exists(file("program.pdf")));
    }
};

VORDEX_GUI_TEST_MAIN(EditorTest)
#include "EditorTest.moc"
