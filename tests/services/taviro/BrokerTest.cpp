#include "services/taviro/Broker.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

using namespace vistrel::services;
using namespace vistrel::services::taviro;
using namespace std::chrono_literals;

namespace {

struct Peer final : Outlet {
    void deliver(const Message& text, Delivery delivery) override
    {
        received.push_back(Json::parse(*text));
        deliveries.push_back(delivery);
    }
    void drop(std::uint16_t status, std::string) override { dropped = status; }
    /// Whether each of its words, as it came, would hold a pupil's link until her board has taken it.
    std::shared_ptr<const void> owe(std::size_t, bool holds) override
    {
        held.push_back(holds);
        return nullptr;
    }
    /// A board's link that takes one of its pupils' words each time it is told to, else all as they come.
    bool wantsWords() override { return !oneAtATime || taking > 0; }
    void deliverEvent(const std::string& start, const Message& rest, std::shared_ptr<const void> owed) override
    {
        taking -= taking > 0 ? 1 : 0;
        Outlet::deliverEvent(start, rest, std::move(owed));
    }

    /// Takes what has come.
    std::vector<Json> take() { return std::exchange(received, {}); }
    Json last()
    {
        EXPECT_FALSE(received.empty());
        return received.empty() ? Json() : take().back();
    }

    std::vector<Json> received;
    std::vector<Delivery> deliveries;
    std::vector<bool> held;
    std::uint16_t dropped = 0;
    bool oneAtATime = false;
    int taking = 0;
};

class BrokerTest : public testing::Test {
protected:
    Broker::Clock::time_point now = Broker::Clock::now();
    std::vector<std::string> log;
    std::string masterId;
    std::string resumeKey;
    /// The accounts cannot be read just now.
    bool accountsBusy = false;
    Broker broker{[this](const std::string& line) { log.push_back(line); },
                  {.signedIn =
                       [this](std::int64_t id, const std::string& key) {
                           if (accountsBusy)
                               throw std::runtime_error("the database is busy");
                           return key == "key-of-" + std::to_string(id);
                       },
                   .pupilsPerDevice = 3,
                   .namesPerPage = 2,
                   .pupilsPerGroup = 8,
                   .wrongCodesPerSource = 30,
                   .pendingBytes = 1 << 20,
                   .boardWordBytes = 1 << 20},
                  [this] { return now; }};
    static inline const Json signIn = {
        {"name", "ZendrikVistrel"}, {"assumedMaster", true}, {"user_id", 7}, {"user_key", "key-of-7"}};

    void send(Peer& peer, const Json& message) { broker.receive(peer, message.dump()); }
    Peer& connect(Peer& peer, const std::string& address = "10.0.0.1")
    {
        broker.attach(peer, address);
        return peer;
    }
    /// A teacher's board with an open room; returns the code.
    std::string openRoom(Peer& teacher, const std::string& address = "10.0.0.1")
    {
        send(connect(teacher, address), {1, "Taviro", signIn});
        const auto welcome = teacher.take().at(0);
        masterId = welcome.at(1);
        resumeKey = welcome.at(2).value("resumeKey", "");
        send(teacher, {32, "r1", Json::object(), ""});
        return teacher.take().back().at(2);
    }
    /// The board's HELLO as it comes back: its sign-in, its session and the key of its WELCOME.
    Json resume() const
    {
        auto details = signIn;
        details.update({{"session", masterId}, {"connected", true}, {"resumeKey", resumeKey}});
        return {1, "Taviro", details};
    }
    /// A pupil in the room, with the key of an earlier join when given; returns its session.
    std::string join(Peer& pupil, const std::string& name, const std::string& code,
                     const std::string& address = "10.0.0.2", const std::string& key = {})
    {
        Json details = {{"name", name}};
        if (!key.empty())
            details["pupilKey"] = key;
        send(connect(pupil, address), {1, "Taviro", details});
        const auto welcome = pupil.take().at(0);
        const auto session = welcome.at(1).get<std::string>();
        pupilKeys[&pupil] = welcome.at(2).value("pupilKey", "");
        send(pupil, {32, "j1", Json::object(), code});
        return session;
    }
    static std::string errorOf(const Json& message) { return message.at(0) == 8 ? message.at(3) : ""; }
    std::map<const Peer*, std::string> pupilKeys;
};

TEST_F(BrokerTest, TeacherOpensOneRoomAndPupilsJoinItByCode)
{
    Peer teacher, ann;
    // Only a signed-in teacher's board opens a room.
    for (const auto& [id, key] : {std::pair{Json(7), Json("wrong")}, {Json(8), Json("key-of-7")}, {Json(), Json()}}) {
        Peer stranger;
        Json details = {{"name", "T"}, {"assumedMaster", true}, {"user_id", id}, {"user_key", key}};
        send(connect(stranger), {1, "Taviro", details});
        EXPECT_EQ(stranger.last(), Json({3, Json::object(), "error.broker.not_signed_in"})) << details;
        EXPECT_EQ(stranger.dropped, 1008);
    }
    auto byText = signIn;
    byText["user_id"] = "7";
    send(connect(teacher), {1, "Taviro", byText});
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

    // A long word is written out for the teacher apart from the others, to the same event.
    std::int64_t last = 0;
    for (const auto& picture : {std::string(), std::string(std::size_t{70} << 10, 'p')}) {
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
                    {"publish_id", 7},
                    {"picture", picture}}});
        const auto forwarded = teacher.last();
        EXPECT_EQ(teacher.deliveries.back(), Delivery::ToTeacher);
        EXPECT_EQ(forwarded.at(1), code);
        EXPECT_GT(forwarded.at(2).get<std::int64_t>(), last);
        last = forwarded.at(2);
        EXPECT_EQ(forwarded.at(3), Json({{"session", annId}}));
        EXPECT_EQ(forwarded.at(4), Json::array());
        EXPECT_EQ(forwarded.at(5), Json({{"toolID", "voteApp"},
                                         {"voteIndex", 1},
                                         {"name", "Ann"},
                                         {"sessionID", annId},
                                         {"event", "tool"},
                                         {"publish_id", 7},
                                         {"picture", picture}}));
        EXPECT_TRUE(bob.received.empty());
    }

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
    EXPECT_EQ(ann.deliveries.back(), Delivery::Kept) << "a device that sleeps still hears it";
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
    EXPECT_EQ(ann.deliveries.back(), Delivery::Replaceable) << "a later screen may take its place";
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

