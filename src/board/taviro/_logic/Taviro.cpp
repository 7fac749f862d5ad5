#include "board/taviro/_logic/Taviro.h"

#include "board/taviro/_constants/TaviroConstants.h"
#include "board/taviro/_constants/WampMessageTypes.h"
#include "board/taviro/_logic/TaviroWampConverter.h"

#include <algorithm>

namespace vistrel {

/// Tells the session of each welcome, before the listeners of the message hear it.
class Taviro::WelcomeInterceptor final : public IMessageInterceptor {
public:
    explicit WelcomeInterceptor(Taviro& session) : _session(&session) {}

    void intercept(const TaviroMessageModel& message) override
    {
        if (const Ref<Taviro> session = _session)
            session->welcomed(message.sessionID.value_or(QString()), message.body().value("resumeKey"));
    }

private:
    Weak<Taviro> _session;
};

Taviro::Taviro(const Ref<IWebsocketFactory>& socketFactory) : _factory(socketFactory)
{
    _factory->setUseJavaScriptFallback(true);
}

void Taviro::connect(const TaviroIPModel& server, const QJsonObject& welcomeDetails)
{
    // A reconnection still due, or a socket of an earlier connect, would make a second master session.
    EventLoop::cancel(Callback<void()>{this, &Taviro::forcedReconnect});
    dropSockets();
    _stopped = false;
    _reconnecting = false;
    _welcomed = false;
    _server = server;
    _welcomeDetails = welcomeDetails;
    _lastEvent = 0;
    _silentPingsByMessage = SILENT_PINGS_BY_MESSAGE;
    _certificateProblem = _failedCertificate = CertificateProblem::None;
    if (!_welcomeInterceptorAdded) {
        _welcomeInterceptorAdded = true;
        addMessageInterceptor(make<WelcomeInterceptor>(*this), WampMessageTypes::WELCOME);
    }
    _socket = createSocket();
    _socket->connect();
}

void Taviro::disconnect()
{
    const bool wasConnected = socketConnected();
    EventLoop::cancel(Callback<void()>{this, &Taviro::ping});
    EventLoop::cancel(Callback<void()>{this, &Taviro::forcedReconnect});
    _welcomed = false;
    _stopped = true;
    _reconnecting = false;
    _welcomeDetails = {};
    dropSockets();
    if (wasConnected)
        dispatchEvent(TaviroEvent(TaviroEvent::DISCONNECTED));
}

void Taviro::addMessageInterceptor(const Ref<IMessageInterceptor>& listener, int messageType)
{
    _interceptors[messageType].push_back(listener);
}

void Taviro::send(TaviroMessageModel& message)
{
    if (_stopped || !_socket)
        return;
    _socket->sendUTF(TaviroWampConverter::send(message));
}

bool Taviro::socketConnected() const
{
    return _socket && _socket->connected();
}

void Taviro::destroy()
{
    disconnect();
    _interceptors.clear();
    EventDispatcher::destroy();
}

Ref<IWebsocket> Taviro::createSocket()
{
    // Until a socket has ever opened, the attempts alternate between the program's own socket and the page's.
    if (_connectedCount == 0)
        _factory->setUseJavaScriptFallback(!_factory->useJavaScriptFallback());
    auto socket = _factory->getWebsocket(_server);
    listen(socket, true);
    return socket;
}

void Taviro::listen(const Ref<IWebsocket>& socket, bool state)
{
    if (!state) {
        socket->removeEventListeners(this);
        return;
    }
    const Weak<IWebsocket> weak = socket;
    socket->addEventListener(WebSocketEvent::OPEN, {this, [this, weak] { socketOpened(weak); }});
    socket->addEventListener(WebSocketEvent::CLOSED, {this, [this, weak] { socketClosed(weak); }});
    socket->addEventListener(WebSocketErrorEvent::CONNECTION_FAIL, {this, [this, weak](WebSocketErrorEvent& event) {
                                                                        if (heard(weak))
                                                                            _failedCertificate = event.certificate;
                                                                    }});
    socket->addEventListener(WebSocketEvent::MESSAGE,
                             {this, [this, weak](WebSocketEvent& event) { socketMessage(weak, event); }});
}

bool Taviro::heard(const Weak<IWebsocket>& socket) const
{
    return socket && (socket == _socket || socket == _attempt);
}

void Taviro::socketOpened(const Weak<IWebsocket>& socket)
{
    if (!heard(socket))
        return;
    const bool wasReconnecting = _reconnecting;
    if (_attempt && socket == _attempt) {
        if (_socket)
            listen(_socket, false);
        _socket = std::exchange(_attempt, {});
    }
    _reconnecting = false;
    _certificateProblem = _failedCertificate = CertificateProblem::None;
    ++_connectedCount;
    TaviroMessageModel hello(WampMessageTypes::HELLO, TaviroRealm::REALM);
    hello.messageObject = _welcomeDetails;
    if (_welcomeDetails.contains("session") && _lastEvent > 0) {
        // What the pupils said while the link was down or silent comes after it, once and in order.
        QJsonObject details = _welcomeDetails;
        details.insert("lastEvent", _lastEvent);
        hello.messageObject = details;
    }
    guardedSend(hello);
    if (wasReconnecting)
        dispatchEvent(TaviroEvent(TaviroEvent::RECONNECTED));
}

void Taviro::socketClosed(const Weak<IWebsocket>& socket)
{
    if (!heard(socket))
        return;
    _welcomed = false;
    _certificateProblem = std::exchange(_failedCertificate, CertificateProblem::None);
    lost();
}

void Taviro::lost()
{
    if (_stopped)
        return;
    dispatchEvent(TaviroEvent(TaviroEvent::CONNECTION_LOST));
    const Callback<void()> reconnection{this, &Taviro::forcedReconnect};
    EventLoop::cancel(reconnection);
    EventLoop::delayedCall(RECONNECT_DELAY, reconnection);
}

void Taviro::socketMessage(const Weak<IWebsocket>& socket, const WebSocketEvent& event)
{
    if (!heard(socket) || _stopped || !event.message)
        return;
    const QString text = event.message->type == WebSocketMessage::TYPE_BINARY
                             ? QString::fromUtf8(event.message->binaryData)
                             : event.message->utf8Data;
    std::optional<TaviroMessageModel> model;
    try {
        model = TaviroWampConverter::recieved(text);
    } catch (const std::runtime_error&) {
        // Text that is no message of the broker's is dropped.
        return;
    }
    if (!model)
        return;
    if (socket == _socket) {
        _heard = true;
        if (model->type != WampMessageTypes::WELCOME)
            _silentPingsByMessage = SILENT_PINGS_BY_MESSAGE;
    }
    if (model->type == WampMessageTypes::EVENT && model->messageID > 0)
        _lastEvent = model->messageID;
    // The message's own interceptors first, then those of every message; the last registered first in each.
    std::vector<Ref<IMessageInterceptor>> interceptors;
    const auto take = [&](int code) {
        if (const auto found = _interceptors.find(code); found != _interceptors.end())
            interceptors.insert(interceptors.end(), found->second.begin(), found->second.end());
    };
    take(WampMessageTypes::ALL);
    if (model->type != WampMessageTypes::ALL)
        take(model->type);
    std::reverse(interceptors.begin(), interceptors.end());
    for (const auto& interceptor : interceptors) {
        interceptor->intercept(*model);
        if (_stopped)
            return;
    }
    dispatchEvent(TaviroEvent(TaviroEvent::MESSAGE, {}, std::move(model)));
}

void Taviro::welcomed(const QString& sessionID, const QJsonValue& resumeKey)
{
    _welcomeDetails.insert("session", sessionID);
    _welcomeDetails.insert("connected", true);
    // The broker's secret for resuming this session, which it tells no pupil.
    if (resumeKey.isString())
        _welcomeDetails.insert("resumeKey", resumeKey);
    _welcomed = true;
    _silentPings = 0;
    _heard = false;
    _receivedBytes = _socket ? _socket->receivedBytes() : std::nullopt;
    _queuedAtPing = _socket ? _socket->queuedBytes() : 0;
    dispatchEvent(TaviroEvent(TaviroEvent::CONNECTED, sessionID));
    const Callback<void()> pinging{this, &Taviro::ping};
    EventLoop::cancel(pinging);
    EventLoop::delayedCall(PING_INTERVAL, pinging);
}

void Taviro::ping()
{
    EventLoop::delayedCall(PING_INTERVAL, {this, &Taviro::ping});
    if (_welcomed && socketConnected() && !heardSinceLastPing()) {
        const bool counted = _receivedBytes.has_value();
        if (++_silentPings >= (counted ? SILENT_PINGS : _silentPingsByMessage)) {
            // The link still looks open but brings nothing: a way down that stalled. What the broker handed it
            // meanwhile comes on the new one, after the last event heard. A socket that cannot count what comes
            // may have been cut in the middle of one long message, which the broker then hands again first: the
            // next link waits longer for it, until a message comes whole.
            if (!counted)
                _silentPingsByMessage = std::min(_silentPingsByMessage * 2, SILENT_PINGS_BY_MESSAGE * 8);
            const Ref<IWebsocket> silent = _socket;
            listen(silent, false);
            silent->close(false);
            _welcomed = false;
            lost();
            return;
        }
    }
    TaviroMessageModel ping(WampMessageTypes::CALL, "ping");
    guardedSend(ping);
}

bool Taviro::heardSinceLastPing()
{
    const auto bytes = _socket->receivedBytes();
    // What the board sends going out shows a live link too: a long message on a slow way up holds back the
    // broker's answers to the pings queued behind it.
    const qint64 queued = _socket->queuedBytes();
    const bool sending = queued < _queuedAtPing;
    _queuedAtPing = queued;
    const bool heard = std::exchange(_heard, false) || (bytes && bytes != _receivedBytes) || sending;
    _receivedBytes = bytes;
    if (heard)
        _silentPings = 0;
    return heard;
}

void Taviro::guardedSend(TaviroMessageModel& message)
{
    if (!socketConnected()) {
        if (_welcomed)
            reconnect(false);
        return;
    }
    try {
        _socket->sendUTF(TaviroWampConverter::send(message));
    } catch (const WebSocketError&) { // NOLINT(bugprone-empty-catch): the next socket or beat sends it again
    }
}

void Taviro::reconnect(bool force)
{
    if (_stopped || socketConnected())
        return;
    if (_reconnecting && !force)
        return;
    dispatchEvent(TaviroEvent(TaviroEvent::CONNECTION_LOST));
    _welcomed = false;
    _reconnecting = true;
    if (_attempt) {
        listen(_attempt, false);
        std::exchange(_attempt, {})->close(false);
    }
    _attempt = createSocket();
    _attempt->connect();
}

void Taviro::dropSockets()
{
    for (auto* socket : {&_socket, &_attempt}) {
        if (*socket) {
            listen(*socket, false);
            std::exchange(*socket, {})->close(false);
        }
    }
}

} // namespace vistrel
