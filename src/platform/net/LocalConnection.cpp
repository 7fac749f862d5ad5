/*
 * Passes calls between programs of one user over a local socket, each call a line with a JSON
 * array: the operation, then its arguments. The listening side claims the name with a lock file
 * before it opens the socket, and checks a sender before reading its calls. The sending side
 * blocks while it connects and writes, and gets no answer back.
 */
#include "platform/net/LocalConnection.h"

#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/time/EventLoop.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr qsizetype MAX_CALL_BYTES = 64 << 20;
// Bounds each single wait, not the whole of a send.
constexpr int SEND_TIMEOUT_MS = 5000;

// The kernel names the process at the other end, so this serves the listener and the sender alike.
// Empty when the lookup fails or the user differs.
std::optional<ucred> peerOfThisUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    const bool known = getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0;
    return known && peer.uid == geteuid() ? std::optional(peer) : std::nullopt;
}

} // namespace

// Encoding keeps a slash in the name from pointing into another folder: a/b ends in vistrel-a%2Fb.
QString LocalConnection::socketPath(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vistrel-" + encodeURIComponent(name);
}

Ref<LocalConnection> LocalConnection::listen(const Options& options)
{
    auto connection = make<LocalConnection>(options);
    return connection->_server->isListening() ? connection : nullptr;
}

bool LocalConnection::send(const QString& name, const QString& operation, const QStringList& arguments)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(name));
    if (!socket.waitForConnected(SEND_TIMEOUT_MS) || !peerOfThisUser(socket))
        return false;
    // The newline ends the call for readCalls. Success means that the bytes were written, not that
    // the call was carried out.
    socket.write(jsonText(QJsonArray::fromStringList(QStringList(operation) + arguments)).toUtf8() + '\n');
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(SEND_TIMEOUT_MS))
            return false;
    }
    return true;
}

LocalConnection::LocalConnection(const Options& options)
    : _options(options),
      _claim(std::make_unique<QLockFile>(socketPath(options.name) + ".lock")),
      _server(std::make_unique<QLocalServer>())
{
    // Zero keeps a lock from going stale by age, however long its holder runs; one whose process
    // has died can still be taken over.
    _claim->setStaleLockTime(0);
    if (!_claim->tryLock())
        return;
    // With the claim ours, a socket that is still there was left by a program that died.
    QLocalServer::removeServer(socketPath(options.name));
    QObject::connect(_server.get(), &QLocalServer::newConnection, [this] {
        while (QLocalSocket* sender = _server->nextPendingConnection())
            accept(*sender);
    });
    if (!_server->listen(socketPath(options.name)))
        _claim->unlock();
}

LocalConnection::~LocalConnection()
{
    LocalConnection::destroy();
}

void LocalConnection::destroy()
{
    // Drops calls already posted but not yet run, which would otherwise reach the emptied onCall.
    // The claim goes last, since its next holder removes whatever socket it finds.
    EventLoop::cancelAll(this);
    _options.onCall = {};
    for (QLocalSocket* sender : _server->findChildren<QLocalSocket*>())
        sender->abort();
    _server->close();
    _claim->unlock();
}

void LocalConnection::accept(QLocalSocket& sender)
{
    // Connected before the check, so that a refused sender is deleted as well.
    QObject::connect(&sender, &QLocalSocket::disconnected, &sender, &QObject::deleteLater);
    if (!isTrusted(sender))
        return sender.abort();
    QObject::connect(&sender, &QLocalSocket::readyRead, &sender,
                     [this, &sender, line = QByteArray()]() mutable { readCalls(sender, line); });
}

bool LocalConnection::isTrusted(const QLocalSocket& sender) const
{
    const auto peer = peerOfThisUser(sender);
    if (!peer || !_options.trustedPrograms)
        return peer.has_value();
    const QString program = QFileInfo(QString("/proc/%1/exe").arg(peer->pid)).canonicalFilePath();
    // An unresolved path is refused first, or it would equal that of a listed program that does
    // not exist, both being empty. An empty list admits nobody.
    return !program.isEmpty() && std::ranges::any_of(*_options.trustedPrograms, [&](const QString& trusted) {
        return QFileInfo(trusted).canonicalFilePath() == program;
    });
}

void LocalConnection::readCalls(QLocalSocket& sender, QByteArray& line)
{
    while (sender.bytesAvailable() > 0) {
        // May yield only part of a line, which stays in the buffer until the next signal:
        // ["open","a"] with its newline, followed by ["cl, gives one call and keeps ["cl.
        line += sender.readLine();
        if (line.size() > MAX_CALL_BYTES)
            return sender.abort();
        if (!line.endsWith('\n'))
            continue;
        QStringList call;
        for (const QJsonValue part : parseJson(std::exchange(line, {})).toArray())
            call.append(toText(part));
        // On a turn of its own, so that a receiver which opens a dialog or hangs up never does so under the socket.
        if (!call.isEmpty())
            EventLoop::post({this, [this, call] { _options.onCall(call.first(), call.sliced(1)); }});
    }
}

} // namespace vistrel