// The teacher's session id reaches every pupil; only the key of its WELCOME, which no pupil is told, resumes it.
TEST_F(BrokerTest, OnlyTheBoardResumesItsSessionWithinAMinute)
{
    Peer teacher, ann, bob;
    const auto code = openRoom(teacher);
    ASSERT_GE(resumeKey.size(), 32u);
    const auto annId = join(ann, "Ann", code);
    teacher.take(), ann.take();

    // A pupil who knows the teacher's id, with no key or a wrong one, is refused, and the board keeps its room.
    for (const Json& key : {Json(), Json(""), Json(std::string(64, '0'))}) {
        Peer impostor;
        auto hello = resume();
        hello[2]["resumeKey"] = key;
        send(connect(impostor, "10.0.0.2"), hello);
        EXPECT_EQ(errorOf(impostor.last()), "error.router.unregistered_procedure") << key;
    }
    // So is the right key with another teacher's sign-in, a wrong one or none: only the group's own account resumes
    // it, as only a teacher signed in opens a group.
    for (const Json& account : {Json({{"user_id", 8}, {"user_key", "key-of-8"}}),
                                Json({{"user_id", 7}, {"user_key", "wrong"}}), Json({{"user_id", nullptr}})}) {
        Peer impostor;
        auto hello = resume();
        hello[2].update(account);
        send(connect(impostor, "10.0.0.2"), hello);
        EXPECT_EQ(errorOf(impostor.last()), "error.router.unregistered_procedure") << account;
    }
    EXPECT_EQ(teacher.dropped, 0);
    // While the accounts cannot be read, the board is asked to come back a moment later, its session kept.
    accountsBusy = true;
    Peer early;
    send(connect(early, "10.0.0.1"), resume());
    EXPECT_EQ(early.dropped, 1013);
    EXPECT_TRUE(early.received.empty());
    accountsBusy = false;
    EXPECT_EQ(teacher.dropped, 0);

    // The board's own resume is never refused, though its old link is still heard from and it comes by another
    // address.
    Peer back;
    send(connect(back, "10.0.0.9"), resume());
    EXPECT_EQ(back.last(), Json({2, masterId, {{"resumeKey", resumeKey}}}));
    EXPECT_EQ(teacher.dropped, 1001);
    broker.detach(teacher);
    send(back, {48, "p", Json::object(), "ping", {nullptr}, Json::object()});
    EXPECT_EQ(back.last().at(0), 50) << "the old link's end leaves the new one alone";

    broker.detach(back);
    join(bob, "Bob", code, "10.0.0.3");
    EXPECT_EQ(errorOf(bob.last()), "error.router.no_master_connection");
    broker.detach(ann);
    now += 30s;
    Peer again;
    send(connect(again, "10.0.0.1"), resume());
    auto received = again.take();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].at(5), Json({{"event", "disconnected"}, {"name", "Ann"}, {"subscription", annId}}))
        << "what happened meanwhile";

    // Gone for a minute, the room ends and the id is void.
    join(bob, "Bob", code, "10.0.0.3");
    broker.detach(again);
    now += Broker::masterGrace;
    broker.sweep();
    EXPECT_EQ(bob.last(), Json({35, code}));
    EXPECT_EQ(log.back(), "room closed " + code + ", the teacher did not come back");
    Peer late;
    send(connect(late, "10.0.0.1"), resume());
    EXPECT_EQ(errorOf(late.last()), "error.router.unregistered_procedure");
}

// Behind a school's one address, one pupil's wrong codes stop her own link; only a flood stops the source.
// Each join may bring the board's page to the pupil: a page, or one source, joining again and again is bounded in rate.
TEST_F(BrokerTest, JoiningAgainAndAgainIsBoundedInRate)
{
    Peer teacher;
    const auto code = openRoom(teacher);
    const auto joinAndLeave = [&](const std::string& address, const std::string& key) {
        Peer pupil;
        join(pupil, "Ann", code, address, key);
        if (pupil.received.empty()) {
            broker.detach(pupil);
            return std::string("waits");
        }
        const auto answer = pupil.last();
        send(pupil, {34, code});
        broker.detach(pupil);
        return answer.at(0) == 33 ? std::string() : errorOf(answer);
    };
    Peer first;
    join(first, "Ann", code, "10.0.3.1");
    const auto key = pupilKeys[&first];
    send(first, {34, code});
    for (std::size_t join = 1; join < Broker::maxJoinsPerPagePerMinute; ++join)
        ASSERT_EQ(joinAndLeave("10.0.4." + std::to_string(join), key), "");
    EXPECT_EQ(joinAndLeave("10.0.5.1", key), "error.broker.subscribe.too_many_joins") << "one page";

    // The same name from fresh pages of one source is a new name each time.
    for (std::size_t join = 0; join < Broker::Rules{}.newNamesPerMinute; ++join)
        ASSERT_EQ(joinAndLeave("10.0.6.1", {}), "");
    EXPECT_EQ(joinAndLeave("10.0.6.1", {}), "") << "the group's turn is free";
    EXPECT_EQ(joinAndLeave("10.0.6.1", {}), "waits") << "one source";
    EXPECT_EQ(joinAndLeave("10.0.6.2", {}), "") << "another source";
    now += 61s;
    EXPECT_EQ(joinAndLeave("10.0.6.1", {}), "");
    EXPECT_EQ(joinAndLeave("10.0.5.1", key), "");
}

