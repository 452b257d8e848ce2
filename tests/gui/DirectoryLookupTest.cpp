// The clicks on "Forrásállomány" and "NC program" against a web server on
// 127.0.0.1: what the server's text does to the dialogs' folders, the box
// that tells it, what goes over the wire, and the ways a download fails.

#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/LocalHttpServer.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/app/ControlPanel.h"
#include "gui/widgets/TextDownload.h"
#include "gui/app/TForm1.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <map>

using vordex::DialogButtons;
using vordex::DialogIcon;
using vordex::gui::TForm1;
using vordex::gui::TextDownload;
using namespace vordex::test;

namespace {

const QString kPath = QStringLiteral("/ab/AB-VordexDir.txt");
const std::string kNCFailed = "Az NC program könyvtárának beállítása sikertelen:\n\n";
const std::string kForrasFailed = "A Forrásállomány könyvtárának beállítása sikertelen:\n\n";
const std::string kRefused = "A kiszolgáló visszautasította a kapcsolatot.";
const std::string kTimedOut = "Időtúllépés: a kiszolgáló nem küldte el időben a teljes választ.";
const std::string kTooLarge = "A válasz hosszabb 64 KiB-nál, ez nem egy könyvtár neve.";

// Every file below `dir` with its bytes.
std::map<QString, QByteArray> snapshot(const QString& dir)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files[f.fileName()] = f.readAll();
    }
    return files;
}

} // namespace

// Texts of the core are UTF-8 std::string: shown as they are when a comparison fails.
namespace QTest {
template <>
char* toString(const std::string& s)
{
    return qstrdup(s.c_str());
}
} // namespace QTest

class DirectoryLookupTest : public WindowTest {
    Q_OBJECT

    QString folder(const QString& name) const
    {
        const QString path = file(name);
        QDir().mkpath(path);
        return path;
    }
    std::string forrasDir() const { return w_->beallitasok().ForrasDir; }
    std::string ncKodDir() const { return w_->beallitasok().NCKodDir; }
    void click(bool forras)
    {
        QTest::mouseClick(forras ? w_->controlPanel()->Label1 : w_->controlPanel()->Label2, Qt::LeftButton);
    }
    // The one box the click showed.
    std::string onlyMessage()
    {
        if (fakes_->dialogs.shown.size() != 1)
            return "boxes shown: " + std::to_string(fakes_->dialogs.shown.size());
        const vordex::DialogMessage m = fakes_->dialogs.shown.front();
        fakes_->dialogs.shown.clear();
        if (m.icon != DialogIcon::Information || m.buttons != DialogButtons::Ok || m.title != "Vordex")
            return "not an information box with OK and the program's title";
        return m.text;
    }

private slots:
    void initTestCase()
    {
        // The test's server is on this machine: never through a proxy.
        qputenv("no_proxy", "127.0.0.1,localhost,.invalid");
    }
    void init()
    {
        begin();
        QVERIFY(openWindow());
        w_->beallitasok().ForrasDir = "elozo-forras";
        w_->beallitasok().NCKodDir = "elozo-nc";
    }

    void ncFolderSetForTheNextOpenDialogOnly()
    {
        const QString dir = folder(QStringLiteral("A123"));
        LocalHttpServer server([&](const QByteArray&) { return httpResponse("200 OK", dir.toUtf8()); });
        w_->beallitasok().AdatBazisURL = server.url(kPath).toStdString();
        const auto filesBefore = snapshot(home_->path());

        click(false);

        QCOMPARE(onlyMessage(), "Az NC program könyvtára beállítva:\n\n" + dir.toStdString());
        QCOMPARE(ncKodDir(), dir.toStdString());
        QCOMPARE(forrasDir(), std::string("elozo-forras"));
        QVERIFY(snapshot(home_->path()) == filesBefore);  // nothing written

        QCOMPARE(server.requests.size(), 1);
        const QByteArray request = server.requests.front();
        QVERIFY(request.startsWith("GET " + kPath.toUtf8() + " HTTP/1.1\r\n"));
        QVERIFY(request.contains("\r\nUser-Agent: Vordex\r\n"));
        QVERIFY(request.contains("\r\nCache-Control: no-cache\r\n"));

        w_->action(QStringLiteral("ANCKodMegnyit"))->trigger();
        w_->action(QStringLiteral("AForrasMegnyit"))->trigger();
        const auto& asked = fakes_->fileDialogs.requests;
        QCOMPARE(asked.size(), std::size_t(2));
        QCOMPARE(asked[0].directory, dir);
        QCOMPARE(asked[1].directory, QStringLiteral("elozo-forras"));
    }

