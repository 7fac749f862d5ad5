#include "platform/net/HttpTransfer.h"

#include "platform/data/Values.h"
#include "platform/net/HandWrittenGet.h"
#include "platform/net/Secrets.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslError>
#include <set>

namespace vistrel {

namespace {

/// The bytes that earn a request another second.
constexpr qint64 BYTES_PER_SECOND = 64 << 10;

/// Keeps no cookie: the services use none, and another server's would tell it again and again who opened a lesson.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

QNetworkAccessManager& network()
{
    static auto* manager = [] {
        auto* made = new QNetworkAccessManager(QCoreApplication::instance());
        made->setCookieJar(new NoCookies(made));
        return made;
    }();
    return *manager;
}

/// Qt takes a single stray percent sign as a reason to encode all of them. A GET to an address with %uXXXX goes out
/// by hand, as it is; in any other request such an escape goes as UTF-8.
QUrl urlOf(const QString& address)
{
    static const QRegularExpression wideEscapes("(?:%u[0-9A-Fa-f]{4})+|%(?![0-9A-Fa-f]{2})");
    QString mended;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : wideEscapes.globalMatch(address)) {
        mended += address.sliced(done, match.capturedStart() - done) + encodeURIComponent(unescape(match.captured()));
        done = match.capturedEnd();
    }
    return QUrl(mended + address.sliced(done));
}

/// A body that can be read only once. When the connection breaks after the request was written, the network layer
/// would send it again of its own accord, which could store a file twice; with this body it gives up instead.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return _bytes.size() - _read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, _bytes.size() - _read);
        if (count <= 0)
            return -1;
        std::memcpy(data, _bytes.constData() + _read, std::size_t(count));
        _read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _bytes;
    qint64 _read = 0;
};

/// As many as Qt's own GET follows.
constexpr int MAX_REDIRECTIONS = 50;

/// Where a Location header points, taken from the address it came from as text, so that its escapes stay as written.
QString redirectionTarget(const QString& from, const QString& location)
{
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    if (location.contains(scheme))
        return location;
    if (location.startsWith("//"))
        return from.section(':', 0, 0) + ':' + location;
    const qsizetype authority = from.indexOf("//") + 2;
    const qsizetype pathStart = from.indexOf(QRegularExpression("[/?#]"), authority);
    const QString origin = pathStart < 0 ? from : from.left(pathStart);
    const QString path = pathStart < 0 ? QString("/") : from.mid(pathStart).section('#', 0, 0);
    if (location.startsWith('/'))
        return origin + location;
    if (location.startsWith('?'))
        return origin + path.section('?', 0, 0) + location;
    return origin + path.section('?', 0, 0).section('/', 0, -2) + '/' + location;
}

/// Errors that come before any connection is made.
bool isUnreached(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError ||
           error == QNetworkReply::ProxyConnectionRefusedError || error == QNetworkReply::ProxyNotFoundError;
}

std::map<QString, HttpTransfer::CertificateProblem>& certificateProblems()
{
    static std::map<QString, HttpTransfer::CertificateProblem> byHost;
    return byHost;
}

/// The addresses whose last reply grew past its bound.
std::set<QString>& oversized()
{
    static std::set<QString> addresses;
    return addresses;
}

} // namespace

bool HttpTransfer::grewPastItsBound(const QString& addressStart)
{
    return std::ranges::any_of(oversized(), [&](const QString& address) { return address.startsWith(addressStart); });
}

HttpTransfer::CertificateProblem HttpTransfer::certificateProblemOf(const QString& host)
{
    const auto found = certificateProblems().find(host.toLower());
    return found == certificateProblems().end() ? CertificateProblem::None : found->second;
}

Ref<HttpTransfer> HttpTransfer::start(const HttpRequest& request, const Callbacks& callbacks)
{
    auto transfer = make<HttpTransfer>();
    transfer->_underWay = transfer;
    // An answer that has not come by the end never will, and would keep the transfer and its callers for ever.
    EventLoop::atShutDown({transfer.get(), &HttpTransfer::destroy});
    transfer->_callbacks = {callbacks.onDone.held(), callbacks.onStatus.held(), callbacks.onProgress.held(),
                            callbacks.onUploadProgress.held()};
    transfer->send(request);
    return transfer;
}

