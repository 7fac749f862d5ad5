#include "services/taviro/Link.h"
#include "services/taviro/Broker.h"

#include <arpa/inet.h>
#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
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
    const std::atomic<bool> stopping = false;
    std::thread link([&, server = server] {
        serveWebSocket(broker, {.socket = server, .head = head, .rest = rest, .peer = "10.0.0.2", .source = "10.0.0.2"},
                       stopping);
        ::close(server);
    });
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
    link.join();

    std::vector<std::string> events;
    for (const auto& message : teacher.received)
        if (message.at(0) == 36)
            events.push_back(message.at(5).at("event"));
    EXPECT_EQ(events, (std::vector<std::string>{"subscribed", "tool", "disconnected"}));
    EXPECT_EQ(teacher.received.at(teacher.received.size() - 2).at(5).at("voteIndex"), 2);
}

} // namespace