    // What the server answers, and what the click on either side makes of it.
    void serverAnswers_data()
    {
        QTest::addColumn<bool>("forras");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");          // "%B": the test's base folder
        QTest::addColumn<QString>("folderName");       // made below the base folder
        QTest::addColumn<QByteArray>("expectedText");  // what the box shows after the two line breaks
        QTest::addColumn<bool>("found");

        const QString a123 = QStringLiteral("A123");
        const QString gyartas = QString::fromUtf8("gyártás");
        const QByteArray ok = "200 OK";
        QTest::newRow("source folder") << true << ok << QByteArray("%B/A123") << a123 << QByteArray("%B/A123") << true;
        QTest::newRow("folder and CRLF") << false << ok << QByteArray("%B/A123\r\n") << a123
                                         << QByteArray("%B/A123\r\n") << false;
        QTest::newRow("folder and LF, source") << true << ok << QByteArray("%B/A123\n") << a123
                                               << QByteArray("%B/A123\n") << false;
        QTest::newRow("blank before") << false << ok << QByteArray(" %B/A123") << a123 << QByteArray(" %B/A123")
                                      << false;
        // Byte E1 is á in Latin-1.
        QTest::newRow("Latin-1 byte") << false << ok << QByteArray("%B/gy\xE1rt\xE1s") << gyartas
                                      << QByteArray("%B/gyártás") << true;
        // The same name sent as UTF-8 is two Latin-1 characters per letter.
        QTest::newRow("UTF-8 bytes") << false << ok << QByteArray("%B/gyártás") << gyartas
                                     << QByteArray("%B/gyÃ¡rtÃ¡s") << false;
        // 1250's ő (F5) is õ in Latin-1: the folder is not found.
        QTest::newRow("letter outside Latin-1") << false << ok << QByteArray("%B/f\xF5z\xF5") << QString::fromUtf8("főző")
                                                << QByteArray("%B/fõzõ") << false;
        QTest::newRow("empty file") << false << ok << QByteArray() << a123 << QByteArray() << false;
        QTest::newRow("a file, not a folder") << false << ok << QByteArray("%B/A123/program.vdo") << a123
                                              << QByteArray("%B/A123/program.vdo") << false;
        // An error page is never taken for the folder, even when it names one;
        // the box shows what it said, and the status.
        QTest::newRow("404 naming a folder")
            << false << QByteArray("404 Not Found") << QByteArray("%B/A123") << a123
            << QByteArray("%B/A123\n\nA kiszolgáló hibát jelzett: HTTP 404 Not Found") << false;
        QTest::newRow("500, source")
            << true << QByteArray("500 Internal Server Error") << QByteArray("<h1>hiba</h1>") << a123
            << QByteArray("<h1>hiba</h1>\n\nA kiszolgáló hibát jelzett: HTTP 500 Internal Server Error") << false;
    }
    void serverAnswers()
    {
        QFETCH(bool, forras);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, folderName);
        QFETCH(QByteArray, expectedText);
        QFETCH(bool, found);