void HttpTransfer::send(const HttpRequest& request)
{
    _address = request.url;
    _request = request;
    const QUrl url = urlOf(request.url);
    if (url.scheme() != "http" && url.scheme() != "https") {
        const bool local = url.isValid() && url.scheme().isEmpty();
        EventLoop::post({this, [this, local, path = request.url] {
                             local ? readFile(path) : finish({.error = HttpReply::Error::Security});
                         }});
        return;
    }

    if (!Secrets::allows(request)) {
        EventLoop::post({this, [this, address = request.url] {
                             Secrets::refused(address);
                             finish({.error = HttpReply::Error::Security});
                         }});
        return;
    }

    if (HandWrittenGet::isNeededFor(request)) {
        _work.emplace();
        _timeout = request.timeout;
        _maxBytes = request.maxBytes;
        _startedAt = Clock::millis();
        armDeadline();
        const auto progressed = [this](qint64 done, qint64 total) {
            _received = _handWritten->received();
            armDeadline();
            _callbacks.onProgress(done, total);
        };
        _handWritten =
            make<HandWrittenGet>(request, HandWrittenGet::Callbacks{.onDone = {this, &HttpTransfer::handWrittenDone},
                                                                    .onProgress = {this, progressed}});
        return;
    }

    QNetworkRequest prepared(url);
    for (const auto& [name, value] : request.headers)
        prepared.setRawHeader(name, value);
    _work.emplace();
    const bool repeatable = (request.method == "GET" && !request.triedOnce) || request.method == "HEAD";
    if (!repeatable)
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (repeatable) {
        _reply = request.method == "GET" ? network().get(prepared) : network().head(prepared);
    } else {
        _bodySize = request.body.size();
        prepared.setHeader(QNetworkRequest::ContentLengthHeader, _bodySize);
        prepared.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* body = new OneWayBody(request.body);
        _reply = network().sendCustomRequest(prepared, request.method, body);
        body->setParent(_reply);
    }
    _timeout = request.timeout;
    _maxBytes = request.maxBytes;
    _startedAt = Clock::millis();
    armDeadline();

    // destroy() disconnects, and the transfer owns itself until then.
    const auto on = [this](auto signal, auto handler) {
        QObject::connect(_reply, signal, _reply, [handler] {
            const EventLoop::Turn turn;
            guarded(handler);
        });
    };
    on(&QNetworkReply::metaDataChanged, [this] { _callbacks.onStatus(replySoFar()); });
    QObject::connect(_reply, &QNetworkReply::sslErrors, _reply,
                     [host = url.host().toLower()](const QList<QSslError>& errors) {
                         certificateProblems()[host] = certificateProblemIn(errors);
                     });
    on(&QNetworkReply::finished, [this] {
        HttpReply reply = replySoFar();
        reply.body = _reply->isReadable() ? _reply->readAll() : QByteArray();
        if (reply.status > 0)
            certificateProblems().erase(QUrl(reply.url).host().toLower());
        // A GET that must not go out again by itself still goes where it is sent on, as a new request.
        if (_request.method == "GET" && _request.triedOnce && followRedirection(reply))
            return;
        // A redirection that was not followed is no answer.
        if (reply.ok() && reply.status >= 300 && reply.status < 400)
            reply.error = HttpReply::Error::InputOutput;
        finish(reply);
    });
    QObject::connect(_reply, &QNetworkReply::downloadProgress, _reply, [this](qint64 done, qint64 total) {
        const EventLoop::Turn turn;
        if (done > _maxBytes || total > _maxBytes)
            return grewTooLarge();
        _received = std::max(_received, done);
        armDeadline();
        if (done > 0)
            guarded([&] { _callbacks.onProgress(done, std::max<qint64>(total, 0)); });
    });
    // A body that is read once has no size of its own for the network layer.
    QObject::connect(_reply, &QNetworkReply::uploadProgress, _reply, [this](qint64 done, qint64) {
        const EventLoop::Turn turn;
        _bodySent = std::max(_bodySent, done);
        armDeadline();
        if (done > 0)
            guarded([&] { _callbacks.onUploadProgress(done, _bodySize); });
    });
}