// Pupils' words that wait for a board that reads slowly go out in turns by the bytes each pupil was handed: a short
// answer goes ahead of the long words waiting, those who flood share the board alike, and each pupil's words keep
// their order.
TEST_F(BrokerTest, WordsThatWaitForTheirBoardTakeTurnsByTheBytesEachPupilWasHanded)
{
    Peer teacher, flo, fay, ann;
    const auto code = openRoom(teacher);
    join(flo, "Flo", code, "10.0.0.2");
    join(fay, "Fay", code, "10.0.0.3");
    join(ann, "Ann", code, "10.0.0.4");
    teacher.take();
    teacher.oneAtATime = true;
    const auto say = [&](Peer& pupil, const std::string& tag, std::size_t size) {
        send(pupil, {16,
                     "m",
                     Json::object(),
                     "tool",
                     Json::array(),
                     {{"toolID", "x"}, {"tag", tag}, {"p", std::string(size, 'x')}}});
    };
    const auto next = [&] {
        teacher.taking = 1;
        broker.ready(teacher);
        const auto got = teacher.take();
        return got.size() == 1 ? got[0].at(5).at("name").get<std::string>() + got[0].at(5).at("tag").get<std::string>()
                               : std::to_string(got.size()) + " words";
    };
    for (const auto* tag : {"1", "2", "3"})
        say(flo, tag, 10'000);
    for (const auto* tag : {"1", "2", "3"})
        say(fay, tag, 10'000);
    say(ann, "1", 10);
    std::vector<std::string> order;
    order.reserve(8);
    for (int n = 0; n < 4; ++n)
        order.push_back(next());
    // Ann's next answers go ahead of the long words still waiting.
    say(ann, "2", 10);
    say(ann, "3", 10);
    for (int n = 0; n < 4; ++n)
        order.push_back(next());
    EXPECT_EQ(order, (std::vector<std::string>{"Ann1", "Flo1", "Fay1", "Flo2", "Ann2", "Ann3", "Fay2", "Flo3"}));
    EXPECT_EQ(next(), "Fay3");
    EXPECT_EQ(next(), "0 words");
    const auto ids = [&] {
        std::vector<std::int64_t> found;
        found.reserve(teacher.received.size());
        for (const auto& message : teacher.received)
            found.push_back(message.at(2));
        return found;
    };
    teacher.taking = 0;
    say(ann, "4", 10);
    EXPECT_TRUE(teacher.received.empty()) << "the board's link takes none until it is ready";
    next();
    say(flo, "4", 10);
    say(fay, "4", 10);
    teacher.oneAtATime = false;
    broker.ready(teacher);
    EXPECT_EQ(ids().size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(ids())) << "numbered as they are handed out";
}

// A board's link may go silent (a Wi-Fi drop) or be reset without the services noticing at once: what its pupils say
// meanwhile reaches the board that comes back within its minute, after the last event it says it saw, once and in
// order.
TEST_F(BrokerTest, ABoardThatComesBackIsGivenWhatItMissedOnceAndInOrder)
{
    Peer teacher, ann;
    const auto code = openRoom(teacher);
    join(ann, "Ann", code);
    const auto seen = teacher.last().at(2).get<std::int64_t>();
    const auto answer = [&](int n) {
        send(ann, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"n", n}}});
    };
    const auto numbers = [](const std::vector<Json>& messages) {
        std::vector<int> found;
        for (const auto& message : messages)
            if (message.at(0) == 36 && message.at(5).contains("n"))
                found.push_back(message.at(5).at("n"));
        return found;
    };

    // Silent: the answers go to a link that no longer leads anywhere.
    now += 2s;
    for (int n = 1; n <= 3; ++n)
        answer(n);
    EXPECT_EQ(teacher.take().size(), 3u) << "written to the old link";
    // A link that takes nothing in while its board still calls may stay for minutes: small answers fit the system's
    // buffers, so no write stalls and nothing shows that the board never read them. What it was handed is kept until
    // the board says what it saw.
    for (int call = 0; call < 100; ++call) {
        now += 3s;
        send(teacher, {48, "c", Json::object(), "noop"});
        broker.sweep();
    }
    Peer back;
    auto hello = resume();
    hello[2]["lastEvent"] = seen;
    send(connect(back, "10.0.0.1"), hello);
    EXPECT_EQ(teacher.dropped, 1001);
    broker.detach(teacher);
    EXPECT_EQ(numbers(back.take()), (std::vector<int>{1, 2, 3}));
    answer(4);
    EXPECT_EQ(numbers(back.take()), std::vector<int>{4}) << "once";

    // Reset: an answer right after it, and more while the board is away.
    answer(5);
    const auto fifth = back.last().at(2).get<std::int64_t>();
    answer(6);
    broker.detach(back);
    now += 2s;
    answer(7);
    Peer again;
    hello[2]["lastEvent"] = fifth;
    send(connect(again, "10.0.0.1"), hello);
    EXPECT_EQ(numbers(again.take()), (std::vector<int>{6, 7}));

    // A board that does not say what it saw is given what came after its link went; what a board said it saw is let
    // go, and the rest is kept however long it waits.
    now += 10min;
    broker.sweep();
    answer(8);
    broker.detach(again);
    answer(9);
    Peer plain;
    send(connect(plain, "10.0.0.1"), resume());
    EXPECT_EQ(numbers(plain.take()), std::vector<int>{9});
    broker.detach(plain);
    Peer forgetful;
    hello[2]["lastEvent"] = 0;
    send(connect(forgetful, "10.0.0.1"), hello);
    const auto given = forgetful.take();
    EXPECT_EQ(numbers(given), (std::vector<int>{6, 7, 8, 9}));

    // A class's small answers of minutes handed to a link that reads none, more than a stalled link's buffers hold,
    // are all kept; past the bound of bytes the oldest make room for the latest.
    std::deque<Peer> links;
    auto comeBack = [&, seen = given.back().at(2).get<std::int64_t>()]() mutable {
        Peer& late = links.emplace_back();
        hello[2]["lastEvent"] = seen;
        send(connect(late, "10.0.0.1"), hello);
        const auto messages = late.take();
        seen = messages.back().at(2).get<std::int64_t>();
        return numbers(messages);
    };
    std::vector<int> sent;
    for (int n = 10; n < 2010; ++n)
        answer(sent.emplace_back(n));
    EXPECT_EQ(comeBack(), sent);
    const std::string page(20'000, 'x');
    for (int n = 0; n < 100; ++n)
        send(ann, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"n", n}, {"page", page}}});
    const auto kept = comeBack();
    EXPECT_GT(kept.size(), 30u);
    EXPECT_LT(kept.size(), 60u) << "a mebibyte of them";
    EXPECT_EQ(kept.back(), 99);
    EXPECT_TRUE(std::ranges::is_sorted(kept));

    // A last event past every event's, however large its number, gives nothing again.
    Peer& past = links.emplace_back();
    hello[2]["lastEvent"] = std::uint64_t{1} << 63;
    send(connect(past, "10.0.0.1"), hello);
    EXPECT_TRUE(numbers(past.take()).empty());
}

