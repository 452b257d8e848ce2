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

class StartFileTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        home_ = std::make_unique<ScratchHome>();
        fakes_ = std::make_unique<FakeServices>();
        QVERIFY(files_.isValid());
        for (const char* name : {"Tengely ő.vds", "ALKATRESZ.NC"}) {
            QFile file(files_.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("G0 X0\r\n");
        }
    }
    void cleanup()
    {
        if (window_)
            closeWithoutQuestions(*window_);
        window_.reset();
        fakes_.reset();
        home_.reset();
    }

    void opensOnItsSide_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("forrasFile");
        QTest::addColumn<QString>("ncKodFile");
        QTest::addColumn<int>("decimals");
        const QString source = files_.filePath(QStringLiteral("Tengely ő.vds"));
        const QString nc = files_.filePath(QStringLiteral("ALKATRESZ.NC"));
        QTest::newRow("source") << QStringList{"t", "4", source} << source << QString() << 4;
        QTest::newRow("NC program") << QStringList{nc} << QString() << nc << 3;
        QTest::newRow("no such file")
            << QStringList{"t", "4", files_.filePath(QStringLiteral("nincs.nc"))} << QString() << QString() << 3;
    }
    void opensOnItsSide()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, forrasFile);
        QFETCH(QString, ncKodFile);
        QFETCH(int, decimals);
        window_ = makeWindow(*fakes_, arguments);
        QVERIFY(window_->startupOk());
        QVERIFY(showActive(*window_));

        const std::pair<vordex::gui::EditorDocument*, QString> sides[] = {
            {window_->forrasDocument(), forrasFile}, {window_->ncKodDocument(), ncKodFile}};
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
        for (QAction* item : window_->recentFilesMenu()->items())
            recent << item->toolTip();
        const QString opened = forrasFile.isEmpty() ? ncKodFile : forrasFile;
        QCOMPARE(recent, opened.isEmpty() ? QStringList() : QStringList{QDir::toNativeSeparators(QDir::cleanPath(opened))});
        QVERIFY(fakes_->dialogs.shown.empty());
        QCOMPARE(window_->calculator()->TizedesekSzama->currentIndex(), decimals);
    }

    // A source opened by a double click is processed as one opened with
    // Megnyit: its drawings are read from its own folder, whatever folder
    // the source side showed before.
    void f7ReadsTheDrawingsBesideTheSourceOpened()
    {
        QDir dir(files_.path());
        QVERIFY(dir.mkpath(QStringLiteral("maro/Rajzok")));
        const QString examples = QStringLiteral(VORDEX_EXAMPLES_DIR "/maro/");
        const QString source = dir.filePath(QStringLiteral("maro/alkatresz.vds"));
        QVERIFY(QFile::copy(examples + "alkatresz.vds", source));
        QVERIFY(QFile::copy(examples + "Rajzok/Alkatresz.DXF", dir.filePath(QStringLiteral("maro/Rajzok/Alkatresz.DXF"))));
        window_ = makeWindow(*fakes_, QStringList{source});
        QVERIFY(window_->startupOk());
        QVERIFY(showActive(*window_));
        QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(window_->beallitasok().ForrasDir)),
                 dir.filePath(QStringLiteral("maro")));
        window_->action("AFeldolgoz")->trigger();
        QVERIFY2(fakes_->dialogs.shown.empty(),
                 fakes_->dialogs.shown.empty() ? "" : fakes_->dialogs.shown[0].text.c_str());
        QCOMPARE(QDir::fromNativeSeparators(window_->ncKodLabel()->text()), dir.filePath(QStringLiteral("maro/alkatresz.nc")));
        QVERIFY(window_->ncKodEditor()->toPlainText().contains("G1"));
    }

private:
    QTemporaryDir files_;
    std::unique_ptr<ScratchHome> home_;
    std::unique_ptr<FakeServices> fakes_;
    std::unique_ptr<vordex::gui::TForm1> window_;
};

VORDEX_GUI_TEST_MAIN(StartFileTest)
#include "StartFileTest.moc"
