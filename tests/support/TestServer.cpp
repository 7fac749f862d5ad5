/*
 * Answers HTTP requests from the test's own event loop, one per connection. As bytes arrive,
 * takeRequest() waits for a whole request, which is recorded and passed to `answer`; send() then
 * writes the reply and closes, unless `hold` keeps it for release().
 */
#include "support/TestServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace vistrel {

namespace {

/// None until all of it has come in.
std::optional<TestServer::Request> takeRequest(QTcpSocket& socket)
{
    static const QRegularExpression length("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
    // Peeking leaves an incomplete request in the socket, so the next readyRead sees it from its
    // start. Without a Content-Length the needed body size is 0, and the blank line ends the
    // request.
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    const QByteArray head = bytes.left(headEnd), body = bytes.mid(headEnd + 4);
    if (headEnd < 0 || body.size() < length.match(head).captured(1).toInt())
        return {};
    socket.readAll();
    return TestServer::Request{head.split(' ').at(0), head.split(' ').at(1), head.mid(head.indexOf('\n') + 1), body};
}

void send(QTcpSocket& socket, const TestServer::Reply& reply)
{
    if (reply.status == 0)
        return;
    if (reply.status < 0)
        return socket.disconnectFromHost();
    socket.write("HTTP/1.1 " + QByteArray::number(reply.status) + " Answer\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(reply.body.size()) + "\r\n" + reply.headers + "\r\n" + reply.body);
    // Closes once the written bytes have gone out.
    socket.disconnectFromHost();
}

} // namespace

TestServer::TestServer() : _server(std::make_unique<QTcpServer>())
{
    _server->listen(QHostAddress::LocalHost);
    QObject::connect(_server.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = _server->nextPendingConnection()) {
            ++connections;
            // Connected before the hangUp check, so that aborted connections are counted too.
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++disconnections; });
            if (hangUp) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                const auto request = takeRequest(*socket);
                // An incomplete request gets status 0, for which send() does nothing. A held reply
                // is worked out here, on arrival, not at its release.
                const Reply reply = request ? answer(requests.emplace_back(*request)) : Reply{.status = 0};
                if (request && hold && hold(*request)) {
                    _held.emplace_back(socket, reply);
                    return;
                }
                send(*socket, reply);
            });
        }
    });
}

TestServer::~TestServer() = default;

void TestServer::release()
{
    // The list is emptied first, and a socket deleted meanwhile is skipped.
    for (const auto& [socket, reply] : std::exchange(_held, {})) {
        if (socket)
            send(*socket, reply);
    }
}

QString TestServer::address(const QString& path) const
{
    return QString("http://127.0.0.1:%1").arg(_server->serverPort()) + path;
}

} // namespace vistrel
