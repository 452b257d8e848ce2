// The calculator bar on its own, offscreen: evaluation on every key, Enter
// with its history, Esc, operators after Enter, refused spaces, the settings
// re-evaluating the line, the messages and pasting into two editors. One
// test starts the main window to see the command line reach the evaluator.

#include "tests/gui/GuiTestSupport.h"

#include "gui/calc/CalculatorBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include "gui/editor/CodeEditor.h"
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace vordex;
using namespace vordex::gui;
using namespace vordex::test;

namespace {

// Reads the drop-down entries from top to bottom, so one comparison with the returned list checks
// their order, their number and that none appears twice. A box without entries gives an empty
// list.
QStringList historyOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

} // namespace

// Each test types into the bar's expression line Szamolando as a user would, then reads the result
// field Eredmeny and the message. The bar stands in a bare host widget with two editors as paste
// targets, all built anew by init(), so no history or setting passes from one data row to the
// next. Only commandLine() goes through the main window.
class CalculatorBarTest : public WindowTest {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row; cleanup()
    // follows each of them, also after a failed check.
    void init()
    {
        begin();
        host_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The host is the Qt parent of both editors and the bar, so deleting it deletes them; the
        // raw pointers own nothing.
        forras_ = new vordex::gui::CodeEditor(vordex::gui::CodeEditor::Language::Source, host_.get());
        ncKod_ = new vordex::gui::CodeEditor(vordex::gui::CodeEditor::Language::Source, host_.get());
        bar_ = new CalculatorBar(host_.get());
        layout->addWidget(forras_);
        layout->addWidget(ncKod_);
        layout->addWidget(bar_);
        // The source editor comes first, the NC editor second. paste() relies on this: Forrasba
        // must write to forras_ and NCbe to ncKod_.
        bar_->setPasteTargets(forras_, ncKod_);
        // Three decimals, degrees, no normal form. The expected texts of the tests below count on
        // these settings unless they change them, as with 1/3 giving 0.333.
        bar_->applyStartOptions(3, true, false);
        // Created after the start options are applied, so a message sent while applying them is
        // not recorded.
        messages_ = std::make_unique<QSignalSpy>(bar_, &CalculatorBar::messageChanged);
        host_->resize(1001, 300);
        // Key focus needs an active window, so the host is shown and active before the expression
        // line asks for focus.
        QVERIFY(showActive(*host_));
        bar_->Szamolando->setFocus();
    }
    void cleanup()
    {
        // The spy goes before the bar it listens to. Resetting the host then deletes the bar and
        // the editors, and their pointers stay stale until the next init().
        messages_.reset();
        host_.reset();
        end();
    }