void HttpTransfer::handWrittenDone(const HttpReply& reply)
{
    if (!followRedirection(reply))
        finish(reply);
}

bool HttpTransfer::followRedirection(const HttpReply& reply)
{
    const auto location = reply.headers.find("location");
    const bool redirected = reply.status >= 300 && reply.status < 400 && reply.status != 304 &&
                            location != reply.headers.end() && !location->second.isEmpty();
    if (!redirected || ++_redirections > MAX_REDIRECTIONS)
        return false;
    HttpRequest next = _request;
    next.url = redirectionTarget(_request.url, QString::fromUtf8(location->second));
    const QString scheme = next.url.section(':', 0, 0).toLower();
    // Never from https to plain http, nor to anything but a web address.
    if ((scheme != "https" && scheme != "http") ||
        (scheme == "http" && _request.url.section(':', 0, 0).toLower() == "https")) {
        HttpReply refused = reply;
        refused.error = HttpReply::Error::Security;
        finish(refused);
        return true;
    }
    destroyAndReset(_handWritten);
    if (QNetworkReply* answered = std::exchange(_reply, nullptr)) {
        answered->disconnect(answered);
        answered->deleteLater();
    }
    send(next);
    return true;
}

void HttpTransfer::readFile(const QString& applicationPath)
{
    const QString path = Paths::resolve(applicationPath);
    const auto bytes = Files::read(path);
    if (!bytes)
        return finish({.error = path.isEmpty() ? HttpReply::Error::Security : HttpReply::Error::InputOutput});
    guarded([&] { _callbacks.onProgress(bytes->size(), bytes->size()); });
    finish({.status = 200, .url = applicationPath, .body = *bytes});
}

void HttpTransfer::armDeadline()
{
    const Duration earned = std::chrono::seconds((_received + _bodySent) / BYTES_PER_SECOND);
    const Duration spent(Clock::millis() - _startedAt);
    EventLoop::cancel(_timeoutCall);
    _timeoutCall =
        EventLoop::delayedCall(std::max(_timeout + earned - spent, Duration(0)), {this, &HttpTransfer::timeOut});
}

void HttpTransfer::grewTooLarge()
{
    HttpReply reply = replySoFar();
    reply.error = HttpReply::Error::InputOutput;
    reply.timedOut = true;
    reply.tooLarge = true;
    finish(reply);
}

void HttpTransfer::timeOut()
{
    HttpReply reply = replySoFar();
    reply.error = HttpReply::Error::InputOutput;
    reply.timedOut = true;
    finish(reply);
}

HttpReply HttpTransfer::replySoFar() const
{
    if (_handWritten)
        return _handWritten->replySoFar();
    HttpReply reply{.status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    .url = _reply->url().toString()};
    for (const auto& [name, value] : _reply->rawHeaderPairs())
        reply.headers[name.toLower()] = value;
    const QNetworkReply::NetworkError error = _reply->error();
    if (error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError)
        reply.error = HttpReply::Error::Security;
    else if (error != QNetworkReply::NoError || reply.status >= 400)
        reply.error = HttpReply::Error::InputOutput;
    reply.unsent = reply.status == 0 && (isUnreached(error) || _bodySent < _bodySize);
    return reply;
}

void HttpTransfer::finish(const HttpReply& reply)
{
    if (reply.tooLarge)
        oversized().insert(_address);
    else if (reply.ok())
        oversized().erase(_address);
    const auto onDone = _callbacks.onDone;
    destroy();
    guarded([&] { onDone(reply); });
}

void HttpTransfer::destroy()
{
    EventLoop::cancelAll(this);
    if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
        reply->disconnect(reply);
        // Deleting a reply ends its request. An abort would end it with an error of its own, and a failure of its
        // connection that the network layer has already queued would then come as a second error, which the layer
        // refuses with a warning.
        reply->deleteLater();
    }
    destroyAndReset(_handWritten);
    _callbacks = {};
    _work.reset();
    _underWay.reset();
}

} // namespace vistrel
