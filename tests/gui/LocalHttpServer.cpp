/*
 * Serves canned replies over real TCP on the loopback address. The constructor listens on a port
 * the system picks, url() builds addresses from it, and accept() collects each request until its
 * blank line, records the head and sends what the responder returns for the path.
 */
#include "tests/gui/LocalHttpServer.h"

#include <QTcpSocket>

#include <memory>

namespace vordex::test {

// The blank line follows extraHeaders directly, so each extra header must end in "\r\n".
// Content-Length counts bytes: "hello" gives 5.
QByteArray httpResponse(const QByteArray& status, const QByteArray& body, const QByteArray& extraHeaders)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

LocalHttpServer::LocalHttpServer(Responder responder) : responder_(std::move(responder))
{
    connect(this, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    listen(QHostAddress::LocalHost);
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            *received += socket->readAll();
            // A head may arrive in several pieces; nothing is answered until its end is there.
            // "GET /x HTTP/1.1" then yields the path "/x".
            const qsizetype end = received->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = received->left(end);
            received->clear();
            requests.append(head);
            const QByteArray path = head.split(' ').value(1);
            socket->write(responder_(path));
            if (!keepOpen)
                socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

QString closedPortUrl(const QString& path)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

} // namespace vordex::test
