#include "services/taviro/Link.h"
#include "services/taviro/Broker.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <condition_variable>
#include <deque>
#include <future>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

using namespace vistrel::services;
using namespace vistrel::services::taviro;
using namespace std::chrono_literals;

namespace {

const std::string upgradeHead = "GET / HTTP/1.1\r\nHost: board\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

/// A broker's links within those bounds, on a loop that runs on a thread of its own until the test ends.
struct LinksOnALoop {
    explicit LinksOnALoop(const Links::Bounds& bounds) : links(broker, bounds) {}
    LinksOnALoop(const LinksOnALoop&) = delete;
    LinksOnALoop& operator=(const LinksOnALoop&) = delete;
    ~LinksOnALoop()
    {
        work.reset();
        loop.stop();
        running.join();
    }
    Broker broker{[](const std::string&) {}, {}, [] { return Broker::Clock::now(); }};
    boost::asio::io_context loop;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work = boost::asio::make_work_guard(loop);
    std::thread running{[this] { loop.run(); }};
    Links links;
};

/// A text frame as a client sends it, masked with zeros.
std::string textFrame(const std::string& payload)
{
    std::string bytes{'\x81'};
    if (payload.size() < 126) {
        bytes += static_cast<char>(0x80 | payload.size());
    } else if (payload.size() <= 0xFFFF) {
        bytes += '\xFE';
        bytes += static_cast<char>(payload.size() >> 8);
        bytes += static_cast<char>(payload.size() & 0xFF);
    } else {
        bytes += '\xFF';
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>((payload.size() >> shift) & 0xFF);
    }
    return bytes + std::string(4, '\0') + payload;
}

/// Both ends of a TCP connection on loopback. Given a size, the client's receive buffer and the server's send buffer
/// are that small, as on a device that does not read.
/// A connection on loopback; `buffers` bounds the client's receiving and, unless `ownSendBuffer`, the server's sending
/// buffer, which then the system sizes as it does for the services.
std::pair<int, int> connectedPair(int buffers = 0, bool ownSendBuffer = false)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::listen(listener, 1), 0);
    EXPECT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    if (buffers > 0)
        ::setsockopt(client, SOL_SOCKET, SO_RCVBUF, &buffers, sizeof buffers);
    EXPECT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), size), 0);
    const int server = ::accept(listener, nullptr, nullptr);
    if (buffers > 0 && !ownSendBuffer)
        ::setsockopt(server, SOL_SOCKET, SO_SNDBUF, &buffers, sizeof buffers);
    ::close(listener);
    return {client, server};
}

/// The teacher's board, which can hold up the pupil's link by not returning from a delivery.
struct Teacher final : Outlet {
    void deliver(const Message& text, Delivery) override
    {
        auto message = Json::parse(*text);
        if (holdOnPupil && message.at(0) == 36) {
            holdOnPupil = false;
            held.set_value();
            release.get_future().wait();
        }
        received.push_back(std::move(message));
    }
    void drop(std::uint16_t, std::string) override {}

    std::vector<Json> received;
    bool holdOnPupil = true;
    std::promise<void> held, release;
};

