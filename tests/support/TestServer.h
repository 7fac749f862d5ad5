#pragma once

#include <QByteArray>
#include <QString>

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

private:
    std::unique_ptr<QTcpServer> _server;
};

} // namespace vistrel
