/*
 * Accepts connections on loopback, gathers one whole request from each, and then either relays it
 * to the services or applies the chosen fault. The fault is looked at when a request is complete,
 * not when its connection opens, so a test can change it between requests. Everything runs on Qt
 * signals, so the event loop must turn for anything to move. Sockets and timers belong to the
 * client socket, except where work has to outlive the client.
 */
#include "boardSupport/FaultyProxy.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vistrel {

namespace {

/// The whole request, with a header that closes its connection after the reply; empty until all of it is in.
QByteArray takeRequest(QTcpSocket& socket, QByteArray& target)
{
    static const QRegularExpression length("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression keepAlive("\r\nconnection:[^\r]*", QRegularExpression::CaseInsensitiveOption);
    // Peeking leaves the bytes in the socket, so an incomplete request is read again from its
    // start when more arrives.
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return {};
    QString head = QString::fromLatin1(bytes.left(headEnd));
    // The 4 is the blank line after the head. With a head of 200 bytes and a length of 50, 230
    // bytes leave 26 of the body and the wait goes on; 254 complete it. Without a length header
    // the capture is empty and counts as 0.
    if (bytes.size() - headEnd - 4 < length.match(head).captured(1).toLongLong())
        return {};
    socket.readAll();
    // The second word of the request line: "POST /en_gb/file/list HTTP/1.1" gives
    // "/en_gb/file/list".
    target = head.section(' ', 1, 1).toLatin1();
    head.remove(keepAlive);
    return head.toLatin1() + "\r\nConnection: close\r\n\r\n" + bytes.mid(headEnd + 4);
}

QByteArray badReply(FaultyProxy::Fault fault)
{
    using Fault = FaultyProxy::Fault;
    // A negative promise means the true length of the body. Truncated promises 4000 bytes and
    // sends 29, so the client sees the connection end too early.
    const auto reply = [](const QByteArray& status, const QByteArray& type, const QByteArray& body,
                          qsizetype promised = -1) {
        return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Type: " + type +
               "\r\nContent-Length: " + QByteArray::number(promised < 0 ? body.size() : promised) + "\r\n\r\n" + body;
    };
    const QByteArray page = "<!DOCTYPE html><html><body><h1>Gateway</h1></body></html>";
    switch (fault) {
    case Fault::Truncated:
        return reply("200 OK", "application/json", R"({"success":true,"result":{"na)", 4000);
    case Fault::Html:
        return reply("200 OK", "text/html", page);
    case Fault::WrongJson:
        return reply("200 OK", "application/json", R"([{"success":"maybe"},17,null])");
    case Fault::BrokenJson:
        return reply("200 OK", "application/json", R"({"success":true,"result":{"id":)");
    case Fault::ServerError:
        return reply("502 Bad Gateway", "text/html", page);
    case Fault::DiskFull:
        return reply("507 Insufficient Storage", "application/json",
                     R"({"success":false,"status":507,"message":"There is no room left on the services' disk."})");
    case Fault::NotSuccess:
        return reply("200 OK", "application/json", R"({"success":"no","result":{"id":1}})");
    case Fault::Redirect:
        return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /en_gb/file/list\r\nContent-Length: 0\r\n\r\n";
    // Close ends up here: nothing is written before the caller disconnects.
    default:
        return {};
    }
}

} // namespace

FaultyProxy::FaultyProxy(int servicesPort) : _server(std::make_unique<QTcpServer>()), _servicesPort(servicesPort)
{
    // No port is given, so the system picks a free one, which prefix() reads back.
    _server->listen(QHostAddress::LocalHost);
    QObject::connect(_server.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = _server->nextPendingConnection()) {
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
                QByteArray target;
                const QByteArray request = takeRequest(*client, target);
                if (request.isEmpty())
                    return;
                // The request is complete, so later bytes on this connection must not count as
                // another one.
                QObject::disconnect(client, &QTcpSocket::readyRead, client, nullptr);
                paths.append(target);
                const bool faulty = fault != Fault::None && (faultyPath.isEmpty() || target.contains(faultyPath));
                faulted += int(faulty);
                // The socket stays open without an answer until the client gives up.
                if (faulty && fault == Fault::Hold)
                    return;
                if (faulty && fault == Fault::Trickle) {
                    client->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/json\r\n"
                                  "Content-Length: 100000\r\n\r\n");
                    // The timer belongs to the client and stops with it. At one byte a second the
                    // promised 100000 bytes would take over 27 hours, so the reply keeps moving
                    // but does not end within a test.
                    auto* timer = new QTimer(client);
                    QObject::connect(timer, &QTimer::timeout, client, [client] { client->write(" "); });
                    return timer->start(1000);
                }
                if (faulty && fault == Fault::Late) {
                    // The client may hang up before release(), which deletes its socket. The
                    // guarded pointer is then null and the request is dropped.
                    _late.emplace_back([this, client = QPointer(client), request] {
                        if (client)
                            passOn(client, request);
                    });
                    return;
                }
                if (faulty && fault != Fault::Mute) {
                    client->write(badReply(fault));
                    client->disconnectFromHost();
                    return;
                }
                if (faulty) {
                    // The services carry a muted request out even when the board has long given up on it.
                    auto* services = new QTcpSocket(_server.get());
                    QObject::connect(services, &QTcpSocket::connected, services,
                                     [services, request] { services->write(request); });
                    QObject::connect(services, &QTcpSocket::readyRead, services, [this, services] {
                        services->readAll();
                        // A reply can arrive in several pieces; the property makes it count once.
                        if (!services->property("answered").toBool()) {
                            services->setProperty("answered", true);
                            ++carriedOut;
                        }
                    });
                    QObject::connect(services, &QTcpSocket::disconnected, services, &QObject::deleteLater);
                    return services->connectToHost(QHostAddress::LocalHost, quint16(_servicesPort));
                }
                passOn(client, request);
            });
        }
    });
}

void FaultyProxy::passOn(QTcpSocket* client, const QByteArray& request) const
{
    // Owned by the client, so the connection to the services goes when the client does.
    auto* services = new QTcpSocket(client);
    QObject::connect(services, &QTcpSocket::connected, services, [services, request] { services->write(request); });
    QObject::connect(services, &QTcpSocket::readyRead, client,
                     [services, client] { client->write(services->readAll()); });
    // The forwarded request asks for the connection to be closed, so its end marks the end of the
    // reply.
    QObject::connect(services, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
    // A refused connection never gets as far as disconnecting, and without this the client would
    // be left waiting.
    QObject::connect(services, &QTcpSocket::errorOccurred, client, [client] { client->disconnectFromHost(); });
    services->connectToHost(QHostAddress::LocalHost, quint16(_servicesPort));
}

void FaultyProxy::release()
{
    // The list is emptied before the calls run, so a second release() does not send the same
    // requests again.
    for (const auto& late : std::exchange(_late, {}))
        late();
}

// Defined here because the header only declares QTcpServer, and destroying the unique_ptr needs
// the full type.
FaultyProxy::~FaultyProxy() = default;

QString FaultyProxy::prefix() const
{
    return QString("http://127.0.0.1:%1/preloader/desktop/").arg(_server->serverPort());
}

} // namespace vistrel
