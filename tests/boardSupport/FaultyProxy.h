#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace vistrel {

/// A loopback proxy in front of the services, which passes each request on, or answers it badly in their place.
/// Every connection carries one request, so that a fault reaches the very next request.
class FaultyProxy {
public:
    enum class Fault {
        None,
        /// Takes the request and never answers.
        Hold,
        /// Passes the request on, and never hands the reply back: the services carry it out, unheard of.
        Mute,
        /// Closes the connection without a word.
        Close,
        /// Promises more of the body than it sends, and closes.
        Truncated,
        /// A page of a web server in place of the reply.
        Html,
        /// Well-formed, but not what was asked: a list in place of an object.
        WrongJson,
        /// Broken JSON.
        BrokenJson,
        /// A server error with a page.
        ServerError,
        /// Holds the request until release(), then passes it on: its reply comes after later ones.
        Late,
        /// An answer of the right shape whose success is a text other than true.
        NotSuccess,
        /// Sends the request elsewhere on the same server.
        Redirect,
        /// The services' answer when their disk is full.
        DiskFull,
        /// A good answer, one byte a second.
        Trickle,
    };

    explicit FaultyProxy(int servicesPort);
    ~FaultyProxy();

    /// The services' first line, on the proxy's port.
    QString prefix() const;
    /// Passes the requests held as late on.
    void release();

    Fault fault = Fault::None;
    /// When given, only requests whose path contains it meet the fault; the rest pass.
    QByteArray faultyPath;
    /// Requests that met the fault.
    int faulted = 0;
    /// Muted requests that the services have answered.
    int carriedOut = 0;
    /// The path of every request, in order.
    QList<QByteArray> paths;

private:
    void passOn(QTcpSocket* client, const QByteArray& request) const;

    std::unique_ptr<QTcpServer> _server;
    std::vector<std::function<void()>> _late;
    int _servicesPort;
};

} // namespace vistrel
