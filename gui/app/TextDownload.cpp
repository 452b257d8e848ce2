/*
 * Runs an asynchronous HTTP request to its end inside a local event loop, so that fetch() returns
 * like an ordinary call. Arriving data is gathered by readPieces(), and either the finished signal
 * or the timer ends the wait.
 */
#include "gui/app/TextDownload.h"

#include <QApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <array>

namespace vordex::gui {
namespace {

// The system's proxy settings for this download only, leaving the rest of
// the program's connections as they are.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return systemProxyForQuery(query);
    }
};

// Restores the cursor however the download ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Appends what is available now and returns without waiting. With 2500 bytes ready it reads 1024,
// 1024 and 452, then stops at the empty read.
void readPieces(QNetworkReply& reply, QByteArray& body)
{
    if (!reply.isReadable())  // aborted
        return;
    std::array<char, TextDownload::kPieceSize> piece;
    for (;;) {
        const qint64 got = reply.read(piece.data(), TextDownload::kPieceSize);
        // Zero means nothing more at present, a negative value an error or the end; both end this
        // round.
        if (got <= 0)
            return;
        body.append(piece.data(), got);
    }
}

} // namespace

TextDownload::Result TextDownload::fetch(const QString& url) const
{
    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxies);  // the manager owns it

    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vordex"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    const WaitCursor waitCursor;
    Result result;
    bool timedOut = false;
    QEventLoop loop;
    QNetworkReply* reply = manager.get(request);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] { readPieces(*reply, result.body); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    // The flag is set before abort(), which makes the reply emit finished and so quits the loop.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    timer.start(timeout_);
    // A reply that has already finished will not signal again, and the loop would then wait for a
    // quit that never comes.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    // Collects bytes that no readyRead handler has taken yet.
    readPieces(*reply, result.body);
    result.complete = !timedOut && reply->error() == QNetworkReply::NoError;
    // Deleted directly, since the loop has ended and the manager is about to go out of scope.
    delete reply;
    return result;
}

} // namespace vordex::gui
