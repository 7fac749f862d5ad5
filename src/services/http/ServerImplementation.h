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

/// Every connection waits for the head of its next request on the event loop. A request for another protocol is handed
/// to the upgrader there; an HTTP request is read whole there, answered by a thread of the pool, and its reply sent by
/// the loop: a thread never touches a client's socket. The connections' steps on the loop are in three parts: their
/// heads and the threads' answers, their bodies, and what the loop sends them.
class Server::Implementation final {
public:
    Implementation(const Router& router, Upgrader upgrader) : _router(router), _upgrader(std::move(upgrader))
    {
        // A client that goes away while it is written to, here or in a client of the same process, ends no process.
        std::signal(SIGPIPE, SIG_IGN);
    }

    bool bind(const std::string& host, int wantedPort);

    void run();

    void stopServing();

    /// Ends the loop after that pause, or once the requests under way are answered and their replies sent, or their
    /// time to send them after the stop ran out, whichever is later.
    void endLoopAfter(const std::shared_ptr<asio::steady_timer>& timer, std::chrono::milliseconds pause);

    Implementation(const Implementation&) = delete;

    asio::io_context& loop() { return _loop; }

    int port = -1;
    std::string host;
    std::string origin;
    Sources sources;
    BodyGate bodyGate;
    std::filesystem::path spool = std::filesystem::temp_directory_path();
    mutable SpoolBudget spooling;
    std::size_t maxConnections = 40'000;
    /// The share that each source may take.
    Turns turns;
    std::function<void()> onStop;

private:
    /// Runs the loop until it stops. A handler that throws, which one of the connection's own never does, is logged and
    /// the loop goes on: no stranger's connection or link may end the services of a whole school.
    void runLoop();

    /// Runs one step of the connection's, on its strand. Whatever goes wrong in it ends this connection alone.
    template <typename Step>
    void guarded(const std::shared_ptr<LoopConnection>& waiting, Step&& step)
    {
        try {
            step();
            return;
        } catch (const std::exception& failure) {
            std::cerr << "vistrel-services: a connection from " + waiting->peer + " ended: " + failure.what() + "\n";
        } catch (...) {
            std::cerr << "vistrel-services: a connection from " + waiting->peer + " ended\n";
        }
        close(*waiting);
    }

    void accept();

    /// Whether the services were told to stop and the time that requests under way had to read their bodies, or to send
    /// their replies, ran out.
    bool readsRanOut() const
    {
        return _stopping && Deadlines::Clock::now().time_since_epoch().count() >= _deadlines.reads;
    }
    bool writesRanOut() const
    {
        return _stopping && Deadlines::Clock::now().time_since_epoch().count() >= _deadlines.writes;
    }
    static Reply stoppingReply() { return Reply::error(503, "The services are stopping. Try again in a moment."); }

    /// Answers at once and closes, without a thread.
    void refuse(asio::ip::tcp::socket&& socket, std::string_view status);

    /// Once only, however often a step ends in it.
    /// An upload on its way to disk is done with: whole, refused or cut off.
    void endSpooling(LoopConnection& waiting);

    void startRequest(LoopConnection& waiting);

    void endRequest(LoopConnection& waiting);

    void close(LoopConnection& waiting);

    void awaitHead(const std::shared_ptr<LoopConnection>& waiting, std::chrono::seconds patience);

    void readHead(const std::shared_ptr<LoopConnection>& waiting);

    void headCame(const std::shared_ptr<LoopConnection>& waiting);

    /// Reads the body on the loop, to memory up to a plain call's bound and an upload that the gate let in past it to a
    /// file; then a thread of the pool answers the request.
    void readBodyAhead(const std::shared_ptr<LoopConnection>& waiting, const std::string& source);
    /// Where what came of the body goes: to memory, or to the upload's file; false once it is refused, and then it
    /// is answered.
    bool takeBody(const std::shared_ptr<LoopConnection>& waiting, std::string_view bytes);

    /// A body that the loop reads holds no thread and no turn of its source: only requests that a thread answers or
    /// that wait for one count, so a source's clients that send slowly never shut out its others.
    void toPool(const std::shared_ptr<LoopConnection>& waiting, const std::string& source);

    /// Looks again, now and then, whether the request's turn has come: a turn given back, or a reply whose client has
    /// stalled. The connection is read no further meanwhile; what the loop read of its body stays counted.
    void awaitTurn(const std::shared_ptr<LoopConnection>& waiting, const std::string& source,
                   std::chrono::steady_clock::time_point until);

    void enterPool(const std::shared_ptr<LoopConnection>& waiting, const std::string& source);

    /// Asks the gate, on a thread of the pool, whether the upload is a teacher's, by the fields before its files; the
    /// loop reads nothing of it meanwhile. A teacher's goes to disk as it comes, any other's is read as before.
    void judgeUpload(const std::shared_ptr<LoopConnection>& waiting, const std::string& source,
                     const std::map<std::string, std::string, std::less<>>& fields);

    /// Moves what came of a teacher's upload to a file, gives back the memory that it held, and reads the rest to that
    /// file as it comes.
    void spoolBody(const std::shared_ptr<LoopConnection>& waiting, const std::string& source, const std::string& owner);

