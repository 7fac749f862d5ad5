#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;

namespace vistrel {

/// A real HTTP server on loopback, inside the test's process. It answers while the driver waits.
class TestServer {
public:
    struct Request {
        QByteArray method;
        /// The path with its query, as it was sent.
        QByteArray target;
        QByteArray headers;
        QByteArray body;
    };
    struct Reply {
        QByteArray body;
        /// 0 never answers, and -1 closes the connection without a word.
        int status = 200;
        /// Whole lines, each with its line end.
        QByteArray headers;
    };

    TestServer();
    ~TestServer();

    QString address(const QString& path = "/") const;

    std::function<Reply(const Request&)> answer = [](const Request&) { return Reply(); };
    std::vector<Request> requests;
    /// Closes each connection as soon as it opens, before reading a byte.
    bool hangUp = false;
    int connections = 0;
    /// Connections that have ended, by either side.
    int disconnections = 0;
    /// The replies to requests for which this is true wait until `release()`, so that a test orders the answers.
    std::function<bool(const Request&)> hold;
    /// Sends the replies held so far, in the order of their requests.
    void release();

private:
    std::unique_ptr<QTcpServer> _server;
    std::vector<std::pair<QPointer<QTcpSocket>, Reply>> _held;
};

} // namespace vistrel
