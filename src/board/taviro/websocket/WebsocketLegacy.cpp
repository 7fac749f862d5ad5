#include "board/taviro/websocket/WebsocketLegacy.h"

#include "platform/display/Stage.h"
#include "platform/net/TcpClient.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

namespace vistrel {
namespace {

const QByteArray WEBSOCKET_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr int NORMAL_CLOSURE = 1000;
constexpr int PROTOCOL_ERROR = 1002;
constexpr int MESSAGE_TOO_BIG = 1009;

QString checkedProtocol(const QString& name)
{
    const QString trimmed = name.trimmed();
    static const QString separators = QStringLiteral("()<>@,;:\\\"/[]?={} \t");
    for (const QChar character : trimmed)
        if (character.unicode() < 33 || character.unicode() > 126 || separators.contains(character))
            throw WebSocketError(
                QStringLiteral("Illegal character \"%1\" in subprotocol name: %2").arg(QString(character), trimmed));
    return trimmed;
}

QString encodedPath(QString path)
{
    path.replace('%', "%25").replace(' ', "%20").replace('?', "%3F").replace('#', "%23");
    return path.isEmpty() ? QStringLiteral("/") : path;
}

} // namespace

WebsocketLegacy::WebsocketLegacy(const QString& url, const QString& origin, const QStringList& protocols, int timeoutMs,
                                 int closeWaitMs, const Weak<Stage>& stage)
    : _origin(origin), _timeoutMs(timeoutMs), _closeWaitMs(closeWaitMs), _stage(stage)
{
    for (const QString& name : protocols)
        _protocols.append(checkedProtocol(name));
    readUrl(url);
    _config.fragmentationThreshold = 8192;
}

WebsocketLegacy::~WebsocketLegacy()
{
    WebsocketLegacy::destroy();
}

void WebsocketLegacy::destroy()
{
    EventLoop::cancel(std::exchange(_handshakeTimer, 0));
    EventLoop::cancel(std::exchange(_closeTimer, 0));
    _handshakeWork.reset();
    setPacing(false);
    _outgoing.clear();
    _outgoingBytes = 0;
    if (_tcp) {
        _tcp->removeEventListeners(this);
        _tcp->close(true);
    }
    _silent = true;
}

void WebsocketLegacy::readUrl(const QString& text)
{
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    if (scheme != "ws" && scheme != "wss")
        throw WebSocketError("Unsupported scheme: " + url.scheme());
    _secure = scheme == "wss";
    _host = url.host();
    _port = url.port() > 0 ? url.port() : _secure ? 443 : 80;
    _resource = encodedPath(url.path(QUrl::FullyDecoded));
    if (const QString query = url.query(QUrl::FullyEncoded); !query.isEmpty())
        _resource += '?' + query;
}

void WebsocketLegacy::connect()
{
    if (_state == CONNECTING || _state == OPEN)
        return;
    if (_tcp) {
        _tcp->removeEventListeners(this);
        _tcp->close();
    }
    _state = CONNECTING;
    _closedDispatched = _fatal = _silent = _waitingForClose = _statusLineChecked = false;
    _tcpUp = false;
    _protocol.clear();
    QByteArray key(16, '\0');
    for (char& byte : key)
        byte = static_cast<char>(std::lround(Random::next() * 255));
    _key = key.toBase64();
    _reply.clear();
    _replyBytes = 0;
    _input.clear();
    _frame = {};
    _fragments.clear();
    _messageOpcode = 0;
    _messageSize = 0;

    _tcp = make<TcpClient>(std::chrono::milliseconds(_timeoutMs));
    _tcp->addEventListener(SocketEvent::CONNECT, {this, &WebsocketLegacy::onTcpConnect});
    _tcp->addEventListener(SocketEvent::SECURE, {this, &WebsocketLegacy::onTcpSecure});
    _tcp->addEventListener(SocketEvent::SOCKET_DATA, {this, &WebsocketLegacy::onTcpData});
    _tcp->addEventListener(SocketEvent::CLOSE, {this, &WebsocketLegacy::onTcpClose});
    _tcp->addEventListener(SocketErrorEvent::SECURITY_ERROR, {this, &WebsocketLegacy::onTcpSecurityError});
    _tcp->connect(_host, _port);
}

void WebsocketLegacy::onTcpConnect(SocketEvent&)
{
    _tcpUp = true;
    if (_state != CONNECTING)
        return;
    // The handshake's time runs from here, so that it covers TLS as well.
    _handshakeWork.emplace();
    _handshakeTimer =
        EventLoop::delayedCall(std::chrono::milliseconds(_timeoutMs), {this, &WebsocketLegacy::onHandshakeTimeout});
    if (_secure)
        _tcp->startTLS(_host);
    else
        writeRequest();
}

void WebsocketLegacy::onTcpSecure(SocketEvent&)
{
    if (_state == CONNECTING)
        writeRequest();
}

void WebsocketLegacy::writeRequest()
{
    QByteArray request = "GET " + _resource.toLatin1() + " HTTP/1.1\r\n";
    request += "Host: " + (_host.contains(':') ? '[' + _host.toLatin1() + ']' : QUrl::toAce(_host)) + "\r\n";
    request += "Upgrade: websocket\r\n";
    request += "Connection: Upgrade\r\n";
    request += "Sec-WebSocket-Key: " + _key + "\r\n";
    if (!_origin.isEmpty())
        request += "Origin: " + _origin.toLatin1() + "\r\n";
    request += "Sec-WebSocket-Version: 13\r\n";
    if (!_protocols.isEmpty())
        request += "Sec-WebSocket-Protocol: " + _protocols.join(", ").toLatin1() + "\r\n";
    request += "\r\n";
    _tcp->write(request);
    _tcp->flush();
}

void WebsocketLegacy::onTcpData(SocketEvent&)
{
    if (_silent)
        return;
    const QByteArray data = _tcp->readAll();
    _receivedBytes += data.size();
    _input += data;
    if (_state == CONNECTING)
        readReply();
    else
        readFrames();
}

void WebsocketLegacy::readReply()
{
    qsizetype used = 0;
    while (_state == CONNECTING && used < _input.size()) {
        const char byte = _input.at(used++);
        _reply += byte;
        ++_replyBytes;
        // Tested at every byte, so that a line that never ends cannot grow without bound.
        if (_replyBytes > HANDSHAKE_LIMIT)
            return failHandshake(QStringLiteral("Received more than 10240 bytes during handshake."));
        if (byte != '\n')
            continue;
        if (!_statusLineChecked) {
            _statusLineChecked = true;
            static const QRegularExpression statusLine(QStringLiteral("^HTTP/\\d\\.\\d \\d{3}"),
                                                       QRegularExpression::CaseInsensitiveOption);
            if (!statusLine.match(QString::fromLatin1(_reply)).hasMatch())
                return failHandshake(QStringLiteral("Unable to find correctly-formed HTTP status line."));
        }
        const bool emptyLine = _reply.endsWith("\n\n") || (_reply.endsWith("\n\r\n") && _reply.size() >= 3);
        if (!emptyLine)
            continue;
        QByteArray block = _reply.left(_reply.lastIndexOf('\n', _reply.size() - 2));
        QList<QByteArray> lines = block.split('\n');
        for (QByteArray& line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        _input.remove(0, used);
        used = 0;
        if (const auto failure = checkReply(lines))
            return failHandshake(*failure);
        EventLoop::cancel(std::exchange(_handshakeTimer, 0));
        _handshakeWork.reset();
        _reply.clear();
        _state = OPEN;
        _frame = {};
        _fragments.clear();
        dispatchEvent(WebSocketEvent(WebSocketEvent::OPEN));
        if (_state == OPEN || _state == CLOSING)
            readFrames();
        return;
    }
    _input.remove(0, used);
}

std::optional<QString> WebsocketLegacy::checkReply(const QList<QByteArray>& lines)
{
    static const QRegularExpression statusLine(QStringLiteral("^HTTP/\\d\\.\\d (\\d{3}) ?(.*)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const auto status = statusLine.match(QString::fromLatin1(lines.value(0)));
    if (!status.hasMatch())
        return QStringLiteral("Unable to find correctly-formed HTTP status line.");
    if (status.captured(1).toInt() != 101)
        return QStringLiteral("An HTTP response code other than 101 was received.  Actual Response Code: %1 %2")
            .arg(status.captured(1).toInt())
            .arg(status.captured(2));

    const QByteArray accept = QCryptographicHash::hash(_key + WEBSOCKET_GUID, QCryptographicHash::Sha1).toBase64();
    bool upgrade = false, connection = false, accepted = false;
    static const QRegularExpression separator(QStringLiteral(": +"));
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QString line = QString::fromLatin1(lines.at(index));
        const QStringList parts = line.split(separator);
        if (parts.size() != 2)
            return "There was an error while parsing the following HTTP Header line:\n" + line;
        const QString name = parts.at(0).toLower();
        const QString& value = parts.at(1);
        if (name == "upgrade" && value.toLower() == "websocket")
            upgrade = true;
        else if (name == "connection" && value.toLower() == "upgrade")
            connection = true;
        else if (name == "sec-websocket-accept" && value == QString::fromLatin1(accept))
            accepted = true;
        else if (name == "sec-websocket-protocol" && _protocols.contains(value))
            _protocol = value;
    }
    if (!upgrade)
        return QStringLiteral("The server response did not include a valid Upgrade: websocket header.");
    if (!connection)
        return QStringLiteral("The server response did not include a valid Connection: upgrade header.");
    if (!accepted)
        return QStringLiteral("Unable to validate server response for Sec-Websocket-Accept header.");
    if (!_protocols.isEmpty() && _protocol.isEmpty())
        return QStringLiteral("The server can not respond in any of our requested protocols");
    return std::nullopt;
}

void WebsocketLegacy::failHandshake(const QString& message, CertificateProblem certificate)
{
    _state = CLOSING;
    EventLoop::cancel(std::exchange(_handshakeTimer, 0));
    _handshakeWork.reset();
    closeTcp(false);
    dispatchEvent(WebSocketErrorEvent(WebSocketErrorEvent::CONNECTION_FAIL, message, certificate));
    dispatchClosed();
}

void WebsocketLegacy::onTcpSecurityError(SocketErrorEvent& event)
{
    if (_state == CONNECTING)
        failHandshake("The secure connection failed: " + event.text, event.certificate);
}

void WebsocketLegacy::onTcpClose(SocketEvent&)
{
    _tcpUp = false;
    _handshakeWork.reset();
    EventLoop::cancel(std::exchange(_closeTimer, 0));
    _waitingForClose = false;
    if (_silent)
        return;
    // Frames that came with the end of the connection still count.
    if (_state == OPEN || _state == CLOSING)
        readFrames();
    closedStep();
}

void WebsocketLegacy::readFrames()
{
    while (!_fatal && !_silent && !_input.isEmpty() && _frame.addData(_input, _messageOpcode, _config)) {
        WebSocketFrame frame = std::exchange(_frame, {});
        processFrame(frame);
    }
}

void WebsocketLegacy::processFrame(WebSocketFrame& frame)
{
    if (frame.protocolError || frame.frameTooLarge) {
        // Nothing after a malformed frame can be read, whatever the state.
        _fatal = true;
        return drop(frame.protocolError ? PROTOCOL_ERROR : MESSAGE_TOO_BIG, frame.dropReason);
    }
    if (frame.rsv1 || frame.rsv2 || frame.rsv3)
        return drop(PROTOCOL_ERROR,
                    QStringLiteral("Received frame with reserved bit set without a negotiated extension."));
    if (!_config.assembleFragments) {
        WebSocketEvent event(WebSocketEvent::FRAME);
        event.frame = frame;
        dispatchEvent(event);
        return;
    }
    switch (frame.opcode) {
    case WebSocketFrame::TEXT:
    case WebSocketFrame::BINARY: {
        if (!_fragments.empty())
            return drop(PROTOCOL_ERROR, QStringLiteral("Illegal %1 received in the middle of a fragmented message.  "
                                                       "Expected a continuation or control frame.")
                                            .arg(frame.opcode == WebSocketFrame::TEXT ? "TEXT_FRAME" : "BINARY_FRAME"));
        if (frame.fin)
            return dispatchMessage(frame.opcode, frame.binaryPayload);
        _messageOpcode = frame.opcode;
        _fragments.push_back(std::move(frame));
        return;
    }
    case WebSocketFrame::CONTINUATION: {
        if (_messageOpcode == 0)
            return drop(PROTOCOL_ERROR, QStringLiteral("Unexpected continuation frame."));
        _messageSize += frame.length;
        if (_messageSize > _config.maxMessageSize)
            return drop(MESSAGE_TOO_BIG, QStringLiteral("Maximum message size exceeded."));
        const bool last = frame.fin;
        _fragments.push_back(std::move(frame));
        if (!last)
            return;
        std::uint64_t total = 0;
        for (const WebSocketFrame& fragment : _fragments)
            total += fragment.length;
        if (total > _config.maxMessageSize)
            return drop(MESSAGE_TOO_BIG, QStringLiteral("Message size of %1 bytes exceeds maximum accepted message "
                                                        "size of %2 bytes.")
                                             .arg(total)
                                             .arg(_config.maxMessageSize));
        QByteArray payload;
        payload.reserve(static_cast<qsizetype>(total));
        for (WebSocketFrame& fragment : _fragments)
            payload += std::exchange(fragment.binaryPayload, {});
        const int opcode = _messageOpcode;
        _fragments.clear();
        _messageOpcode = 0;
        _messageSize = 0;
        return dispatchMessage(opcode, payload);
    }
    case WebSocketFrame::CLOSE:
        if (_waitingForClose) {
            _waitingForClose = false;
            EventLoop::cancel(std::exchange(_closeTimer, 0));
            closeTcp(true);
            closedStep();
        } else {
            close(false);
        }
        return;
    case WebSocketFrame::PING: {
        WebSocketEvent event(WebSocketEvent::PING);
        event.frame = frame;
        if (dispatchEvent(event) && _state == OPEN) {
            WebSocketFrame pong;
            pong.fin = true;
            pong.opcode = WebSocketFrame::PONG;
            pong.binaryPayload = frame.binaryPayload;
            sendFrame(pong);
        }
        return;
    }
    case WebSocketFrame::PONG: {
        WebSocketEvent event(WebSocketEvent::PONG);
        event.frame = frame;
        dispatchEvent(event);
        return;
    }
    default:
        return drop(PROTOCOL_ERROR, "Unrecognized Opcode: 0x" + QString::number(frame.opcode, 16));
    }
}

void WebsocketLegacy::dispatchMessage(int opcode, const QByteArray& payload)
{
    WebSocketEvent event(WebSocketEvent::MESSAGE);
    if (opcode == WebSocketFrame::TEXT)
        event.message = WebSocketMessage{.type = WebSocketMessage::TYPE_UTF8, .utf8Data = QString::fromUtf8(payload)};
    else
        event.message = WebSocketMessage{.type = WebSocketMessage::TYPE_BINARY, .binaryData = payload};
    dispatchEvent(event);
}

void WebsocketLegacy::sendUTF(const QString& text)
{
    if (_state == CONNECTING)
        throw WebSocketError(QStringLiteral("Invalid State: Cannot send data before connected."));
    if (_state != OPEN)
        return;
    const QByteArray payload = text.toUtf8();
    const auto threshold = static_cast<qsizetype>(_config.fragmentationThreshold);
    if (_config.fragmentOutgoingMessages && payload.size() > threshold) {
        for (qsizetype offset = 0; offset < payload.size(); offset += threshold) {
            WebSocketFrame frame;
            frame.opcode = offset == 0 ? WebSocketFrame::TEXT : WebSocketFrame::CONTINUATION;
            frame.binaryPayload = payload.mid(offset, threshold);
            frame.fin = offset + threshold >= payload.size();
            _outgoingBytes += frame.binaryPayload.size();
            _outgoing.push_back(std::move(frame));
        }
        return pump();
    }
    WebSocketFrame frame;
    frame.fin = true;
    frame.opcode = WebSocketFrame::TEXT;
    frame.binaryPayload = payload;
    _outgoingBytes += frame.binaryPayload.size();
    _outgoing.push_back(std::move(frame));
    pump();
}

void WebsocketLegacy::pump()
{
    // Data frames keep their order; the window only decides how many leave now.
    while (!_outgoing.empty() && _state == OPEN && _tcp && _tcp->bytesToWrite() < SEND_WINDOW) {
        WebSocketFrame frame = std::move(_outgoing.front());
        _outgoing.pop_front();
        _outgoingBytes -= frame.binaryPayload.size();
        sendFrame(std::move(frame));
    }
    if (_state != OPEN) {
        _outgoing.clear();
        _outgoingBytes = 0;
    }
    setPacing(!_outgoing.empty());
}

qint64 WebsocketLegacy::queuedBytes() const
{
    return _outgoingBytes + (_tcp && _state == OPEN ? _tcp->bytesToWrite() : 0);
}

void WebsocketLegacy::setPacing(bool on)
{
    if (on == _pacing)
        return;
    _pacing = on;
    EventDispatcher* source = _stage ? static_cast<EventDispatcher*>(_stage.get()) : this;
    source->setEventListener(on, Event::ENTER_FRAME, {this, &WebsocketLegacy::onEnterFrame});
}

void WebsocketLegacy::onEnterFrame(Event&)
{
    pump();
}

void WebsocketLegacy::sendFrame(WebSocketFrame frame)
{
    if (_state != OPEN || !_tcp)
        return;
    frame.mask = true;
    QByteArray bytes;
    frame.send(bytes);
    _tcp->write(bytes);
    _tcp->flush();
}

void WebsocketLegacy::close(bool waitForServer)
{
    if (_state == CONNECTING && !_tcpUp) {
        _state = CLOSING;
        closeTcp(false);
        return;
    }
    if (_tcpUp) {
        if (_state == OPEN) {
            WebSocketFrame frame;
            frame.fin = true;
            frame.opcode = WebSocketFrame::CLOSE;
            frame.closeStatus = NORMAL_CLOSURE;
            sendFrame(frame);
        }
        if (waitForServer) {
            _waitingForClose = true;
            EventLoop::cancel(_closeTimer);
            _closeTimer = EventLoop::delayedCall(std::chrono::milliseconds(_closeWaitMs),
                                                 {this, &WebsocketLegacy::onCloseTimeout});
        }
    }
    closedStep();
    if (!waitForServer) {
        // Whoever does not wait for the server's answer hears nothing more of this connection.
        _silent = true;
        _outgoing.clear();
        _outgoingBytes = 0;
        setPacing(false);
        closeTcp(true);
    }
}

void WebsocketLegacy::drop(int status, const QString& reason)
{
    if (_state != OPEN)
        return;
    _fatal = true;
    _fragments.clear();
    _messageSize = 0;
    _messageOpcode = 0;
    if (status != NORMAL_CLOSURE)
        dispatchEvent(
            WebSocketErrorEvent(WebSocketErrorEvent::ABNORMAL_CLOSE, "Close reason: " + QString::number(status)));
    WebSocketFrame frame;
    frame.fin = true;
    frame.opcode = WebSocketFrame::CLOSE;
    frame.closeStatus = static_cast<std::uint16_t>(status);
    frame.closeReason = reason;
    sendFrame(frame);
    closedStep();
    closeTcp(true);
}

void WebsocketLegacy::closedStep()
{
    EventLoop::cancel(std::exchange(_handshakeTimer, 0));
    _handshakeWork.reset();
    if (_state == CLOSING)
        return;
    _state = CLOSING;
    dispatchClosed();
}

void WebsocketLegacy::dispatchClosed()
{
    if (std::exchange(_closedDispatched, true))
        return;
    dispatchEvent(WebSocketEvent(WebSocketEvent::CLOSED));
}

void WebsocketLegacy::closeTcp(bool graceful)
{
    _tcpUp = false;
    if (_tcp)
        _tcp->close(graceful);
}

void WebsocketLegacy::onHandshakeTimeout()
{
    _handshakeTimer = 0;
    if (_state == CONNECTING)
        failHandshake(QStringLiteral("Timed out waiting for server response."));
}

void WebsocketLegacy::onCloseTimeout()
{
    _closeTimer = 0;
    if (_waitingForClose && _tcpUp) {
        _waitingForClose = false;
        closeTcp(false);
    }
}

} // namespace vistrel
