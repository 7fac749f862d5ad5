#pragma once

#include "services/http/Exchange.h"
#include "services/http/LoopConnection.h"
#include "services/http/Pool.h"
#include "services/http/ReplyTail.h"
#include "services/http/Router.h"
#include "services/http/Server.h"
#include "services/http/Source.h"
#include "services/http/Spool.h"
#include "services/http/Turns.h"

#include <atomic>
#include <boost/asio.hpp>
#include <csignal>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace vistrel::services {
namespace asio = boost::asio;

/// When the requests under way give up reading their bodies and sending their replies, whatever their clients do.
/// Never, until the services stop: then they have a few seconds to end, so that a stop never waits for a client.
struct Deadlines {
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> reads = Clock::time_point::max().time_since_epoch().count();
    std::atomic<Clock::rep> writes = Clock::time_point::max().time_since_epoch().count();
};

/// A body that sends nothing for this long, while the loop reads it, is given up.
inline constexpr auto bodyStallTimeout = std::chrono::seconds(15);
/// Of a multipart body, where the fields before its files must lie for the gate to judge it on the loop's behalf.
inline constexpr std::size_t fieldsToJudge = std::size_t{64} * 1024;
/// Threads that answer HTTP requests. Connections wait for their next request on the event loop, which holds no
/// thread, so only requests being answered take one.
inline constexpr std::size_t httpThreads = 32;
/// Of the threads, what the requests of one source may take at once, queued or answered: however long its calls take to
/// answer, the rest are always there for the others. Its further requests wait, holding their turns, for one of its
/// own to end.
inline constexpr std::size_t maxThreadsPerSource = httpThreads / 4 * 3;

/// What the connections of a server share: its routes, the bounds of each source and of all together, and the stop.
struct Shared {
    Shared(const Router& router, Server::Upgrader upgrader, asio::io_context& loop)
        : router(router), upgrader(std::move(upgrader)), loop(loop)
    {}
    Shared(const Shared&) = delete;

    /// Whether the services were told to stop and the time that requests under way had to read their bodies, or to send
    /// their replies, ran out.
    bool readsRanOut() const
    {
        return stopping && Deadlines::Clock::now().time_since_epoch().count() >= deadlines.reads;
    }
    bool writesRanOut() const
    {
        return stopping && Deadlines::Clock::now().time_since_epoch().count() >= deadlines.writes;
    }

    /// Answers at once and closes, without a thread.
    void refuse(asio::ip::tcp::socket&& socket, std::string_view status);
    /// At the stop: every read of a body under way is to be cut when that time runs out.
    void cutBodyReads();
    /// The reply is sent, or its connection ended: its source's turn is given back, unless the loop was sending it
    /// and it gave its turn to another request of its source meanwhile.
    void replySent(std::size_t held, const std::string& source, LoopConnection* sender = nullptr);
    /// A connection just taken, or kept open after a reply, waits for a request's head, behind those that have waited
    /// longer.
    void noteSilent(const std::shared_ptr<LoopConnection>& connection);
    /// At the bound for connections: the one that has waited longest for a request's head, whether it sent nothing,
    /// part of one or a request answered before, is closed on its own strand to make room for a newcomer. False when
    /// every connection has a request under way (or has become a link).
    bool dropOldestSilent();
    /// A connection closed. Once many have, their memory goes back to the system a second after they stop closing by
    /// the hundred, on a thread of the pool: a flood of strangers' connections leaves the services as small as before.
    void noteClosed();
    void awaitQuiet(const std::shared_ptr<asio::steady_timer>& timer);

    Exchange exchange()
    {
        return {.router = router,
                .sources = sources,
                .origin = origin,
                .bodyGate = bodyGate,
                .bodiesInFlight = bodiesInFlight,
                .spool = spool,
                .spooling = spooling,
                .repliesOnDisk = repliesOnDisk,
                .repliesHeld = repliesHeld,
                .stopping = stopping};
    }