// A pupil who answers and leaves at once, the connection ending in a reset, must still have that answer passed on.
TEST(LinkTest, MessagesThatCameBeforeAResetAreStillPassedOn)
{
    Broker broker([](const std::string&) {}, {.signedIn = [](std::int64_t, const std::string&) { return true; }},
                  [] { return Broker::Clock::now(); });
    Teacher teacher;
    broker.attach(teacher, "10.0.0.1");
    broker.receive(
        teacher,
        Json({1, "Taviro", {{"name", "ZendrikVistrel"}, {"assumedMaster", true}, {"user_id", 1}, {"user_key", "k"}}})
            .dump());
    broker.receive(teacher, Json({32, "r1", Json::object(), ""}).dump());
    const auto code = teacher.received.back().at(2).get<std::string>();

    const auto [client, server] = connectedPair();
    // The pupil says hello and joins; the link is held up while it tells the teacher of the pupil.
    const auto rest = textFrame(Json({1, "Taviro", {{"name", "Ann"}}}).dump()) +
                      textFrame(Json({32, "j1", Json::object(), code}).dump());
    boost::asio::io_context loop;
    auto work = boost::asio::make_work_guard(loop);
    std::thread running([&] { loop.run(); });
    std::promise<void> ended;
    Links links(broker);
    ASSERT_TRUE(
        links.take({.socket = server, .head = upgradeHead, .rest = rest, .peer = "10.0.0.2", .source = "10.0.0.2"},
                   loop, [&] { ended.set_value(); }));
    ASSERT_EQ(teacher.held.get_future().wait_for(10s), std::future_status::ready);

    // Meanwhile the answer comes, and the connection is reset behind it.
    const auto answer = textFrame(
        Json({16, "m1", Json::object(), "tool", Json::array(), {{"toolID", "voteApp"}, {"voteIndex", 2}}}).dump());
    ASSERT_EQ(::send(client, answer.data(), answer.size(), MSG_NOSIGNAL), static_cast<ssize_t>(answer.size()));
    const linger reset{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(client);
    std::this_thread::sleep_for(50ms);
    teacher.release.set_value();
    EXPECT_EQ(ended.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_EQ(links.count(), 0u);
    work.reset();
    loop.stop();
    running.join();

    std::vector<std::string> events;
    for (const auto& message : teacher.received)
        if (message.at(0) == 36)
            events.push_back(message.at(5).at("event"));
    EXPECT_EQ(events, (std::vector<std::string>{"subscribed", "tool", "disconnected"}));
    EXPECT_EQ(teacher.received.at(teacher.received.size() - 2).at(5).at("voteIndex"), 2);
}

/// A client's side of a link to the services' loop, which says nothing unless told.
struct Client {
    int socket = -1;
    /// A second handle on the services' end of the connection, for watching what they handed to the system for her;
    /// let go of once watched, so that the services' own close ends the connection.
    int watched = -1;
    ~Client()
    {
        if (socket >= 0)
            ::close(socket);
        stopWatching();
    }
    void stopWatching()
    {
        if (watched >= 0)
            ::close(std::exchange(watched, -1));
    }
    /// What the services handed to the system for her so far, while she reads nothing: what waits in her buffer and
    /// what the system still has to send her.
    std::size_t handedOver() const
    {
        int waiting = 0;
        int unsent = 0;
        EXPECT_EQ(::ioctl(socket, FIONREAD, &waiting), 0);
        EXPECT_EQ(::ioctl(watched, SIOCOUTQ, &unsent), 0);
        return static_cast<std::size_t>(waiting) + static_cast<std::size_t>(unsent);
    }
    /// Waits, within a generous bound, until the services hand the system more than `beyond` for her and then nothing
    /// more for a while: what they write without waiting for her has been written. Returns what they handed over.
    std::size_t settled(std::size_t beyond = 0) const
    {
        auto last = handedOver();
        auto since = std::chrono::steady_clock::now();
        for (const auto until = since + 30s; std::chrono::steady_clock::now() < until;) {
            std::this_thread::sleep_for(10ms);
            const auto now = handedOver();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (last > beyond && std::chrono::steady_clock::now() - since > 1s) {
                break;
            }
        }
        return last;
    }
    /// What she heard until she was welcomed, waited for however slow the loop; empty if she never was.
    std::string welcomed() const
    {
        std::string heard;
        for (const auto until = std::chrono::steady_clock::now() + 30s;
             heard.find("[2,\"") == heard.npos && std::chrono::steady_clock::now() < until;)
            heard += hear(100ms);
        return heard.find("[2,\"") == heard.npos ? std::string() : heard;
    }
    /// Everything that comes until the server closes, or for at most that long.
    std::string hear(std::chrono::milliseconds patience = 5s) const
    {
        const timeval wait{.tv_sec = static_cast<time_t>(patience.count() / 1000),
                           .tv_usec = static_cast<suseconds_t>(patience.count() % 1000 * 1000)};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string heard;
        char buffer[4096];
        for (ssize_t count; (count = ::recv(socket, buffer, sizeof buffer, 0)) > 0;)
            heard.append(buffer, static_cast<std::size_t>(count));
        return heard;
    }
};

// Links that never come to a group are bounded per source, the one that has waited longest giving way to a newcomer,
// one without HELLO first, and closed after a while; past the total, the one that has waited longest of any source
// gives way likewise. Once the links are told to close, a newcomer is closed as they are.
TEST(LinkTest, LinksShortOfAGroupAreBoundedAndClosed)
{
    // The times for a HELLO and a group are long enough that no link runs out of them while the bounds are tried,
    // however slow the machine.
    LinksOnALoop on({.maxLinks = 5, .waitingPerSource = 2, .silentAfter = 0ms, .helloWithin = 5s, .groupWithin = 6s});
    auto& loop = on.loop;
    auto& links = on.links;
    std::atomic<int> ended = 0;
    std::vector<Client> clients(7);
    const auto open = [&](Client& client, const std::string& source, const std::string& rest = {}) {
        const auto [mine, theirs] = connectedPair();
        client.socket = mine;
        return links.take({.socket = theirs, .head = upgradeHead, .rest = rest, .peer = source, .source = source}, loop,
                          [&] { ++ended; });
    };
    const auto hello = textFrame(Json({1, "Taviro", {{"name", "Ann"}}}).dump());
    ASSERT_TRUE(open(clients[0], "10.0.0.2"));
    ASSERT_TRUE(open(clients[1], "10.0.0.2", hello));
    ASSERT_TRUE(open(clients[2], "10.0.0.2"));
    const auto gaveWay = clients[0].hear(30s);
    EXPECT_NE(gaveWay.find("Too many links wait here for a group."), gaveWay.npos)
        << "the silent one of a source's two waiting links, for a third";
    for (int wait = 0; wait < 1500 && links.count() > 2; ++wait)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(links.count(), 2u);
    // The one who said HELLO is welcomed before the others come, however slow the loop.
    ASSERT_FALSE(clients[1].welcomed().empty());
    ASSERT_TRUE(open(clients[3], "127.0.0.1"));
    ASSERT_TRUE(open(clients[4], "10.0.0.5"));
    ASSERT_TRUE(open(clients[5], "10.0.0.6"));
    ASSERT_TRUE(open(clients[6], "10.0.0.3"));
    const auto pastTheTotal = clients[2].hear(30s);
    EXPECT_NE(pastTheTotal.find("Too many links wait here for a group."), pastTheTotal.npos)
        << "past the total, the silent one that came first, of another source";

    // Without HELLO a link is closed once its time for one runs out; after HELLO, without a group, once that time does.
    const auto silent = clients[3].hear(30s);
    EXPECT_TRUE(silent.starts_with("HTTP/1.1 101")) << silent;
    EXPECT_NE(silent.find("No HELLO came."), silent.npos);
    const auto greeted = clients[1].hear(30s);
    EXPECT_NE(greeted.find("No group was joined."), greeted.npos);
    EXPECT_EQ(greeted.find("No HELLO came."), greeted.npos);
    EXPECT_EQ(greeted.find("Too many links"), greeted.npos);

    links.closeAll();
    // A handshake that the server passed on just as the stop began is closed with the others, not left open.
    Client late;
    ASSERT_TRUE(open(late, "10.0.0.4"));
    const auto stopped = late.hear(30s);
    EXPECT_TRUE(stopped.starts_with("HTTP/1.1 101")) << stopped;
    EXPECT_NE(stopped.find("The server stops."), stopped.npos) << stopped;
    // A link leaves the count before its end is told.
    for (int wait = 0; wait < 1500 && (links.count() > 0 || ended < 8); ++wait)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(links.count(), 0u);
    EXPECT_EQ(ended.load(), 8);
}

// Behind a plain tunnel every pupil comes from the services' own computer: a device there that opens links without
// end is bounded as one behind a school's address is, its silent links giving way, and the pupil who said HELLO keeps
// hers.
TEST(LinkTest, LinksFromTheServicesOwnComputerAreBoundedAlike)
{
    LinksOnALoop on(
        {.maxLinks = 100, .waitingPerSource = 3, .silentAfter = 0ms, .helloWithin = 30s, .groupWithin = 60s});
    auto& loop = on.loop;
    auto& links = on.links;
    const auto hello = textFrame(Json({1, "Taviro", {{"name", "Ann"}}}).dump());
    for (const std::string source : {"127.0.0.1", "::1"}) {
        SCOPED_TRACE(source);
        std::vector<Client> clients(10);
        for (std::size_t index = 0; index < clients.size(); ++index) {
            const auto [mine, theirs] = connectedPair();
            clients[index].socket = mine;
            ASSERT_TRUE(links.take({.socket = theirs,
                                    .head = upgradeHead,
                                    .rest = index == 1 ? hello : std::string(),
                                    .peer = source,
                                    .source = source},
                                   loop, {}));
            if (index == 1)
                // Welcomed before the others come, however slow the loop.
                EXPECT_FALSE(clients[1].welcomed().empty());
        }
        for (const auto index : {0, 2, 3, 4, 5, 6})
            EXPECT_NE(clients[index].hear(30s).find("Too many links wait here for a group."), std::string::npos)
                << index << " gave way";
        EXPECT_EQ(clients[1].hear(1s).find("Too many links"), std::string::npos) << "the pupil who said HELLO";
        EXPECT_EQ(clients[9].hear(1s).find("Too many links"), std::string::npos) << "the newest";
    }
    links.closeAll();
    for (int wait = 0; wait < 1500 && links.count() > 0; ++wait)
        std::this_thread::sleep_for(20ms);
}

// A link that has only just opened, and so said no HELLO yet, is not the first to give way to the next newcomer:
// behind one address, a device that keeps its bound of links waiting after their HELLOs made every honest newcomer,
// boards too, give way at once. Likewise past all links together, whatever their sources.
TEST(LinkTest, ALinkThatHasJustOpenedIsNotTheFirstToGiveWay)
{
    const struct {
        const char* bound;
        Links::Bounds bounds;
        bool ownSources;
    } cases[] = {{"of one source", {.maxLinks = 100, .waitingPerSource = 3}, false},
                 {"of all links", {.maxLinks = 4, .waitingPerSource = 100}, true}};
    for (const auto& [bound, bounds, ownSources] : cases) {
        SCOPED_TRACE(bound);
        LinksOnALoop on(bounds);
        int opened = 0;
        const auto open = [&](const std::string& rest) {
            const auto [mine, theirs] = connectedPair();
            const auto source = ownSources ? "10.0.1." + std::to_string(++opened) : std::string("10.0.0.9");
            EXPECT_TRUE(on.links.take(
                {.socket = theirs, .head = upgradeHead, .rest = rest, .peer = source, .source = source}, on.loop, {}));
            return Client{.socket = mine};
        };
        const auto hello = textFrame(Json({1, "Taviro", {{"name", "Script"}}}).dump());
        const auto gaveWay = [](const Client& client, std::chrono::milliseconds patience) {
            return client.hear(patience).find("Too many links wait here for a group.") != std::string::npos;
        };
        const auto first = open(hello);
        const auto second = open(hello);
        const auto third = open(hello);
        for (const auto* waiting : {&first, &second, &third})
            ASSERT_FALSE(waiting->welcomed().empty());
        const auto newcomer = open({});
        const auto fourth = open(hello);
        EXPECT_TRUE(gaveWay(first, 30s)) << "the first of those waiting";
        const auto fifth = open(hello);
        EXPECT_TRUE(gaveWay(second, 30s)) << "the next";
        EXPECT_FALSE(gaveWay(newcomer, 200ms)) << "the newcomer, which had only just opened";
        on.links.closeAll();
        for (int wait = 0; wait < 1500 && on.links.count() > 0; ++wait)
            std::this_thread::sleep_for(20ms);
    }
}

// A HELLO that comes as the time for it runs out is either welcomed or too late, never both: a link that was told "No
// HELLO came." hears nothing after it, and every link ends once.
TEST(LinkTest, HellosAsTheirTimeRunsOutAreWelcomedOrRefusedOnce)
{
    LinksOnALoop on({.maxLinks = 1000, .waitingPerSource = 1000, .helloWithin = 1s, .groupWithin = 10s});
    auto& loop = on.loop;
    auto& links = on.links;
    std::atomic<int> ended = 0;
    const auto hello = textFrame(Json({1, "Taviro", {{"name", "Ann"}}}).dump());
    std::vector<Client> clients(120);
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::size_t>> hellos;
    for (std::size_t index = 0; index < clients.size(); ++index) {
        const auto [mine, theirs] = connectedPair();
        clients[index].socket = mine;
        // The links are looked at every second: HELLOs from 0.5 to 3.5 s find their time running out on either side,
        // also on a loop that is late by a second.
        hellos.emplace_back(std::chrono::steady_clock::now() + 500ms + index % 40 * 75ms, index);
        ASSERT_TRUE(
            links.take({.socket = theirs, .head = upgradeHead, .rest = {}, .peer = "10.0.0.2", .source = "10.0.0.2"},
                       loop, [&] { ++ended; }));
    }
    std::ranges::sort(hellos);
    for (const auto& [at, index] : hellos) {
        std::this_thread::sleep_until(at);
        (void)::send(clients[index].socket, hello.data(), hello.size(), MSG_NOSIGNAL);
    }
    // Each link is waited for until it hears one or the other, however slow the loop; then a while more, in which
    // a second answer would show.
    const auto answered = [](const std::string& heard) {
        return heard.find("[2,\"") != heard.npos || heard.find("No HELLO came.") != heard.npos;
    };
    std::vector<std::string> heards(clients.size());
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < deadline && !std::ranges::all_of(heards, answered);)
        for (std::size_t index = 0; index < clients.size(); ++index)
            if (!answered(heards[index]))
                heards[index] += clients[index].hear(20ms);
    std::this_thread::sleep_for(1500ms);
    int welcomed = 0, refused = 0;
    for (std::size_t index = 0; index < clients.size(); ++index) {
        const auto heard = heards[index] + clients[index].hear(50ms);
        const auto welcome = heard.find("[2,\""), late = heard.find("No HELLO came.");
        welcomed += welcome != heard.npos ? 1 : 0;
        refused += late != heard.npos ? 1 : 0;
        EXPECT_NE(welcome == heard.npos, late == heard.npos) << heard.substr(0, 300);
        if (late != heard.npos)
            EXPECT_TRUE(heard.ends_with("No HELLO came.")) << "nothing after the refusal";
    }
    EXPECT_GT(welcomed, 0);
    EXPECT_GT(refused, 0);
    links.closeAll();
    for (int wait = 0; wait < 3000 && (links.count() > 0 || ended < std::ssize(clients)); ++wait)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(links.count(), 0u);
    EXPECT_EQ(ended, std::ssize(clients));
}

} // namespace

