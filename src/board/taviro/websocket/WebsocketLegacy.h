#pragma once

#include "board/taviro/websocket/IWebsocket.h"
#include "platform/time/EventLoop.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace vistrel {

class Stage;
class TcpClient;
class SocketEvent;
class SocketErrorEvent;

/// The program's own WebSocket client, over TCP or TLS. It checks the server's reply strictly and limits its size. It
/// sends a long text in fragments of 8192 bytes as fast as the network takes them: a fragment waits while the
/// connection holds SEND_WINDOW bytes that have not gone out, and goes on a later display frame, so that a page's
/// picture reaches thirty pupils within seconds without piling up in memory, and a pong goes out at once.
class WebsocketLegacy final : public IWebsocket {
public:
    enum ReadyState { CONNECTING = 0, OPEN = 1, CLOSING = 2, CLOSED = 3 };

    static constexpr int HANDSHAKE_LIMIT = 10240;
    /// Bytes that the connection may hold unsent before the next fragment waits.
    static constexpr qint64 SEND_WINDOW = 256 * 1024;

    /// Throws WebSocketError for a scheme other than ws and wss, and for a subprotocol name that is no HTTP token.
    WebsocketLegacy(const QString& url, const QString& origin, const QStringList& protocols = {}, int timeoutMs = 6000,
                    int closeWaitMs = 120000, const Weak<Stage>& stage = {});
    ~WebsocketLegacy() override;

    void connect() override;
    bool connected() const override { return _state == OPEN; }
    void sendUTF(const QString& text) override;
    /// Without waiting, the TCP connection ends right after the close frame and nothing more is reported.
    void close(bool waitForServer = true) override;
    qint64 queuedBytes() const override;
    std::optional<qint64> receivedBytes() const override { return _receivedBytes; }
    void destroy() override;

    int readyState() const { return _state; }
    const QString& host() const { return _host; }
    int port() const { return _port; }
    /// The path and query that the request asks for.
    const QString& resource() const { return _resource; }
    bool secure() const { return _secure; }
    /// The subprotocol that the server chose, when some were asked for.
    const QString& protocol() const { return _protocol; }
    WebSocketConfig& config() { return _config; }

private:
    void readUrl(const QString& url);
    void onTcpConnect(SocketEvent& event);
    void onTcpSecure(SocketEvent& event);
    void onTcpData(SocketEvent& event);
    void onTcpClose(SocketEvent& event);
    void onTcpSecurityError(SocketErrorEvent& event);
    void writeRequest();
    void readReply();
    std::optional<QString> checkReply(const QList<QByteArray>& lines);
    void failHandshake(const QString& message, CertificateProblem certificate = CertificateProblem::None);
    void readFrames();
    void processFrame(WebSocketFrame& frame);
    void dispatchMessage(int opcode, const QByteArray& payload);
    void sendFrame(WebSocketFrame frame);
    void onEnterFrame(Event& event);
    void pump();
    void setPacing(bool on);
    void drop(int status, const QString& reason);
    void closedStep();
    void dispatchClosed();
    void closeTcp(bool graceful);
    void onHandshakeTimeout();
    void onCloseTimeout();

    int _state = CLOSED;
    QString _host;
    int _port = 80;
    QString _resource = QStringLiteral("/");
    bool _secure = false;
    QString _origin;
    QStringList _protocols;
    QString _protocol;
    int _timeoutMs;
    int _closeWaitMs;
    Weak<Stage> _stage;
    WebSocketConfig _config;

    QByteArray _key;
    QByteArray _reply;
    int _replyBytes = 0;
    bool _statusLineChecked = false;
    QByteArray _input;
    qint64 _receivedBytes = 0;

    WebSocketFrame _frame;
    std::vector<WebSocketFrame> _fragments;
    int _messageOpcode = 0;
    std::uint64_t _messageSize = 0;
    bool _waitingForClose = false;
    bool _fatal = false;
    /// Set by close() without waiting: nothing is read or reported any more.
    bool _silent = false;
    bool _closedDispatched = true;

    std::deque<WebSocketFrame> _outgoing;
    qint64 _outgoingBytes = 0;
    bool _pacing = false;

    EventLoop::CallId _handshakeTimer = 0;
    EventLoop::CallId _closeTimer = 0;
    std::optional<EventLoop::Work> _handshakeWork;
    Ref<TcpClient> _tcp;
    bool _tcpUp = false;
};

} // namespace vistrel
