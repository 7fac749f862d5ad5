/*
 * Sends one GET or HEAD over a TcpClient, with the request line built from the address as written,
 * for addresses whose %uXXXX escapes must stay as they are. The constructor prepares the request
 * and connects; connected() or, for https, secured() writes it. arrived() gathers the input and
 * calls finish() once the reply is whole or breaks a limit, and closed() does so when the
 * connection ends. finish() judges the input, destroys the object's connection and only then
 * reports the reply.
 */
#include "platform/net/HandWrittenGet.h"

#include "platform/net/TcpClient.h"
#include "platform/object/UncaughtErrors.h"

#include <QRegularExpression>
#include <QUrl>

namespace vistrel {

namespace {

/// A reply's head: its status and headers, and where its body starts; none while the head is not whole.
struct Head {
    // Negative when the input is not HTTP, and 0 when the status is no number; finish() takes
    // neither for an answer.
    int status = 0;
    std::map<QByteArray, QByteArray> headers;
    qsizetype bodyStart = 0;
};

std::optional<Head> readHead(const QByteArray& input)
{
    qsizetype start = 0;
    // Interim answers, such as 100 Continue, come before the real one.
    while (true) {
        const qsizetype end = input.indexOf("\r\n\r\n", start);
        if (end < 0)
            return std::nullopt;
        const QList<QByteArray> lines = input.mid(start, end - start).split('\n');
        const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
        if (statusLine.size() < 2 || !statusLine.front().startsWith("HTTP/"))
            return Head{.status = -1};
        Head head{.status = statusLine.at(1).toInt(), .bodyStart = end + 4};
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            // Lower-case names let the lookups work however the server wrote them. A repeated name
            // keeps its last value.
            if (colon > 0)
                head.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
        }
        if (head.status >= 200 || head.status < 100)
            return head;
        start = end + 4;
    }
}

/// The length that a reply's head gives its body: none when it gives none, and -1 when it is not a plain number.
std::optional<qint64> declaredLength(const Head& head)
{
    const auto found = head.headers.find("content-length");
    if (found == head.headers.end())
        return std::nullopt;
    bool isNumber = false;
    const qint64 length = found->second.toLongLong(&isNumber);
    return isNumber && length >= 0 ? length : -1;
}

bool isChunked(const Head& head)
{
    const auto coding = head.headers.find("transfer-encoding");
    return coding != head.headers.end() && coding->second.toLower().contains("chunked");
}

/// The body of a chunked reply; none if it is cut short or not well formed.
std::optional<QByteArray> unchunked(QByteArrayView rest)
{
    QByteArray body;
    while (true) {
        const qsizetype lineEnd = rest.indexOf("\r\n");
        if (lineEnd < 0)
            return std::nullopt;
        bool isNumber = false;
        // The size is hexadecimal, and an extension may follow a semicolon: 1A;x means 26 bytes.
        // Comparing it with what is left comes first, which also keeps size + 2 from overflowing
        // below.
        const qint64 size = rest.first(lineEnd).toByteArray().split(';').front().trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0 || size > rest.size())
            return std::nullopt;
        rest = rest.sliced(lineEnd + 2);
        if (size == 0)
            return body;
        if (rest.size() < size + 2)
            return std::nullopt;
        body += rest.first(size);
        rest = rest.sliced(size + 2);
    }
}

/// The path and query of the address as they go into the request line: what may not stand there is encoded as UTF-8,
/// and every escape stays as it was written.
QByteArray requestTarget(const QString& address)
{
    const qsizetype authority = address.indexOf("//") + 2;
    const qsizetype pathStart = address.indexOf(QRegularExpression("[/?#]"), authority);
    QString target = pathStart < 0 ? QString() : address.mid(pathStart).section('#', 0, 0);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray encoded;
    for (const char byte : target.toUtf8()) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit <= 0x20 || unit >= 0x7F || QByteArrayView("\"<>\\^`{|}").contains(byte))
            encoded += '%' + QByteArray::number(unit, 16).rightJustified(2, '0').toUpper();
        else
            encoded += byte;
    }
    return encoded;
}

} // namespace

bool HandWrittenGet::isNeededFor(const HttpRequest& request)
{
    static const QRegularExpression wideEscape("%u[0-9A-Fa-f]{4}");
    const QString scheme = request.url.section(':', 0, 0).toLower();
    return (request.method == "GET" || request.method == "HEAD") && (scheme == "http" || scheme == "https") &&
           request.url.contains(wideEscape);
}

HandWrittenGet::HandWrittenGet(const HttpRequest& request, Callbacks callbacks)
    : _callbacks(std::move(callbacks)),
      _url(request.url),
      _maxBytes(request.maxBytes),
      _isHead(request.method == "HEAD")
{
    // The host and port, from the address with its escapes made plain for Qt.
    const QUrl url(QString(request.url).replace(QRegularExpression("%(?![0-9A-Fa-f]{2})"), "%25"));
    _secure = url.scheme().toLower() == "https";
    _host = url.host();
    const int port = url.port(_secure ? 443 : 80);
    // Qt gives an IPv6 host without the brackets that the Host header needs: ::1 becomes [::1].
    const QString hostName = _host.contains(':') ? '[' + _host + ']' : _host;
    // Close lets a body of unknown length end with the connection, and identity asks for an
    // uncompressed one, as nothing here decompresses. The port is named only if the address has
    // one.
    _request = request.method + ' ' + requestTarget(request.url) + " HTTP/1.1\r\nHost: " + hostName.toUtf8() +
               (url.port() < 0 ? QByteArray() : ':' + QByteArray::number(port)) +
               "\r\nConnection: close\r\nAccept-Encoding: identity\r\n";
    for (const auto& [name, value] : request.headers)
        _request += name + ": " + value + "\r\n";
    _request += "\r\n";

    _tcp = make<TcpClient>();
    _tcp->addEventListener(SocketEvent::CONNECT, {this, &HandWrittenGet::connected});
    _tcp->addEventListener(SocketEvent::SECURE, {this, &HandWrittenGet::secured});
    _tcp->addEventListener(SocketEvent::SOCKET_DATA, {this, &HandWrittenGet::arrived});
    _tcp->addEventListener(SocketEvent::CLOSE, {this, &HandWrittenGet::closed});
    _tcp->addEventListener(SocketErrorEvent::IO_ERROR, {this, &HandWrittenGet::failed});
    _tcp->addEventListener(SocketErrorEvent::SECURITY_ERROR, {this, &HandWrittenGet::refused});
    if (!url.isValid() || _host.isEmpty()) {
        // Finishing is posted, not called, so that onDone does not run inside the constructor.
        _error = HttpReply::Error::InputOutput;
        EventLoop::post({this, &HandWrittenGet::finish});
        return;
    }
    _tcp->connect(_host, port);
}