// What is kept for boards that read all they are handed is bounded for all of them together: past it the board that
// holds most gives up its oldest, and each keeps its latest.
TEST_F(BrokerTest, WhatAllBoardsKeepIsBoundedTogether)
{
    Broker school{[](const std::string&) {},
                  {.signedIn = [](std::int64_t, const std::string&) { return true; },
                   .pendingBytes = 1 << 20,
                   .allPendingBytes = 1 << 20},
                  [this] { return now; }};
    const auto say = [&](Peer& peer, const Json& message) { school.receive(peer, message.dump()); };
    struct Board {
        Peer link, pupil, back;
        Json welcome;
    };
    std::deque<Board> boards(2);
    for (auto& board : boards) {
        school.attach(board.link, "10.0.0.1");
        say(board.link, {1, "Taviro", signIn});
        board.welcome = board.link.last();
        say(board.link, {32, "r", Json::object(), ""});
        const auto code = board.link.last().at(2).get<std::string>();
        school.attach(board.pupil, "10.0.0.2");
        say(board.pupil, {1, "Taviro", {{"name", "Ann"}}});
        say(board.pupil, {32, "j", Json::object(), code});
        board.link.take();
    }
    const std::string page(20'000, 'x');
    for (auto& board : boards)
        for (int n = 0; n < 30; ++n)
            say(board.pupil, {16, "m", Json::object(), "tool", Json::array(), {{"n", n}, {"page", page}}});
    std::size_t keptInAll = 0;
    for (auto& board : boards) {
        auto hello = signIn;
        hello.update({{"session", board.welcome.at(1)},
                      {"connected", true},
                      {"resumeKey", board.welcome.at(2).at("resumeKey")},
                      {"lastEvent", 0}});
        school.attach(board.back, "10.0.0.1");
        say(board.back, {1, "Taviro", hello});
        std::vector<int> kept;
        for (const auto& message : board.back.take())
            if (message.at(0) == 36 && message.at(5).contains("n"))
                kept.push_back(message.at(5).at("n"));
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back(), 29) << "its latest";
        EXPECT_TRUE(std::ranges::is_sorted(kept));
        EXPECT_GT(kept.size(), 15u) << "each holds about its share";
        keptInAll += kept.size();
    }
    EXPECT_LE(keptInAll, std::size_t{(1 << 20) / 20'000});
}

TEST_F(BrokerTest, TenWrongCodesInAMinuteStopTheJudgingForThatLink)
{
    Peer teacher, guesser, classmate;
    const auto code = openRoom(teacher);
    send(connect(guesser, "10.0.0.7"), {1, "Taviro", {{"name", "Guesser"}}});
    for (int guess = 0; guess < 10; ++guess)
        send(guesser, {32, "g", Json::object(), guess % 2 ? "00000000" : "not a code"});
    EXPECT_EQ(errorOf(guesser.last()), "error.broker.subscribe.no_subscription");
    send(guesser, {32, "g", Json::object(), code});
    EXPECT_EQ(errorOf(guesser.last()), "error.broker.subscribe.too_many_attempts") << "not even the right one";

    join(classmate, "Classmate", code, "10.0.0.7");
    EXPECT_EQ(classmate.last().at(0), 33) << "a late pupil behind the same address is judged";
    now += 61s;
    send(guesser, {32, "g", Json::object(), code});
    EXPECT_EQ(guesser.last().at(0), 33);

    // A flood of guesses from one source, each link guessing less than its own bound, stops that source.
    std::vector<Peer> flood(4);
    for (auto& link : flood) {
        send(connect(link, "10.0.0.9"), {1, "Taviro", {{"name", "G"}}});
        for (int guess = 0; guess < 8; ++guess)
            send(link, {32, "g", Json::object(), "00000000"});
    }
    Peer late;
    join(late, "Late", code, "10.0.0.9");
    EXPECT_EQ(errorOf(late.last()), "error.broker.subscribe.too_many_attempts");
}

// Many guessers at once slow the judging of whoever guessed wrong, and never keep out a pupil with the right code.
TEST_F(BrokerTest, ManyWrongCodesSlowTheGuessersOnly)
{
    Peer teacher;
    const auto code = openRoom(teacher);
    std::vector<Peer> guessers(Broker::maxSchoolWrongCodesPerMinute / 5 + 1);
    for (std::size_t index = 0; index < guessers.size(); ++index) {
        send(connect(guessers[index], "10.1.0." + std::to_string(index)), {1, "Taviro", {{"name", "G"}}});
        for (int guess = 0; guess < 5; ++guess)
            send(guessers[index], {32, "g", Json::object(), "00000000"});
    }
    auto& slowed = guessers.front();
    slowed.take();
    send(slowed, {32, "g", Json::object(), code});
    EXPECT_TRUE(slowed.received.empty()) << "waits its turn";

    Peer ann;
    join(ann, "Ann", code, "10.2.0.1");
    EXPECT_EQ(ann.last().at(0), 33) << "judged at once";

    now += 1s;
    broker.sweep();
    EXPECT_EQ(slowed.last().at(0), 33) << "the right code is judged in its turn, and not refused";
}

// Behind a tunnel, where the whole school comes from loopback, thirty links guessing ten codes each slow the guessers;
// a pupil whose link guessed nothing is judged in the next turn, not at the next sweep, and a right code joins. Codes
// of open groups take none of those turns: fresh links that join with them in a loop keep no late pupil waiting, while
// codes of no group from fresh links are still judged one a turn.
TEST_F(BrokerTest, GuessersBehindATunnelKeepNoLatePupilWaiting)
{
    Broker school{[](const std::string&) {},
                  {.signedIn = [](std::int64_t id, const std::string& key) { return id == 7 && key == "key-of-7"; }},
                  [this] { return now; }};
    const auto say = [&](Peer& peer, const Json& message) { school.receive(peer, message.dump()); };
    Peer teacher;
    school.attach(teacher, "127.0.0.1");
    say(teacher, {1, "Taviro", signIn});
    say(teacher, {32, "r1", Json::object(), ""});
    const std::string code = teacher.last().at(2);
    std::vector<Peer> guessers(30);
    for (auto& link : guessers) {
        school.attach(link, "127.0.0.1");
        say(link, {1, "Taviro", {{"name", "G"}}});
    }
    for (int guess = 0; guess < 10; ++guess)
        for (auto& link : guessers)
            say(link, {32, "g", Json::object(), "00000000"});
    const auto fresh = [&](Peer& link, const std::string& name, const std::string& given) {
        school.attach(link, "127.0.0.1");
        say(link, {1, "Taviro", {{"name", name}}});
        link.take();
        say(link, {32, "j", Json::object(), given});
    };
    // Ten devices that join with the right code and ten fresh links that guess, one after the other, then the late
    // pupil and two more guesses.
    std::vector<Peer> churning(10);
    std::vector<Peer> freshGuessers(Broker::freshJudgementsPerSecond + 2);
    const auto guess = [&](std::size_t index) {
        fresh(freshGuessers[index], "Guess", std::to_string(10'000'000 + index));
    };
    for (std::size_t index = 0; index < churning.size(); ++index) {
        fresh(churning[index], "Script " + std::to_string(index), code);
        guess(index);
    }
    Peer late;
    fresh(late, "Late", code);
    for (std::size_t index = churning.size(); index < freshGuessers.size(); ++index)
        guess(index);
    EXPECT_TRUE(late.received.empty()) << "waits its turn";
    now += std::chrono::seconds(1) / Broker::freshJudgementsPerSecond;
    school.admitNewcomers();
    ASSERT_FALSE(late.received.empty());
    EXPECT_EQ(late.last().at(0), 33);
    EXPECT_TRUE(std::ranges::all_of(churning, [](const Peer& link) { return !link.received.empty(); }));
    EXPECT_EQ(std::ranges::count_if(freshGuessers, [](const Peer& link) { return !link.received.empty(); }),
              Broker::freshJudgementsPerSecond)
        << "codes of no group are judged in their turns, a second's worth at most";
    for (auto* peer : {&teacher, &late})
        school.detach(*peer);
    for (auto* links : {&guessers, &churning, &freshGuessers})
        for (auto& link : *links)
            school.detach(link);
}

// One script guessing past its source's bound, and past the school's, keeps out no pupil of a class that is there: the
// code of a group whose board or pupils came from that address is shown on a board there, and is judged at once.
TEST_F(BrokerTest, GuessesBehindOneAddressKeepNoPupilOfItsClassesOut)
{
    struct Case {
        const char* what;
        std::string guessers, board, classmate, late;
        bool admitted;
    };
    const std::vector<Case> cases = {
        {"the board is there", "10.0.0.9", "10.0.0.9", "", "10.0.0.9", true},
        {"a classmate came from there", "10.0.0.9", "10.0.0.1", "10.0.0.9", "10.0.0.9", true},
        // Behind a tunnel on the services' own computer every school is one address, which guesses stop as before.
        // Behind a tunnel on the services' own computer every school is one address: the late pupil's link guessed
        // nothing itself, and is judged within a second.
        {"a tunnel on the services' computer", "127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.1", true},
        {"the class is elsewhere", "10.0.0.9", "10.0.0.1", "10.0.0.3", "10.0.0.9", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Peer teacher, classmate;
        const auto code = openRoom(teacher, test.board);
        if (!test.classmate.empty())
            join(classmate, "Classmate", code, test.classmate);
        // Past the source's bound and the school's: a script's fresh links, each short of its own bound.
        std::vector<Peer> flood(Broker::maxSchoolWrongCodesPerMinute / 8 + 1);
        for (auto& link : flood) {
            send(connect(link, test.guessers), {1, "Taviro", {{"name", "G"}}});
            for (int guess = 0; guess < 8; ++guess)
                send(link, {32, "g", Json::object(), "00000000"});
        }
        Peer late;
        join(late, "Late", code, test.late);
        if (test.admitted) {
            ASSERT_FALSE(late.received.empty()) << "judged at once, not after the guessers";
            EXPECT_EQ(late.last().at(0), 33);
        } else {
            EXPECT_EQ(errorOf(late.last()), "error.broker.subscribe.too_many_attempts");
        }
        send(teacher, {34, code});
        for (auto* peer : {&teacher, &classmate, &late})
            broker.detach(*peer);
        for (auto& link : flood)
            broker.detach(link);
        now += 61s;
        broker.sweep();
    }
}

// A flood of codes from one address, far past what a school behind it gives, stops even the codes of that school's own
// groups there for the minute, so a script cannot try them as fast as it can open links; other sources are judged.
TEST_F(BrokerTest, AFloodOfCodesFromOneAddressIsBoundedThereAlone)
{
    Peer teacher;
    const auto code = openRoom(teacher, "10.0.0.9");
    std::deque<Peer> flood(Broker::Rules{}.joinsPerSource);
    for (auto& link : flood) {
        send(connect(link, "10.0.0.9"), {1, "Taviro", {{"name", "G"}}});
        send(link, {32, "g", Json::object(), "00000000"});
    }
    Peer late, elsewhere, later;
    join(late, "Late", code, "10.0.0.9");
    EXPECT_EQ(errorOf(late.last()), "error.broker.subscribe.too_many_attempts");
    join(elsewhere, "Elsewhere", code, "10.0.0.4");
    EXPECT_EQ(elsewhere.last().at(0), 33);
    now += 61s;
    broker.sweep();
    join(later, "Later", code, "10.0.0.9");
    EXPECT_EQ(later.last().at(0), 33);
    for (auto* peer : {&teacher, &late, &elsewhere, &later})
        broker.detach(*peer);
    for (auto& link : flood)
        broker.detach(link);
}

// While a teacher's board is away, the pupils behind the school's one address try their group's right code again
// every few seconds on fresh links: thousands of right codes in a minute, and none keeps them out once it is back.
TEST_F(BrokerTest, RightCodesTriedAgainWhileTheBoardIsAwayAreNoFlood)
{
    Peer teacher;
    const auto code = openRoom(teacher, "10.0.0.9");
    broker.detach(teacher);
    std::deque<Peer> retries(Broker::Rules{}.joinsPerSource + 1);
    for (auto& link : retries) {
        send(connect(link, "10.0.0.9"), {1, "Taviro", {{"name", "Ann"}}});
        send(link, {32, "j", Json::object(), code});
        ASSERT_EQ(errorOf(link.last()), "error.router.no_master_connection");
    }
    Peer back, ann;
    send(connect(back, "10.0.0.9"), resume());
    join(ann, "Ann", code, "10.0.0.9");
    EXPECT_EQ(ann.last().at(0), 33);
    for (auto* peer : {&back, &ann})
        broker.detach(*peer);
    for (auto& link : retries)
        broker.detach(link);
}

TEST_F(BrokerTest, NamesAreCleanedAndLookAlikesRefused)
{
    Peer teacher;
    const auto code = openRoom(teacher);
    const std::string forty(40, 'x');
    const std::string umlauts = "\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4";
    for (const Json& name : {Json(""), Json("   "), Json(forty + "x"), Json("a\tb"), Json(12), Json(nullptr),
                             Json("\xc2\xa0\xc2\xa0"), Json("\xe2\x80\x8b"), Json(" \xe2\x80\x8f\xe3\x80\x80 "),
                             // The blank of the braille patterns, alone or twice; a combining mark alone.
                             Json("\xe2\xa0\x80"), Json("\xe2\xa0\x80\xe2\xa0\x80"), Json("\xcc\x81")}) {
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

    Peer bo;
    join(bo, "Bo", code, "10.0.0.20");
    EXPECT_EQ(bo.last().at(0), 33);
    teacher.take();
    // Invisible characters are dropped from what the teacher sees; what looks the same as a name is taken.
    for (const std::string& twin : {"Bo\xe2\x80\x8b", "B\xe2\x80\x8co",
                                    "\xe2\x80\xae"
                                    "Bo",
                                    "B\xd0\xbe", "bo", "\xce\x92o", "\xce\x92\xce\xbf",
                                    "\xe1\x85\xa0"
                                    "Bo",
                                    "\xe2\xa0\x80"
                                    "Bo",
                                    "\xc2\xa0"
                                    "Bo"}) {
        Peer pupil;
        join(pupil, twin, code, "10.0.0.21");
        EXPECT_EQ(errorOf(pupil.last()), "error.broker.subscribe.name_taken") << twin;
    }
    // Names that differ only in case are one, also where a capital looks like another small letter; letters of another
    // width or face show the same name.
    for (const auto& [held, twin] : {std::pair{"Kim", "KIM"},
                                     {"Kim", "kim"},
                                     {"Ann", "ANN"},
                                     {"Il", "IL"},
                                     {"Kim", "\xef\xbc\xab\xef\xbd\x89\xef\xbd\x8d"}}) {
        Peer first, second;
        join(first, held, code, "10.0.0.30");
        join(second, twin, code, "10.0.0.31");
        EXPECT_EQ(errorOf(second.last()), "error.broker.subscribe.name_taken") << twin;
        send(first, {34, code});
    }
    teacher.take();
    Peer rtl;
    join(rtl,
         "\xe2\x80\xae"
         "Al",
         code, "10.0.0.22");
    EXPECT_EQ(teacher.last().at(5).at("name"), "Al");
    // A letter and its accent typed apart are the name typed at once, to the broker and to the board.
    Peer accented, apart;
    join(accented, "B\xc3\xb3", code, "10.0.0.23");
    join(apart, "Bo\xcc\x81", code, "10.0.0.24");
    EXPECT_EQ(errorOf(apart.last()), "error.broker.subscribe.name_taken");
    Peer composed;
    join(composed, "Zo\xcc\x81", code, "10.0.0.25");
    EXPECT_EQ(teacher.last().at(5).at("name"), "Z\xc3\xb3");
}

// A pupil comes back to her seat by the key her page got at its first join; her name, from anywhere, is not enough.
TEST_F(BrokerTest, APupilReturnsByHerKeyAndNoOneTakesHerSeat)
{
    Peer teacher, ann, sameDevice, elsewhere, wrongKey, back;
    const auto code = openRoom(teacher);
    const auto annId = join(ann, "Ann", code, "10.0.0.2");
    const auto key = pupilKeys[&ann];
    ASSERT_GE(key.size(), 32u);
    teacher.take(), ann.take();

    join(sameDevice, "Ann", code, "10.0.0.2");
    EXPECT_EQ(errorOf(sameDevice.last()), "error.broker.subscribe.name_taken") << "the same address is no right";
    join(wrongKey, "Ann", code, "10.0.0.2", std::string(32, 'a'));
    EXPECT_EQ(errorOf(wrongKey.last()), "error.broker.subscribe.name_taken");
    EXPECT_TRUE(ann.received.empty());
    EXPECT_TRUE(teacher.received.empty());

    // Her phone woke up on another network: the old link is not yet noticed to be gone.
    const auto newId = join(back, "Ann", code, "10.9.9.9", key);
    EXPECT_EQ(pupilKeys[&back], key);
    EXPECT_EQ(back.last().at(0), 33);
    EXPECT_EQ(ann.last(), Json({35, code}));
    EXPECT_EQ(teacher.last().at(5), Json({{"event", "subscribed"}, {"subscription", newId}, {"name", "Ann"}}));
    broker.detach(ann);
    EXPECT_TRUE(teacher.received.empty()) << "the old link's end is no news";
    EXPECT_NE(newId, annId);

    // Her link gone, her name stays hers for a while: a classmate cannot take it, from any address.
    broker.detach(back);
    teacher.take();
    join(elsewhere, "Ann", code, "10.0.0.5");
    EXPECT_EQ(errorOf(elsewhere.last()), "error.broker.subscribe.name_taken");
    Peer returned;
    join(returned, "Ann", code, "10.0.0.6", key);
    EXPECT_EQ(returned.last().at(0), 33);

    // Once she left for good, or long ago, the name is free again.
    send(returned, {34, code});
    Peer other;
    join(other, "Ann", code, "10.0.0.5");
    EXPECT_EQ(other.last().at(0), 33);
    broker.detach(other);
    now += Broker::seatGrace;
    broker.sweep();
    Peer later;
    join(later, "Ann", code, "10.0.0.7");
    EXPECT_EQ(later.last().at(0), 33);
}

// The seat of a pupil whose link went is held for her under every look of her name: a look-alike is refused meanwhile,
// so she comes back to it.
TEST_F(BrokerTest, AHeldSeatRefusesLookAlikesAndWaitsForItsPupil)
{
    Peer teacher, kim, twin, back;
    const auto code = openRoom(teacher);
    join(kim, "Kim", code, "10.0.0.2");
    const auto key = pupilKeys[&kim];
    broker.detach(kim);
    join(twin, "KIM", code, "10.0.0.3");
    EXPECT_EQ(errorOf(twin.last()), "error.broker.subscribe.name_taken");
    join(back, "Kim", code, "10.0.0.2", key);
    EXPECT_EQ(back.last().at(0), 33);

    // A seat that is not taken back in time is given up, and her board told that she has left.
    Peer ann;
    join(ann, "Ann", code, "10.0.0.4");
    broker.detach(ann);
    teacher.take();
    now += Broker::seatGrace + 1s;
    broker.sweep();
    const auto told = teacher.take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.at(0).at(5).at("event"), "unsubscribed");
    EXPECT_EQ(told.at(0).at(5).at("name"), "Ann");
}

// The names of one source or one pupil's page in a group at once are bounded, and so is how fast a source brings new
// names: one device that joins and leaves under name after name never shuts out the class behind its address.
TEST_F(BrokerTest, NamesOfOneSourceOrPageAndOfTheGroupAreBounded)
{
    Peer teacher;
    const auto code = openRoom(teacher);
    std::vector<Peer> pupils(5);
    for (std::size_t index = 0; index < pupils.size(); ++index)
        join(pupils[index], "P" + std::to_string(index), code, index < 4 ? "10.0.0.2" : "127.0.0.1");
    EXPECT_EQ(pupils[2].last().at(0), 33);
    EXPECT_EQ(errorOf(pupils[3].last()), "error.broker.subscribe.too_many_pupils");
    EXPECT_EQ(pupils[4].last().at(0), 33) << "the teacher's own computer is not counted";
    const auto key = pupilKeys[&pupils[0]];
    broker.detach(pupils[0]);
    Peer back;
    join(back, "P0", code, "10.0.0.2", key);
    EXPECT_EQ(back.last().at(0), 33) << "her own name again";
    send(back, {34, code});
    Peer other;
    join(other, "P9", code, "10.0.0.2");
    EXPECT_EQ(other.last().at(0), 33) << "leaving made room";

    // One page, by its key, under name after name, from anywhere.
    std::vector<Peer> names(3);
    for (std::size_t index = 0; index < names.size(); ++index)
        join(names[index], "N" + std::to_string(index), code, "10.0.1." + std::to_string(index), key);
    EXPECT_EQ(errorOf(names[2].last()), "error.broker.subscribe.too_many_pupils");
    send(names[0], {34, code});
    Peer again;
    join(again, "N2", code, "10.0.1.9", key);
    EXPECT_EQ(again.last().at(0), 33);

    // Six in the group now.
    std::vector<Peer> more(3);
    for (std::size_t index = 0; index < more.size(); ++index)
        join(more[index], "M" + std::to_string(index), code, "10.0.2." + std::to_string(index));
    EXPECT_EQ(more[1].last().at(0), 33);
    EXPECT_EQ(errorOf(more[2].last()), "error.broker.subscribe.group_full") << "eight in the group";
}

// The turns of new names keep their pace when they are handed out late, as on a loaded machine, where each late
// hand-out let one in and a class of thirty past its source's bound waited seconds.
TEST_F(BrokerTest, TurnsOfNewNamesHandedOutLateKeepTheirPace)
{
    Broker busy{[](const std::string&) {},
                {.signedIn = [](std::int64_t, const std::string&) { return true; }, .newNamesPerMinute = 1},
                [this] { return now; }};
    std::deque<Peer> peers;
    Peer& teacher = peers.emplace_back();
    busy.attach(teacher, "10.0.0.1");
    busy.receive(teacher, Json::array({1, "Taviro", signIn}).dump());
    busy.receive(teacher, Json::array({32, "r1", Json::object(), ""}).dump());
    const auto code = teacher.take().back().at(2).get<std::string>();
    for (int pupil = 0; pupil < 30; ++pupil) {
        Peer& peer = peers.emplace_back();
        busy.attach(peer, "127.0.0.5");
        busy.receive(peer, Json::array({1, "Taviro", {{"name", "Class " + std::to_string(pupil)}}}).dump());
        busy.receive(peer, Json::array({32, "j1", Json::object(), code}).dump());
    }
    const auto joined = [&] {
        return std::ranges::count_if(peers, [](const Peer& peer) {
            return std::ranges::any_of(peer.received, [](const Json& message) { return message.at(0) == 33; });
        });
    };
    EXPECT_EQ(joined(), 2)
        << "the first as the minute's one new name, the next on the free turn, the rest in their turns";
    // A machine that handed out nothing for seconds hands out a fifth of a second's turns at its next chance, not
    // all it missed: the turns bound how fast a script's links get new names, however long the pause.
    now += 5s;
    busy.admitNewcomers();
    EXPECT_EQ(joined(), 2 + Broker::missedTurns + 1) << "the turns of the last fifth of a second, and the one now";
    auto waited = 0ms;
    for (; waited < 5s && joined() < 30; waited += 100ms) {
        now += 100ms;
        busy.admitNewcomers();
    }
    EXPECT_EQ(joined(), 30);
    EXPECT_LE(waited, 500ms) << "thirty turns come in less than half a second, however late each hand-out";
}

// One teacher's account holds a bounded number of boards, and their groups, at once: a script that signs in with it on
// link after link, each opening a group, where it held thousands and with them the classroom's links, is refused past
// the bound, and the teacher's own board, another teacher's, and the groups already open are kept.
TEST_F(BrokerTest, OneTeachersAccountHoldsABoundedNumberOfBoards)
{
    Broker school{
        [](const std::string&) {},
        {.signedIn = [](std::int64_t id, const std::string& key) { return key == "key-of-" + std::to_string(id); },
         .boardsPerTeacher = 3},
        [this] { return now; }};
    std::deque<Peer> boards;
    const auto open = [&](int teacher) -> Peer& {
        Peer& board = boards.emplace_back();
        school.attach(board, "10.0.0.1");
        const Json details = {
            {"assumedMaster", true}, {"user_id", teacher}, {"user_key", "key-of-" + std::to_string(teacher)}};
        school.receive(board, Json::array({1, "Taviro", details}).dump());
        school.receive(board, Json::array({32, "r1", Json::object(), ""}).dump());
        return board;
    };
    const auto opened = [](const Peer& board) {
        return board.received.size() == 2 && board.received.at(1).at(0) == 33 && board.dropped == 0;
    };
    for (int each = 0; each < 3; ++each)
        EXPECT_TRUE(opened(open(7)));
    Peer& fourth = open(7);
    EXPECT_EQ(fourth.received.at(0), Json({3, Json::object(), "error.broker.too_many_boards"}));
    EXPECT_EQ(fourth.dropped, 1008);
    EXPECT_TRUE(opened(open(8))) << "another teacher's board";

    // A board whose link went keeps its place for its minute, and comes back to its group; then the place is free.
    school.detach(boards.front());
    EXPECT_FALSE(opened(open(7)));
    now += Broker::masterGrace + std::chrono::seconds(1);
    school.sweep();
    EXPECT_TRUE(opened(open(7)));
    EXPECT_FALSE(opened(open(7)));
}

// Devices that join and leave under name after name, behind a school's NAT or a tunnel, use up their source's minute
// of new names, and a class that stays uses none of it past its first seconds. Past the bound each new name waits its
// turn, a hundred a second in each group, each link with its one join: a late pupil beside ten such devices joins in a
// fifth of a second and a class of thirty arriving beside them within half a second, and a pupil who comes back by her
// page's key waits for nobody.
TEST_F(BrokerTest, DevicesThatChurnNamesShutNoClassOut)
{
    for (const std::string source : {"10.0.0.5", "127.0.0.5"}) {
        SCOPED_TRACE(source);
        std::deque<Peer> peers;
        Broker crowd{[](const std::string&) {},
                     {.signedIn = [](std::int64_t, const std::string&) { return true; }},
                     [this] { return now; }};
        const auto send = [&](Peer& peer, const Json& message) { crowd.receive(peer, message.dump()); };
        Peer& teacher = peers.emplace_back();
        crowd.attach(teacher, "10.0.0.1");
        send(teacher, {1, "Taviro", signIn});
        send(teacher, {32, "r1", Json::object(), ""});
        const auto code = teacher.take().back().at(2).get<std::string>();
        const auto join = [&](const std::string& name, const std::string& key = {}) -> Peer& {
            Peer& pupil = peers.emplace_back();
            crowd.attach(pupil, source);
            send(pupil, {1, "Taviro", key.empty() ? Json{{"name", name}} : Json{{"name", name}, {"pupilKey", key}}});
            pupilKeys[&pupil] = pupil.take().at(0).at(2).value("pupilKey", "");
            send(pupil, {32, "j1", Json::object(), code});
            return pupil;
        };
        const auto joined = [](const Peer& pupil) {
            return std::ranges::any_of(pupil.received, [](const Json& message) { return message.at(0) == 33; });
        };

        // Forty who stay, twenty more, and ten others once ten of the first have left: more new names than the
        // minute's, and none waits, since names that are still there count only in their first seconds.
        std::vector<Peer*> early;
        early.reserve(40);
        for (int pupil = 0; pupil < 40; ++pupil)
            early.push_back(&join("Early " + std::to_string(pupil)));
        now += Broker::staysAfter;
        std::vector<Peer*> later;
        later.reserve(30);
        for (int pupil = 0; pupil < 20; ++pupil)
            later.push_back(&join("Second " + std::to_string(pupil)));
        now += Broker::staysAfter;
        for (int pupil = 0; pupil < 10; ++pupil)
            send(*early[pupil], {34, code});
        for (int pupil = 0; pupil < 10; ++pupil)
            later.push_back(&join("Third " + std::to_string(pupil)));
        for (auto* pupil : later)
            ASSERT_TRUE(joined(*pupil));
        // Those who leave after their minute count no more; Ann stays.
        now += 61s;
        Peer& ann = *early.back();
        for (auto* pupil : later)
            send(*pupil, {34, code});
        for (int pupil = 10; pupil < 39; ++pupil)
            send(*early[pupil], {34, code});

        // Ten devices that join and leave as fast as they are let in, for half a minute: those that leave at once
        // use up the minute, then each waits its turn with a link of its own. The turns come one after the other,
        // as the services hand them out, and the sweep once a second.
        int churned = 0;
        std::vector<Peer*> churning;
        const auto churn = [&] {
            std::erase_if(churning, [&](Peer* script) {
                if (!joined(*script))
                    return false;
                send(*script, {34, code});
                crowd.detach(*script);
                ++churned;
                return true;
            });
            while (churning.size() < 10)
                churning.push_back(&join("Script " + std::to_string(churned + churning.size())));
            teacher.take();
        };
        int turns = 0;
        const auto turn = [&] {
            now += Broker::newcomersTurn;
            crowd.admitNewcomers();
            if (++turns % Broker::newcomersPerSecond == 0)
                crowd.sweep();
        };
        constexpr int turnsASecond = Broker::newcomersPerSecond;
        int mostInOneTurn = 0;
        churn();
        for (int each = 0; each < 30 * turnsASecond; ++each) {
            const int before = churned;
            turn();
            churn();
            if (each > turnsASecond)
                mostInOneTurn = std::max(mostInOneTurn, churned - before);
        }
        EXPECT_GT(churned, 60);
        EXPECT_LE(churned, 60 + 30 * turnsASecond) << "bounded in rate";
        EXPECT_LE(churned, 60 + 30 * 100) << "a hundred a second at most";
        EXPECT_EQ(mostInOneTurn, 1) << "one new name a turn, not a second's all at once";

        churn();
        Peer& late = join("Late");
        std::vector<Peer*> latecomers;
        latecomers.reserve(30);
        for (int pupil = 0; pupil < 30; ++pupil)
            latecomers.push_back(&join("Class " + std::to_string(pupil)));
        crowd.detach(ann);
        Peer& back = join("Early 39", pupilKeys[&ann]);
        EXPECT_TRUE(joined(back)) << "her own name is no new one, and waits for nobody";
        int waited = 0;
        std::optional<int> lateIn;
        for (; waited < 20 * turnsASecond && !std::ranges::all_of(
                                                 latecomers, [&](Peer* pupil) { return joined(*pupil); });
             ++waited) {
            turn();
            churn();
            if (!lateIn && joined(late))
                lateIn = waited;
        }
        ASSERT_TRUE(lateIn.has_value());
        EXPECT_LE(*lateIn * Broker::newcomersTurn, 200ms)
            << "the late pupil in a fifth of a second, behind the ten devices' one join each";
        EXPECT_LE(waited * Broker::newcomersTurn, 500ms) << "the class beside the ten devices within half a second, so "
                                                            "that with its pages' own links within a second";

        // Once nobody waits, a new name past the bound comes in at once on a free turn, and the next on the next.
        for (auto* script : churning)
            crowd.detach(*script);
        turn();
        EXPECT_TRUE(joined(join("First past the bound")));
        Peer& next = join("Next past the bound");
        EXPECT_FALSE(joined(next));
        turn();
        EXPECT_TRUE(joined(next));
    }
}

} // namespace

namespace {

// What a stranger sends is bounded before the broker holds it: a message nested too deep is dropped unread, and a pupil
// whose words pile up for an absent teacher past the board's bound is read no more, though none of them is lost.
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
    const std::string tenth(100'000, 'a');
    constexpr int words = 24;
    ann.held.clear();
    for (int message = 0; message < words; ++message)
        send(ann, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"n", message}, {"a", tenth}}});
    const auto free = static_cast<std::size_t>(std::ranges::find(ann.held, true) - ann.held.begin());
    EXPECT_GT(free, 8u);
    EXPECT_LE(free * tenth.size(), std::size_t{1} << 20) << "past the bound, each word holds her link";
    Peer back;
    send(connect(back, "10.0.0.1"), resume());
    auto received = back.take();
    ASSERT_EQ(received.size(), words + 1u);
    for (std::size_t index = 1; index < received.size(); ++index)
        EXPECT_EQ(received[index].at(5).at("n"), index - 1) << "in order, none lost";
    send(ann, {16, "m", Json::object(), "tool", Json::array(), {{"toolID", "x"}, {"n", 99}}});
    EXPECT_EQ(back.last().at(5).at("n"), 99);
}

