// The profile dialogs in the window: their controls, Ctrl+Alt+C and
// Ctrl+Alt+P, new profiles through the name dialogs, the positions kept in
// the settings, and a profile made in the dialogs used by F7 in the same run.

#include "tests/gui/GuiTestSupport.h"

#include "gui/editor/CodeEditor.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/ContextHelp.h"
#include "gui/codegen/ProfileNameDialog.h"
#include "gui/codegen/TDXFElv.h"
#include "gui/codegen/TPar.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using vordex::gui::TDXFElv;
using vordex::gui::TForm1;
using vordex::gui::TPar;
using namespace vordex::test;

namespace {

// Keeps the list's order, so comparing the result checks the positions as well, which matters
// because the profiles store indexes.
QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// A user's pick in a drop-down list: the keyboard moves the selection.
void pick(QComboBox* box, int index)
{
    // Moves one row per key press, and from no selection (-1) the first Down reaches row 0. Key
    // presses make the box report a user's choice, which setCurrentIndex() does not. index must be
    // an existing row, since the loops end only when it is reached.
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // With everything selected, the first key typed replaces the old text instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// Drives the two profile dialogs through hooks that play the user. A test writes Codes.ini and
// Seq.ini with start(), sets the hooks and queued names, triggers ACodes or APolyLine, then
// compares the files and the remembered indexes. Button1, Button2, BitBtn1 and BitBtn2 are Új,
// Töröl, OK and Mégse in both dialogs.
class ProfileDialogsTest : public WindowTest {
    Q_OBJECT

private slots:
    void init() { begin(); }

    void controlsAsDesigned()
    {
        start("", "");
        TPar& par = *w_->findChild<TPar*>();
        QCOMPARE(par.objectName(), QStringLiteral("Par"));
        QCOMPARE(par.windowTitle(), QStringLiteral("Vordex - NC kód generálás paraméterei"));
        // The boxes are compared with all their entries in one list, so a changed order shows up
        // too. DXF and Nevek are empty here because they list the separator and code profiles, and
        // both files are empty.
        QStringList boxes;
        for (QComboBox* box : par.findChildren<QComboBox*>()) {
            QVERIFY2(!box->isEditable(), qPrintable(box->objectName()));
            boxes << box->objectName() + ": " + items(box).join(QLatin1Char('|'));
        }
        QCOMPARE(boxes, QStringList({"CAD_X_MUL: 1|-1|2|-2", "CAD_Y_MUL: 1|-1|2|-2", "CAD_Z_MUL: 1|-1|2|-2",
                                     "CAD_X: -|X|Y|Z|A|B|C", "CAD_Y: -|X|Y|Z|A|B|C", "CAD_Z: -|X|Y|Z|A|B|C",
                                     "G_KOD: Csak ha változott|Mindig", "G2G3: Meghagy|Felcserél", "Radiusz: R|CR=",
                                     "Megj: ; (Pontosvessző)|Mindent befűz", "Tizedesek: 0|0.0|0.00|0.000|0.0000|"
                                     "0.00000|0.000000",
                                     "FELKOR: Kettéoszt|Negatív rádiusz-érték (NCT)", "DXF: ", "Melyseg: Kihagy|Figyel",
                                     "Nevek: "}));
        QStringList labels;
        for (QLabel* label : par.findChildren<QLabel*>())
            labels << label->text();
        QCOMPARE(labels, QStringList({"Kimenetnél a CAD koordináta-rendszer szorzói:", "X", "Y", "Z",
                                      "CAD koordináta-rendszer tengelyei az NC gépen:", "X", "Y", "Z", "Megjegyzés",
                                      "G kód megadása", "G02/G03", "Rádiusz", "Félkörnél nagyobb  körív:",
                                      "Tizedesjegyek", "Mélység", "PolyLine feldolgozása eszerint:"}));

        TDXFElv& elv = *w_->findChild<TDXFElv*>();
        QCOMPARE(elv.objectName(), QStringLiteral("DXFElv"));
        QCOMPARE(elv.windowTitle(), QStringLiteral("A DXF állomány feldolgozásának paraméterei"));
        QVERIFY(!elv.SEQ->isEditable());
        // The box is editable, so it can show a text that is not among its entries, as "Kerekítés"
        // is here. Entry 0 is no rounding and entries 1 to 8 are the digits, so index and number
        // agree.
        QVERIFY(elv.KerekitesValaszto->isEditable());
        QCOMPARE(elv.KerekitesValaszto->currentText(), QStringLiteral("Kerekítés"));
        QCOMPARE(items(elv.KerekitesValaszto),
                 QStringList({"Nem kerekít", "1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(elv.DXFVerzio->title(), QStringLiteral("DXF verzió"));
        QCOMPARE(elv.RBDXFverR13->text() + elv.RBDXFVer2012->text(), QStringLiteral("R132012"));
        for (QLineEdit* edit : {elv.SectionValaszto, elv.PolyLineValaszto, elv.PontValaszto})
            QVERIFY(!edit->objectName().isEmpty());

        // The element type is spelled out because the two pointers have different types and no
        // common one would be deduced.
        for (QDialog* dialog : std::initializer_list<QDialog*>{&par, &elv}) {
            QVERIFY(dialog->isModal());
            QStringList buttons;
            for (const char* name : {"Button1", "Button2", "BitBtn1", "BitBtn2"})
                buttons << dialog->findChild<QPushButton*>(name)->text();
            QCOMPARE(buttons, QStringList({"Új", "Töröl", "OK", "Mégse"}));
        }
        QCOMPARE(par.Form8->windowTitle(), QStringLiteral("Vordex - Új paraméterezés neve"));
        QCOMPARE(elv.Form7->windowTitle(), QStringLiteral("Vordex - Uj DXF elválasztó"));
        for (QWidget* w : std::initializer_list<QWidget*>{&par, &elv, par.Form8, elv.Form7})
            QCOMPARE(vordex::gui::helpTopicOf(w), 1514);

        // The two commands open them, once created, always the same.
        w_->action("ACodes")->trigger();
        w_->action("APolyLine")->trigger();
        // One counter serves both dialogs, so two commands give 2.
        QCOMPARE(fakes_->profileDialogs, 2);
    }

    void newProfileRefusesDuplicatesAndKeepsEveryChoice()
    {
        start("[Alfa]\r\nMegj=1\r\n", "");
        // A single click on Button1 uses up all three answers. "ALFA" is refused because it
        // differs from Alfa only in case, the empty one is passed over without a box, and "Beta"
        // is taken.
        fakes_->nameAnswers = {QStringLiteral("ALFA"), QString(), QStringLiteral("Beta")};
        fakes_->codeProfileDialog = [&](TPar& d) {
            d.show();
            QCOMPARE(d.Nevek->currentText(), QStringLiteral("Alfa"));
            QCOMPARE(d.box(vordex::CodeBox::Megj)->currentIndex(), 1);
            d.Button1->click();
            QCOMPARE(items(d.Nevek), QStringList({"Alfa", "Beta"}));
            QCOMPARE(d.Nevek->currentText(), QStringLiteral("Beta"));
            // Alfa has 1 here, so a 0 shows that a new profile starts from the defaults and not
            // from a copy of the one shown before.
            QCOMPARE(d.box(vordex::CodeBox::Megj)->currentIndex(), 0);
            pick(d.box(vordex::CodeBox::Tizedesek), 2);
            // This is Mégse, yet the file is expected to hold Beta with Tizedesek=2: leaving the
            // dialog this way does not undo the new profile or its choices.
            d.BitBtn2->click();
        };
        w_->action("ACodes")->trigger();
        QVERIFY(fakes_->nameAnswers.empty());
        QCOMPARE(fakes_->dialogs.shown.size(), std::size_t(1));
        QCOMPARE(fakes_->dialogs.shown[0].title, std::string("Vordex - Figyelem!"));
        QCOMPARE(fakes_->dialogs.shown[0].text, std::string("Ilyen név már szerepel a listában!"));
        QCOMPARE(fakes_->dialogs.shown[0].icon, vordex::DialogIcon::Error);
        // Alfa must stay as it was written, with its one key, while Beta gets the full set. The
        // pick of row 2 in Tizedesek is stored as the index 2.
        QCOMPARE(read("Codes.ini"),
                 QByteArray("[Alfa]\r\nMegj=1\r\n\r\n[Beta]\r\nCAD_X_Mul=1\r\nCAD_Y_Mul=2\r\nCAD_Z_Mul=1\r\nCAD_X=Z\r\n"
                            "CAD_Y=X\r\nCAD_Z=-\r\nG_Kod=0\r\nG2G3=0\r\nRadiusz=0\r\nMegj=0\r\nTizedesek=2\r\n"
                            "Felkor=0\r\nDXF=\r\nMelyseg=0\r\n"));
        QCOMPARE(w_->beallitasok().ParamsIndex, 1);
    }

    void rememberedPositions()
    {
        // Beyond the list: the first; -1: none, with the defaults shown.
        write("Vordex.ini", "[WindowIndex]\r\nSEQ=-1\r\nParams=7\r\n");
        // B leaves out Round, and its DXFVer is in lower case, so moving from A to B shows what a
        // missing and an unknown value do to the controls.
        start("[A]\r\nMelyseg=1\r\n[B]\r\n", "[A]\r\nDXFVer=R13\r\nRound=0\r\n[B]\r\nDXFVer=r13\r\n");
        fakes_->codeProfileDialog = [&](TPar& d) {
            d.show();
            QCOMPARE(d.Nevek->currentIndex(), 0);
            QCOMPARE(d.box(vordex::CodeBox::Melyseg)->currentIndex(), 1);
            QVERIFY(d.Button2->isEnabled());
            d.BitBtn1->click();
        };
        QString shown;
        fakes_->separatorProfileDialog = [&](TDXFElv& d) {
            d.show();
            // With no profile selected the controls show 2012, six digits and AcDb2dPolyline, even
            // though the file has profiles.
            QCOMPARE(d.SEQ->currentIndex(), -1);
            QVERIFY(d.RBDXFVer2012->isChecked());
            QCOMPARE(d.KerekitesValaszto->currentIndex(), 6);
            QCOMPARE(d.PolyLineValaszto->text(), QStringLiteral("AcDb2dPolyline"));
            pick(d.SEQ, 0);
            QVERIFY(d.RBDXFverR13->isChecked());
            // A hand-written "r13" leaves the buttons as they are.
            pick(d.SEQ, 1);
            QVERIFY(d.RBDXFverR13->isChecked() && !d.RBDXFVer2012->isChecked());
            // A sets Round=0 and B has none, so 6 shows that a missing key falls back to the
            // default and does not keep A's value.
            QCOMPARE(d.KerekitesValaszto->currentIndex(), 6);
            d.BitBtn2->click();
        };
        w_->action("ACodes")->trigger();
        w_->action("APolyLine")->trigger();
        // The 7 from the file has been replaced by the row really shown. SeqIndex is 1 although
        // the separator dialog was left with Mégse.
        QCOMPARE(w_->beallitasok().ParamsIndex, 0);
        QCOMPARE(w_->beallitasok().SeqIndex, 1);
        QVERIFY(fakes_->dialogs.shown.empty());

        // Kept across runs in the settings file.
        closeWindow();
        // Read after the window has closed, when the positions must have reached the file.
        QVERIFY(read("Vordex.ini").contains("[WindowIndex]\r\nSEQ=1\r\nParams=0\r\n"));
    }

    void deletingTheOnlySeparatorProfile()
    {
        start("", "[Egy]\r\nDXFVer=R13\r\n");
        fakes_->separatorProfileDialog = [&](TDXFElv& d) {
            d.show();
            QVERIFY(d.RBDXFverR13->isChecked());
            d.Button2->click();
            QCOMPARE(d.SEQ->count(), 0);
            QVERIFY(!d.Button2->isEnabled() && !d.ATorol->isEnabled());
            // With the last profile gone the controls go back to the defaults, so R13 from the
            // deleted one must not stay checked.
            QVERIFY(d.RBDXFVer2012->isChecked());
            QCOMPARE(d.KerekitesValaszto->currentIndex(), 6);
            d.BitBtn1->click();
        };
        w_->action("APolyLine")->trigger();
        QCOMPARE(read("Seq.ini"), QByteArray());
        // An empty list is remembered as -1, the value for no selection.
        QCOMPARE(w_->beallitasok().SeqIndex, -1);
    }

    void profilesMadeInTheDialogsProcessADrawing()
    {
        QDir dir(files_->path());
        // QFile::copy() does not create folders, so the target folder has to exist first.
        QVERIFY(dir.mkpath("Rajzok"));
        const QString examples = QStringLiteral(VORDEX_EXAMPLES_DIR "/maro/");
        QVERIFY(QFile::copy(examples + "alkatresz.vds", dir.filePath("alkatresz.vds")));
        QVERIFY(QFile::copy(examples + "Rajzok/Alkatresz.DXF", dir.filePath("Rajzok/Alkatresz.DXF")));
        start("", "");  // empty files: none delivered with the program

        // The answers are used in order, the first by the separator dialog and the second by the
        // code dialog, so APolyLine has to be triggered before ACodes. The code profile also needs
        // the separator profile to exist before it can pick it.
        fakes_->nameAnswers = {QStringLiteral("Regi rajzok"), QStringLiteral("Maro")};
        fakes_->separatorProfileDialog = [&](TDXFElv& d) {
            d.show();
            d.Button1->click();
            d.RBDXFverR13->click();
            retype(d.PolyLineValaszto, QStringLiteral("AcDb2dPolyline"));
            retype(d.PontValaszto, QStringLiteral("AcDb2dVertex"));
            d.KerekitesValaszto->setFocus();
            // Typed into the box's line edit and not picked from the list, which checks that a
            // number entered by hand is saved as Round=3.
            d.KerekitesValaszto->lineEdit()->selectAll();
            QTest::keyClicks(d.KerekitesValaszto->lineEdit(), QStringLiteral("3"));
            d.BitBtn1->click();
        };
        fakes_->codeProfileDialog = [&](TPar& d) {
            d.show();
            d.Button1->click();
            QCOMPARE(items(d.box(vordex::CodeBox::DXF)), QStringList({"Regi rajzok"}));
            // The new profile has no separator profile selected, so one step down from -1 selects
            // the first.
            pick(d.box(vordex::CodeBox::DXF), 0);
            d.BitBtn1->click();
        };
        w_->action("APolyLine")->trigger();
        w_->action("ACodes")->trigger();
        QCOMPARE(read("Seq.ini"), QByteArray("[Regi rajzok]\r\nPolyLineSeparator=AcDb2dPolyline\r\n"
                                             "PointSeparator=AcDb2dVertex\r\nDXFVer=R13\r\nRound=3\r\n"));
        QVERIFY(read("Codes.ini").contains("DXF=Regi rajzok\r\n"));

        QVERIFY(showActive(*w_));
        fakes_->fileDialogs.answers = {dir.filePath("alkatresz.vds")};
        w_->action("AForrasMegnyit")->trigger();
        w_->action("AFeldolgoz")->trigger();
        // Any box would mean that a step failed, and its text is used as the test's message. The
        // inner condition avoids reading the first element of an empty list.
        QVERIFY2(fakes_->dialogs.shown.empty(),
                 fakes_->dialogs.shown.empty() ? "" : fakes_->dialogs.shown[0].text.c_str());
        QCOMPARE(w_->ncKodLabel()->text(), dir.filePath("alkatresz.nc"));
        QVERIFY(w_->ncKodEditor()->toPlainText().contains("G1"));
        // The 3 typed into the separator dialog is now in the profile in use, without the window
        // having been made again.
        QCOMPARE(int(w_->ElvalasztoProfil.Kerekit), 3);
    }

private:
    // Both files are always written, so an empty string gives an empty file and not a missing one.
    // Vordex.ini is left alone, so a test that needs it writes it before this call.
    void start(const char* codes, const char* seq)
    {
        write("Codes.ini", codes);
        write("Seq.ini", seq);
        makeWindow();
        QVERIFY(w_->startupOk());
    }
    // A file of the working directory.
    void write(const char* name, const char* bytes) { writeWorkingDirFile(QString::fromUtf8(name), bytes); }
    // Returns the file's bytes, so comparisons cover the line ends and blank lines too.
    QByteArray read(const char* name) const { return readFile(workingDirFile(QString::fromUtf8(name))); }
};

VORDEX_GUI_TEST_MAIN(ProfileDialogsTest)
#include "ProfileDialogsTest.moc"
