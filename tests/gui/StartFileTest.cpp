// A file named last on the command line, as a double click in the file
// manager starts the program: it opens in the editor its extension suits,
// with the pairs before it read as usual; a last parameter that is no file
// leaves the whole command line ignored.

#include "tests/gui/GuiTestSupport.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/editor/EditorDocument.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/TForm1.h"
#include "gui/calc/CalculatorBar.h"
#include "gui/editor/CodeEditor.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>

using namespace vordex::test;

class StartFileTest : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        begin();
        QVERIFY(startFiles_.isValid());
        for (const char* name : {"Tengely ő.vds", "ALKATRESZ.NC"})
            writeFile(startFiles_.filePath(QString::fromUtf8(name)), "G0 X0\r\n");
    }

    void opensOnItsSide_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("forrasFile");
        QTest::addColumn<QString>("ncKodFile");
        QTest::addColumn<int>("decimals");
        const QString source = startFiles_.filePath(QStringLiteral("Tengely ő.vds"));
        const QString nc = startFiles_.filePath(QStringLiteral("ALKATRESZ.NC"));
        QTest::newRow("source") << QStringList{"t", "4", source} << source << QString() << 4;
        QTest::newRow("NC program") << QStringList{nc} << QString() << nc << 3;
        QTest::newRow("no such file")
            << QStringList{"t", "4", startFiles_.filePath(QStringLiteral("nincs.nc"))} << QString() << QString() << 3;
    }
    void opensOnItsSide()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, forrasFile);
        QFETCH(QString, ncKodFile);
        QFETCH(int, decimals);
        makeWindow(arguments);
        QVERIFY(w_->startupOk());
        QVERIFY(showActive(*w_));

        const std::pair<vordex::gui::EditorDocument*, QString> sides[] = {
            {w_->forrasDocument(), forrasFile}, {w_->ncKodDocument(), ncKodFile}};
        for (const auto& [document, file] : sides) {
            QCOMPARE(document->isOpen(), !file.isEmpty());
            if (file.isEmpty())
                continue;
            QCOMPARE(document->fileName(), QDir::toNativeSeparators(QDir::cleanPath(file)));
            QVERIFY(document->hasContent());
            QVERIFY(!document->isChanged());
        }
        // The file opened is a recent file, as Megnyit would make it.
        QStringList recent;
        for (QAction* item : w_->recentFilesMenu()->items())
            recent << item->toolTip();
        const QString opened = forrasFile.isEmpty() ? ncKodFile : forrasFile;
        QCOMPARE(recent, opened.isEmpty() ? QStringList() : QStringList{QDir::toNativeSeparators(QDir::cleanPath(opened))});
        QVERIFY(fakes_->dialogs.shown.empty());
        QCOMPARE(w_->calculator()->TizedesekSzama->currentIndex(), decimals);
    }

    // A source opened by a double click is processed as one opened with
    // Megnyit: its drawings are read from its own folder, whatever folder
    // the source side showed before.
    void f7ReadsTheDrawingsBesideTheSourceOpened()
    {
        QDir dir(files_->path());
        QVERIFY(dir.mkpath(QStringLiteral("maro/Rajzok")));
        const QString examples = QStringLiteral(VORDEX_EXAMPLES_DIR "/maro/");
        const QString source = dir.filePath(QStringLiteral("maro/alkatresz.vds"));
        QVERIFY(QFile::copy(examples + "alkatresz.vds", source));
        QVERIFY(QFile::copy(examples + "Rajzok/Alkatresz.DXF", dir.filePath(QStringLiteral("maro/Rajzok/Alkatresz.DXF"))));
        makeWindow(QStringList{source});
        QVERIFY(w_->startupOk());
        QVERIFY(showActive(*w_));
        QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(w_->beallitasok().ForrasDir)),
                 dir.filePath(QStringLiteral("maro")));
        w_->action("AFeldolgoz")->trigger();
        QVERIFY2(fakes_->dialogs.shown.empty(),
                 fakes_->dialogs.shown.empty() ? "" : fakes_->dialogs.shown[0].text.c_str());
        QCOMPARE(QDir::fromNativeSeparators(w_->ncKodLabel()->text()), dir.filePath(QStringLiteral("maro/alkatresz.nc")));
        QVERIFY(w_->ncKodEditor()->toPlainText().contains("G1"));
    }

private:
    // Made once: the data rows name its files before init() writes them.
    QTemporaryDir startFiles_;
};

VORDEX_GUI_TEST_MAIN(StartFileTest)
#include "StartFileTest.moc"