    /// Reads what comes next on the connection into its buffer, on its strand, giving up after that long without a
    /// byte. A failure ends the connection; once the stop has begun, a read that the time for bodies outlasts, or that
    /// comes after it, is answered that the services stop. Otherwise `then` takes the count.
    void readSome(const std::shared_ptr<LoopConnection>& waiting, std::chrono::steady_clock::duration patience,
                  std::function<void(std::size_t count)> then);
    /// Once the stop began: the read of a body that waits is cut, and told, when the time for bodies runs out. False
    /// when it ran out already, and the client was told.
    bool cutAtStop(const std::shared_ptr<LoopConnection>& waiting);
    /// At the stop: every read of a body under way is to be cut when that time runs out.
    void cutBodyReads();

    /// Writes what came of a spooled body to its file; false when it is refused, and then it is answered.
    bool store(const std::shared_ptr<LoopConnection>& waiting, std::string_view piece);

    /// Answers from the loop and closes; what the client still sends is read and dropped for a moment first, so that
    /// it reads the answer rather than a reset. The spooled file goes at once.
    void refuseGently(const std::shared_ptr<LoopConnection>& waiting, const Reply& reply);

    void drain(const std::shared_ptr<LoopConnection>& waiting, std::chrono::steady_clock::time_point until);

    /// Closes a connection whose request was answered: what the client still sends is read and dropped for a moment
    /// first, so that it reads the answer rather than a reset.
    void linger(const std::shared_ptr<LoopConnection>& waiting);

    /// Tells a client that waits for it to send its body, then goes on.
    void askForBody(const std::shared_ptr<LoopConnection>& waiting, std::function<void()> then);

    /// The body on its way no longer counts for its source: it goes to a thread, or its connection ends.
    void giveAhead(LoopConnection& waiting);

    Exchange exchange()
    {
        return {.router = _router,
                .sources = sources,
                .origin = origin,
                .bodyGate = bodyGate,
                .bodiesInFlight = _bodiesInFlight,
                .spool = spool,
                .spooling = spooling,
                .repliesOnDisk = _repliesOnDisk,
                .repliesHeld = _repliesHeld,
                .stopping = _stopping};
    }

    /// A reply that a route gave on the loop goes out from there as its client takes it, counted among the replies
    /// that the loop holds; it took no thread and takes no turn of its source.
    void sendAtOnce(const std::shared_ptr<LoopConnection>& waiting, Exchange::AtOnce atOnce, const std::string& source);

    /// On a thread of the pool: answers the request whose head and body have come, and hands the reply to the loop to
    /// send.
    void answer(const std::shared_ptr<LoopConnection>& waiting, Exchange::Arrived arrived, std::size_t heldAhead,
                const std::string& source);

    /// On the loop: sends the reply's head and what goes with it, then its tail a chunk at a time as the client takes
    /// it, then waits for the next request or closes. The source's turn lasts until then, so a source that does
    /// not read holds no more than its turns. A client that takes nothing for a while is given up, and the tail's file
    /// is closed with the last handler that holds it.
    void sendRest(const std::shared_ptr<LoopConnection>& waiting, const std::shared_ptr<std::string>& unsent,
                  const std::shared_ptr<ReplyTail>& tail, std::size_t held, bool keep, const std::string& source);

    /// While a write of the reply waits, looks now and then at what the client took of what the system holds for it:
    /// a write waits until much of the system's buffer is free, seconds for a slow line, though its client reads all
    /// along. A client that takes nothing for a while is given up.
    void watchReader(const std::shared_ptr<LoopConnection>& waiting);

    /// The reply is sent, or its connection ended: its source's turn is given back, unless the loop was sending it
    /// and it gave its turn to another request of its source meanwhile.
    void replySent(std::size_t held, const std::string& source, LoopConnection* sender = nullptr);

    const Router& _router;
    const Upgrader _upgrader;
    mutable std::atomic<std::size_t> _bodiesInFlight = 0;
    std::atomic<std::size_t> _repliesHeld = 0;
    std::atomic<std::size_t> _repliesOnDisk = 0;
    std::atomic<bool> _stopping = false;
    /// Held shared while a link is handed to the upgrader and alone while the stop says goodbye to the links, so that
    /// a link is either taken before the goodbye, and told it, or not taken at all.
    std::shared_mutex _handingOver;
    Deadlines _deadlines;
    /// The connections whose bodies the loop is reading, for the stop to cut when their time runs out.
    std::mutex _bodyReadsMutex;
    std::unordered_map<LoopConnection*, std::weak_ptr<LoopConnection>> _bodyReads;
    /// Requests under way on the loop or answered by a thread, which a stop gives time to end.
    std::atomic<std::size_t> _underWay = 0;
    std::atomic<std::size_t> _open = 0;
    asio::io_context _loop;
    asio::ip::tcp::acceptor _acceptor{_loop};
    /// Last, so that its threads end before what they use goes.
    Pool _pool{httpThreads, maxThreadsPerSource, _stopping};
};

} // namespace vistrel::services
