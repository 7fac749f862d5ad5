/*
 * Tests the session with the broker: greeting, pings, reconnecting, giving up dead links and
 * handing out messages. A fake factory keeps every socket the session asks for, so a test can
 * open, drop or feed a chosen one and count how many were made. The session's events are collected
 * by name in the order they come, and takeEvents empties that list between steps. Time moves only
 * through advance, which makes the limits of 1, 3, 15 and 60 seconds checkable from both sides.
 */
#include "TaviroFakes.h"
#include "board/taviro/_constants/WampMessageTypes.h"
#include "board/taviro/_logic/Taviro.h"
#include "platform/data/Json.h"
#include "support/StageTest.h"

using namespace vistrel;
using namespace vistrel::test;

namespace {

class TaviroSessionTest : public StageTest {
protected:
    TaviroSessionTest()
    {
        for (const auto type : {TaviroEvent::CONNECTED, TaviroEvent::RECONNECTED, TaviroEvent::DISCONNECTED,
                                TaviroEvent::CONNECTION_LOST, TaviroEvent::MESSAGE}) {
            session->addEventListener(type,
                                      {unowned, [this](TaviroEvent& event) { events.append(event.type.toString()); }});
        }
    }

    void connect() { session->connect(server, details); }
    Ref<FakeSocket> socket(std::size_t index) const { return factory->sockets.at(index); }
    Ref<FakeSocket> last() const { return factory->sockets.back(); }
    // Returns the events since the last call and leaves the list empty, so that each check covers
    // one step.
    QStringList takeEvents() { return std::exchange(events, {}); }

    Ref<FakeSocketFactory> factory = make<FakeSocketFactory>();
    // Declared after the factory, because members are initialised in this order and the session
    // needs the factory.
    Ref<Taviro> session = make<Taviro>(factory);
    TaviroIPModel server{"broker.test", 9001, false};
    QJsonObject details{{"name", "ZendrikVistrel"}, {"assumedMaster", true}};
    QStringList events;
};

// Writes its name and the message's type, such as "sub1:33", into a log held by reference, which
// must exist as long as messages come in.
class Recorder final : public IMessageInterceptor {
public:
    Recorder(QStringList& log, QString name) : _log(log), _name(std::move(name)) {}
    void intercept(const TaviroMessageModel& message) override
    {
        _log.append(_name + ":" + QString::number(message.type));
    }

private:
    QStringList& _log;
    QString _name;
};

} // namespace

TEST_F(TaviroSessionTest, GreetsOnOpeningThenPingsEveryThreeSecondsFromEachWelcome)
{
    connect();
    ASSERT_EQ(factory->sockets.size(), 1u);
    EXPECT_EQ(socket(0)->connects, 1);
    EXPECT_EQ(factory->servers.at(0).server(), "broker.test");
    socket(0)->open();
    ASSERT_EQ(socket(0)->sent.size(), 1);
    EXPECT_EQ(parseJson(socket(0)->sent[0]),
              parseJson(QString(R"([1,"Taviro",{"name":"ZendrikVistrel","assumedMaster":true}])")));

    advance(5s);
    EXPECT_EQ(socket(0)->sent.size(), 1) << "no ping before the welcome";
    socket(0)->receive(R"([2,"S1",{}])");
    // The welcome is reported as a change of state and also passed on as an ordinary message, in
    // that order.
    EXPECT_EQ(takeEvents(), (QStringList{"CONNECTED", "MESSAGE"}));
    advance(2900ms);
    EXPECT_TRUE(socket(0)->arrays(WampMessageTypes::CALL).empty());
    // 2.9 s and 0.2 s make 3.1 s since the welcome, so exactly one ping has gone out.
    advance(200ms);
    ASSERT_EQ(socket(0)->arrays(WampMessageTypes::CALL).size(), 1u);
    const QJsonArray ping = socket(0)->arrays(WampMessageTypes::CALL)[0];
    EXPECT_EQ(ping[3], "ping");
    EXPECT_EQ(ping[4], QJsonArray{QJsonValue::Null});

    // A second welcome restarts the one cycle.
    advance(1500ms);
    socket(0)->receive(R"([2,"S1",{}])");
    advance(9100ms);
    // One ping from before and those at 3, 6 and 9 s after the second welcome make 4. Had the
    // first cycle gone on beside the new one, there would be 7.
    EXPECT_EQ(socket(0)->arrays(WampMessageTypes::CALL).size(), 4u);
    EXPECT_EQ(session->socketConnected(), true);
}

