/*
 * Keeps WebSockets in one map by name for the hosting page: the page functions open, send and
 * close them, and Qt's signals go back as calls of the program's function of that name. An entry
 * in the map marks its socket as the current one for the name. Errors, disconnects and the opening
 * timeout all meet in ended(), which reports only while the entry still points to the socket
 * concerned. forget() takes a socket out silently, and both a new open and a close go through it.
 */
#include "platform/net/PageSockets.h"

#include "platform/data/Values.h"
#include "platform/net/TcpClient.h"
#include "platform/system/HostingPage.h"
#include "platform/time/EventLoop.h"

#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

#include <map>
#include <memory>

namespace vistrel {
namespace {

/// As a browser gives up on a socket that does not open.
constexpr int OPEN_TIMEOUT_MS = 6000;
/// What the page admits of one message and one frame.
constexpr quint64 MAX_MESSAGE_SIZE = quint64(32) << 20;

struct PageSocket {
    // Not owned by the entry: forget() has to delete it, so erasing an entry in another way would
    // leak the socket.
    QWebSocket* socket = nullptr;
    /// Held until the socket has opened or given up.
    std::unique_ptr<EventLoop::Work> opening;
};

std::map<QString, PageSocket>& sockets()
{
    static std::map<QString, PageSocket> open;
    return open;
}

QWebSocket* socketOf(const QString& name)
{
    const auto found = sockets().find(name);
    return found == sockets().end() ? nullptr : found->second.socket;
}

void report(const QString& name, const QJsonArray& arguments)
{
    const EventLoop::Turn turn;
    HostingPage::callProgram(name, arguments);
}

/// The socket says nothing more, and goes once Qt is out of its signals.
void forget(const QString& name)
{
    const auto found = sockets().find(name);
    if (found == sockets().end())
        return;
    // Read before erase() destroys the entry. The entry's Work goes with it, so a socket dropped
    // while opening no longer holds one.
    QWebSocket* socket = found->second.socket;
    sockets().erase(found);
    // The handlers go before close(), so the disconnected signal it may cause finds none of them.
    socket->disconnect();
    socket->close();
    socket->deleteLater();
}

/// Reports the end once, whatever ended it.
void ended(const QString& name, const QWebSocket* socket)
{
    // An error may be followed by disconnected, and the timer may fire for a socket that was
    // replaced. By then the name gives null or a newer socket, and the late call stops here.
    if (socketOf(name) != socket)
        return;
    forget(name);
    report(name, {"closed"});
}

QJsonValue open(const QJsonArray& arguments)
{
    const QString name = toText(arguments.at(0));
    // Opening a name again drops its earlier socket without a "closed".
    forget(name);
    auto* socket = new QWebSocket(QStringLiteral("*"));
    sockets()[name] = PageSocket{.socket = socket, .opening = std::make_unique<EventLoop::Work>()};
    socket->setSslConfiguration(TcpClient::tlsConfiguration());
    socket->setMaxAllowedIncomingMessageSize(MAX_MESSAGE_SIZE);
    socket->setMaxAllowedIncomingFrameSize(MAX_MESSAGE_SIZE);
    QObject::connect(socket, &QWebSocket::connected, socket, [name] {
        // at() finds the entry because forget() disconnects this handler whenever it erases one.
        sockets().at(name).opening.reset();
        report(name, {"open"});
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                     [name](const QString& text) { report(name, {"message", text}); });
    QObject::connect(socket, &QWebSocket::disconnected, socket, [name, socket] { ended(name, socket); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket,
                     [name, socket] { ended(name, socket); });
    // With the socket as context, the timer's call is dropped once the socket is deleted.
    QTimer::singleShot(OPEN_TIMEOUT_MS, socket, [name, socket] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            ended(name, socket);
    });
    // Comes last, so that even an early error finds the entry and the handlers in place.
    socket->open(QUrl(toText(arguments.at(1))));
    return QJsonValue();
}

QJsonValue send(const QJsonArray& arguments)
{
    // Text for a name that is not in the map is dropped without a report.
    if (QWebSocket* socket = socketOf(toText(arguments.at(0))))
        socket->sendTextMessage(toText(arguments.at(1)));
    return QJsonValue();
}

QJsonValue close(const QJsonArray& arguments)
{
    forget(toText(arguments.at(0)));
    return QJsonValue();
}

} // namespace

void PageSockets::define()
{
    HostingPage::define(QStringLiteral("taviroSocketOpen"), &open);
    HostingPage::define(QStringLiteral("taviroSocketSend"), &send);
    HostingPage::define(QStringLiteral("taviroSocketClose"), &close);
}

} // namespace vistrel
