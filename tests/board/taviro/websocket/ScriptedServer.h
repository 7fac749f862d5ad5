#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace vistrel {

/// A WebSocket server on loopback that says exactly what a test scripts, to show how the client takes a server that
/// gets things wrong. It records the client's request and decodes the frames that follow.
class ScriptedServer {
public:
    struct Frame {
        bool fin;
        int opcode;
        bool masked;
        QByteArray payload;
        /// The display frame in which it arrived.
        std::int64_t displayFrame;
        /// Close frames only.
        int status() const;
        QString reason() const;
    };

    ScriptedServer();
    ~ScriptedServer();

    int port() const;
    QString url() const { return QStringLiteral("ws://127.0.0.1:%1").arg(port()); }

    /// The accept value that belongs to the key of the request.
    static QByteArray acceptFor(const QByteArray& key);
    /// A correct reply to the request.
    static QByteArray goodReply(const QByteArray& request);
    /// A frame as a server sends it. `firstByte` replaces the one made of fin and opcode, for reserved bits.
    static QByteArray frame(int opcode, const QByteArray& payload, bool fin = true, int firstByte = -1);

    /// What the server writes once the request is complete. By default a correct reply; empty says nothing.
    std::function<QByteArray(const QByteArray& request)> reply = &goodReply;
    /// Called for each frame from the client, after it is recorded.
    std::function<void(const Frame&)> onFrame;
    void send(const QByteArray& bytes);
    /// Ends the connection from the server's side.
    void hangUp();

    QByteArray request;
    std::vector<Frame> frames;
    bool clientClosed = false;
    int connections = 0;

private:
    void read();

    std::unique_ptr<QTcpServer> _server;
    QTcpSocket* _client = nullptr;
    QByteArray _input;
    bool _answered = false;
};

} // namespace vistrel