TEST_F(TaviroSessionTest, AfterALossTriesEverySecondAndGreetsWithTheSessionItHad)
{
    connect();
    socket(0)->open();
    socket(0)->receive(R"([2,"S1",{"resumeKey":"K1"}])");
    socket(0)->receive(R"([36,"12345678",17,{"session":"P"},[],{"event":"tool","name":"Ann"}])");
    // The third element numbers the event; the greeting after the loss must carry the latest, 23,
    // and not 17.
    socket(0)->receive(R"([36,"12345678",23,{"session":"P"},[],{"event":"tool","name":"Ann"}])");
    takeEvents();

    socket(0)->drop();
    EXPECT_EQ(takeEvents(), QStringList{"CONNECTION_LOST"});
    advance(990ms);
    EXPECT_EQ(factory->sockets.size(), 1u);
    advance(20ms);
    ASSERT_EQ(factory->sockets.size(), 2u);
    // The attempt announces the loss once more, on top of the event from the drop itself.
    EXPECT_EQ(takeEvents(), QStringList{"CONNECTION_LOST"});

    // Attempts that fail follow each other a second apart, without limit.
    for (int attempt = 0; attempt < 5; ++attempt) {
        last()->drop();
        advance(1010ms);
    }
    // The two sockets so far plus one for each of the five rounds.
    EXPECT_EQ(factory->sockets.size(), 7u);

    last()->open();
    // RECONNECTED comes as soon as the socket opens, before any welcome.
    EXPECT_EQ(takeEvents().last(), "RECONNECTED");
    EXPECT_EQ(parseJson(last()->sent.at(0)),
              parseJson(QString(R"([1,"Taviro",{"name":"ZendrikVistrel","assumedMaster":true,)"
                                R"("session":"S1","connected":true,"resumeKey":"K1","lastEvent":23}])")))
        << "the broker's key for resuming goes with the session, and the last event heard";
    last()->receive(R"([2,"S2",{}])");
    EXPECT_EQ(takeEvents(), (QStringList{"CONNECTED", "MESSAGE"}));

    // A fresh connect starts a new session.
    session->disconnect();
    // An intended disconnect forgets the session, its key and the last event, so this greeting
    // holds the plain details again.
    connect();
    last()->open();
    EXPECT_EQ(parseJson(last()->sent.at(0)),
              parseJson(QString(R"([1,"Taviro",{"name":"ZendrikVistrel","assumedMaster":true}])")));
}

TEST_F(TaviroSessionTest, UntilASocketOpensAttemptsAlternateBetweenTheOwnSocketAndThePages)
{
    factory->pageBridge = true;
    connect();
    for (int attempt = 0; attempt < 3; ++attempt) {
        last()->drop();
        advance(1010ms);
    }
    // Sockets 0 to 3 alternate own, page, own, page. The fourth is the first to open, and from
    // then on its kind is kept, so both later attempts use the page's bridge too.
    last()->open();
    last()->drop();
    advance(1010ms);
    last()->drop();
    advance(1010ms);
    std::vector<bool> kinds;
    for (const auto& made : factory->sockets)
        kinds.push_back(made->bridge);
    EXPECT_EQ(kinds, (std::vector<bool>{false, true, false, true, true, true}));

    // Without the page's bridge, every socket is the program's own.
    auto plain = make<FakeSocketFactory>();
    auto other = make<Taviro>(plain);
    other->connect(server, details);
    plain->sockets.back()->drop();
    advance(1010ms);
    EXPECT_FALSE(plain->sockets.at(0)->bridge);
    EXPECT_FALSE(plain->sockets.at(1)->bridge);
    other->disconnect();
}

TEST_F(TaviroSessionTest, DisconnectingStopsEverythingAndTellsOnlyWhenItWasConnected)
{
    connect();
    session->disconnect();
    // The socket never opened, so there is no connection whose end could be reported.
    EXPECT_TRUE(takeEvents().isEmpty());
    advance(3s);
    EXPECT_EQ(factory->sockets.size(), 1u);
    EXPECT_TRUE(socket(0)->closedByClient);

    connect();
    last()->open();
    last()->receive(R"([2,"S1",{}])");
    takeEvents();
    session->disconnect();
    EXPECT_EQ(takeEvents(), QStringList{"DISCONNECTED"});
    advance(10s);
    // Ten seconds would have brought three pings if the cycle had survived the disconnect.
    EXPECT_TRUE(last()->arrays(WampMessageTypes::CALL).empty());
    EXPECT_EQ(factory->sockets.size(), 2u);
}

