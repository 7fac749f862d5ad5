#include "services/http/Server.h"

#include "services/http/Addresses.h"
#include "services/http/Head.h"
#include "services/http/ServerImplementation.h"
#include "services/util/Text.h"

#include <fcntl.h>
#include <limits>
#include <malloc.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vistrel::services {
namespace beast = boost::beast;
namespace {

/// Threads of the event loop, which reads request heads and serves the classroom links.
constexpr std::size_t loopThreads = 2;
/// For the head of the first request, and between the requests of a connection that is kept open.
constexpr auto headTimeout = std::chrono::seconds(10);
/// Once the services are told to stop, what the requests under way have left to read their bodies, and then to send
/// their answers, downloads among them: a stop ends well within the patience of a computer that shuts down, whatever a
/// client does.
constexpr auto readsAfterStop = std::chrono::seconds(4);
constexpr auto writesAfterStop = std::chrono::seconds(6);

} // namespace

bool Server::Implementation::bind(const std::string& host, int wantedPort)
{
    boost::system::error_code failed;
    const auto address = asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host, failed);
    if (failed)
        return false;
    const asio::ip::tcp::endpoint endpoint(address, static_cast<std::uint16_t>(wantedPort));
    (void)_acceptor.open(endpoint.protocol(), failed);
    if (!failed)
        // Without it a restarted server waits for the old connections to time out; it lets no second server in.
        (void)_acceptor.set_option(asio::socket_base::reuse_address(true), failed);
    if (!failed && address.is_v6())
        (void)_acceptor.set_option(asio::ip::v6_only(false), failed);
    if (!failed)
        (void)_acceptor.bind(endpoint, failed);
    if (!failed)
        (void)_acceptor.listen(asio::socket_base::max_listen_connections, failed);
    if (failed) {
        (void)_acceptor.close(failed);
        return false;
    }
    fcntl(_acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
    port = _acceptor.local_endpoint().port();
    const auto name = host == "0.0.0.0" ? "127.0.0.1" : host == "::" ? "::1" : host;
    shared.origin = originOf(name, port);
    this->host = host;
    return true;
}

