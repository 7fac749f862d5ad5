#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/CertificateProblem.h"
#include "platform/time/EventLoop.h"

#include <QByteArray>

#include <memory>
#include <optional>

class QSslConfiguration;
class QSslSocket;

namespace vistrel {

class SocketEvent : public Event {
public:
    /// The TCP connection is up.
    static constexpr EventType<SocketEvent> CONNECT{"connect"};
    /// TLS is set up and the server's certificate has been accepted.
    static constexpr EventType<SocketEvent> SECURE{"secure"};
    /// New bytes can be read.
    static constexpr EventType<SocketEvent> SOCKET_DATA{"socketData"};
    /// The server ended the connection, or it broke after an error.
    static constexpr EventType<SocketEvent> CLOSE{"close"};

    using Event::Event;
};

class SocketErrorEvent : public Event {
public:
    /// The connection could not be made in time, was refused or broke.
    static constexpr EventType<SocketErrorEvent> IO_ERROR{"ioError"};
    /// TLS failed: a certificate that does not verify, is not the host's, or a failed handshake.
    static constexpr EventType<SocketErrorEvent> SECURITY_ERROR{"securityError"};

    SocketErrorEvent(EventName type, QString text, CertificateProblem certificate = CertificateProblem::None)
        : Event(type), text(std::move(text)), certificate(certificate)
    {}

    QString text;
    /// For a SECURITY_ERROR of the server's certificate.
    CertificateProblem certificate;
};

/// A client's TCP connection, plain or with TLS started over it. TLS verifies the server's certificate chain against
/// the system's trusted roots and checks that it names the host; nothing can switch that off. After an error the
/// connection closes with CLOSE, and after close() nothing more is reported.
class TcpClient final : public EventDispatcher {
public:
    explicit TcpClient(Duration connectTimeout = 6s);
    ~TcpClient() override;

    void connect(const QString& host, int port);
    /// Starts TLS over the open connection, for that host name. What is written meanwhile waits until it is set up.
    void startTLS(const QString& hostName);
    bool connected() const;
    bool secure() const;

    qint64 bytesAvailable() const;
    QByteArray readAll();
    void write(const QByteArray& bytes);
    void flush();
    /// What was written and has not gone out to the network yet, encrypted or not.
    qint64 bytesToWrite() const;
    /// Ends the connection: at once, or gracefully once what was written has gone out. A graceful ending goes on
    /// after this object is gone, for a few seconds at most.
    void close(bool graceful = false);
    void destroy() override { close(true); }

    /// Lets TLS trust these roots too, from PEM text. For tests, which make their own certificate authority.
    static void addTrustedRoots(const QByteArray& pem);
    /// What every client connection of the program verifies TLS with: the system's roots and those added.
    static QSslConfiguration tlsConfiguration();
    /// The connections of the program that are open now. Their peers answer in real time, whatever the program's
    /// clock says; tests keep their clock to real time while one is open.
    static int openConnections();

private:
    void setOpen(bool open);
    void fail(const EventType<SocketErrorEvent>& type, const QString& text,
              CertificateProblem certificate = CertificateProblem::None);
    void onTimeout();

    Duration _connectTimeout;
    std::unique_ptr<QSslSocket> _socket;
    EventLoop::CallId _timeout = 0;
    std::optional<EventLoop::Work> _work;
    bool _closed = false;
    bool _failed = false;
    bool _open = false;
};

} // namespace vistrel
