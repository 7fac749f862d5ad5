#include "services/taviro/Link.h"
#include "services/taviro/Broker.h"

#include <arpa/inet.h>
#include <boost/asio.hpp>
#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <span>
#include <sys/socket.h>
#include <unistd.h>

using namespace vistrel::services;
using namespace vistrel::services::taviro;
using namespace std::chrono_literals;

namespace {

/// A text frame as a client sends it, masked with zeros.
std::string textFrame(const std::string& payload)
{
    std::string bytes{'\x81'};
    if (payload.size() < 126) {
        bytes += static_cast<char>(0x80 | payload.size());
    } else {
        bytes += '\xFE';
        bytes += static_cast<char>(payload.size() >> 8);
        bytes += static_cast<char>(payload.size() & 0xFF);
    }
    return bytes + std::string(4, '\0') + payload;
}

/// Both ends of a TCP connection on loopback.
std::pair<int, int> connectedPair()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::listen(listener, 1), 0);
    EXPECT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), size), 0);
    const int server = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    return {client, server};
}

/// The teacher's board, which can hold up the pupil's link by not returning from a delivery.
struct Teacher final : Outlet {
    void deliver(std::string text) override
    {
        auto message = Json::parse(text);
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
    const std::string head = "GET / HTTP/1.1\r\nHost: board\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    // The pupil says hello and joins; the link is held up while it tells the teacher of the pupil.
    const auto rest = textFrame(Json({1, "Taviro", {{"name", "Ann"}}}).dump()) +
                      textFrame(Json({32, "j1", Json::object(), code}).dump());
    boost::asio::io_context loop;
    auto work = boost::asio::make_work_guard(loop);
    std::thread running([&] { loop.run(); });
    std::promise<void> ended;
    Links links(broker);
    ASSERT_TRUE(links.take({.socket = server, .head = head, .rest = rest, .peer = "10.0.0.2", .source = "10.0.0.2"},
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
    ~Client()
    {
        if (socket >= 0)
            ::close(socket);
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

// Links that never come to a group are bounded per source and closed after a while; past the total, links are refused
// at once. The teacher's own computer is not bounded per source.
TEST(LinkTest, LinksShortOfAGroupAreBoundedAndClosed)
{
    Broker broker([](const std::string&) {}, {}, [] { return Broker::Clock::now(); });
    boost::asio::io_context loop;
    auto work = boost::asio::make_work_guard(loop);
    std::thread running([&] { loop.run(); });
    Links links(broker, {.maxLinks = 5, .waitingPerSource = 2, .helloWithin = 1s, .groupWithin = 2s});
    const std::string head = "GET / HTTP/1.1\r\nHost: board\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    std::atomic<int> ended = 0;
    std::vector<Client> clients(7);
    const auto open = [&](Client& client, const std::string& source, const std::string& rest = {}) {
        const auto [mine, theirs] = connectedPair();
        client.socket = mine;
        return links.take({.socket = theirs, .head = head, .rest = rest, .peer = source, .source = source}, loop,
                          [&] { ++ended; });
    };
    const auto hello = textFrame(Json({1, "Taviro", {{"name", "Ann"}}}).dump());
    ASSERT_TRUE(open(clients[0], "10.0.0.2"));
    ASSERT_TRUE(open(clients[1], "10.0.0.2", hello));
    ASSERT_TRUE(open(clients[2], "10.0.0.2"));
    EXPECT_TRUE(clients[2].hear().starts_with("HTTP/1.1 429")) << "a third waiting link of one source";
    for (auto& client : std::span(clients).subspan(3, 3))
        ASSERT_TRUE(open(client, "127.0.0.1"));
    ASSERT_TRUE(open(clients[6], "10.0.0.3"));
    EXPECT_TRUE(clients[6].hear().starts_with("HTTP/1.1 503")) << "past the total";

    // Without HELLO a link is closed after a second; after HELLO, without a group, a second later.
    const auto silent = clients[0].hear(4s);
    EXPECT_NE(silent.find("No HELLO came."), silent.npos);
    const auto greeted = clients[1].hear(4s);
    EXPECT_NE(greeted.find("No group was joined."), greeted.npos);
    EXPECT_EQ(greeted.find("No HELLO came."), greeted.npos);

    links.closeAll();
    for (int wait = 0; wait < 100 && links.count() > 0; ++wait)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(links.count(), 0u);
    EXPECT_EQ(ended, 7);
    work.reset();
    loop.stop();
    running.join();
}

} // namespace