void HandWrittenGet::connected(SocketEvent&)
{
    // For https the request waits for secured(); written here, it would go out unencrypted.
    if (_secure)
        return _tcp->startTLS(_host);
    _tcp->write(_request);
    _written = true;
}

void HandWrittenGet::secured(SocketEvent&)
{
    _tcp->write(_request);
    _written = true;
}

void HandWrittenGet::arrived(SocketEvent&)
{
    _input += _tcp->readAll();
    // The head is read anew from the whole input each time. Until it is complete, its own bytes
    // count against _maxBytes; afterwards only the body's do.
    const auto head = readHead(_input);
    if (_input.size() > _maxBytes + (head ? head->bodyStart : 0)) {
        _error = HttpReply::Error::InputOutput;
        _tooLarge = true;
        return finish();
    }
    if (!head || head->status < 0)
        return;
    const std::optional<qint64> length = declaredLength(*head);
    // A length over the limit ends the load before the body has come. One that is no plain number
    // is an error too, but not marked as too large.
    if (length && (*length < 0 || *length > _maxBytes)) {
        _error = HttpReply::Error::InputOutput;
        _tooLarge = *length > _maxBytes;
        return finish();
    }
    // A total of 0 also stands for an unknown length. For a chunked reply the progress counts the
    // chunk lines as well.
    const qint64 total = _isHead ? 0 : length.value_or(0);
    const qint64 body = _input.size() - head->bodyStart;
    if (body > 0)
        guarded([&] { _callbacks.onProgress(body, total); });
    // A server may keep the connection open after all of the body, whatever was asked.
    if (_isHead ||
        (isChunked(*head) ? _input.endsWith("0\r\n\r\n") && unchunked(QByteArrayView(_input).sliced(head->bodyStart))
                          : length && body >= total))
        finish();
}

void HandWrittenGet::closed(SocketEvent&)
{
    // The end of the connection is also the end of a body without a length; finish() tells whether
    // any other was cut short.
    finish();
}

void HandWrittenGet::failed(SocketErrorEvent&)
{
    // An earlier error is kept here, while refused() replaces it, so a security error wins in
    // either order.
    if (!_error)
        _error = HttpReply::Error::InputOutput;
}

void HandWrittenGet::refused(SocketErrorEvent&)
{
    _error = HttpReply::Error::Security;
}

HttpReply HandWrittenGet::replySoFar() const
{
    // The reply starts out as a failure. unsent stays true only if the request was not written and
    // no answer has come.
    HttpReply reply{.error = HttpReply::Error::InputOutput, .url = _url, .unsent = !_written};
    if (const auto head = readHead(_input); head && head->status > 0) {
        reply.status = head->status;
        reply.headers = head->headers;
        reply.unsent = false;
    }
    return reply;
}

void HandWrittenGet::finish()
{
    // A second call finds no connection and does nothing, so onDone comes at most once.
    if (!_tcp)
        return;
    HttpReply reply = replySoFar();
    const auto head = readHead(_input);
    if (!_error && head && head->status > 0) {
        const QByteArrayView rest = QByteArrayView(_input).sliced(head->bodyStart);
        // Chunked coding goes before a length. With a length of 10, 12 bytes give the first 10 as
        // the body, while 8 give none and leave the error in place.
        const std::optional<qint64> length = declaredLength(*head);
        std::optional<QByteArray> body;
        if (_isHead)
            body = QByteArray();
        else if (isChunked(*head))
            body = unchunked(rest);
        else if (!length)
            body = rest.toByteArray();
        else if (*length >= 0 && rest.size() >= *length)
            body = rest.first(*length).toByteArray();
        // Anything else is cut short. A redirection that is not followed is no answer either.
        if (body) {
            // From status 300 up the body is handed over but the error stays: a 404 comes with its
            // page and InputOutput.
            reply.body = *body;
            if (reply.status < 300)
                reply.error = HttpReply::Error::None;
        }
    } else if (_error) {
        reply.error = *_error;
        reply.tooLarge = _tooLarge;
        reply.timedOut = reply.timedOut || _tooLarge;
    }
    // destroy() clears the callbacks, so a copy is taken first; the callback then runs when the
    // request has already ended.
    const auto onDone = _callbacks.onDone;
    destroy();
    guarded([&] { onDone(reply); });
}

void HandWrittenGet::destroy()
{
    EventLoop::cancelAll(this);
    if (const auto tcp = std::exchange(_tcp, nullptr)) {
        // The listeners go before close(), so that no event of the closing connection comes back
        // here.
        tcp->removeEventListeners(this);
        tcp->close();
    }
    _callbacks = {};
}

} // namespace vistrel
