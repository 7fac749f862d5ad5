#include "services/taviro/Broker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace vistrel::services;
using namespace vistrel::services::taviro;
using namespace std::chrono_literals;

namespace {

struct Peer final : Outlet {
    void deliver(std::string text) override { received.push_back(Json::parse(text)); }
    void drop(std::uint16_t status, std::string) override { dropped = status; }

    /// Takes what has come.
    std::vector<Json> take() { return std::exchange(received, {}); }
    Json last()
    {
        EXPECT_FALSE(received.empty());
        return received.empty() ? Json() : take().back();
    }

    std::vector<Json> received;
    std::uint16_t dropped = 0;
};

class BrokerTest : public testing::Test {
protected:
    Broker::Clock::time_point now = Broker::Clock::now();
    std::vector<std::string> log;
    std::string masterId;
    Broker broker{[this](const std::string& line) { log.push_back(line); }, [this] { return now; }};

    void send(Peer& peer, const Json& message) { broker.receive(peer, message.dump()); }
    Peer& connect(Peer& peer, const std::string& address = "10.0.0.1")
    {
        broker.attach(peer, address);
        return peer;
    }
    /// A teacher's board with an open room; returns the code.
    std::string openRoom(Peer& teacher, const std::string& address = "10.0.0.1")
    {
        send(connect(teacher, address), {1, "Taviro", {{"name", "ZendrikVistrel"}, {"assumedMaster", true}}});
        masterId = teacher.take().at(0).at(1);
        send(teacher, {32, "r1", Json::object(), ""});
        return teacher.take().back().at(2);
    }
    /// A pupil in the room; returns its session.
    std::string join(Peer& pupil, const std::string& name, const std::string& code,
                     const std::string& address = "10.0.0.2")
    {
        send(connect(pupil, address), {1, "Taviro", {{"name", name}}});
        const auto session = pupil.take().at(0).at(1).get<std::string>();
        send(pupil, {32, "j1", Json::object(), code});
        return session;
    }
    static std::string errorOf(const Json& message) { return message.at(0) == 8 ? message.at(3) : ""; }
};

TEST_F(BrokerTest, TeacherOpensOneRoomAndPupilsJoinItByCode)
{
    Peer teacher, ann;
    send(connect(teacher), {1, "Taviro", {{"name", "ZendrikVistrel"}, {"assumedMaster", true}}});
    const auto welcome = teacher.last();
    ASSERT_EQ(welcome.at(0), 2);
    const auto master = welcome.at(1).get<std::string>();
    EXPECT_GE(master.size(), 32u);

    send(teacher, {32, "r1", Json::object(), ""});
    const auto subscribed = teacher.last();
    EXPECT_EQ(subscribed.at(0), 33);
    EXPECT_EQ(subscribed.at(1), "r1");
    const auto code = subscribed.at(2).get<std::string>();
    EXPECT_EQ(code.size(), 8u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), code.npos);
    EXPECT_EQ(log, std::vector<std::string>{"room opened " + code});
    send(teacher, {32, "r2", Json::object(), ""});
    EXPECT_EQ(errorOf(teacher.last()), "error.broker.subscribe.already_subscribed");

    send(connect(ann, "10.0.0.2"), {1, "Taviro", {{"name", " Ann "}, {"toolStateId", "voteApp_17"}}});
    const auto pupil = ann.last().at(1).get<std::string>();
    send(ann, {32, "j1", Json::object(), code.substr(0, 4) + " " + code.substr(4)});
    EXPECT_EQ(ann.last(), Json({33, "j1", code}));
    const auto entered = teacher.last();
    EXPECT_EQ(entered.at(0), 36);
    EXPECT_EQ(entered.at(1), code);
    EXPECT_EQ(entered.at(3), Json({{"session", pupil}}));
    EXPECT_EQ(entered.at(5),
              Json({{"event", "subscribed"}, {"subscription", pupil}, {"name", "Ann"}, {"toolStateId", "voteApp_17"}}));