namespace {

/// The services' event loop, on two threads as in the services.
struct Loop {
    Loop()
    {
        for (auto& thread : threads)
            thread = std::thread([this] { context.run(); });
    }
    ~Loop() { halt(); }
    /// Stops the threads, and leaves the loop's timers and sockets to be let go of.
    void halt()
    {
        work.reset();
        context.stop();
        for (auto& thread : threads)
            if (thread.joinable())
                thread.join();
    }
    boost::asio::io_context context;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work =
        boost::asio::make_work_guard(context);
    std::thread threads[2];
};

/// A teacher's board held by the broker itself, whose messages other threads wait for.
struct Board final : Outlet {
    void deliver(const Message& text, Delivery) override
    {
        auto message = Json::parse(*text);
        // The board's queue running out of memory for one pupil's answer, say.
        if (message.at(0) == 36 && message.at(5).value("tag", "") == "boom")
            throw std::bad_alloc();
        const std::lock_guard lock(mutex);
        received.push_back(std::move(message));
        came.notify_all();
    }
    void drop(std::uint16_t, std::string) override {}

    /// The first message of the pupils' that matches, within a while.
    std::optional<Json> await(const std::function<bool(const Json& body)>& matches)
    {
        std::unique_lock lock(mutex);
        std::optional<Json> found;
        came.wait_for(lock, 20s, [&] {
            for (const auto& message : received)
                if (message.at(0) == 36 && matches(message.at(5)))
                    found = message;
            return found.has_value();
        });
        return found;
    }

    std::mutex mutex;
    std::condition_variable came;
    std::vector<Json> received;
};

/// A broker with a teacher's room open, and links to it on the loop.
struct Classroom {
    using SignedIn = std::function<bool(std::int64_t, const std::string&)>;
    explicit Classroom(
        SignedIn signedIn = [](std::int64_t, const std::string&) { return true; }, std::size_t maxLinks = 20'000)
        : maxLinks(maxLinks),
          broker(
              [this](const std::string& line) {
                  const std::lock_guard lock(logged);
                  log.push_back(line);
              },
              {.signedIn = std::move(signedIn)}, [] { return Broker::Clock::now(); })
    {
        broker.attach(board, "10.0.0.1");
        broker.receive(
            board,
            Json(
                {1, "Taviro", {{"name", "ZendrikVistrel"}, {"assumedMaster", true}, {"user_id", 1}, {"user_key", "k"}}})
                .dump());
        broker.receive(board, Json({32, "r1", Json::object(), ""}).dump());
        code = board.received.back().at(2).get<std::string>();
        board.received.clear();
    }
    /// As the services end: the loop stops, then the links end.
    ~Classroom() { loop.halt(); }
    Classroom(const Classroom&) = delete;

    /// A pupil's client that has said HELLO and asked to join, and whose end at the services is watched if asked.
    Client pupil(const std::string& name, const std::string& source, int buffers = 0, bool ownSendBuffer = false,
                 bool watch = false)
    {
        const auto [mine, theirs] = connectedPair(buffers, ownSendBuffer);
        const auto rest = textFrame(Json({1, "Taviro", {{"name", name}}}).dump()) +
                          textFrame(Json({32, "j1", Json::object(), code}).dump());
        EXPECT_TRUE(links.take({.socket = theirs, .head = upgradeHead, .rest = rest, .peer = source, .source = source},
                               loop.context, [this] { ++ended; }));
        EXPECT_TRUE(board.await([&](const Json& body) { return body.value("name", "") == name; }));
        return {.socket = mine, .watched = watch ? ::dup(theirs) : -1};
    }

    /// The board's message to every pupil.
    void toAll(const std::string& topic, const Json& body)
    {
        broker.receive(board, Json({16, "b", Json::object(), topic, Json::array(), body}).dump());
    }

    const std::size_t maxLinks;
    std::mutex logged;
    std::vector<std::string> log;
    Broker broker;
    Board board;
    std::string code;
    Loop loop;
    /// How often the links gave memory back.
    std::atomic<int> givenBack = 0;
    Links links{broker,
                {.maxLinks = maxLinks,
                 // A silent link gives way first at once.
                 .silentAfter = std::chrono::milliseconds(0),
                 .pupilQueue = {.bytes = std::size_t{4} << 20, .messages = 100},
                 .giveBack = [this] { ++givenBack; }}};
    std::atomic<int> ended = 0;
};

void send(const Client& client, const Json& message)
{
    const auto bytes = textFrame(message.dump());
    ASSERT_EQ(::send(client.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

/// The frames that a client heard, after the handshake's reply. `used` is told how many bytes after that reply the
/// frames given took.
std::vector<std::pair<int, std::string>> framesOf(std::string_view heard, std::size_t* used = nullptr)
{
    std::vector<std::pair<int, std::string>> frames;
    auto at = heard.find("\r\n\r\n");
    if (used)
        *used = 0;
    if (at == heard.npos)
        return frames;
    const auto start = at + 4;
    // A long message may come in several frames, between which control frames may come: it is given whole, as it ends.
    std::optional<std::pair<int, std::string>> message;
    for (at += 4; at + 2 <= heard.size();) {
        const bool fin = (static_cast<unsigned char>(heard[at]) & 0x80) != 0;
        const int opcode = static_cast<unsigned char>(heard[at]) & 0x0F;
        std::size_t length = static_cast<unsigned char>(heard[at + 1]) & 0x7F;
        std::size_t header = 2;
        if (length >= 126) {
            const std::size_t bytes = length == 126 ? 2 : 8;
            if (at + 2 + bytes > heard.size())
                break;
            length = 0;
            for (std::size_t index = 0; index < bytes; ++index)
                length = length << 8 | static_cast<unsigned char>(heard[at + 2 + index]);
            header += bytes;
        }
        if (at + header + length > heard.size())
            break;
        const auto payload = heard.substr(at + header, length);
        at += header + length;
        if (opcode >= 8) {
            frames.emplace_back(opcode, std::string(payload));
        } else {
            if (opcode != 0 || !message)
                message.emplace(opcode, "");
            message->second += payload;
            if (!fin)
                continue;
            frames.push_back(*std::exchange(message, std::nullopt));
        }
        if (used && !message)
            *used = at - start;
    }
    return frames;
}

// Past all links together, whatever their sources, the link that has waited longest for a group gives way to a
// newcomer, one that never said HELLO first: pupils in a group keep theirs, and a newcomer is refused only when every
// link is in a group.
TEST(LinkTest, PastAllLinksTheOneThatWaitedLongestGivesWay)
{
    Classroom classroom([](std::int64_t, const std::string&) { return true; }, 4);
    const auto open = [&](const std::string& source, const std::string& rest = {}) {
        const auto [mine, theirs] = connectedPair();
        EXPECT_TRUE(classroom.links.take(
            {.socket = theirs, .head = upgradeHead, .rest = rest, .peer = source, .source = source},
            classroom.loop.context, [&] { ++classroom.ended; }));
        return Client{.socket = mine};
    };
    const auto gaveWay = [](const Client& client) {
        return client.hear(30s).find("Too many links wait here for a group.") != std::string::npos;
    };
    const auto ann = classroom.pupil("Ann", "10.0.0.2");
    const auto bo = classroom.pupil("Bo", "10.0.0.3");
    const auto greeted = open("10.0.0.4", textFrame(Json({1, "Taviro", {{"name", "Eve"}}}).dump()));
    ASSERT_FALSE(greeted.welcomed().empty());
    const auto silent = open("10.0.0.5");
    const auto newcomer = open("10.0.0.6");
    EXPECT_TRUE(gaveWay(silent)) << "the silent one, though it came after the one who said HELLO";
    const auto cy = classroom.pupil("Cy", "10.0.0.7");
    EXPECT_TRUE(gaveWay(newcomer)) << "the silent newcomer, for a pupil";
    const auto di = classroom.pupil("Di", "10.0.0.8");
    EXPECT_TRUE(gaveWay(greeted)) << "with no silent one left, the one who waits for a group";
    const auto refused = open("10.0.0.9").hear();
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503")) << "every link is in a group: " << refused;
    for (const auto* pupil : {&ann, &bo, &cy, &di})
        EXPECT_EQ(pupil->hear(100ms).find("Too many links"), std::string::npos);
}

// Whatever fails in one link's step (here the board's queue running out of memory for its message) ends that link,
// logged, and never the event loop that serves all the others.
TEST(LinkTest, AFaultInOneLinkEndsThatLinkAlone)
{
    Classroom classroom;
    auto ann = classroom.pupil("Ann", "10.0.0.2");
    auto bo = classroom.pupil("Bo", "10.0.0.3");
    send(ann, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"tag", "boom"}}});
    ann.hear(10s);
    EXPECT_TRUE(classroom.board.await([](const Json& body) { return body.value("event", "") == "disconnected"; }));
    {
        const std::lock_guard lock(classroom.logged);
        ASSERT_EQ(classroom.log.size(), 2u);
        EXPECT_NE(classroom.log[1].find("ended on a fault"), std::string::npos) << classroom.log[1];
    }
    send(bo, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"tag", "still here"}}});
    EXPECT_TRUE(classroom.board.await([](const Json& body) { return body.value("tag", "") == "still here"; }));
    // The faulty link lets go of itself on its own strand, which may come a moment after the board was told.
    for (int wait = 0; wait < 1500 && classroom.links.count() > 1; ++wait)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(classroom.links.count(), 1u);
}

