// What a classroom broker says to the WebSocket client, from a server on loopback: the reply to the opening request
// and the frames after it. The first byte chooses: after an even one, a correct reply comes before the rest of the
// input, so that its frames are read; after an odd one the rest is the reply. Once open, the client sends a text long
// enough to be paced; at the end the server hangs up, after which the client must have reported the end.
#include "board/taviro/websocket/WebsocketLegacy.h"
#include "fuzz/FuzzSupport.h"
#include "support/StageTest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <iostream>

namespace vistrel::fuzz {
namespace {

QTcpServer& listener()
{
    static QTcpServer* const server = [] {
        auto* made = new QTcpServer;
        if (!made->listen(QHostAddress::LocalHost))
            throw std::runtime_error("The fuzzed server cannot listen");
        return made;
    }();
    return *server;
}

/// Lets loopback traffic come in, display frames pass and the clock run, until the condition holds.
bool until(const std::function<bool()>& condition)
{
    for (QDeadlineTimer patience(5000); !patience.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // As the program's event loop does, sockets that were let go are freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stage().advanceFrames();
        if (condition())
            return true;
    }
    return false;
}

QByteArray acceptingReply(const QByteArray& request)
{
    const QString key = QRegularExpression("Sec-WebSocket-Key: (\\S+)").match(QString::fromLatin1(request)).captured(1);
    const QByteArray accept =
        QCryptographicHash::hash(key.toLatin1() + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
            .toBase64();
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
           accept + "\r\n\r\n";
}

} // namespace

int websocket(const std::uint8_t* data, std::size_t size)
{
    StageDriver& driver = stage();
    QTcpServer& server = listener();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const auto client = make<WebsocketLegacy>(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort()), "*",
                                              QStringList(), 6000, 120000, driver.stage);
    bool closed = false;
    client->addEventListener(WebSocketEvent::CLOSED, {unowned, [&] { closed = true; }});
    client->addEventListener(WebSocketEvent::OPEN, {unowned, [&] { client->sendUTF(QString(9000, 'x')); }});
    client->addEventListener(WebSocketEvent::MESSAGE, {unowned, [&] { client->sendUTF("heard"); }});
    client->connect();
    if (!until([&] { return server.hasPendingConnections(); }))
        throw std::runtime_error("The client does not connect");
    const std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QByteArray request;
    if (!until([&] {
            request += peer->readAll();
            return request.contains("\r\n\r\n");
        }))
        throw std::runtime_error("The client sends no request");

    const bool accepted = !input.isEmpty() && input.at(0) % 2 == 0;
    peer->write(accepted ? acceptingReply(request) + input.mid(1) : input.mid(1));
    for (int frame = 0; frame < 10; ++frame) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        driver.advanceFrames();
    }
    peer->disconnectFromHost();
    if (!until([&] { return closed; })) {
        std::cerr << "The client did not report the end of the connection" << std::endl;
        std::abort();
    }
    client->close(false);
    driver.settle();
    checkUncaughtErrors();
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::websocket)