    Peer bob;
    join(bob, "Bob", "87654321", "10.0.0.3");
    EXPECT_EQ(errorOf(bob.last()), "error.broker.subscribe.no_subscription");
    send(bob, {48, "p1", Json::object(), "ping", {nullptr}, Json::object()});
    EXPECT_EQ(bob.last(), Json({50, "p1", Json::object()}));
}

// A pupil may only speak to the teacher, of tools, and as itself.
TEST_F(BrokerTest, PupilsReachOnlyTheTeacherAndOnlyAsThemselves)
{
    Peer teacher, ann, bob;
    const auto code = openRoom(teacher);
    const auto annId = join(ann, "Ann", code);
    const auto bobId = join(bob, "Bob", code, "10.0.0.3");
    teacher.take(), ann.take(), bob.take();

    send(ann, {16,
               "m1",
               {{"subscriptions", {bobId}}},
               "tool",
               Json::array(),
               {{"toolID", "voteApp"},
                {"voteIndex", 1},
                {"name", "Bob"},
                {"sessionID", bobId},
                {"event", "subscribed"},
                {"publish_id", 7}}});
    const auto forwarded = teacher.last();
    EXPECT_EQ(forwarded.at(3), Json({{"session", annId}}));
    EXPECT_EQ(forwarded.at(5), Json({{"toolID", "voteApp"},
                                     {"voteIndex", 1},
                                     {"name", "Ann"},
                                     {"sessionID", annId},
                                     {"event", "tool"},
                                     {"publish_id", 7}}));
    EXPECT_TRUE(bob.received.empty());

    for (const auto* topic : {"controller", "ack", "subscribed", "unsubscribed", "disconnected"})
        send(ann, {16,
                   "m2",
                   Json::object(),
                   topic,
                   Json::array(),
                   {{"action", "masterID"}, {"masterID", annId}, {"subscription", bobId}}});
    send(ann, {16, "m3", Json::object(), "tool", Json::array(), {"not", "an object"}});
    EXPECT_TRUE(teacher.received.empty());
    EXPECT_TRUE(bob.received.empty());
}

TEST_F(BrokerTest, TeacherAddressesChosenPupilsOrAllAndDisconnectTakesAPupilOut)
{
    Peer teacher, ann, bob;
    const auto code = openRoom(teacher);
    const auto annId = join(ann, "Ann", code);
    const auto bobId = join(bob, "Bob", code, "10.0.0.3");
    teacher.take(), ann.take(), bob.take();

    send(teacher, {16,
                   "c1",
                   {{"subscriptions", {"gone-session", annId}}},
                   "controller",
                   Json::array(),
                   {{"action", "pause"}, {"event", "controller"}}});
    ASSERT_EQ(ann.received.size(), 1u);
    EXPECT_EQ(ann.received[0].at(0), 36);
    EXPECT_EQ(ann.received[0].at(5), Json({{"action", "pause"}, {"event", "controller"}}));
    EXPECT_TRUE(bob.received.empty());
    ann.take();

    send(teacher, {16,
                   "c2",
                   {{"subscriptions", {bobId}}},
                   "controller",
                   Json::array(),
                   {{"action", "disconnect"}, {"event", "controller"}}});
    EXPECT_EQ(bob.last().at(5).at("action"), "disconnect");
    send(teacher, {16, "c3", Json::object(), "tool", Json::array(), {{"type", "voteDone"}, {"event", "tool"}}});
    EXPECT_EQ(ann.last().at(5).at("type"), "voteDone");
    EXPECT_TRUE(bob.received.empty()) << "no longer in the room";
    send(bob, {16, "m1", Json::object(), "tool", Json::array(), {{"tag", "late"}}});
    EXPECT_TRUE(teacher.received.empty());
}