// A long message is read off the event loop: while two pupils' long messages are still being handled (here a sign-in
// that they carry, which the accounts are slow to check), a classmate's answer reaches the board at once, and what each
// of the two said next comes in its turn.
TEST(LinkTest, LongMessagesKeepNoOtherLinkWaiting)
{
    std::promise<void> release;
    const auto released = release.get_future().share();
    std::atomic<int> holding = 0;
    Classroom classroom([&, released](std::int64_t, const std::string& key) {
        if (key == "slow") {
            ++holding;
            released.wait();
        }
        return true;
    });
    // Whatever fails below, the held threads go before the classroom ends.
    const std::unique_ptr<std::promise<void>, void (*)(std::promise<void>*)> releasing(
        &release, [](std::promise<void>* held) {
            try {
                held->set_value();
            } catch (const std::future_error&) { // NOLINT(bugprone-empty-catch): released already
            }
        });
    auto ann = classroom.pupil("Ann", "10.0.0.2");
    auto bo = classroom.pupil("Bo", "10.0.0.3");
    auto cy = classroom.pupil("Cy", "10.0.0.4");
    const Json slow = {1,
                       "Taviro",
                       {{"assumedMaster", true},
                        {"user_id", 1},
                        {"user_key", "slow"},
                        {"picture", std::string(std::size_t{300} * 1024, 'x')}}};
    for (const auto* pupil : {&ann, &bo}) {
        send(*pupil, slow);
        send(*pupil, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"tag", "next"}}});
    }
    for (int wait = 0; wait < 1000 && holding < 2; ++wait)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(holding, 2);

    send(cy, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"tag", "quick"}}});
    EXPECT_TRUE(classroom.board.await([](const Json& body) { return body.value("tag", "") == "quick"; }));
    {
        const std::lock_guard lock(classroom.board.mutex);
        EXPECT_TRUE(std::ranges::none_of(classroom.board.received, [](const Json& message) {
            return message.at(0) == 36 && message.at(5).value("tag", "") == "next";
        })) << "nothing overtakes a long message of its own link";
    }
    release.set_value();
    for (const auto* name : {"Ann", "Bo"})
        EXPECT_TRUE(classroom.board.await([&](const Json& body) {
            return body.value("tag", "") == "next" && body.value("name", "") == name;
        })) << name;
}

// A pupil's long answers may still be on their way when her group ends: they go nowhere, and her link, which the group
// admitted, keeps a pupil's bound rather than being closed as if they were too large. A link that never joined is
// still held to the greeting's.
TEST(LinkTest, APupilWhoseGroupEndedIsNotClosedForAnswersOnTheirWay)
{
    Classroom classroom;
    auto kim = classroom.pupil("Kim", "10.0.0.2");
    classroom.broker.receive(classroom.board, Json({34, classroom.code}).dump());
    const Json answer = {16,     "m",           Json::object(),
                         "tool", Json::array(), {{"value", std::string(std::size_t{1} << 20, 'y')}}};
    send(kim, answer);
    send(kim, {48, "after", Json::object(), "x"});
    bool answered = false;
    for (const auto& [opcode, payload] : framesOf(kim.hear(3s))) {
        EXPECT_NE(opcode, 8) << payload;
        answered = answered || (opcode == 1 && Json::parse(payload).at(0) == 50);
    }
    EXPECT_TRUE(answered) << "her link read on past the long answer";
}

// Memory goes back to the system after the last long message of a flood, also when the flood ends within a second
// of the last time it went back: here two long answers read one right after the other.
TEST(LinkTest, MemoryGoesBackAfterTheLastLongMessage)
{
    Classroom classroom;
    auto ann = classroom.pupil("Ann", "10.0.0.2");
    const std::string picture(std::size_t{300} * 1024, 'x');
    for (const auto* tag : {"1", "2"})
        send(ann,
             {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"tag", tag}, {"picture", picture}}});
    EXPECT_TRUE(classroom.board.await([](const Json& body) { return body.value("tag", "") == "2"; }));
    for (int wait = 0; wait < 1500 && classroom.givenBack < 2; ++wait)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(classroom.givenBack, 2) << "once after the first, and once a second later for the second";
}

// The services end while a pupil's long message is still being read (here a sign-in that it carries, which the
// accounts are slow to check): as in the services, the loop stops and goes before the links do, and nothing of the
// link that was being read is left to touch it afterwards.
TEST(LinkTest, TheServicesEndWhileALongMessageIsRead)
{
    std::promise<void> release;
    std::atomic<int> holding = 0;
    Classroom classroom([&, released = release.get_future().share()](std::int64_t, const std::string& key) {
        if (key == "slow") {
            ++holding;
            released.wait();
        }
        return true;
    });
    auto loop = std::make_unique<Loop>();
    Links links(classroom.broker);
    const auto [mine, theirs] = connectedPair();
    const Client ann{.socket = mine};
    const auto rest = textFrame(Json({1, "Taviro", {{"name", "Ann"}}}).dump()) +
                      textFrame(Json({32, "j1", Json::object(), classroom.code}).dump());
    ASSERT_TRUE(
        links.take({.socket = theirs, .head = upgradeHead, .rest = rest, .peer = "10.0.0.2", .source = "10.0.0.2"},
                   loop->context, {}));
    ASSERT_TRUE(classroom.board.await([](const Json& body) { return body.value("name", "") == "Ann"; }));
    send(ann, {1,
               "Taviro",
               {{"assumedMaster", true},
                {"user_id", 1},
                {"user_key", "slow"},
                {"picture", std::string(std::size_t{300} * 1024, 'x')}}});
    for (int wait = 0; wait < 1000 && holding < 1; ++wait)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(holding, 1);

    links.closeAll();
    loop->halt();
    // The accounts answer only after the links were told to end, whenever that is.
    std::thread answering([&] {
        std::this_thread::sleep_for(300ms);
        release.set_value();
    });
    links.endAll();
    loop.reset();
    answering.join();
    EXPECT_EQ(links.count(), 0u);
}

namespace {
/// What a device that takes a little at a time hears until its link ends, or for at most the time given: a piece of
/// 4 KiB, then a pause.
std::string readSlowly(int socket, std::chrono::milliseconds within, std::chrono::milliseconds pause)
{
    std::string heard;
    std::array<char, 4096> piece{};
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    for (const auto until = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < until;) {
        const auto count = ::recv(socket, piece.data(), piece.size(), 0);
        if (count <= 0)
            break;
        heard.append(piece.data(), static_cast<std::size_t>(count));
        std::this_thread::sleep_for(pause);
    }
    return heard;
}
} // namespace