// Devices that join and drop their links in a loop leave no crowd of names on the board: a source holds at most a
// minute's new names of seats of names whose link went within a minute of joining, and the oldest of them is given up
// past that; a pupil who had stayed longer keeps her seat.
TEST_F(BrokerTest, SeatsOfNamesThatDidNotStayAreBoundedPerSource)
{
    Peer teacher, ann;
    const auto code = openRoom(teacher);
    join(ann, "Ann", code, "10.0.0.5");
    const auto key = pupilKeys[&ann];
    now += 61s;
    broker.detach(ann);
    const auto newNames = Broker::Rules{}.newNamesPerMinute;
    const auto dropAfterJoining = [&](std::size_t count, std::size_t from) {
        for (std::size_t script = from; script < from + count; ++script) {
            Peer peer;
            join(peer, "C" + std::to_string(script), code, "10.0.0.5");
            ASSERT_EQ(peer.last().at(0), 33);
            broker.detach(peer);
        }
    };
    // Bob's link goes half a minute after he joined.
    Peer bob;
    join(bob, "Bob", code, "10.0.0.5");
    now += 30s;
    broker.detach(bob);
    dropAfterJoining(newNames - 1, 0);
    now += 61s;
    dropAfterJoining(5, newNames);
    broker.sweep();
    std::vector<std::string> givenUp;
    for (const auto& message : teacher.take())
        if (message.at(0) == 36 && message.at(5).value("event", "") == "unsubscribed")
            givenUp.push_back(message.at(5).at("name"));
    EXPECT_EQ(givenUp, (std::vector<std::string>{"Bob", "C0", "C1", "C2", "C3"}));
    Peer back;
    join(back, "Ann", code, "10.0.0.9", key);
    EXPECT_EQ(back.last().at(0), 33) << "her seat is still hers";
    for (auto* peer : {&teacher, &back})
        broker.detach(*peer);
}

} // namespace
