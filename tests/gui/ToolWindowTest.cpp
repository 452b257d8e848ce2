// The tool window (F11) offscreen: the format by the NC document's
// extension, the note for any other, the buttons, the all-tools list once
// per showing, the size over the main window, search shared with the main
// window.

#include "GuiTestSupport.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/editor/CodeEditor.h"
#include "gui/app/TForm1.h"
#include "gui/editor/TKerAbl.h"
#include "gui/tooltables/TSzerszamozas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using vordex::gui::TForm1;
using vordex::gui::TSzerszamozas;
using namespace vordex::test;

class ToolWindowTest : public WindowTest {
    Q_OBJECT

    int shown_ = 0;

    TSzerszamozas* tools() const { return w_->findChild<TSzerszamozas*>(); }
    QString table() const { return tools()->SzerszamEdit->toPlainText(); }

    void openNc(const QString& name, const QByteArray& bytes)
    {
        openFile("ANCKodMegnyit", name, bytes);
    }
    void pressF11()
    {
        act("ASzerszamozas")->trigger();
        QVERIFY(tools()->isVisible());
    }

private slots:
    void init()
    {
        begin();
        // Shown without its own event loop: the test looks at it afterwards.
        fakes_->toolWindow = [this](TSzerszamozas& window) {
            ++shown_;
            window.hide();
            window.show();
        };
        QVERIFY(openWindow());
    }

    // F11 is enabled for an open NC document only.
    void enabledWithAnNcDocument()
    {
        QVERIFY(!act("ASzerszamozas")->isEnabled());
        act("ASzerszamozas")->trigger();
        QCOMPARE(shown_, 0);
        openNc("a.nct", "#15001=100\r\n");
        QVERIFY(act("ASzerszamozas")->isEnabled());
    }

    // Any other extension, an unsaved new document included: the note,
    // no printing, no all-tools button.
    void otherExtensionsGetTheNote_data()
    {
        QTest::addColumn<bool>("untitled");
        QTest::newRow("new, unsaved") << true;
        QTest::newRow("a .nc file") << false;
    }
    void otherExtensionsGetTheNote()
    {
        QFETCH(bool, untitled);
        if (untitled) {
            act("ANCKodUj")->trigger();
            w_->ncKodEditor()->insertPlainText(QStringLiteral("#15001=100"));
        } else {
            openNc("a.nc", "#15001=100\r\n");
        }
        pressF11();
        QCOMPARE(table(), QStringLiteral("\n   NCT és Siemens szerszámfájlok feldolgozása\n\n"
                                         "      Kiterjesztés: .spi vagy .ini (Siemens),\n"
                                         "                    illetve .nct (NCT) legyen."));
        QCOMPARE(tools()->windowTitle(), w_->ncKodLabel()->text());
        QVERIFY(!tools()->Button1->isEnabled());
        QVERIFY(tools()->Button2->isHidden());
    }

    // NCT, in any case of the extension: the table, printing, no all-tools
    // button; the window 0.79 × 0.89 of the main window, centred over it.
    void nctTableAndSize()
    {
        openNc("a.NCT", "#15001=100\r\n#10001=-0.02\r\n");
        pressF11();
        QVERIFY(table().startsWith(QString(56, '*') + "\n"));
        QVERIFY(table().contains(QStringLiteral("G01")));
        QVERIFY(tools()->Button1->isEnabled());
        QVERIFY(tools()->Button2->isHidden());
        const QRect main = w_->frameGeometry();
        QCOMPARE(tools()->width(), int(std::lround(main.width() * 0.79)));
        QCOMPARE(tools()->height(), int(std::lround(main.height() * 0.89)));
        QVERIFY(tools()->SzerszamEdit->isReadOnly());
        QCOMPARE(tools()->SzerszamEdit->marginWidth(0), 0);  // a plain table, no line numbers
        // Unsaved edits count: the table comes from the editor.
        w_->ncKodEditor()->setCaretPosition(0);
        w_->ncKodEditor()->insertPlainText(QStringLiteral("#15002=5\n"));
        pressF11();
        QVERIFY(table().contains(QStringLiteral("G02")));
    }

    // Siemens: the all-tools list is appended once per showing.
    void siemensAllToolsOncePerShowing()
    {
        openNc("a.spi", "$TC_TP2[1]=\"DRILL10\"\r\n$TC_DP1[1,1]=500\r\n");
        pressF11();
        QVERIFY(!tools()->Button2->isHidden());
        QVERIFY(tools()->Button2->isEnabled());
        const QString before = table();
        QTest::mouseClick(tools()->Button2, Qt::LeftButton);
        QVERIFY(table().size() > before.size());
        QVERIFY(table().startsWith(before));
        QVERIFY(!tools()->Button2->isEnabled());
        pressF11();
        QCOMPARE(table(), before);
        QVERIFY(tools()->Button2->isEnabled());
    }

    // The all-tools list comes into view: the table scrolls to its first
    // line, where the caret and the focus go, when the table before it (here
    // long with the reports of bad lines) fills the window.
    void allToolsScrollIntoView()
    {
        QByteArray program;
        for (int tool = 1; tool <= 80; ++tool)
            program += "$TC_TP2[" + QByteArray::number(tool) + "]=\"T" + QByteArray::number(tool) + "\"\r\n$TC_DP1["
                       + QByteArray::number(tool) + ",1]=500\r\n$TC_XX" + QByteArray::number(tool) + "\r\n";
        openNc("a.spi", program);
        pressF11();
        vordex::gui::CodeEditor* table = tools()->SzerszamEdit;
        const int before = table->lines();
        QVERIFY(before > table->SendScintilla(QsciScintilla::SCI_LINESONSCREEN) + 10);
        QCOMPARE(table->firstVisibleLine(), 0);
        QTest::mouseClick(tools()->Button2, Qt::LeftButton);
        QVERIFY(table->lines() > before + 80);
        QCOMPARE(table->firstVisibleLine(), before);
        QCOMPARE(table->caretLine(), before + 1);  // caretLine() counts from 1
        QTRY_VERIFY(table->hasFocus());
    }

    // Escape closes the window, also while the table has the keys.
    void escapeClosesFromTheTable()
    {
        openNc("a.nct", "#15001=100\r\n");
        pressF11();
        tools()->SzerszamEdit->setFocus();
        QTest::keyClick(tools()->SzerszamEdit, Qt::Key_Escape);
        QVERIFY(!tools()->isVisible());
        pressF11();
        QTest::keyClick(tools()->Button1, Qt::Key_Escape);
        QVERIFY(!tools()->isVisible());
    }

    // The search dialog is the main window's: a text searched there is
    // searched again here with Ctrl+L.
    void searchIsShared()
    {
        openNc("a.nct", "#15001=100\r\n#15002=7\r\n");
        w_->ncKodEditor()->setFocus();
        fakes_->searchAnswers = {QStringLiteral("g02")};
        act("AKeres")->trigger();
        pressF11();
        tools()->AUjraKeres->trigger();
        QCOMPARE(tools()->SzerszamEdit->selectedText(), QStringLiteral("G02"));
        QCOMPARE(fakes_->searchDialogs, 1);
        // Ctrl+F asks again, through the same dialog.
        fakes_->searchAnswers = {QStringLiteral("g01")};
        tools()->Action1->trigger();
        QCOMPARE(fakes_->searchDialogs, 2);
        QCOMPARE(w_->KerAbl()->Edit1->text(), QStringLiteral("g01"));
    }
};

VORDEX_GUI_TEST_MAIN(ToolWindowTest)
#include "ToolWindowTest.moc"
