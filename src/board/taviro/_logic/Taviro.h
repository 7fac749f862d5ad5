#pragma once

#include "board/taviro/_events/TaviroEvent.h"
#include "board/taviro/_interfaces/IMessageInterceptor.h"
#include "board/taviro/websocket/IWebsocketFactory.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/EventLoop.h"

#include <QJsonObject>

#include <map>
#include <optional>
#include <vector>

namespace vistrel {

/// The teacher's link to the classroom broker. It greets the broker on every socket that opens, pings it every
/// 3 s from each welcome, and after a loss tries again a second later, without limit, until it is stopped. What
/// the greeting announces survives a reconnection, so the broker can resume the teacher's session. Until a socket
/// has ever opened, attempts alternate between the program's own socket and the hosting page's.
///
/// Only the current socket is heard; once disconnect() has run, nothing is.
class Taviro final : public EventDispatcher {
public:
    static constexpr Duration PING_INTERVAL = 3s;
    static constexpr Duration RECONNECT_DELAY = 1000ms;
    /// Pings in a row with not a byte heard in between, past which a link is given up as lost and the session comes
    /// back on a new one: the broker answers each at once, and a way down that stalled brings no close. A socket that
    /// cannot tell the bytes of a long message on its way is judged by whole messages, and waits longer.
    static constexpr int SILENT_PINGS = 5;
    static constexpr int SILENT_PINGS_BY_MESSAGE = 20;

    explicit Taviro(const Ref<IWebsocketFactory>& socketFactory);

    /// Starts a connection that will greet with `welcomeDetails`. An earlier socket is closed first.
    void connect(const TaviroIPModel& server, const QJsonObject& welcomeDetails);
    /// Stops the session and closes its sockets. "DISCONNECTED" follows if one was connected.
    void disconnect();
    /// For messages of one code, or of every code with 0. The last registered hears first.
    void addMessageInterceptor(const Ref<IMessageInterceptor>& listener, int messageType = 0);
    /// Writes on the current socket at once; what the socket throws reaches the caller. A stopped session sends
    /// nothing.
    void send(TaviroMessageModel& message);

    /// Whether the current socket is open.
    bool socketConnected() const;
    /// The bytes sent on the current socket that have not gone out yet.
    qint64 queuedBytes() const { return _socket ? _socket->queuedBytes() : 0; }
    /// Why the server's certificate was refused, when that ended the last attempt; None once a socket opens.
    CertificateProblem certificateProblem() const { return _certificateProblem; }
    /// The server of the last connect().
    const TaviroIPModel& server() const { return _server; }
    void destroy() override;

private:
    class WelcomeInterceptor;

    Ref<IWebsocket> createSocket();
    void listen(const Ref<IWebsocket>& socket, bool state);
    void socketOpened(const Weak<IWebsocket>& socket);
    void socketClosed(const Weak<IWebsocket>& socket);
    /// The current link is gone, or given up: tells so, and tries again a second later.
    void lost();
    /// At each ping: whether the current socket was heard from since the last.
    bool heardSinceLastPing();
    void socketMessage(const Weak<IWebsocket>& socket, const WebSocketEvent& event);
    bool heard(const Weak<IWebsocket>& socket) const;
    void welcomed(const QString& sessionID, const QJsonValue& resumeKey);
    void ping();
    void guardedSend(TaviroMessageModel& message);
    void reconnect(bool force);
    void forcedReconnect() { reconnect(true); }
    void dropSockets();

    Ref<IWebsocketFactory> _factory;
    TaviroIPModel _server{{}, 0, false};
    /// The socket that connect() made, or later the last one that opened.
    Ref<IWebsocket> _socket;
    /// A reconnection's socket, until it opens.
    Ref<IWebsocket> _attempt;
    std::uint32_t _connectedCount = 0;
    bool _stopped = false;
    bool _reconnecting = false;
    bool _welcomed = false;
    bool _welcomeInterceptorAdded = false;
    CertificateProblem _certificateProblem = CertificateProblem::None;
    /// What the socket that is closing reported of the certificate.
    CertificateProblem _failedCertificate = CertificateProblem::None;
    QJsonObject _welcomeDetails;
    /// The broker's number of the last event heard in this session: resuming, the board is given what came after it.
    int _lastEvent = 0;
    /// Whether a message came on the current socket since the last ping, and the bytes it had brought by then.
    bool _heard = false;
    std::optional<qint64> _receivedBytes;
    /// What waited to go out at the last ping.
    qint64 _queuedAtPing = 0;
    int _silentPings = 0;
    /// How many silent pings a socket that cannot count what comes is given: longer after one was cut.
    int _silentPingsByMessage = SILENT_PINGS_BY_MESSAGE;
    std::map<int, std::vector<Ref<IMessageInterceptor>>> _interceptors;
};

} // namespace vistrel