        const QByteArray base = files_->path().toUtf8();
        QFile file(QDir(folder(folderName)).filePath(QStringLiteral("program.vdo")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        body.replace("%B", base);
        expectedText.replace("%B", base);
        LocalHttpServer server([&](const QByteArray&) { return httpResponse(status, body); });
        w_->beallitasok().AdatBazisURL = server.url(kPath).toStdString();

        click(forras);

        const std::string text = expectedText.toStdString();
        const std::string verdict = forras ? (found ? "A Forrásállomány könyvtára beállítva:\n\n" : kForrasFailed)
                                           : (found ? "Az NC program könyvtára beállítva:\n\n" : kNCFailed);
        QCOMPARE(onlyMessage(), verdict + text);
        QCOMPARE(forrasDir(), forras && found ? text : std::string("elozo-forras"));
        QCOMPARE(ncKodDir(), !forras && found ? text : std::string("elozo-nc"));
    }

    // Longer than a piece: a folder path of over 1024 bytes arrives whole.
    void longFileJoinedWithoutLoss()
    {
        QString dir = files_->path();
        for (const char c : {'a', 'b', 'c', 'd', 'e'})
            dir += QLatin1Char('/') + QString(250, QChar::fromLatin1(c));
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(dir.size() > TextDownload::kPieceSize);
        LocalHttpServer server([&](const QByteArray&) { return httpResponse("200 OK", dir.toUtf8()); });
        w_->beallitasok().AdatBazisURL = server.url(kPath).toStdString();

        click(false);

        QCOMPARE(onlyMessage(), "Az NC program könyvtára beállítva:\n\n" + dir.toStdString());
        QCOMPARE(ncKodDir(), dir.toStdString());
    }

    // Redirects are followed; the folder comes from where they lead.
    void redirectFollowed()
    {
        const QString dir = folder(QStringLiteral("A123"));
        LocalHttpServer server([&](const QByteArray& path) {
            if (path == kPath.toUtf8())
                return httpResponse("302 Found", "elkoltozott", "Location: /uj/hely.txt\r\n");
            return httpResponse("200 OK", dir.toUtf8());
        });
        w_->beallitasok().AdatBazisURL = server.url(kPath).toStdString();

        click(false);

        QCOMPARE(onlyMessage(), "Az NC program könyvtára beállítva:\n\n" + dir.toStdString());
        QCOMPARE(server.requests.size(), 2);
        QVERIFY(server.requests[1].startsWith("GET /uj/hely.txt "));
    }

    void unreachableServer()
    {
        w_->beallitasok().AdatBazisURL = closedPortUrl(kPath).toStdString();

        click(false);
        QCOMPARE(onlyMessage(), kNCFailed + kRefused);
        QCOMPARE(ncKodDir(), std::string("elozo-nc"));

        click(true);
        QCOMPARE(onlyMessage(), kForrasFailed + kRefused);
        QCOMPARE(forrasDir(), std::string("elozo-forras"));
    }

    void unknownServerName()
    {
        w_->beallitasok().AdatBazisURL = "http://vordex-nincs-ilyen.invalid/ab/AB-VordexDir.txt";

        click(false);

        QCOMPARE(onlyMessage(), kNCFailed + "A kiszolgáló neve nem található: vordex-nincs-ilyen.invalid");
        QCOMPARE(ncKodDir(), std::string("elozo-nc"));
    }

    // A server that takes the request and then says nothing more: the time-out
    // ends the wait as a failure, showing whatever had arrived.
    void silentServerTimesOut_data()
    {
        QTest::addColumn<bool>("partly");
        QTest::newRow("nothing sent") << false;
        QTest::newRow("the folder sent, the rest promised") << true;
    }
    void silentServerTimesOut()
    {
        QFETCH(bool, partly);
        const QString dir = folder(QStringLiteral("A123"));
        const QByteArray promise = "HTTP/1.1 200 OK\r\nContent-Length: 9999\r\n\r\n" + dir.toUtf8();
        LocalHttpServer server([&](const QByteArray&) { return partly ? promise : QByteArray(); });
        server.keepOpen = true;
        w_->databaseDownload().setTimeout(std::chrono::milliseconds(300));
        w_->beallitasok().AdatBazisURL = server.url(kPath).toStdString();

        click(false);

        QCOMPARE(onlyMessage(), kNCFailed + (partly ? dir.toStdString() + "\n\n" : std::string()) + kTimedOut);
        QCOMPARE(ncKodDir(), std::string("elozo-nc"));
    }

    // An answer longer than a folder path can be is not read on: a server
    // that promises a gigabyte and keeps sending ends the download as soon
    // as 64 KiB have passed, long before the time-out.
    void endlessAnswerStopsAt64KiB()
    {
        const QString dir = folder(QStringLiteral("A123"));
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n";
        LocalHttpServer server([&](const QByteArray&) { return head + dir.toUtf8() + QByteArray(1 << 20, 'x'); });
        server.keepOpen = true;
        w_->databaseDownload().setTimeout(std::chrono::seconds(20));
        w_->beallitasok().AdatBazisURL = server.url(kPath).toStdString();

        click(false);

        QCOMPARE(onlyMessage(), kNCFailed + kTooLarge);
        QCOMPARE(ncKodDir(), std::string("elozo-nc"));
    }

    // 64 KiB is the most an answer may have.
    void answerSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("complete");
        QTest::newRow("64 KiB") << TextDownload::kMaxBodySize << true;
        QTest::newRow("a byte more") << TextDownload::kMaxBodySize + 1 << false;
        QTest::newRow("8 MiB") << (qint64(8) << 20) << false;
    }
    void answerSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, complete);
        const QByteArray body(size, 'x');
        LocalHttpServer server([&](const QByteArray&) { return httpResponse("200 OK", body); });

        const TextDownload::Result r = w_->databaseDownload().fetch(server.url(kPath));

        QCOMPARE(r.complete, complete);
        QCOMPARE(r.outcome.problem, complete ? vordex::DownloadProblem::None : vordex::DownloadProblem::TooLarge);
        QVERIFY(r.body.size() <= TextDownload::kMaxBodySize);
        if (complete)
            QCOMPARE(r.body, body);
    }
};

VORDEX_GUI_TEST_MAIN(DirectoryLookupTest)
#include "DirectoryLookupTest.moc"
