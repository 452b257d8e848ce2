#pragma once
// A web server on 127.0.0.1 for the window tests: it answers each request
// with the bytes a test hand-wrote, possibly none, and keeps what it was
// asked.

#include <QByteArray>
#include <QList>
#include <QTcpServer>

#include <functional>

namespace vordex::test {

// A whole HTTP/1.1 response that closes the connection.
QByteArray httpResponse(const QByteArray& status, const QByteArray& body, const QByteArray& extraHeaders = {});

class LocalHttpServer : public QTcpServer {
public:
    // The raw response for a request's path.
    using Responder = std::function<QByteArray(const QByteArray& path)>;

    explicit LocalHttpServer(Responder responder);

    // http://127.0.0.1:<port><path>
    QString url(const QString& path) const;
    // After the response the connection stays open and silent: a server
    // that hangs.
    bool keepOpen = false;
    // Each request's head (request line and header lines), in order.
    QList<QByteArray> requests;

private:
    void accept();
    Responder responder_;
};

// An address on 127.0.0.1 where nothing listens.
QString closedPortUrl(const QString& path);

} // namespace vordex::test