TEST_F(BrokerTest, TeacherHearsWhoDropsAndWhoLeavesAndEndsTheRoom)
{
    Peer teacher, ann, bob;
    const auto code = openRoom(teacher);
    const auto annId = join(ann, "Ann", code);
    join(bob, "Bob", code, "10.0.0.3");
    teacher.take(), ann.take(), bob.take();

    broker.detach(ann);
    EXPECT_EQ(teacher.last().at(5), Json({{"event", "disconnected"}, {"name", "Ann"}, {"subscription", annId}}));
    send(bob, {34, code});
    EXPECT_EQ(teacher.last().at(5).at("event"), "unsubscribed");
    EXPECT_EQ(bob.last(), Json({35, code}));

    Peer cara;
    join(cara, "Cara", code, "10.0.0.4");
    teacher.take(), cara.take();
    send(teacher, {34, code});
    EXPECT_EQ(cara.last(), Json({35, code}));
    EXPECT_EQ(log.back(), "room closed " + code + ", ended by the teacher");
    Peer late;
    join(late, "Dan", code, "10.0.0.5");
    EXPECT_EQ(errorOf(late.last()), "error.broker.subscribe.no_subscription");
}

TEST_F(BrokerTest, TeacherWhoVanishesResumesOnlyFromTheSameAddressWithinAMinute)
{
    Peer teacher, ann, bob;
    const auto code = openRoom(teacher);
    const auto annId = join(ann, "Ann", code);
    teacher.take(), ann.take();
    const Json resume = {1, "Taviro", {{"assumedMaster", true}, {"session", masterId}, {"connected", true}}};

    // While the teacher's board is heard from, someone else with its id is turned away, and the board keeps its room.
    Peer impostor;
    send(connect(impostor, "10.0.0.1"), resume);
    EXPECT_EQ(impostor.dropped, 1013);
    EXPECT_TRUE(impostor.received.empty());

    broker.detach(teacher);
    join(bob, "Bob", code, "10.0.0.3");
    EXPECT_EQ(errorOf(bob.last()), "error.router.no_master_connection");
    broker.detach(ann);
    now += 30s;

    // The teacher's id reaches every pupil, so from another address it resumes nothing.
    Peer stranger;
    send(connect(stranger, "10.0.0.2"), resume);
    EXPECT_EQ(errorOf(stranger.last()), "error.router.unregistered_procedure");

    Peer back;
    send(connect(back, "10.0.0.1"), resume);
    auto received = back.take();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], Json({2, masterId, Json::object()}));
    EXPECT_EQ(received[1].at(5), Json({{"event", "disconnected"}, {"name", "Ann"}, {"subscription", annId}}))
        << "what happened meanwhile";
    join(bob, "Bob", code, "10.0.0.3");
    EXPECT_EQ(bob.take().back().at(0), 33);
    EXPECT_EQ(back.last().at(5).at("name"), "Bob");

    // Gone for a minute, the room ends and the id is void.
    broker.detach(back);
    now += Broker::masterGrace;
    broker.sweep();
    EXPECT_EQ(bob.last(), Json({35, code}));
    EXPECT_EQ(log.back(), "room closed " + code + ", the teacher did not come back");
    Peer late;
    send(connect(late, "10.0.0.1"), resume);
    EXPECT_EQ(errorOf(late.last()), "error.router.unregistered_procedure");
}

TEST_F(BrokerTest, ASilentTeacherLinkCountsAsGone)
{
    Peer teacher;
    openRoom(teacher);
    now += Broker::masterSilence + 1s;
    Peer back;
    send(connect(back, "10.0.0.1"),
         {1, "Taviro", {{"assumedMaster", true}, {"session", masterId}, {"connected", true}}});
    EXPECT_EQ(back.last(), Json({2, masterId, Json::object()}));
    EXPECT_EQ(teacher.dropped, 1001);
    broker.detach(teacher);
    send(back, {48, "p", Json::object(), "ping", {nullptr}, Json::object()});
    EXPECT_EQ(back.last().at(0), 50) << "the old link's end leaves the new one alone";
}

TEST_F(BrokerTest, TenWrongCodesInAMinuteStopTheJudgingForThatAddress)
{
    Peer teacher, guesser, other;
    const auto code = openRoom(teacher);
    send(connect(guesser, "10.0.0.7"), {1, "Taviro", {{"name", "Guesser"}}});
    for (int guess = 0; guess < 10; ++guess)
        send(guesser, {32, "g", Json::object(), guess % 2 ? "00000000" : "not a code"});
    EXPECT_EQ(errorOf(guesser.last()), "error.broker.subscribe.no_subscription");
    send(guesser, {32, "g", Json::object(), code});
    EXPECT_EQ(errorOf(guesser.last()), "error.broker.subscribe.too_many_attempts") << "not even the right one";

    join(other, "Other", code, "10.0.0.8");
    EXPECT_EQ(other.last().at(0), 33) << "another address is still judged";
    now += 61s;
    send(guesser, {32, "g", Json::object(), code});
    EXPECT_EQ(guesser.last().at(0), 33);
}

