#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace vistrel::services {

class Router;
class Sources;
struct Request;

/// A request that may ask to leave HTTP for another protocol on its connection.
struct Upgrade {
    int socket;
    /// The request line and headers, with the empty line.
    std::string_view head;
    /// What the client sent after the head.
    std::string_view rest;
    /// The client's address.
    std::string peer;
    /// Who the client is, for limits per source: see Sources.
    std::string source;
};

/// Speaks HTTP for a router. Connections wait for their requests on an event loop, which holds no thread for them;
/// requests are answered on a bounded pool of threads of their own, so that no number of connections starves them.
class Server {
public:
    /// Takes the connection to serve it on the loop, where it must not block, and calls `ended` once it is closed;
    /// or returns false and leaves it to HTTP.
    using Upgrader =
        std::function<bool(const Upgrade& request, boost::asio::io_context& loop, std::function<void()> ended)>;

    /// Whether a caller may send more than a plain call's body, judged by the request's fields so far.
    using BodyGate = std::function<bool(const Request& request)>;

    explicit Server(const Router& router, Upgrader upgrader = {});
    ~Server();

    /// The proxies whose X-Forwarded-For header names the source of requests and links. Before run().
    void trustProxies(const Sources& sources);

    /// Without a gate no body is larger than a plain call's. Before run().
    void admitLargeBodies(BodyGate gate);
    /// HTTP requests of one source being answered or waiting for a thread; past it the source is answered 503 at once.
    /// 128 unless set. Before run().
    void limitRequestsPerSource(std::size_t count);
    /// Connections open at once, links among them; past it new ones are answered 503 and closed at once. 40,000
    /// unless set. Before run().
    void limitConnections(std::size_t count);
    /// Where the files of uploads wait while their requests are answered; the system's temporary folder unless set.
    /// Before run().
    void spoolUploadsIn(std::filesystem::path folder);
    /// What the files of uploads may hold there at once, for all together and for one teacher (or, for uploads that
    /// need no sign-in, one source); past it an upload is refused with 503 and nothing of it is kept. 4 GiB and 1 GiB
    /// unless set. Before run().
    void limitSpooledUploads(std::size_t total, std::size_t perOwner);
    /// How the memory that the allocator kept of closed connections goes back to the system, a moment after a flood
    /// of them: all that it holds free (malloc_trim) unless set. Before run().
    void giveMemoryBackWith(std::function<void()> giveBack);

    /// Port 0 takes any free one. False when the address cannot be had.
    bool bind(const std::string& host, int port);
    int port() const;
    /// Scheme, host and port by which this machine reaches the server.
    const std::string& origin() const;
    /// The origins by which boards reach it. Listening on every network, that is one for each address of this
    /// machine, those of its networks first and the loopback ones last; else only origin().
    std::vector<std::string> origins() const;

    /// Called on the loop when the server stops, for what the upgrader took to end.
    void whenStopping(std::function<void()> onStop);
    /// Serves until stop() is called from another thread; requests under way are finished first.
    void run();
    void stop();

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};

} // namespace vistrel::services