    void startValues_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<bool>("normalForm");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        // An empty expression counts as zero and shows "0", not an empty field.
        QTest::newRow("defaults") << 3 << true << false << "" << "0";
        QTest::newRow("defaults, 1/3") << 3 << true << false << "1/3" << "0.333";
        // The result is rounded, not cut off: 99.6 without decimals becomes 100.
        QTest::newRow("no decimals") << 0 << true << false << "99.6" << "100";
        QTest::newRow("nine decimals") << 9 << true << false << "2/3" << "0.666666667";
        // The arc sine of 1 is pi/2, 1.570796..., which four decimals round to 1.5708; in degrees
        // it would be 90.
        QTest::newRow("radians") << 4 << false << false << "ARCSIN1" << "1.5708";
        // The decimals setting does not apply to the normal form: it is 3 here, yet the mantissa
        // shows four digits after the point.
        QTest::newRow("normal form") << 3 << true << true << "1234.5" << "1.2345E+03";
    }
    void startValues()
    {
        QFETCH(int, decimals);
        QFETCH(bool, degrees);
        QFETCH(bool, normalForm);
        QFETCH(QString, expression);
        QFETCH(QString, result);
        // The expression is set before the options, so applyStartOptions() itself has to evaluate
        // the line again. Without that, 2/3 would still show the 0.667 of the settings made in
        // init().
        bar_->Szamolando->setEditText(expression);
        bar_->applyStartOptions(decimals, degrees, normalForm);
        QCOMPARE(bar_->TizedesekSzama->currentText(), QString::number(decimals));
        QCOMPARE(bar_->Deg->isChecked(), degrees);
        QCOMPARE(bar_->RAD->isChecked(), !degrees);
        QCOMPARE(bar_->Normalalak->isChecked(), normalForm);
        QCOMPARE(bar_->Eredmeny->text(), result);
        QCOMPARE(bar_->message(), QString());
        // Enabling the paste buttons is the owner's business.
        QVERIFY(!bar_->Forrasba->isEnabled());
        QVERIFY(!bar_->NCbe->isEnabled());
    }

    // Every key evaluates at once; a space never gets in.
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("line");
        // There is one expected result for each key. "1/" is unfinished, so the field is empty
        // until the 3 arrives.
        QTest::newRow("1/3") << "1/3" << QStringList{"1", "", "0.333"} << "1/3";
        // Five keys, five results: each refused space leaves the result of the key before it,
        // first "1" and later the empty text after "+".
        QTest::newRow("spaces refused") << "1 + 2" << QStringList{"1", "1", "", "", "3"} << "1+2";
        // The line keeps the comma as typed, while the result is written with a point. "1," alone
        // already counts as 1.
        QTest::newRow("decimal comma") << "1,5*2" << QStringList{"1", "1", "1.5", "", "3"} << "1,5*2";
        // The result stays empty until the closing parenthesis. Function names are accepted in
        // small letters too.
        QTest::newRow("sin(30)") << "sin(30)" << QStringList{"", "", "", "", "", "", "0.5"} << "sin(30)";
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, results);
        QFETCH(QString, line);
        // The keys are sent one at a time because the result is compared between them. A row
        // therefore needs as many results as keys, or at() runs past the end of the list.
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QTest::keyClicks(bar_->Szamolando, keys.mid(i, 1));
            QCOMPARE(bar_->Eredmeny->text(), results.at(i));
        }
        QCOMPARE(bar_->Szamolando->currentText(), line);
    }

    void messages_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << "2*3" << "6" << "";
        // A line that may still be continued empties the result but gives no message, unlike the
        // real errors below.
        QTest::newRow("unfinished: no text") << "3+" << "" << "";
        QTest::newRow("division by zero") << "1/0" << "" << "0-val való osztás";
        QTest::newRow("parentheses") << "((2)" << "" << "Zárójel hiba";
        QTest::newRow("square root") << "SQRT-4" << "" << "Négyzetgyök alatt negatív szám";
        // 200! is about 7.9E374, beyond the largest double of about 1.8E308. It gets the same
        // message as the literal 1E400 in the next row.
        QTest::newRow("overflow is no number") << "200!" << "" << "Hibás adat";
        QTest::newRow("beyond the range") << "1E400" << "" << "Hibás adat";
    }
    void messages()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QTest::keyClicks(bar_->Szamolando, expression);
        QCOMPARE(bar_->Eredmeny->text(), result);
        QCOMPARE(bar_->message(), message);
        // A signal is expected even in the success row, where the message stays empty throughout.
        // The check also guards last(), which must not be called on an empty list.
        QVERIFY(!messages_->isEmpty());
        // Every key can send a message of its own, so only the last one belongs to the whole
        // expression. It must agree with what message() returns.
        QCOMPARE(messages_->last().at(0).toString(), message);
    }

    // After Enter the result is the line, all of it selected: an operator
    // continues from it, anything else starts anew.
    void enterThenKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        // With the whole line selected, a typed character would normally replace it. An operator
        // has to keep the 6 instead, so "+4" makes 6+4.
        QTest::newRow("+4") << "+4" << "6+4" << "10";
        QTest::newRow("-1") << "-1" << "6-1" << "5";
        QTest::newRow("*2") << "*2" << "6*2" << "12";
        QTest::newRow("/4") << "/4" << "6/4" << "1.5";
        QTest::newRow("7 replaces") << "7" << "7" << "7";
        // A space would also replace the selection if it got through; it is refused, so the line
        // and the result stay at 6.
        QTest::newRow("space changes nothing") << " " << "6" << "6";
    }
    void enterThenKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, line);
        QFETCH(QString, result);
        QTest::keyClicks(bar_->Szamolando, "2*3");
        QTest::keyClick(bar_->Szamolando, Qt::Key_Return);
        QCOMPARE(bar_->Szamolando->currentText(), QStringLiteral("6"));
        QCOMPARE(bar_->Szamolando->lineEdit()->selectedText(), QStringLiteral("6"));
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("6"));
        // The history takes the expression that was typed, not the result that replaced it in the
        // line.
        QCOMPARE(historyOf(*bar_->Szamolando), QStringList{"2*3"});
        QTest::keyClicks(bar_->Szamolando, keys);
        QCOMPARE(bar_->Szamolando->currentText(), line);
        QCOMPARE(bar_->Eredmeny->text(), result);
    }

    void enterWithNothingToTake_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        // The result of "5" is the line itself, so Enter has nothing new to put there and adds no
        // history entry.
        QTest::newRow("its own result") << "5" << "5";
        QTest::newRow("error") << "1/0" << "";
        QTest::newRow("unfinished") << "3*" << "";
    }
    void enterWithNothingToTake()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        QTest::keyClicks(bar_->Szamolando, expression);
        // This is the keypad's Enter; the other tests press Return, so both keys are covered.
        QTest::keyClick(bar_->Szamolando, Qt::Key_Enter);
        QCOMPARE(bar_->Szamolando->currentText(), expression);
        QCOMPARE(bar_->Eredmeny->text(), result);
        QCOMPARE(bar_->Szamolando->count(), 0);
    }

    // Newest first, nothing twice; typing is never completed from the list;
    // the arrow key brings an entry back and evaluates it.
    void history()
    {
        // The second 2*3 must move the old entry to the top instead of adding another: 10/4, 1+1,
        // 2*3 becomes 2*3, 10/4, 1+1.
        for (const char* expression : {"2*3", "1+1", "10/4", "2*3"}) {
            QTest::keyClick(bar_->Szamolando, Qt::Key_Escape);
            QTest::keyClicks(bar_->Szamolando, expression);
            QTest::keyClick(bar_->Szamolando, Qt::Key_Return);
        }
        QCOMPARE(historyOf(*bar_->Szamolando), (QStringList{"2*3", "10/4", "1+1"}));
        QCOMPARE(bar_->Szamolando->currentText(), QStringLiteral("6"));

        QTest::keyClick(bar_->Szamolando, Qt::Key_Escape);
        // Both 10/4 and 1+1 begin with 1, so an editable combo box with completion would extend
        // the line here.
        QTest::keyClicks(bar_->Szamolando, "1");
        QCOMPARE(bar_->Szamolando->currentText(), QStringLiteral("1"));
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("1"));

        QTest::keyClick(bar_->Szamolando, Qt::Key_Escape);
        // From the emptied line the first press of Down reaches entry 0, the newest, and does not
        // skip to entry 1.
        QTest::keyClick(bar_->Szamolando, Qt::Key_Down);
        QCOMPARE(bar_->Szamolando->currentText(), QStringLiteral("2*3"));
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("6"));
        bar_->Szamolando->setCurrentIndex(1);  // as chosen from the drop-down list
        QCOMPARE(bar_->Szamolando->currentText(), QStringLiteral("10/4"));
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("2.5"));
    }

    void escape_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::newRow("a value") << "2*3";
        QTest::newRow("an error") << "1/0";
        QTest::newRow("already empty") << "";
    }
    void escape()
    {
        QFETCH(QString, expression);
        QTest::keyClicks(bar_->Szamolando, expression);
        // Drops the signals sent by the typing, so the check below sees only what Esc sends. One
        // is expected even when the line was already empty.
        messages_->clear();
        QTest::keyClick(bar_->Szamolando, Qt::Key_Escape);
        QCOMPARE(bar_->Szamolando->currentText(), QString());
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("0"));
        QVERIFY(!messages_->isEmpty());
        QCOMPARE(bar_->message(), QString());
    }

    // The settings re-evaluate the line as it stands.
    void settingsWithoutRetyping()
    {
        QTest::keyClicks(bar_->Szamolando, "1/3");
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("0.333"));
        // The index in the list equals the number of decimals, so entry 5 gives five digits.
        bar_->TizedesekSzama->setCurrentIndex(5);
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("0.33333"));
        bar_->TizedesekSzama->setCurrentIndex(0);
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("0"));
        bar_->Normalalak->click();
        // The field showed "0" just before, so 3.3333E-01 can only come from evaluating 1/3 again,
        // not from reformatting the shown text.
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("3.3333E-01"));
        bar_->Normalalak->click();
        QCOMPARE(bar_->Eredmeny->text(), QStringLiteral("0"));
        QCOMPARE(bar_->Szamolando->currentText(), QStringLiteral("1/3"));
    }

    void angleUnit_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("degrees");
        QTest::addColumn<QString>("radians");
        // The unit applies to the argument of a sine: 30 degrees give 0.5, 30 radians give
        // -0.98803..., rounded to -0.988.
        QTest::newRow("SIN30") << "SIN30" << "0.5" << "-0.988";
        // For an inverse function the unit applies to the result: 180 degrees or pi.
        QTest::newRow("ACOS-1") << "ACOS-1" << "180" << "3.142";
        QTest::newRow("plain number") << "2+2" << "4" << "4";
    }
    void angleUnit()
    {
        QFETCH(QString, expression);
        QFETCH(QString, degrees);
        QFETCH(QString, radians);
        QTest::keyClicks(bar_->Szamolando, expression);
        QCOMPARE(bar_->Eredmeny->text(), degrees);
        bar_->RAD->click();
        QCOMPARE(bar_->Eredmeny->text(), radians);
        bar_->Deg->click();
        QCOMPARE(bar_->Eredmeny->text(), degrees);
    }

    // The result goes in at the caret of the line that holds it, or in place
    // of the selection as every paste does, selected, through the editor's
    // own edit path, undone in one step.
    void paste_data()
    {
        QTest::addColumn<bool>("toNC");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        const QString longTail = QString(5000, QLatin1Char('Y'));
        QTest::newRow("NC line, caret after X") << true << "G01 X Z5" << 5 << 0 << "25/2" << "G01 X12.5 Z5";
        QTest::newRow("source, caret after X") << false << "G01 X Z5" << 5 << 0 << "25/2" << "G01 X12.5 Z5";
        // Positions count over the whole text, line ends included: "N10 G0" and its line end take
        // 7, "N20 X" takes 5, so the caret after X is at 12.
        QTest::newRow("second line only") << true << "N10 G0\nN20 X Z5\nN30" << 12 << 0 << "3*4"
                                          << "N10 G0\nN20 X12 Z5\nN30";
        QTest::newRow("selection replaced") << true << "X99 Z5" << 1 << 2 << "1+1" << "X2 Z5";
        // The four characters from position 1 are "1", the line end, "Y" and "2". Replacing them
        // joins the first two lines into X4.
        QTest::newRow("selection over lines replaced") << false << "X1\nY2\nZ3" << 1 << 4 << "4" << "X4\nZ3";
        QTest::newRow("start of text") << false << "Z5" << 0 << 0 << "7" << "7Z5";
        QTest::newRow("end of line") << false << "X\nZ" << 1 << 0 << "0.5" << "X0.5\nZ";
        QTest::newRow("long line stays whole") << true << "X" + longTail << 1 << 0 << "8" << "X8" + longTail;
    }
    void paste()
    {
        QFETCH(bool, toNC);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        vordex::gui::CodeEditor* editor = toNC ? ncKod_ : forras_;
        vordex::gui::CodeEditor* other = toNC ? forras_ : ncKod_;
        QToolButton* button = toNC ? bar_->NCbe : bar_->Forrasba;
        editor->setPlainText(text);
        // The other editor gets a text of its own, which shows below that the paste did not reach
        // it.
        other->setPlainText(QStringLiteral("N1"));
        // A selection of length 0 is just a caret.
        editor->selectRange(caret, caret + selection);
        QTest::keyClicks(bar_->Szamolando, expression);
        const QString result = bar_->Eredmeny->text();
        // Starts counting after setPlainText(), so only the paste can raise the count.
        QSignalSpy changed(editor, &vordex::gui::CodeEditor::textChanged);

        // The bar leaves its paste buttons disabled and a disabled button ignores clicks, so the
        // test enables it in the owner's place.
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);

        QCOMPARE(editor->toPlainText(), expected);
        QCOMPARE(editor->selectedText(), result);
        QCOMPARE(editor->selectionStartPosition(), caret);
        QVERIFY(changed.count() > 0);
        QCOMPARE(other->toPlainText(), QStringLiteral("N1"));
        QTRY_VERIFY(editor->hasFocus());
        // A single undo must bring back the replaced selection as well as remove the result.
        editor->undo();
        QCOMPARE(editor->toPlainText(), text);
    }

    // After an error there is nothing to paste: the editor keeps its text
    // and does not count as changed.
    void pasteAfterError()
    {
        ncKod_->setPlainText(QStringLiteral("G01 X Z5"));
        QTest::keyClicks(bar_->Szamolando, "1/0");
        QSignalSpy changed(ncKod_, &vordex::gui::CodeEditor::textChanged);
        bar_->NCbe->setEnabled(true);
        QTest::mouseClick(bar_->NCbe, Qt::LeftButton);
        QCOMPARE(ncKod_->toPlainText(), QStringLiteral("G01 X Z5"));
        QCOMPARE(changed.count(), 0);
        // The click still moves the focus to the editor, although nothing was pasted.
        QTRY_VERIFY(ncKod_->hasFocus());
    }

    // Stacked from both edges; the expression takes the room between.
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("design width") << 1001;
        QTest::newRow("narrowest window") << 800;
    }
    void layout()
    {
        QFETCH(int, width);
        host_->resize(width, 300);
        // The layout may take the new size only once events are processed, so the width is waited
        // for before the positions are read.
        QTRY_COMPARE(bar_->width(), width);
        QCOMPARE(bar_->height(), CalculatorBar::Height);
        QCOMPARE(bar_->Forrasba->x(), 0);
        QCOMPARE(bar_->Forrasba->width(), 25);
        // 90 pixels, unless the system font needs more to show "Deg" and "Rad" whole.
        QVERIFY(bar_->Degrad->width() >= 90);
        QVERIFY(bar_->Deg->width() >= bar_->Deg->sizeHint().width());
        QVERIFY(bar_->RAD->width() >= bar_->RAD->sizeHint().width());
        QCOMPARE(bar_->TizedesekSzama->width(), 33);
        QCOMPARE(bar_->Eredmeny->width(), 264);
        QCOMPARE(bar_->NCbe->width(), 25);
        // QRect::right() is x + width - 1, so a button flush with the edge of a 1001 pixel bar
        // ends at 1000.
        QCOMPARE(bar_->NCbe->geometry().right(), width - 1);
        QVERIFY(bar_->Normalalak->geometry().right() < bar_->Szamolando->x());
        QVERIFY(bar_->Szamolando->geometry().right() < bar_->TizedesekSzama->x());
        // Since right() is the last pixel inside the field, a difference of 4 means at most 3 free
        // pixels between the two.
        QVERIFY(bar_->TizedesekSzama->x() - bar_->Szamolando->geometry().right() <= 4);
        QVERIFY(!(bar_->Eredmeny->focusPolicy() & Qt::TabFocus));
    }

    // The command line's t, f and n reach the evaluator, not only the controls.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("empty");  // what the empty line shows at start
        // ACOS binds tighter than the division: the arc cosine of 0 is 90 degrees, and 90/7 is
        // 12.857. Read as ACOS(0/7) it would give 90.
        QTest::newRow("defaults") << QStringList{} << "ACOS0/7" << "12.857" << "0";
        // In radians it is pi/2/7 = 0.224399..., which five decimals round to 0.22440; the closing
        // zero is not shown. Three decimals would give 0.224, so the row proves both settings.
        QTest::newRow("t 5 f 0") << QStringList{"t", "5", "f", "0"} << "ACOS0/7" << "0.2244" << "0";
        QTest::newRow("n 1") << QStringList{"n", "1"} << "ACOS0/7" << "1.2857E+01" << "0.0000E+00";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expression);
        QFETCH(QString, result);
        QFETCH(QString, empty);
        // This bar belongs to the main window built from the arguments. The bar_ of init() has
        // fixed start options and would show nothing about the command line.
        CalculatorBar* bar = makeWindow(arguments).calculator();
        QCOMPARE(bar->Eredmeny->text(), empty);
        bar->Szamolando->setEditText(expression);
        QCOMPARE(bar->Eredmeny->text(), result);
    }

private:
    std::unique_ptr<QWidget> host_;
    vordex::gui::CodeEditor* forras_ = nullptr;
    vordex::gui::CodeEditor* ncKod_ = nullptr;
    CalculatorBar* bar_ = nullptr;
    // Declared after host_, so it is also destroyed before it if cleanup() has not already
    // released both.
    std::unique_ptr<QSignalSpy> messages_;
};

VORDEX_GUI_TEST_MAIN(CalculatorBarTest)
#include "CalculatorBarTest.moc"