    const Router& router;
    const Server::Upgrader upgrader;
    asio::io_context& loop;
    /// Scheme, host and port by which this machine reaches the server.
    std::string origin;
    Sources sources;
    Server::BodyGate bodyGate;
    std::filesystem::path spool = std::filesystem::temp_directory_path();
    SpoolBudget spooling;
    /// The share that each source may take.
    Turns turns;
    std::atomic<std::size_t> bodiesInFlight = 0;
    std::atomic<std::size_t> repliesHeld = 0;
    std::atomic<std::size_t> repliesOnDisk = 0;
    std::atomic<bool> stopping = false;
    /// Held shared while a link is handed to the upgrader and alone while the stop says goodbye to the links, so that
    /// a link is either taken before the goodbye, and told it, or not taken at all.
    std::shared_mutex handingOver;
    Deadlines deadlines;
    /// The connections whose bodies the loop is reading, for the stop to cut when their time runs out.
    std::mutex bodyReadsMutex;
    std::unordered_map<LoopConnection*, std::weak_ptr<LoopConnection>> bodyReads;
    /// Requests under way on the loop or answered by a thread, which a stop gives time to end.
    std::atomic<std::size_t> underWay = 0;
    std::atomic<std::size_t> open = 0;
    /// The connections that wait for a request's head, the one that has waited longest first, each with the wait it
    /// stands for; one whose head came, or that closed, meanwhile is skipped.
    struct Silent {
        std::weak_ptr<LoopConnection> connection;
        std::uint64_t wait = 0;
    };
    std::mutex silentMutex;
    std::deque<Silent> silent;
    /// Connections closed since the last look, and whether memory is to go back once they stop closing.
    static constexpr std::size_t closedBeforeGiveBack = 256;
    std::atomic<std::size_t> closedSinceGiveBack = 0;
    std::atomic<bool> givingBack = false;
    std::function<void()> giveBack;
    /// Last, so that its threads end before what they use goes.
    Pool pool{httpThreads, maxThreadsPerSource, stopping};
};

/// Listens for connections, up to their bound, and serves each on the event loop as a connection of its own (see
/// LoopConnection), which hands an upgrade to the upgrader and an HTTP request, once read whole, to a thread of the
/// pool, and sends its reply: a thread never touches a client's socket. It orders the stop: no new connection, the
/// bodies on their way cut when their time runs out, the goodbyes to the links, then the loop's end once what is under
/// way has ended or its time ran out.
class Server::Implementation final {
public:
    Implementation(const Router& router, Upgrader upgrader) : shared(router, std::move(upgrader), _loop)
    {
        // A client that goes away while it is written to, here or in a client of the same process, ends no process.
        std::signal(SIGPIPE, SIG_IGN);
    }
    /// The pool's threads end first, since they hand their answers to the loop; then the loop goes with the handlers
    /// that it never ran, and the connections that they hold; then what those connections share.
    ~Implementation() { shared.pool.join(); }
    Implementation(const Implementation&) = delete;

    bool bind(const std::string& host, int wantedPort);

    /// Has the loop watch that many sockets at once, and lets them go. The loop keeps what it holds for each socket it
    /// watched, for the next one, and never gives it back: taken during a flood, each piece lies among the memory of
    /// the flood's connections and holds the pages under it once they have closed (some 70 MB after a flood at the
    /// full bound, of about 3 MB in use). Taken here, side by side before the first connection, they hold nothing else.
    void reserveSocketStates(std::size_t count);

    void run();

    void stopServing();

    int port = -1;
    std::string host;
    std::size_t maxConnections = 40'000;
    std::function<void()> onStop;

private:
    /// Ends the loop after that pause, or once the requests under way are answered and their replies sent, or their
    /// time to send them after the stop ran out, whichever is later.
    void endLoopAfter(const std::shared_ptr<asio::steady_timer>& timer, std::chrono::milliseconds pause);

    /// Runs the loop until it stops. A handler that throws, which one of the connection's own never does, is logged and
    /// the loop goes on: no stranger's connection or link may end the services of a whole school.
    void runLoop();

    void accept();

public:
    /// Before the loop, so that it outlives the connections that the loop's handlers hold, which use it to the end.
    Shared shared;

private:
    asio::io_context _loop;
    asio::ip::tcp::acceptor _acceptor{_loop};
};

} // namespace vistrel::services