// As the services stop, every link hears 1001 "The server stops.": also a pupil who is in the middle of a long message,
// whether she takes the board's long screens slowly or sends one of her own, and then neither the rest of what
// waited for her nor the rest of the screen on its way holds her goodbye back.
TEST(LinkTest, TheStopIsHeardInTheMiddleOfALongMessage)
{
    Classroom classroom;
    auto slow = classroom.pupil("Ann", "10.0.0.2", 4096, false, true);
    auto sending = classroom.pupil("Bo", "10.0.0.3");
    auto quick = classroom.pupil("Cas", "10.0.0.4");
    const std::string screen(std::size_t{1} << 20, 'x');
    for (int n = 0; n < 3; ++n)
        classroom.toAll("controller", {{"action", "show"}, {"n", n}, {"bitmapData", screen}});
    const auto answer = textFrame(
        Json({16, "a", Json::object(), "tool", Json::array(), {{"answer", std::string(1 << 20, 'y')}}}).dump());
    ASSERT_EQ(::send(sending.socket, answer.data(), answer.size() / 2, MSG_NOSIGNAL),
              static_cast<ssize_t>(answer.size() / 2));
    // The others read all along.
    auto sendingHeard = std::async(std::launch::async, [&] { return sending.hear(5s); });
    auto quickHeard = std::async(std::launch::async, [&] { return quick.hear(5s); });
    // The slow pupil's device has taken what its buffers hold of the first screen, and takes the rest a little at a
    // time.
    slow.settled();
    slow.stopWatching();
    classroom.links.closeAll();
    const std::string heard = readSlowly(slow.socket, 10s, 20ms);
    const auto toldToStop = [](const std::string& heard) {
        const auto frames = framesOf(heard);
        return !frames.empty() && frames.back().first == 8 && frames.back().second.substr(0, 2) == "\x03\xE9" &&
               frames.back().second.substr(2) == "The server stops.";
    };
    EXPECT_TRUE(toldToStop(heard)) << heard.size() << " bytes heard";
    EXPECT_LT(heard.size(), 3 * screen.size()) << "the screens that waited were not sent first";
    EXPECT_TRUE(toldToStop(sendingHeard.get()));
    EXPECT_TRUE(toldToStop(quickHeard.get()));
}

// The services' loop ends a moment after the stop, and the links with it: a pupil who takes a long screen slowly, at
// 40 KB/s, still hears the goodbye, which went to the system before the loop ended rather than waiting behind what
// she had still to take.
TEST(LinkTest, TheStopIsHeardByASlowReaderAfterTheLoopHasEnded)
{
    Classroom classroom;
    auto slow = classroom.pupil("Ann", "10.0.0.2", 4096, true, true);
    const std::string screen(std::size_t{1} << 20, 'x');
    for (int n = 0; n < 3; ++n)
        classroom.toAll("controller", {{"action", "show"}, {"n", n}, {"bitmapData", screen}});
    // Her buffers are full; at the stop the rest of the frame on its way and the goodbye go to the system, after
    // which the loop ends and the links with it, as when the services end.
    const auto before = slow.settled();
    classroom.links.closeAll();
    slow.settled(before);
    slow.stopWatching();
    classroom.loop.halt();
    classroom.links.endAll();
    const std::string heard = readSlowly(slow.socket, 20s, 100ms);
    const auto frames = framesOf(heard);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().first, 8) << heard.size() << " bytes heard";
    EXPECT_EQ(frames.back().second, "\x03\xE9The server stops.");
}

// A long message that is not UTF-8, found so away from the loop, closes its link with 1007, and nothing the pupil sent
// after it reaches the board.
TEST(LinkTest, ALongMessageThatIsNotUtf8ClosesItsLinkAndNothingAfterItPasses)
{
    Classroom classroom;
    auto ann = classroom.pupil("Ann", "10.0.0.2");
    const auto wrong =
        textFrame("[16,\"m\",{},\"tool\",[],{\"x\":\"" + std::string(std::size_t{300} << 10, 'a') + "\xff\"}]");
    const auto after =
        textFrame(Json({16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"tag", "after"}}}).dump());
    const auto bytes = wrong + after;
    ASSERT_EQ(::send(ann.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    const auto frames = framesOf(ann.hear(20s));
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().first, 8);
    EXPECT_EQ(frames.back().second.substr(0, 2), "\x03\xef");
    // The board hears that she left, and nothing she said after the broken message.
    EXPECT_TRUE(classroom.board.await([](const Json& body) { return body.value("event", "") == "disconnected"; }));
    const std::lock_guard lock(classroom.board.mutex);
    EXPECT_TRUE(std::ranges::none_of(classroom.board.received, [](const Json& message) {
        return message.at(0) == 36 && message.at(5).value("tag", "") == "after";
    }));
}

/// A frame as a hostile client may send it: its first byte as given, masked with zeros unless told otherwise.
std::string rawFrame(std::uint8_t first, std::string_view payload, bool masked = true)
{
    std::string bytes{static_cast<char>(first)};
    const char mask = masked ? '\x80' : '\0';
    if (payload.size() < 126) {
        bytes += static_cast<char>(mask | static_cast<char>(payload.size()));
    } else {
        bytes += static_cast<char>(mask | 126);
        bytes += static_cast<char>(payload.size() >> 8);
        bytes += static_cast<char>(payload.size() & 0xFF);
    }
    return bytes + (masked ? std::string(4, '\0') : std::string()) + std::string(payload);
}

std::string repeated(const std::string& bytes, std::size_t times)
{
    std::string all;
    all.reserve(bytes.size() * times);
    for (std::size_t each = 0; each < times; ++each)
        all += bytes;
    return all;
}

/// A frame's header that announces a payload of that length, masked with zeros, and none of the payload.
std::string longHeader(std::uint8_t first, std::uint64_t length)
{
    std::string bytes{static_cast<char>(first), '\xFF'};
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes += static_cast<char>((length >> shift) & 0xFF);
    return bytes + std::string(4, '\0');
}

