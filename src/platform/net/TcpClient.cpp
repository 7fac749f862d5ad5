/*
 * Turns the signals of a QSslSocket into events, for as long as _closed is unset. connect() clears
 * _closed and _failed and starts the timeout and the Work; the connection coming up, fail() or
 * close() ends both. startTLS() is for a connection that is already up, and its outcome arrives as
 * SECURE or as an error. _failed lets one error through per attempt, and _open keeps this object's
 * share in the program's count of connections.
 */
#include "platform/net/TcpClient.h"

#include "platform/object/UncaughtErrors.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace vistrel {
namespace {

QList<QSslCertificate>& addedRoots()
{
    static QList<QSslCertificate> roots;
    return roots;
}

int& openCount()
{
    static int count = 0;
    return count;
}

/// How long an ending connection may still send what was written, once nobody holds it.
constexpr int LINGER_MS = 5000;

} // namespace

TcpClient::TcpClient(Duration connectTimeout) : _connectTimeout(connectTimeout), _socket(std::make_unique<QSslSocket>())
{
    QSslSocket* socket = _socket.get();
    // The handlers capture this, while the socket may outlive it. The destructor's disconnect() on
    // the socket cuts them all off.
    const auto on = [this, socket](auto signal, auto handler) {
        QObject::connect(socket, signal, socket, [this, handler](auto&&... arguments) {
            const EventLoop::Turn turn;
            if (!_closed)
                guarded([&] { handler(arguments...); });
        });
    };
    on(&QSslSocket::connected, [this] {
        // Small messages, such as answers to pings, go out at once rather than wait for the last one's receipt.
        _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The timeout covers the TCP connection alone; a TLS handshake started afterwards does not
        // count against it.
        EventLoop::cancel(std::exchange(_timeout, 0));
        _work.reset();
        setOpen(true);
        dispatchEvent(SocketEvent(SocketEvent::CONNECT));
    });
    on(&QSslSocket::encrypted, [this] { dispatchEvent(SocketEvent(SocketEvent::SECURE)); });
    on(&QSslSocket::readyRead, [this] { dispatchEvent(SocketEvent(SocketEvent::SOCKET_DATA)); });
    on(&QSslSocket::sslErrors, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts.append(error.errorString());
        // fail() aborts the socket while this signal is still being emitted, so the handshake does
        // not go on past a certificate error.
        fail(SocketErrorEvent::SECURITY_ERROR, texts.join("; "), certificateProblemIn(errors));
    });
    on(&QSslSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        // The server hanging up is an ordinary end: the disconnected signal that follows reports
        // it as CLOSE.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        const bool security = error == QAbstractSocket::SslHandshakeFailedError ||
                              error == QAbstractSocket::SslInternalError ||
                              error == QAbstractSocket::SslInvalidUserDataError;
        fail(security ? SocketErrorEvent::SECURITY_ERROR : SocketErrorEvent::IO_ERROR, _socket->errorString());
    });
    on(&QSslSocket::disconnected, [this] {
        // Set before the dispatch, so a listener of CLOSE already finds connected() false and
        // readAll() empty.
        _closed = true;
        _work.reset();
        setOpen(false);
        dispatchEvent(SocketEvent(SocketEvent::CLOSE));
    });
}

TcpClient::~TcpClient()
{
    EventLoop::cancel(_timeout);
    setOpen(false);
    // Taken out of the unique_ptr because it may have to outlive this object; from here on each
    // path must free it with deleteLater().
    QSslSocket* socket = _socket.release();
    socket->disconnect();
    if (socket->state() == QAbstractSocket::ClosingState) {
        // The last bytes, such as a close frame, still go out; the server's answer is not read any more.
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QSslSocket::readyRead, socket, [socket] { socket->skip(socket->bytesAvailable()); });
        // The socket is the timer's context, so one that disconnects and is deleted within the
        // 5000 ms takes this call with it.
        QTimer::singleShot(LINGER_MS, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        return;
    }
    socket->abort();
    // Qt may still be inside one of the socket's own signals.
    socket->deleteLater();
}

