#pragma once

#include "board/taviro/websocket/WebSocketFrame.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/CertificateProblem.h"

#include <optional>
#include <stdexcept>

namespace vistrel {

/// One whole received message.
struct WebSocketMessage {
    static inline const QString TYPE_UTF8 = QStringLiteral("utf8");
    static inline const QString TYPE_BINARY = QStringLiteral("binary");

    QString type;
    /// For TYPE_UTF8.
    QString utf8Data;
    /// For TYPE_BINARY.
    QByteArray binaryData;
};

/// What a socket reports. "ping" can be cancelled, which keeps the client from answering it.
class WebSocketEvent : public Event {
public:
    /// The opening handshake is done; the socket is connected.
    static constexpr EventType<WebSocketEvent> OPEN{"open"};
    /// The attempt or the connection ended; at most once between two connect() calls.
    static constexpr EventType<WebSocketEvent> CLOSED{"closed"};
    static constexpr EventType<WebSocketEvent> MESSAGE{"message"};
    static constexpr EventType<WebSocketEvent> PING{"ping"};
    static constexpr EventType<WebSocketEvent> PONG{"pong"};
    /// Every received frame, and only that, when the socket does not assemble fragments.
    static constexpr EventType<WebSocketEvent> FRAME{"frame"};

    using Event::Event;

    std::optional<WebSocketMessage> message;
    std::optional<WebSocketFrame> frame;
};

class WebSocketErrorEvent : public Event {
public:
    /// The opening handshake failed; "closed" follows at once.
    static constexpr EventType<WebSocketErrorEvent> CONNECTION_FAIL{"connectionFail"};
    /// The client dropped the connection with a status other than 1000.
    static constexpr EventType<WebSocketErrorEvent> ABNORMAL_CLOSE{"abnormalClose"};

    WebSocketErrorEvent(EventName type, QString text, CertificateProblem certificate = CertificateProblem::None)
        : Event(type), text(std::move(text)), certificate(certificate)
    {}

    QString text;
    /// Why the server's certificate was refused, when that ended the attempt.
    CertificateProblem certificate;
};

/// Thrown by a socket on misuse: a bad address or subprotocol, or sending before it is connected.
class WebSocketError : public std::runtime_error {
public:
    explicit WebSocketError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

/// One connection to the classroom broker, whichever kind of socket serves it.
class IWebsocket : public EventDispatcher {
public:
    /// Starts an attempt; ignored while one is under way or the socket is open.
    virtual void connect() = 0;
    /// True only while the connection is open.
    virtual bool connected() const = 0;
    /// Sends one text message. Throws WebSocketError while connecting; does nothing once closed.
    virtual void sendUTF(const QString& text) = 0;
    /// Starts the closing handshake. Without waiting for the server, the socket reports nothing after "closed".
    virtual void close(bool waitForServer = true) = 0;
    /// The bytes of messages that were sent and have not gone out to the network yet.
    virtual qint64 queuedBytes() const { return 0; }
    /// The bytes that came from the network on this socket so far, where the socket counts them: a long message on
    /// its way shows that the link is alive before it is whole.
    virtual std::optional<qint64> receivedBytes() const { return std::nullopt; }
};

} // namespace vistrel
