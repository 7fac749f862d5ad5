#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vistrel::services {

class Router;

/// Speaks HTTP for a router, with one thread for each connection.
class Server {
public:
    explicit Server(const Router& router);
    ~Server();

    /// Port 0 takes any free one. False when the address cannot be had.
    bool bind(const std::string& host, int port);
    int port() const;
    /// Scheme, host and port by which this machine reaches the server.
    const std::string& origin() const;
    /// The origins by which boards reach it. Listening on every network, that is one for each address of this
    /// machine, those of its networks first and the loopback ones last; else only origin().
    std::vector<std::string> origins() const;

    /// Serves until stop() is called from another thread; requests under way are finished first.
    void run();
    void stop();

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};

} // namespace vistrel::services
