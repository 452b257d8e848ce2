/*
 * Downloads a small body while a local event loop keeps the call synchronous. fetch starts the
 * request, readPieces collects bytes at each readyRead, and a finished reply quits the loop.
 * Excess size and time-out each set a flag and abort the reply; outcomeOf then combines the flags
 * with the reply's error to name the one cause.
 */
#include "gui/widgets/TextDownload.h"

#include <QApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QVariant>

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

// Appends what has arrived; false, leaving the rest unread, when it would
// make the body longer than kMaxBodySize.
bool readPieces(QNetworkReply& reply, QByteArray& body)
{
    if (!reply.isReadable())  // aborted
        return true;
    std::array<char, TextDownload::kPieceSize> piece;
    for (;;) {
        // Zero means nothing is waiting and -1 an error or the end. Neither counts as a failure
        // here, because outcomeOf judges errors from the reply itself.
        const qint64 got = reply.read(piece.data(), TextDownload::kPieceSize);
        if (got <= 0)
            return true;
        // Tested before appending, so the body never passes the limit: with 1000 bytes of room
        // left a piece of 1000 fits, while one of 1001 is dropped whole.
        if (body.size() + got > TextDownload::kMaxBodySize)
            return false;
        body.append(piece.data(), got);
    }
}

DownloadOutcome outcomeOf(const QNetworkReply& reply, bool tooLarge, bool timedOut)
{
    DownloadOutcome outcome;
    const QNetworkReply::NetworkError error = reply.error();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The flags go first because abort() leaves a cancelled error in the reply, which would end up
    // as Other. Excess found only after a normal finish may even leave NoError.
    if (tooLarge) {
        outcome.problem = DownloadProblem::TooLarge;
    } else if (timedOut) {
        outcome.problem = DownloadProblem::TimedOut;
    } else if (error == QNetworkReply::NoError) {
        outcome.problem = DownloadProblem::None;
    } else if (status.isValid() && status.toInt() >= 400) {
        outcome.problem = DownloadProblem::HttpStatus;
        outcome.httpStatus = status.toInt();
        outcome.httpReason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
    } else if (error == QNetworkReply::HostNotFoundError) {
        outcome.problem = DownloadProblem::HostNotFound;
        outcome.host = reply.url().host().toStdString();
    } else if (error == QNetworkReply::ConnectionRefusedError) {
        outcome.problem = DownloadProblem::Refused;
    } else {
        outcome.problem = DownloadProblem::Other;
        outcome.detail = reply.errorString().toStdString();
    }
    return outcome;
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
    bool tooLarge = false;
    QEventLoop loop;
    QNetworkReply* reply = manager.get(request);
    // Qt keeps no more than a body's worth waiting to be read.
    reply->setReadBufferSize(kMaxBodySize);
    const auto readOn = [&] {
        // The flag is set before abort(), which itself emits signals, and it keeps later calls
        // from adding more bytes after a piece was dropped.
        if (!tooLarge && !readPieces(*reply, result.body)) {
            tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, readOn);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    timer.start(timeout_);
    // A reply that has already finished might have nothing left to quit the loop, so the wait is
    // skipped.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    // Takes bytes still unread when the loop ended. It must come before outcomeOf, since it can
    // still set tooLarge.
    readOn();
    result.outcome = outcomeOf(*reply, tooLarge, timedOut);
    result.complete = result.outcome.problem == DownloadProblem::None;
    delete reply;
    return result;
}

} // namespace vordex::gui