TEST_F(TaviroSessionTest, StoppingAndStartingWithinTheSecondAfterALossOpensOneSocket)
{
    connect();
    socket(0)->open();
    socket(0)->receive(R"([2,"S1",{}])");
    socket(0)->drop();
    advance(300ms);
    // The reconnection is due a second after the loss, so 700 ms from now. Disconnecting has to
    // cancel it, or it would add a socket to the one from the connect below.
    session->disconnect();
    connect();
    advance(5s);
    EXPECT_EQ(factory->sockets.size(), 2u) << "the reconnection that was due must not open a second link";

    // A second connect closes the socket of the first.
    connect();
    EXPECT_TRUE(socket(1)->closedByClient);
    EXPECT_EQ(factory->sockets.size(), 3u);
}

TEST_F(TaviroSessionTest, HearsOnlyTheCurrentSocket)
{
    connect();
    const auto first = socket(0);
    first->open();
    first->receive(R"([2,"S1",{}])");
    session->disconnect();
    takeEvents();

    // What the old socket still delivers after the disconnect reaches nobody.
    first->receive(R"([36,"r",1,{},[],{"event":"subscribed","subscription":"P","name":"Ann"}])");
    EXPECT_TRUE(takeEvents().isEmpty());

    connect();
    // The session is connecting again here, so a check for being disconnected would not be enough:
    // events must be told apart by the socket they come from.
    first->receive(R"([33,"r","11112222"])");
    first->open();
    EXPECT_TRUE(takeEvents().isEmpty());
    last()->open();
    last()->receive(R"([33,"r","11112222"])");
    // The message is passed on although no welcome came first.
    EXPECT_EQ(takeEvents(), QStringList{"MESSAGE"});
}

TEST_F(TaviroSessionTest, APingThatFindsTheLinkDownStartsTheReconnectionAndIsNotSent)
{
    connect();
    socket(0)->open();
    socket(0)->receive(R"([2,"S1",{}])");
    // The socket dies without telling.
    socket(0)->removeEventListeners(session.get());
    socket(0)->drop();
    takeEvents();
    advance(3100ms);
    EXPECT_EQ(takeEvents(), QStringList{"CONNECTION_LOST"});
    // The new socket is there within 100 ms of that ping, without the second's wait that follows a
    // reported loss.
    EXPECT_EQ(factory->sockets.size(), 2u);
    EXPECT_TRUE(socket(0)->arrays(WampMessageTypes::CALL).empty());
}