void Server::Implementation::reserveSocketStates(std::size_t count)
{
    // Copies of one event descriptor are watched as any socket is, and cost the system next to nothing. Their watches
    // end with the last copy, before the loop first waits for its sockets.
    const int event = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (event < 0)
        return;
    std::vector<asio::posix::stream_descriptor> watched;
    watched.reserve(count);
    boost::system::error_code failed;
    while (watched.size() < count) {
        // Short of descriptors the rest is taken as connections come, as it always was.
        const int copy = fcntl(event, F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            break;
        asio::posix::stream_descriptor descriptor(_loop);
        if (descriptor.assign(copy, failed); failed) {
            close(copy);
            break;
        }
        watched.push_back(std::move(descriptor));
    }
    close(event);
}

void Server::Implementation::run()
{
    accept();
    std::vector<std::thread> more;
    for (std::size_t count = 1; count < loopThreads; ++count)
        more.emplace_back([this] { runLoop(); });
    runLoop();
    for (auto& thread : more)
        thread.join();
    // Requests under way are answered first.
    shared.pool.join();
}

void Server::Implementation::stopServing()
{
    // Told again, the services keep the time they were given the first time.
    if (shared.stopping.exchange(true))
        return;
    const auto now = Deadlines::Clock::now();
    shared.deadlines.reads = (now + readsAfterStop).time_since_epoch().count();
    shared.deadlines.writes = (now + writesAfterStop).time_since_epoch().count();
    asio::post(_loop, [this] {
        boost::system::error_code ignored;
        (void)_acceptor.close(ignored);
        shared.cutBodyReads();
        if (onStop) {
            const std::unique_lock noHandover(shared.handingOver);
            onStop();
        }
        // A moment for the goodbyes, then the loop ends whatever still waits on it.
        endLoopAfter(std::make_shared<asio::steady_timer>(_loop), std::chrono::milliseconds(400));
    });
}

/// Ends the loop after that pause, or once the requests under way are answered and their replies sent, or their
/// time to send them after the stop ran out, whichever is later.
void Server::Implementation::endLoopAfter(const std::shared_ptr<asio::steady_timer>& timer,
                                          std::chrono::milliseconds pause)
{
    timer->expires_after(pause);
    timer->async_wait([this, timer](boost::system::error_code) {
        if (shared.underWay == 0 || Deadlines::Clock::now().time_since_epoch().count() >= shared.deadlines.writes)
            return _loop.stop();
        endLoopAfter(timer, std::chrono::milliseconds(100));
    });
}

/// Runs the loop until it stops. A handler that throws, which one of the connection's own never does, is logged and
/// the loop goes on: no stranger's connection or link may end the services of a whole school.
void Server::Implementation::runLoop()
{
    for (;;) {
        try {
            _loop.run();
            return;
        } catch (const std::exception& failure) {
            std::cerr << std::string("vistrel-services: a step on the event loop failed: ") + failure.what() + "\n";
        } catch (...) {
            std::cerr << "vistrel-services: a step on the event loop failed\n";
        }
    }
}

void Server::Implementation::accept()
{
    // The socket's operations, its stream's deadlines among them, run on the connection's strand.
    auto strand = asio::make_strand(_loop);
    _acceptor.async_accept(strand, [this, strand](boost::system::error_code failed, asio::ip::tcp::socket socket) {
        if (failed == asio::error::operation_aborted || !_acceptor.is_open())
            return;
        if (failed) {
            // Out of descriptors, say: try again in a moment rather than at once for ever.
            auto pause = std::make_shared<asio::steady_timer>(_loop, std::chrono::milliseconds(50));
            pause->async_wait([this, pause](boost::system::error_code) { accept(); });
            return;
        }
        fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
        boost::system::error_code ignored;
        (void)socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        // Connections that only wait for a head, silent, with part of one or kept open after a reply, opened by
        // strangers to fill the bound, make room for those that come to ask: a newcomer is refused only when every
        // connection has a request under way.
        if (++shared.open > maxConnections && !shared.dropOldestSilent()) {
            shared.refuse(std::move(socket), "503 Service Unavailable");
        } else {
            auto waiting = std::make_shared<LoopConnection>(shared, strand, std::move(socket));
            shared.noteSilent(waiting);
            asio::dispatch(waiting->strand, [waiting] { waiting->guarded([&] { waiting->awaitHead(headTimeout); }); });
        }
        // The next is taken once this one stands in the list of silent connections, so that the list keeps the order
        // in which they came, whichever thread of the loop takes them.
        accept();
    });
}

namespace {

/// Whether the connection of an entry of the silent ones still waits for the head that it waited for then.
bool waits(const Shared::Silent& entry)
{
    const auto held = entry.connection.lock();
    return held && held->headWaits == entry.wait && held->headWait == LoopConnection::HeadWait::Awaited;
}

} // namespace

void Shared::noteSilent(const std::shared_ptr<LoopConnection>& connection)
{
    const std::scoped_lock lock(silentMutex);
    // Those in front that spoke or closed meanwhile go, so that the list holds about what waits.
    while (!silent.empty() && !waits(silent.front()))
        silent.pop_front();
    // Behind one that still waits, those that spoke pile up, and each keeps its connection's memory: past twice what
    // is open, they all go, so that a silent connection in front never holds those of the many that came after it.
    if (silent.size() > 2 * open + 64)
        std::erase_if(silent, [&](const auto& entry) { return !waits(entry); });
    silent.push_back({.connection = connection, .wait = connection->headWaits});
}

void Shared::noteClosed()
{
    if (++closedSinceGiveBack < closedBeforeGiveBack || givingBack.exchange(true))
        return;
    awaitQuiet(std::make_shared<asio::steady_timer>(loop));
}

void Shared::awaitQuiet(const std::shared_ptr<asio::steady_timer>& timer)
{
    timer->expires_after(std::chrono::seconds(1));
    timer->async_wait([this, timer](boost::system::error_code failed) {
        if (failed)
            return;
        // While connections come and go by the thousand, what they free is taken again at once.
        if (closedSinceGiveBack.exchange(0) >= closedBeforeGiveBack)
            return awaitQuiet(timer);
        {
            // Each entry of a connection that closed holds its memory.
            const std::scoped_lock lock(silentMutex);
            std::erase_if(silent, [](const auto& entry) { return !waits(entry); });
        }
        pool.post([this] {
            if (giveBack)
                giveBack();
            else
                malloc_trim(0);
            givingBack = false;
        });
    });
}

bool Shared::dropOldestSilent()
{
    const std::scoped_lock lock(silentMutex);
    while (!silent.empty()) {
        const auto entry = silent.front();
        silent.pop_front();
        const auto oldest = entry.connection.lock();
        auto awaited = LoopConnection::HeadWait::Awaited;
        if (oldest && oldest->headWaits == entry.wait &&
            oldest->headWait.compare_exchange_strong(awaited, LoopConnection::HeadWait::Dropped)) {
            asio::post(oldest->strand, [oldest] { oldest->guarded([&] { oldest->close(); }); });
            return true;
        }
    }
    return false;
}

Server::Server(const Router& router, Upgrader upgrader)
    : _implementation(std::make_unique<Implementation>(router, std::move(upgrader)))
{}

Server::~Server() = default;

void Server::trustProxies(const Sources& sources)
{
    _implementation->shared.sources = sources;
}

void Server::admitLargeBodies(BodyGate gate)
{
    _implementation->shared.bodyGate = std::move(gate);
}

void Server::limitRequestsPerSource(std::size_t count)
{
    _implementation->shared.turns.bound(count);
}

void Server::limitConnections(std::size_t count)
{
    _implementation->maxConnections = count;
    _implementation->reserveSocketStates(count);
}

void Server::spoolUploadsIn(std::filesystem::path folder)
{
    _implementation->shared.spool = std::move(folder);
}

void Server::limitSpooledUploads(std::size_t total, std::size_t perOwner)
{
    _implementation->shared.spooling.bound(total, perOwner);
}

void Server::giveMemoryBackWith(std::function<void()> giveBack)
{
    _implementation->shared.giveBack = std::move(giveBack);
}

bool Server::bind(const std::string& host, int port)
{
    return _implementation->bind(host, port);
}

int Server::port() const
{
    return _implementation->port;
}

const std::string& Server::origin() const
{
    return _implementation->shared.origin;
}

std::vector<std::string> Server::origins() const
{
    const auto& host = _implementation->host;
    if (host != "0.0.0.0" && host != "::")
        return {origin()};
    std::vector<std::string> origins;
    for (const auto& address : ownAddresses(host == "::" ? AF_UNSPEC : AF_INET))
        origins.push_back(originOf(address, port()));
    return origins.empty() ? std::vector{origin()} : origins;
}

void Server::whenStopping(std::function<void()> onStop)
{
    _implementation->onStop = std::move(onStop);
}

void Server::run()
{
    _implementation->run();
}

void Server::stop()
{
    _implementation->stopServing();
}

} // namespace vistrel::services
