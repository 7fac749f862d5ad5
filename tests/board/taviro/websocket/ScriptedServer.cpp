/*
 * Accepts loopback connections, answers the handshake with whatever `reply` returns, and decodes
 * the client's frames into `frames`. Incoming bytes gather in `_input`, and read() takes off first
 * the request and then one whole frame after another, calling `onFrame` for each. Just the newest
 * client counts: a new connection resets the request and the input, but `frames`, `clientClosed`
 * and `connections` carry over, so a test that reuses the server resets what it checks.
 */
#include "ScriptedServer.h"

#include "platform/time/EventLoop.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

namespace vistrel {

int ScriptedServer::Frame::status() const
{
    // The status is the first two bytes, high byte first: 03 E8 gives 1000. A payload too short
    // for one gives 0.
    return payload.size() >= 2 ? qFromBigEndian<quint16>(payload.constData()) : 0;
}

QString ScriptedServer::Frame::reason() const
{
    return QString::fromUtf8(payload.mid(2));
}

ScriptedServer::ScriptedServer() : _server(std::make_unique<QTcpServer>())
{
    _server->listen(QHostAddress::LocalHost, 0);
    QObject::connect(_server.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = _server->nextPendingConnection()) {
            ++connections;
            client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            // The old socket may still have signals on their way, so it is deleted later, and the
            // handlers below compare `client` with `_client` to ignore it.
            if (_client)
                _client->deleteLater();
            _client = client;
            _input.clear();
            _answered = false;
            request.clear();
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
                if (client == _client)
                    read();
            });
            QObject::connect(client, &QTcpSocket::disconnected, client, [this, client] {
                if (client == _client)
                    clientClosed = true;
            });
        }
    });
}

// Defined here because the header merely declares QTcpServer, and unique_ptr needs the complete
// type to delete it.
ScriptedServer::~ScriptedServer() = default;

int ScriptedServer::port() const
{
    return _server->serverPort();
}

QByteArray ScriptedServer::acceptFor(const QByteArray& key)
{
    // The fixed text comes from the WebSocket standard. The 20 raw bytes of the hash are encoded,
    // not their hexadecimal form, which gives 28 characters.
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
}

QByteArray ScriptedServer::goodReply(const QByteArray& request)
{
    const auto key = QRegularExpression("Sec-WebSocket-Key: (\\S+)").match(QString::fromLatin1(request)).captured(1);
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
           acceptFor(key.toLatin1()) + "\r\n\r\n";
}

QByteArray ScriptedServer::frame(int opcode, const QByteArray& payload, bool fin, int firstByte)
{
    QByteArray bytes;
    // A final text frame starts with 0x81, an unfinished one with 0x01. Passing 0xC1 as
    // `firstByte` sets a reserved bit as well.
    bytes += static_cast<char>(firstByte >= 0 ? firstByte : (fin ? 0x80 : 0) | opcode);
    // Up to 125 the length fits the second byte; 126 there announces two length bytes and 127
    // eight. So 126 bytes give 126, 0, 126, and 65536 is the first size in the long form. The mask
    // bit stays clear, as a server's frames are unmasked.
    if (payload.size() < 126) {
        bytes += static_cast<char>(payload.size());
    } else if (payload.size() <= 0xFFFF) {
        bytes += static_cast<char>(126);
        QByteArray length(2, '\0');
        qToBigEndian<quint16>(static_cast<quint16>(payload.size()), length.data());
        bytes += length;
    } else {
        bytes += static_cast<char>(127);
        QByteArray length(8, '\0');
        qToBigEndian<quint64>(static_cast<quint64>(payload.size()), length.data());
        bytes += length;
    }
    return bytes + payload;
}

void ScriptedServer::send(const QByteArray& bytes)
{
    if (_client)
        _client->write(bytes);
}

void ScriptedServer::hangUp()
{
    if (_client)
        _client->disconnectFromHost();
}

void ScriptedServer::read()
{
    _input += _client->readAll();
    if (!_answered) {
        const auto end = _input.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        request = _input.left(end + 4);
        // Anything after the empty line stays in the buffer and is read as frames below.
        _input.remove(0, end + 4);
        // Set even when the reply is empty, so a silent server takes later bytes as frames and not
        // as another request.
        _answered = true;
        if (const QByteArray answer = reply(request); !answer.isEmpty())
            _client->write(answer);
    }
    // A frame that is not complete yet leaves `_input` untouched, and the next read decodes it
    // again from its first byte.
    while (_input.size() >= 2) {
        const auto first = static_cast<quint8>(_input.at(0));
        const auto second = static_cast<quint8>(_input.at(1));
        qsizetype offset = 2;
        quint64 length = second & 0x7F;
        if (length == 126) {
            if (_input.size() < 4)
                return;
            length = qFromBigEndian<quint16>(_input.constData() + 2);
            offset = 4;
        } else if (length == 127) {
            if (_input.size() < 10)
                return;
            length = qFromBigEndian<quint64>(_input.constData() + 2);
            offset = 10;
        }
        const bool masked = second & 0x80;
        const qsizetype keyOffset = offset;
        if (masked)
            offset += 4;
        if (_input.size() < offset + static_cast<qsizetype>(length))
            return;
        QByteArray payload = _input.mid(offset, static_cast<qsizetype>(length));
        // Each byte is combined with one of the four key bytes in turn, so byte 5 uses key byte 1.
        if (masked)
            for (qsizetype index = 0; index < payload.size(); ++index)
                payload[index] = static_cast<char>(payload[index] ^ _input.at(keyOffset + index % 4));
        frames.push_back({.fin = bool(first & 0x80),
                          .opcode = first & 0x0F,
                          .masked = masked,
                          .payload = payload,
                          .displayFrame = Frames::count()});
        // The frame is recorded and its bytes are removed before the callback, which therefore
        // sees the server in a consistent state.
        _input.remove(0, offset + static_cast<qsizetype>(length));
        if (onFrame)
            onFrame(frames.back());
    }
}

} // namespace vistrel