TEST_F(BrokerTest, NamesAreBoundedAndOnePupilHoldsEachName)
{
    Peer teacher;
    const auto code = openRoom(teacher);
    const std::string forty(40, 'x');
    const std::string umlauts = "\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4";
    for (const Json& name : {Json(""), Json("   "), Json(forty + "x"), Json("a\tb"), Json(12), Json(nullptr)}) {
        Peer pupil;
        send(connect(pupil, "10.0.0.2"), {1, "Taviro", {{"name", name}}});
        EXPECT_EQ(pupil.dropped, 1008) << name;
        EXPECT_EQ(pupil.last().at(0), 3) << name;
    }
    for (const auto& name : {forty, umlauts + umlauts}) {
        Peer pupil;
        send(connect(pupil, "10.0.0.2"), {1, "Taviro", {{"name", name}}});
        EXPECT_EQ(pupil.last().at(0), 2) << name;
    }

    Peer ann, twin, again;
    join(ann, "Ann", code, "10.0.0.2");
    join(twin, "Ann", code, "10.0.0.3");
    EXPECT_EQ(errorOf(twin.last()), "error.broker.subscribe.name_taken");
    teacher.take(), ann.take();
    // The same device, back before its old link was noticed to be gone, takes its place.
    const auto newId = join(again, "Ann", code, "10.0.0.2");
    EXPECT_EQ(again.last().at(0), 33);
    EXPECT_EQ(ann.last(), Json({35, code}));
    EXPECT_EQ(teacher.last().at(5).at("subscription"), newId);
    broker.detach(ann);
    EXPECT_TRUE(teacher.received.empty()) << "the old link's end is no news";
}

} // namespace

namespace {

// What a stranger sends is bounded before the broker holds it: a message nested too deep is dropped unread, and what
// piles up for an absent teacher is bounded by its bytes.
TEST_F(BrokerTest, MessagesTooDeepOrPilingUpAreBounded)
{
    Peer teacher, ann;
    const auto code = openRoom(teacher);
    join(ann, "Ann", code);
    teacher.take();
    const auto nested = [](std::size_t depth) {
        return R"([16,"m",{},"tool",[],{"toolID":"x","state":)" + std::string(depth, '[') + std::string(depth, ']') +
               "}]";
    };
    broker.receive(ann, nested(100'000));
    EXPECT_TRUE(teacher.received.empty());
    broker.receive(ann, nested(Broker::maxDepth - 2));
    EXPECT_EQ(teacher.last().at(5).at("toolID"), "x");
    broker.receive(ann, R"([16,"m",{},"tool",[],{"text":"[[[[[[ \" {{{{ ]]"}])");
    EXPECT_EQ(teacher.last().at(5).at("text"), "[[[[[[ \" {{{{ ]]") << "brackets in texts do not count";

    broker.detach(teacher);
    const std::string megabyte(1 << 20, 'a');
    for (int message = 0; message < 24; ++message)
        send(ann, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"n", message}, {"a", megabyte}}});
    Peer back;
    send(connect(back, "10.0.0.1"),
         {1, "Taviro", {{"assumedMaster", true}, {"session", masterId}, {"connected", true}}});
    auto received = back.take();
    ASSERT_GT(received.size(), 8u);
    EXPECT_LE((received.size() - 1) << 20, Broker::maxPendingBytes);
    for (std::size_t index = 1; index < received.size(); ++index)
        EXPECT_EQ(received[index].at(5).at("n"), index - 1) << "in order, the first ones kept";
    send(ann, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"n", 99}}});
    EXPECT_EQ(back.last().at(5).at("n"), 99);
}

} // namespace