void TcpClient::connect(const QString& host, int port)
{
    // Cleared so that the object can connect again after an end or an error.
    _closed = _failed = false;
    _work.emplace();
    _timeout = EventLoop::delayedCall(_connectTimeout, {this, &TcpClient::onTimeout});
    _socket->connectToHost(host, static_cast<quint16>(port));
}

QSslConfiguration TcpClient::tlsConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setProtocol(QSsl::SecureProtocols);
    // Adds to the default roots rather than replacing them. The configuration is built at each
    // call, so roots added later do not reach a connection whose TLS has already started.
    if (!addedRoots().isEmpty())
        configuration.addCaCertificates(addedRoots());
    return configuration;
}

void TcpClient::startTLS(const QString& hostName)
{
    _socket->setSslConfiguration(tlsConfiguration());
    // The certificate is checked against this name, which may differ from the host given to
    // connect().
    _socket->setPeerVerifyName(hostName);
    _socket->startClientEncryption();
}

bool TcpClient::connected() const
{
    return !_closed && _socket->state() == QAbstractSocket::ConnectedState;
}

bool TcpClient::secure() const
{
    return _socket->isEncrypted();
}

qint64 TcpClient::bytesAvailable() const
{
    return _closed ? 0 : _socket->bytesAvailable();
}

QByteArray TcpClient::readAll()
{
    return _closed ? QByteArray() : _socket->readAll();
}

void TcpClient::write(const QByteArray& bytes)
{
    if (connected())
        _socket->write(bytes);
}

qint64 TcpClient::bytesToWrite() const
{
    // Under TLS, bytes move from the plain buffer to the encrypted one before they reach the
    // network: 100 plain and 40 encrypted bytes give 140.
    return _closed ? 0 : _socket->bytesToWrite() + _socket->encryptedBytesToWrite();
}

void TcpClient::flush()
{
    if (connected())
        _socket->flush();
}

void TcpClient::close(bool graceful)
{
    EventLoop::cancel(std::exchange(_timeout, 0));
    _work.reset();
    setOpen(false);
    if (graceful && !_closed && _socket->state() == QAbstractSocket::ConnectedState) {
        // Set before disconnectFromHost(), so that the disconnected signal dispatches no CLOSE for
        // an end the caller asked for.
        _closed = true;
        _socket->flush();
        _socket->disconnectFromHost();
        return;
    }
    // A second graceful call, such as destroy() after close(true), must leave the bytes still
    // going out alone; the abort() below would discard them.
    if (graceful && _socket->state() == QAbstractSocket::ClosingState)
        return;
    _closed = true;
    _socket->abort();
}

int TcpClient::openConnections()
{
    return openCount();
}

void TcpClient::setOpen(bool open)
{
    // Only a change counts: fail() followed by close() lowers the count once, and an attempt that
    // never connected leaves it as it was.
    if (std::exchange(_open, open) != open)
        openCount() += open ? 1 : -1;
}

void TcpClient::addTrustedRoots(const QByteArray& pem)
{
    addedRoots().append(QSslCertificate::fromData(pem, QSsl::Pem));
}

void TcpClient::fail(const EventType<SocketErrorEvent>& type, const QString& text, CertificateProblem certificate)
{
    if (_failed)
        return;
    _failed = true;
    EventLoop::cancel(std::exchange(_timeout, 0));
    _work.reset();
    setOpen(false);
    dispatchEvent(SocketErrorEvent(type, text, certificate));
    // A listener of the error may have called close(), and then no CLOSE follows. Otherwise
    // setting _closed here mutes the signals of abort(), and CLOSE is dispatched by hand, once.
    if (std::exchange(_closed, true))
        return;
    _socket->abort();
    dispatchEvent(SocketEvent(SocketEvent::CLOSE));
}

void TcpClient::onTimeout()
{
    // This call has already run, so its id is dropped before fail() would cancel it.
    _timeout = 0;
    fail(SocketErrorEvent::IO_ERROR, QStringLiteral("The connection was not made in time."));
}

} // namespace vistrel