// A way down that stalls brings no close: a link that answers none of the pings for 15 s is given up, and the session
// comes back on a new one for what it missed. A link that answers, or brings a long message slowly, is kept.
TEST_F(TaviroSessionTest, ALinkThatBringsNothingIsGivenUpAndTheSessionComesBack)
{
    connect();
    socket(0)->open();
    socket(0)->receive(R"([2,"S1",{"resumeKey":"K1"}])");
    socket(0)->receive(R"([36,"12345678",17,{"session":"P"},[],{"event":"tool","name":"Ann"}])");
    // One answer every 3 s for a minute, so the 15 s never run out.
    for (int ping = 0; ping < 20; ++ping) {
        advance(3s);
        socket(0)->receive(R"([50,"p",{}])");
    }
    // A socket that counts what comes shows a long message on its way, however long it takes.
    socket(0)->bytes = 0;
    // Here no whole message comes for another minute; the growing count alone keeps the link.
    for (int ping = 0; ping < 20; ++ping) {
        *socket(0)->bytes += 1000;
        advance(3s);
    }
    EXPECT_FALSE(socket(0)->closedByClient);
    takeEvents();

    // The last bytes came 3 s ago, so the socket is still open 17 s after them. The 15 s thus run
    // from when the growth is noticed, not from when it happened.
    advance(14s);
    EXPECT_FALSE(socket(0)->closedByClient) << "up to 15 s of nothing";
    advance(1100ms);
    EXPECT_TRUE(socket(0)->closedByClient);
    EXPECT_EQ(takeEvents(), QStringList{"CONNECTION_LOST"});
    advance(1010ms);
    ASSERT_EQ(factory->sockets.size(), 2u);
    last()->open();
    // lastEvent is still 17, as the answers to the pings carry no event number.
    EXPECT_EQ(parseJson(last()->sent.at(0)),
              parseJson(QString(R"([1,"Taviro",{"name":"ZendrikVistrel","assumedMaster":true,)"
                                R"("session":"S1","connected":true,"resumeKey":"K1","lastEvent":17}])")));

    // A long message going out on a slow way up holds back the answers to the pings behind it.
    const Ref<FakeSocket> slow = last();
    slow->bytes = 0;
    slow->receive(R"([2,"S1",{"resumeKey":"K1"}])");
    // The count of incoming bytes stays at 0 in this part, so only the shrinking queue can show
    // life. 20 rounds of 40,000 take off 800,000 and leave 100,000 waiting, where it then stalls.
    slow->queued = 900'000;
    for (int ping = 0; ping < 20; ++ping) {
        slow->queued -= 40'000;
        advance(3s);
    }
    EXPECT_FALSE(slow->closedByClient) << "what it sends goes out";
    advance(14s);
    EXPECT_FALSE(slow->closedByClient);
    advance(1100ms);
    EXPECT_TRUE(slow->closedByClient) << "a way up that takes nothing more is no sign of life";
    advance(1010ms);
    ASSERT_EQ(factory->sockets.size(), 3u);

    // A socket that cannot count what comes is judged by whole messages, for a minute; one cut that way may have
    // been cut in the middle of a long message, which comes first again, so the next waits twice as long, until a
    // message comes whole.
    last()->open();
    // This socket's byte count is left unset, which selects the longer limit: still open at 57 s,
    // closed at 60.1 s.
    last()->receive(R"([2,"S1",{"resumeKey":"K1"}])");
    advance(57s);
    EXPECT_FALSE(last()->closedByClient);
    advance(3100ms);
    EXPECT_TRUE(last()->closedByClient);
    advance(1010ms);
    const Ref<FakeSocket> again = last();
    again->open();
    again->receive(R"([2,"S1",{"resumeKey":"K1"}])");
    // The welcome just received does not bring back the shorter limit, or the link would have been
    // closed after a minute.
    advance(117s);
    EXPECT_FALSE(again->closedByClient) << "the long message gets two minutes";
    again->receive(R"([36,"12345678",18,{"session":"P"},[],{"event":"tool","name":"Ann"}])");
    advance(57s);
    EXPECT_FALSE(again->closedByClient);
    // 57 s and 6 s make 63 s since the event, past the minute but far below the doubled limit.
    advance(6s);
    EXPECT_TRUE(again->closedByClient) << "a whole message brings back the minute";
}

TEST_F(TaviroSessionTest, InterceptorsOfTheCodeComeFirstAndUnreadableTextReachesNobody)
{
    QStringList log;
    session->addMessageInterceptor(make<Recorder>(log, "all1"));
    // Code 0 means the same as giving no code: the interceptor hears every message.
    session->addMessageInterceptor(make<Recorder>(log, "all2"), 0);
    session->addMessageInterceptor(make<Recorder>(log, "sub1"), WampMessageTypes::SUBSCRIBED);
    session->addMessageInterceptor(make<Recorder>(log, "sub2"), WampMessageTypes::SUBSCRIBED);
    connect();
    socket(0)->open();
    socket(0)->receive(R"([33,"r","11112222"])");
    // Those registered for the message's own code come before the general ones, and within both
    // groups the latest added comes first.
    EXPECT_EQ(log, (QStringList{"sub2:33", "sub1:33", "all2:33", "all1:33"}));
    log.clear();
    socket(0)->receive("[17,1]");
    // This one arrives with type 0, so only the general interceptors hear it.
    EXPECT_EQ(log, (QStringList{"all2:0", "all1:0"}));
    log.clear();
    takeEvents();
    // Empty text, broken JSON and JSON that is not an array are all dropped before interceptors or
    // listeners are called.
    socket(0)->receive("");
    socket(0)->receive("{not json");
    socket(0)->receive(R"({"an":"object"})");
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(takeEvents().isEmpty());

    // A binary message is read as UTF-8 text.
    WebSocketEvent binary(WebSocketEvent::MESSAGE);
    binary.message = WebSocketMessage{.type = WebSocketMessage::TYPE_BINARY, .binaryData = "[71]"};
    // Dispatched on the socket directly, so the bytes pass through the session's own listener like
    // any other message.
    socket(0)->dispatchEvent(binary);
    EXPECT_EQ(log, (QStringList{"all2:71", "all1:71"}));
}