// What breaks the protocol ends that pupil's link with the close it earns, at once, and her classmates are not
// touched; nothing she sent after it reaches the board.
TEST(LinkTest, HostileFramesAreClosedWithTheirStatus)
{
    const std::string hello = Json({16, "m", Json::object(), "tool", Json::array(), {{"tag", "after"}}}).dump();
    const struct {
        const char* what;
        std::string bytes;
        int status;
    } cases[] = {
        {"an unmasked frame", rawFrame(0x81, "[]", false), 1002},
        {"reserved bits", rawFrame(0xC1, "[]"), 1002},
        {"an unknown opcode", rawFrame(0x83, "[]"), 1002},
        {"a continuation out of the blue", rawFrame(0x80, "[]"), 1002},
        {"a ping over 125 bytes", rawFrame(0x89, std::string(126, 'p')), 1002},
        {"a fragmented ping", rawFrame(0x09, "p"), 1002},
        {"a length of 2^63", longHeader(0x81, std::uint64_t{1} << 63), 1009},
        {"a message past a pupil's bound, as it begins", longHeader(0x81, (std::uint64_t{4} << 20) + 1), 1009},
        {"two frames past the bound together",
         longHeader(0x01, std::uint64_t{3} << 20) + std::string(std::size_t{3} << 20, 'a') +
             longHeader(0x80, std::uint64_t{2} << 20),
         1009},
        {"bad UTF-8 split across frames", rawFrame(0x01, "[\"\xC3") + rawFrame(0x80, "\x28\"]"), 1007},
        {"a binary message that is no UTF-8", rawFrame(0x82, "[\"\xFF\"]"), 1007},
        {"a message begun and then empty frames without end",
         rawFrame(0x01, "[") + repeated(rawFrame(0x00, ""), 20'000), 1008},
        {"empty frames with pings between them",
         rawFrame(0x01, "[") + repeated(rawFrame(0x00, "") + rawFrame(0x89, "p"), 20'000), 1008},
    };
    Classroom classroom;
    auto bo = classroom.pupil("Bo", "10.0.0.3");
    int n = 0;
    for (const auto& hostile : cases) {
        // Each under a name of her own: a name whose link went is kept for her a while.
        auto eve = classroom.pupil("Eve " + std::to_string(++n), "10.0.0.2");
        const auto bytes = hostile.bytes + textFrame(hello);
        ASSERT_EQ(::send(eve.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        const auto sent = std::chrono::steady_clock::now();
        const auto frames = framesOf(eve.hear(20s));
        // The first keeps her end of the connection open, and is let go all the same, within the 2 s in which what
        // she still sends is read; the others close theirs.
        if (n > 1) {
            ::close(eve.socket);
            eve.socket = -1;
        } else {
            // A connection kept would be heard only at the end of the 20 s listened for.
            EXPECT_LT(std::chrono::steady_clock::now() - sent, 15s) << hostile.what << ": her connection was kept";
        }
        for (int wait = 0; wait < 250 && classroom.links.count() > 1; ++wait)
            std::this_thread::sleep_for(20ms);
        EXPECT_EQ(classroom.links.count(), 1u) << hostile.what << ": only her classmate's link is left";
        ASSERT_FALSE(frames.empty()) << hostile.what;
        EXPECT_EQ(frames.back().first, 8) << hostile.what;
        ASSERT_GE(frames.back().second.size(), 2u) << hostile.what;
        EXPECT_EQ(static_cast<unsigned char>(frames.back().second[0]) << 8 |
                      static_cast<unsigned char>(frames.back().second[1]),
                  hostile.status)
            << hostile.what;
        EXPECT_TRUE(classroom.board.await([](const Json& body) {
            return body.value("event", "") == "unsubscribed" || body.value("event", "") == "disconnected";
        })) << hostile.what;
        const std::lock_guard lock(classroom.board.mutex);
        EXPECT_TRUE(std::ranges::none_of(classroom.board.received, [](const Json& message) {
            return message.at(0) == 36 && message.at(5).value("tag", "") == "after";
        })) << hostile.what;
        classroom.board.received.clear();
    }
    // A message of many short fragments, with the pongs and pings a client may send between them, comes whole.
    const auto still = Json({16, "m", Json::object(), "tool", Json::array(), {{"tag", "still here"}}}).dump();
    std::string fragments = rawFrame(0x01, still.substr(0, 1));
    for (std::size_t at = 1; at + 1 < still.size(); ++at)
        fragments +=
            rawFrame(0x8A, "") + rawFrame(0x89, "p") + rawFrame(0x00, "") + rawFrame(0x00, still.substr(at, 1));
    fragments += rawFrame(0x80, still.substr(still.size() - 1));
    fragments = repeated(rawFrame(0x8A, "pong"), 20'000) + fragments;
    ASSERT_EQ(::send(bo.socket, fragments.data(), fragments.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(fragments.size()));
    EXPECT_TRUE(classroom.board.await([](const Json& body) { return body.value("tag", "") == "still here"; }));
}

// The upgrade of the root is answered by the protocol's rules, whatever else its head holds; anything else is
// refused with its reason and the connection closes. A client's close is answered with its own status.
TEST(LinkTest, UpgradesAreAnsweredOrRefused)
{
    const struct {
        std::string from, to, answer;
    } cases[] = {
        {"GET / ", "GET /?x=1 ", "HTTP/1.1 101"},
        {"Upgrade: websocket", "UPGRADE: WebSocket", "HTTP/1.1 101"},
        {"Connection: Upgrade", "Connection: keep-alive, Upgrade", "HTTP/1.1 101"},
        {"Version: 13", "Version: 8", "HTTP/1.1 426"},
        {"GET / ", "GET /other ", "HTTP/1.1 404"},
        {"dGhlIHNhbXBsZSBub25jZQ==", "c2hvcnQ=", "HTTP/1.1 400"},
        {"Connection: Upgrade", "Connection: keep-alive", "HTTP/1.1 400"},
        {"Sec-WebSocket-Version: 13\r\n", "", "HTTP/1.1 400"},
    };
    Classroom classroom;
    for (const auto& [from, to, answer] : cases) {
        auto head = upgradeHead;
        head.replace(head.find(from), from.size(), to);
        const auto [mine, theirs] = connectedPair();
        const Client client{.socket = mine};
        ASSERT_TRUE(
            classroom.links.take({.socket = theirs, .head = head, .rest = {}, .peer = "10.0.0.2", .source = "10.0.0.2"},
                                 classroom.loop.context, {}));
        // Sent where the upgrade is answered only: a refusal closes at once, and what it left unread would reset it.
        const auto close = rawFrame(0x88, std::string("\x03\xE9", 2));
        if (answer.ends_with("101"))
            (void)::send(mine, close.data(), close.size(), MSG_NOSIGNAL);
        const auto heard = client.hear(10s);
        EXPECT_TRUE(heard.starts_with(answer)) << to << ": " << heard;
        if (answer.ends_with("101")) {
            EXPECT_NE(heard.find("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"), heard.npos) << heard;
            const auto frames = framesOf(heard);
            ASSERT_EQ(frames.size(), 1u) << to;
            EXPECT_EQ(frames[0], std::make_pair(8, std::string("\x03\xE9", 2))) << "the close, answered";
        } else {
            EXPECT_NE(heard.find("Connection: close"), heard.npos) << heard;
            EXPECT_EQ(heard.find("Sec-WebSocket-Accept"), heard.npos) << heard;
        }
        if (answer.ends_with("426"))
            EXPECT_NE(heard.find("Sec-WebSocket-Version: 13"), heard.npos) << heard;
    }
    EXPECT_FALSE(classroom.links.take(
        {.socket = -1, .head = "GET / HTTP/1.1\r\nHost: board\r\n\r\n", .rest = {}, .peer = "", .source = ""},
        classroom.loop.context, {}))
        << "no upgrade: left to HTTP";
    for (int wait = 0; wait < 1500 && classroom.links.count() > 0; ++wait)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(classroom.links.count(), 0u);
}

// A tablet that sleeps with its link open is sent no more than a few screens: the oldest give way to later ones, so
// that it gets the latest when it wakes. One whose waiting messages may not give way is closed.
TEST(LinkTest, ADeviceThatDoesNotReadIsHeldToItsLatestScreens)
{
    Classroom classroom;
    auto sleeper = classroom.pupil("Ann", "10.0.0.2", 4096);
    const std::string screen(std::size_t{256} << 10, 'x');
    constexpr int screens = 40;
    for (int n = 1; n <= screens; ++n)
        classroom.toAll("tool", {{"toolID", "sendScreenApp"}, {"n", n}, {"bitmapData", screen}});
    classroom.toAll("controller", {{"action", "pause"}});

    std::vector<int> seen;
    bool paused = false;
    for (const auto& [opcode, payload] : framesOf(sleeper.hear(3s))) {
        // A slow run may pass the time after which the services ask a silent pupil whether she is still there.
        if (opcode == 9)
            continue;
        ASSERT_EQ(opcode, 1) << "the link stays open";
        const auto message = Json::parse(payload);
        if (message.at(0) != 36)
            continue;
        const auto& body = message.at(5);
        if (body.contains("n"))
            seen.push_back(body.at("n"));
        paused = paused || body.value("action", "") == "pause";
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), screens) << "the latest screen comes";
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_LT(seen.size(), 30u) << "older screens gave way";
    EXPECT_TRUE(paused) << "what may not give way waits its turn";

    // Many words that may not give way end the link rather than the services' memory.
    auto deaf = classroom.pupil("Bo", "10.0.0.3", 4096);
    const std::string padding(4096, 'p');
    for (int n = 0; n < 500; ++n)
        classroom.toAll("controller", {{"action", "unpause"}, {"n", n}, {"padding", padding}});
    const auto frames = framesOf(deaf.hear(5s));
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().first, 8);
    EXPECT_EQ(frames.back().second.substr(2), "The client does not read.");
    EXPECT_LT(frames.size(), 300u);
}

/// A teacher's board on a link of its own, which reads slowly, on a thread of its own, all that comes, and calls now
/// and then as a board does. It waits the pause between its reads.
struct SlowBoard {
    /// Signs in and opens a group, unless given the HELLO of a board that comes back.
    explicit SlowBoard(Links& links, boost::asio::io_context& loop, std::chrono::milliseconds pause = 10ms,
                       const std::optional<Json>& hello = {})
        : pause(pause)
    {
        const auto [mine, theirs] = connectedPair(64 * 1024);
        socket = mine;
        const auto rest =
            hello ? textFrame(hello->dump())
                  : textFrame(
                        Json({1,
                              "Taviro",
                              {{"name", "ZendrikVistrel"}, {"assumedMaster", true}, {"user_id", 1}, {"user_key", "k"}}})
                            .dump()) +
                        textFrame(Json({32, "r1", Json::object(), ""}).dump());
        EXPECT_TRUE(links.take(
            {.socket = theirs, .head = upgradeHead, .rest = rest, .peer = "10.0.0.1", .source = "10.0.0.1"}, loop, {}));
        reading = std::thread([this] { read(); });
    }
    ~SlowBoard() { hangUp(); }
    SlowBoard(const SlowBoard&) = delete;

    void say(const Json& message)
    {
        const auto bytes = textFrame(message.dump());
        const std::lock_guard lock(saying);
        (void)::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    /// Stops reading and drops its end of the link, as a board whose network goes.
    void hangUp()
    {
        done = true;
        if (reading.joinable())
            reading.join();
        if (socket >= 0)
            ::close(std::exchange(socket, -1));
    }
    /// Waits until the messages the board has had so far fulfil the condition, or a long while passed.
    bool until(const std::function<bool(const std::vector<Json>& messages)>& holds)
    {
        std::unique_lock lock(mutex);
        return came.wait_for(lock, 60s, [&] { return closed || holds(received); }) && holds(received);
    }
    /// The HELLO with which this board comes back after the last event it had.
    Json comeBack()
    {
        const std::lock_guard lock(mutex);
        std::int64_t last = 0;
        Json welcome;
        for (const auto& message : received) {
            if (message.at(0) == 2)
                welcome = message;
            if (message.at(0) == 36)
                last = std::max(last, message.at(2).get<std::int64_t>());
        }
        return Json({1,
                     "Taviro",
                     {{"name", "ZendrikVistrel"},
                      {"assumedMaster", true},
                      {"user_id", 1},
                      {"user_key", "k"},
                      {"connected", true},
                      {"session", welcome.at(1)},
                      {"resumeKey", welcome.at(2).at("resumeKey")},
                      {"lastEvent", last}}});
    }

    /// Waits until a message of the board's matches, or the link closed, or a long while passed.
    bool await(const std::function<bool(const Json& message)>& matches)
    {
        std::unique_lock lock(mutex);
        return came.wait_for(lock, 60s, [&] { return closed || std::ranges::any_of(received, matches); }) &&
               std::ranges::any_of(received, matches);
    }
    /// The code of the group the board asked for, once the services have given it.
    std::string groupCode()
    {
        EXPECT_TRUE(await([](const Json& message) { return message.at(0) == 33; }));
        const std::lock_guard lock(mutex);
        const auto given = std::ranges::find_if(received, [](const Json& message) { return message.at(0) == 33; });
        return given == received.end() ? std::string() : given->at(2).get<std::string>();
    }
    bool said(const std::string& name, const std::string& tag)
    {
        return await([&](const Json& message) {
            return message.at(0) == 36 && message.at(5).value("name", "") == name &&
                   message.at(5).value("tag", "") == tag;
        });
    }

    void read()
    {
        std::string heard;
        bool handshaken = false;
        auto called = std::chrono::steady_clock::now();
        std::array<char, std::size_t{64} * 1024> buffer{};
        const timeval patience{.tv_sec = 0, .tv_usec = 100'000};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        while (!done) {
            if (std::chrono::steady_clock::now() - called > 1s) {
                say(Json({48, "c", Json::object(), "x"}));
                called = std::chrono::steady_clock::now();
            }
            const auto count = ::recv(socket, buffer.data(), buffer.size(), 0);
            if (count > 0)
                heard.append(buffer.data(), static_cast<std::size_t>(count));
            if (!handshaken && heard.find("\r\n\r\n") != heard.npos) {
                heard.erase(0, heard.find("\r\n\r\n") + 4);
                handshaken = true;
            }
            // Whole frames, taken off the front.
            std::vector<std::pair<int, std::string>> frames;
            if (handshaken) {
                std::size_t used = 0;
                frames = framesOf("\r\n\r\n" + heard, &used);
                heard.erase(0, used);
            }
            {
                const std::lock_guard lock(mutex);
                for (const auto& [opcode, payload] : frames) {
                    if (opcode == 8)
                        closed = true;
                    else if (opcode == 1)
                        received.push_back(Json::parse(payload));
                }
                closed = closed || count == 0;
            }
            came.notify_all();
            // A board that reads slowly: by default a few megabytes a second.
            std::this_thread::sleep_for(pause);
        }
    }

    const std::chrono::milliseconds pause;
    std::mutex saying;
    int socket = -1;
    std::atomic<bool> done = false;
    std::mutex mutex;
    std::condition_variable came;
    std::vector<Json> received;
    bool closed = false;
    std::thread reading;
};

/// A pupil's tool message to her board, of about that size.
Json word(const std::string& tag, std::size_t size = 16)
{
    return Json({16,
                 "m",
                 Json::object(),
                 "tool",
                 Json::array(),
                 {{"toolID", "x"}, {"tag", tag}, {"picture", std::string(size, 'x')}}});
}

/// A group on links of its own, whose board reads slowly, and pupils of it who may flood it from threads of their
/// own. As the services end, the loop stops, then the links end.
struct FloodedGroup {
    FloodedGroup(Links::Bounds bounds, Broker::Rules rules, std::chrono::milliseconds pause = 10ms)
        : broker([](const std::string&) {}, withSignIn(std::move(rules)), [] { return Broker::Clock::now(); }),
          links(broker, std::move(bounds)),
          board(std::make_unique<SlowBoard>(links, loop.context, pause)),
          code(board->groupCode())
    {
        EXPECT_FALSE(code.empty());
    }
    ~FloodedGroup()
    {
        // A flood still under way ends with its pupil's link.
        for (const auto& pupil : pupils)
            ::shutdown(pupil.socket, SHUT_RDWR);
        for (auto& flood : floods)
            flood.join();
        board.reset();
        loop.halt();
    }
    FloodedGroup(const FloodedGroup&) = delete;

    static Broker::Rules withSignIn(Broker::Rules rules)
    {
        rules.signedIn = [](std::int64_t, const std::string&) { return true; };
        return rules;
    }

    /// A pupil who joined, once her board has heard of it. Her client stays put while others join.
    const Client& join(const std::string& name, const std::string& source)
    {
        const auto [mine, theirs] = connectedPair();
        const auto rest = textFrame(Json({1, "Taviro", {{"name", name}}}).dump()) +
                          textFrame(Json({32, "j1", Json::object(), code}).dump());
        EXPECT_TRUE(links.take({.socket = theirs, .head = upgradeHead, .rest = rest, .peer = source, .source = source},
                               loop.context, {}));
        EXPECT_TRUE(board->await([&](const Json& message) {
            return message.at(0) == 36 && message.at(5).value("event", "") == "subscribed" &&
                   message.at(5).value("name", "") == name;
        })) << name;
        auto& pupil = pupils.emplace_back();
        pupil.socket = mine;
        return pupil;
    }

    /// The pupil sends words tagged 1 to count back to back, as fast as her link takes them, then what follows.
    void flood(const Client& pupil, int count, std::size_t size, std::string then = {})
    {
        floods.emplace_back([count, size, then = std::move(then), socket = pupil.socket] {
            const timeval patience{.tv_sec = 60, .tv_usec = 0};
            setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            for (int n = 1; n <= count; ++n) {
                const auto bytes = textFrame(word(std::to_string(n), size).dump());
                if (::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
                    return;
            }
            if (!then.empty())
                (void)::send(socket, then.data(), then.size(), MSG_NOSIGNAL);
        });
    }

    Broker broker;
    Loop loop;
    Links links;
    std::unique_ptr<SlowBoard> board;
    std::string code;
    std::deque<Client> pupils;
    std::vector<std::thread> floods;
};

/// The tags of a pupil's words among the messages, in the order they came.
std::vector<std::string> tagsOf(const std::vector<Json>& messages, const std::string& name)
{
    std::vector<std::string> tags;
    for (const auto& message : messages)
        if (message.at(0) == 36 && message.at(5).value("name", "") == name && message.at(5).contains("tag"))
            tags.push_back(message.at(5).at("tag"));
    return tags;
}

/// The tags 1 to count, as a pupil who floods sends them.
std::vector<std::string> tagsUpTo(int count)
{
    std::vector<std::string> tags;
    for (int n = 1; n <= count; ++n)
        tags.push_back(std::to_string(n));
    return tags;
}

// A pupil who sends her board long messages back to back, faster than the board reads them, is slowed; the board is
// never closed for it, and the honest class's long answers, together more than the board's queue may hold, reach it.
TEST(LinkTest, APupilWhoFloodsHerBoardIsSlowedAndTheBoardKeepsItsClass)
{
    FloodedGroup group({.pupilShare = std::size_t{1} << 20}, {.boardWordBytes = std::size_t{2} << 20});
    constexpr int flood = 16;
    constexpr std::size_t answer = std::size_t{512} << 10;
    group.flood(group.join("Flo", "10.0.0.2"), flood, answer);
    const std::vector<std::string> names = {"Ann", "Bo", "Cy", "Di", "Ed", "Fe"};
    for (std::size_t index = 0; index < names.size(); ++index)
        send(group.join(names[index], "10.0.1." + std::to_string(index)), word("0", answer));

    for (const auto& name : names)
        EXPECT_TRUE(group.board->said(name, "0")) << name;
    EXPECT_TRUE(group.board->said("Flo", std::to_string(flood))) << "the one who floods is slowed, not closed";
    const std::lock_guard lock(group.board->mutex);
    EXPECT_FALSE(group.board->closed) << "the board stays open";
}

// A board on a slow network takes a pupil's long answer a little at a time, for longer than a board that takes nothing
// is given: it keeps its link and gets the whole answer.
TEST(LinkTest, ABoardThatTakesALongAnswerSlowlyKeepsItsLink)
{
    Broker broker([](const std::string&) {}, {.signedIn = [](std::int64_t, const std::string&) { return true; }},
                  [] { return Broker::Clock::now(); });
    Loop loop;
    Links links(broker, {.stallAfter = 2s});
    const std::unique_ptr<Loop, void (*)(Loop*)> halting(&loop, [](Loop* stopped) { stopped->halt(); });
    // About 640 KiB a second: the answer takes some five seconds to come.
    SlowBoard board(links, loop.context, 100ms);
    const std::string code = board.groupCode();
    ASSERT_FALSE(code.empty());
    const auto [mine, theirs] = connectedPair();
    Client pupil;
    pupil.socket = mine;
    const auto rest = textFrame(Json({1, "Taviro", {{"name", "Ann"}}}).dump()) +
                      textFrame(Json({32, "j1", Json::object(), code}).dump());
    ASSERT_TRUE(
        links.take({.socket = theirs, .head = upgradeHead, .rest = rest, .peer = "10.0.1.1", .source = "10.0.1.1"},
                   loop.context, {}));
    ASSERT_TRUE(board.await(
        [](const Json& message) { return message.at(0) == 36 && message.at(5).value("event", "") == "subscribed"; }));
    send(pupil, Json({16,
                      "m",
                      Json::object(),
                      "tool",
                      Json::array(),
                      {{"toolID", "x"}, {"tag", "1"}, {"picture", std::string(std::size_t{3} << 20, 'x')}}}));

    EXPECT_TRUE(board.said("Ann", "1")) << "the whole answer reaches the board";
    const std::lock_guard lock(board.mutex);
    EXPECT_FALSE(board.closed) << "the board stays open";
}

// Pupils take turns at their board by what each was handed: one who floods it from several links under other names
// does not keep the class waiting, and a short answer goes ahead of the long words that wait.
TEST(LinkTest, AShortAnswerGoesAheadOfTheLongWordsOfPupilsWhoFlood)
{
    FloodedGroup group({.pupilShare = std::size_t{4} << 20}, {.boardWordBytes = std::size_t{16} << 20}, 40ms);
    const auto& honest = group.join("Ann", "10.0.1.1");
    constexpr int flood = 40;
    constexpr std::size_t longWord = std::size_t{256} << 10;
    group.flood(group.join("Flo", "10.0.0.2"), flood, longWord);
    group.flood(group.join("Fay", "10.0.0.3"), flood, longWord);
    // The flood is under way: the board has had a few of its words, and the rest wait.
    ASSERT_TRUE(group.board->until([](const std::vector<Json>& messages) {
        return tagsOf(messages, "Flo").size() + tagsOf(messages, "Fay").size() >= 8;
    }));
    std::size_t before = 0;
    {
        const std::lock_guard lock(group.board->mutex);
        before = group.board->received.size();
    }
    const auto sent = std::chrono::steady_clock::now();
    send(honest, word("answer"));
    ASSERT_TRUE(group.board->said("Ann", "answer"));
    const auto waited = std::chrono::steady_clock::now() - sent;

    std::size_t ahead = 0;
    {
        const std::lock_guard lock(group.board->mutex);
        const auto& received = group.board->received;
        for (auto message = received.begin() + static_cast<std::ptrdiff_t>(before);
             message != received.end() && !(message->at(0) == 36 && message->at(5).value("name", "") == "Ann");
             ++message)
            ahead += message->at(0) == 36 ? 1 : 0;
    }
    RecordProperty("waitedMs", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
    RecordProperty("floodWordsAhead", static_cast<int>(ahead));
    EXPECT_LE(ahead, 3u) << "words of those who flood that went out ahead of the answer";
    const std::lock_guard lock(group.board->mutex);
    EXPECT_FALSE(group.board->closed);
}

// A board whose network drops during a flood and that comes back for what it missed is given every word of each pupil
// once, in the order she sent them, none lost, as long as the flood goes on before and after.
TEST(LinkTest, ABoardThatComesBackDuringAFloodGetsEveryWordOnceInEachPupilsOrder)
{
    FloodedGroup group({.pupilShare = std::size_t{1} << 20}, {.boardWordBytes = std::size_t{4} << 20});
    const auto& honest = group.join("Ann", "10.0.1.1");
    constexpr int flood = 30;
    group.flood(group.join("Flo", "10.0.0.2"), flood, std::size_t{128} << 10);
    group.flood(group.join("Fay", "10.0.0.3"), flood, std::size_t{128} << 10);
    constexpr int answers = 10;
    for (int n = 1; n <= answers; ++n)
        send(honest, word(std::to_string(n)));
    ASSERT_TRUE(group.board->until([](const std::vector<Json>& messages) {
        return tagsOf(messages, "Flo").size() + tagsOf(messages, "Fay").size() >= 6;
    }));
    group.board->hangUp();
    const auto hello = group.board->comeBack();
    std::vector<Json> before;
    std::swap(before, group.board->received);
    group.board = std::make_unique<SlowBoard>(group.links, group.loop.context, 10ms, hello);
    for (const auto* name : {"Flo", "Fay"})
        ASSERT_TRUE(group.board->said(name, std::to_string(flood))) << name;

    const std::lock_guard lock(group.board->mutex);
    auto all = before;
    all.insert(all.end(), group.board->received.begin(), group.board->received.end());
    EXPECT_EQ(tagsOf(all, "Flo"), tagsUpTo(flood));
    EXPECT_EQ(tagsOf(all, "Fay"), tagsUpTo(flood));
    EXPECT_EQ(tagsOf(all, "Ann"), tagsUpTo(answers));
    EXPECT_FALSE(group.board->closed);
}

// Words still waiting for the board when their pupil leaves reach it, in her order, before the board hears that she
// left; when the group closes, those of the pupils who flood it go nowhere and their links read on.
TEST(LinkTest, WordsStillWaitingWhenAPupilLeavesOrTheGroupClosesAreSettled)
{
    FloodedGroup group({.pupilShare = std::size_t{1} << 20}, {.boardWordBytes = std::size_t{2} << 20});
    constexpr int flood = 20;
    constexpr std::size_t longWord = std::size_t{256} << 10;
    const std::string goodbye("\x88\x80\0\0\0\0", 6);
    group.flood(group.join("Flo", "10.0.0.2"), flood, longWord, goodbye);
    const auto& fay = group.join("Fay", "10.0.0.3");
    group.flood(fay, 3 * flood, longWord, textFrame(Json({48, "after", Json::object(), "x"}).dump()));
    ASSERT_TRUE(group.board->await(
        [](const Json& message) { return message.at(0) == 36 && message.at(5).value("event", "") == "disconnected"; }));
    {
        const std::lock_guard lock(group.board->mutex);
        const auto& received = group.board->received;
        EXPECT_EQ(tagsOf(received, "Flo"), tagsUpTo(flood)) << "all of hers, in her order";
        const auto left = std::ranges::find_if(received, [](const Json& message) {
            return message.at(0) == 36 && message.at(5).contains("event") &&
                   message.at(5).at("event") == "disconnected";
        });
        EXPECT_EQ(tagsOf({left, received.end()}, "Flo"), std::vector<std::string>()) << "none after she left";
        EXPECT_LT(tagsOf(received, "Fay").size(), std::size_t{3} * flood) << "the other flood goes on";
    }

    group.board->say(Json({34, group.code}));
    EXPECT_TRUE(group.board->await([](const Json& message) { return message.at(0) == 35; }));
    // Her link reads on: the rest of her words go nowhere, and one too long for a link in no group ends it.
    bool toldOfTheClose = false;
    bool readOn = false;
    for (const auto& [opcode, payload] : framesOf(fay.hear(30s))) {
        toldOfTheClose = toldOfTheClose || (opcode == 1 && Json::parse(payload).at(0) == 35);
        readOn = readOn || opcode == 8 || (opcode == 1 && Json::parse(payload).at(0) == 50);
    }
    EXPECT_TRUE(toldOfTheClose);
    EXPECT_TRUE(readOn) << "her link is not left waiting for the closed group's board";
    const std::lock_guard lock(group.board->mutex);
    EXPECT_FALSE(group.board->closed);
}

} // namespace
