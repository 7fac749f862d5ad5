/*
 * Plays the broker's side of the conversation over a fake socket and checks what the controller
 * sends, what it tells its owner and its tools, and which user events it raises. A test feeds raw
 * message arrays with receive() and reads the answers with takePublished(). The order of a session
 * is fixed: connect, open the socket, welcome, join, and then the broker's reply with the group's
 * code. Notes in the model, the tools, the hub and the socket pile up, so tests clear them before
 * the step they look at.
 */
#include "board/taviro/_logic/TaviroController.h"
#include "TaviroFakes.h"
#include "board/taviro/_constants/TaviroConstants.h"
#include "board/taviro/_constants/WampMessageTypes.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/events/EventCentral.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Json.h"
#include "support/StageTest.h"
#include "toolFramework/taviro/ITaviroTool.h"
#include "toolFramework/taviro/TaviroUserEvent.h"
#include "widgets/assets/Icons.h"

using namespace vistrel;
using namespace vistrel::test;

namespace {

/// The controller's owner, noting what it hears.
class RecordingModel final : public ITaviroControllerModel {
public:
    // Connection and room states share one log without a prefix, so a test sees them in the order
    // they came. The other entries carry a word of their own.
    void onConnectionUpdate(const QString& state) override { log.append(state); }
    void onRoomUpdate(const QString& state) override { log.append(state); }
    void onControllerMessage(const QString& action) override { log.append("action " + action); }
    void requestRoom() override { log.append("requestRoom"); }
    void requestToolActivation(const TaviroMessageModel& message) override
    {
        log.append("toolActivation " + message.body().value("toolID").toString());
    }
    // The callback is kept instead of run, so a test decides when the teacher presses start, and
    // may do it twice.
    void showNoUserMessage(const Callback<void()>& onStart) override
    {
        log.append("noUsers");
        start = onStart;
    }
    Ref<ITaviroMenu> menu() const override { return {}; }

    QStringList log;
    Callback<void()> start;
};

/// A classroom tool that notes every call.
class RecordingTool final : public ITaviroTool {
public:
    explicit RecordingTool(const QString& id, bool needsPupils = false)
    {
        // The model refers back to this tool, which is how calls on the model reach the log below.
        // The flag set next decides whether activation waits for pupils.
        model = make<TaviroToolModel>(id, Ref<ITaviroTool>(this));
        model->requireMembersToStart = needsPupils;
    }
    Ref<TaviroToolModel> taviroToolModel() const override { return model; }
    void onTaviroChanged() override { log.append(model->taviroActive ? "active" : "inactive"); }
    void onTaviroMessage(const TaviroMessageModel& message) override
    {
        log.append("message " + message.body().value("answer").toString());
    }
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) override
    {
        // The user may be null, which is noted as "none" so that the call still shows in the log.
        log.append("member " + (user ? user->name : QString("none")));
    }

    Ref<TaviroToolModel> model;
    QStringList log;
};

QString event(const QString& body)
{
    // Wraps a body as the broker's EVENT message, code 36. The body goes in as the sixth element
    // and must be valid JSON text, since it is pasted in unchanged.
    return R"([36,"12345678",1,{"session":"X"},[],)" + body + "]";
}

class TaviroControllerTest : public StageTest {
protected:
    TaviroControllerTest()
    {
        // Both kinds of user event go into one list, as type, name and an ending if the pupil
        // went. A pupil leaving reads "taviroUser Ann gone", an event without a user "taviroUser
        // none".
        for (const auto type : {TaviroUserEvent::USER, TaviroUserEvent::USER_STATUS}) {
            EventCentral::addEventListener(type, {unowned, [this](TaviroUserEvent& event) {
                                                      hub.append(event.type.toString() + " " +
                                                                 (event.user ? event.user->name : "none") +
                                                                 (event.disconnect ? " gone" : ""));
                                                  }});
        }
    }

    /// Welcomed as "T1", holding the group 12345678.
    void startGroup()
    {
        // Each step needs the one before: the socket exists only after connect(), the welcome
        // comes over an open socket, and the group is asked for once welcomed. The empty name asks
        // for a new group, whose code the last message brings.
        controller->connect({"broker.test", 9001, false}, "ZendrikVistrel", true);
        socket()->open();
        socket()->receive(R"([2,"T1",{}])");
        controller->joinRealm("");
        socket()->receive(R"([33,"req","12345678"])");
        // What the set-up itself sent and reported is dropped, so a test starts with empty logs.
        // The hub list needs no clearing, as no pupil has joined.
        socket()->sent.clear();
        model->log.clear();
    }
    void join(const QString& session, const QString& name)
    {
        // Both values are filled in by one arg() call, so a name containing "%2" would not be
        // replaced again. They are not escaped, so a name must hold no quotes or backslashes.
        socket()->receive(
            event(QString(R"({"event":"subscribed","subscription":"%1","name":"%2"})").arg(session, name)));
    }
    // The newest socket: after a reconnection this is another one than before. It needs an earlier
    // connect(), since the list is empty until then.
    Ref<FakeSocket> socket() const { return factory->sockets.back(); }
    /// The PUBLISH messages sent since the last call: addresses, topic and body.
    QStringList takePublished()
    {
        // Reading also empties the socket's record, including messages of other kinds. A test that
        // wants to see a SUBSCRIBE has to look before calling this.
        QStringList found;
        for (const auto& array : socket()->arrays(WampMessageTypes::PUBLISH)) {
            // Elements 2, 3 and 5 are the options, the topic and the body. QJsonObject keeps its
            // keys sorted, so the expected texts list "action" before "event" whatever order the
            // controller filled them in.
            QJsonObject body = array[5].toObject();
            found.append(jsonText(array[2]) + " " + array[3].toString() + " " + jsonText(body));
        }
        socket()->sent.clear();
        return found;
    }

    Ref<FakeSocketFactory> factory = make<FakeSocketFactory>();
    Ref<FakeNotifications> notifications = make<FakeNotifications>();
    Ref<RecordingModel> model = make<RecordingModel>();
    // Declared after the three objects it is given, because members are initialised in the order
    // of their declaration.
    Ref<TaviroController> controller = make<TaviroController>(model, notifications, factory);
    QStringList hub;
};

} // namespace

TEST_F(TaviroControllerTest, AsksForAGroupOnlyOnceWelcomedAndReadsItsCode)
{
    // Without a group the code is a single blank, not an empty string.
    EXPECT_EQ(controller->roomID(), " ");
    // Puts a teacher's sign-in in place and keeps the earlier values, which are shared by the
    // whole program and would otherwise leak into other tests.
    const auto signedIn = std::pair(std::exchange(UserConfig::userID, 42), std::exchange(UserConfig::userKey, "k42"));
    controller->connect({"broker.test", 9001, false}, "ZendrikVistrel", false);
    // Restored before the socket opens. The greeting sent on opening still carries 42 and "k42",
    // so the sign-in has to be read during connect().
    std::tie(UserConfig::userID, UserConfig::userKey) = signedIn;
    EXPECT_EQ(controller->users()->mainUserDetails()->name, "ZendrikVistrel");
    socket()->open();
    const auto hello = parseJson(socket()->sent.at(0)).toArray().at(2).toObject();
    EXPECT_EQ(hello.value("assumedMaster"), true);
    EXPECT_EQ(hello.value("user_id"), 42) << "the teacher's sign-in opens the room";
    EXPECT_EQ(hello.value("user_key"), "k42");
    EXPECT_FALSE(controller->hasConnection());
    socket()->receive(R"([2,"T1",{}])");
    EXPECT_TRUE(controller->hasConnection());
    EXPECT_EQ(model->log, QStringList{"CONNECTED"});
    EXPECT_EQ(controller->users()->mainUserDetails()->sessionID(), "T1");
    EXPECT_EQ(controller->users()->masterModel()->sessionID(), "T1");

    controller->joinRealm("");
    // Asking is not having: the SUBSCRIBE has left, but there is a group only when the broker
    // answers with code 33.
    const auto subscribe = socket()->arrays(WampMessageTypes::SUBSCRIBE);
    ASSERT_EQ(subscribe.size(), 1u);
    EXPECT_EQ(subscribe[0][3], "");
    EXPECT_FALSE(controller->hasRoom());
    // The third element is the code, shown with a blank after its fourth digit: "123456789"
    // becomes "1234 56789".
    socket()->receive(R"([33,"req","123456789"])");
    EXPECT_EQ(controller->roomID(), "1234 56789");
    EXPECT_TRUE(controller->hasRoom());
    EXPECT_EQ(model->log.last(), "ROOMJOINED");
    // With a group in hand another join sends nothing, so the count of SUBSCRIBE messages stays at
    // one.
    controller->joinRealm("");
    EXPECT_EQ(socket()->arrays(WampMessageTypes::SUBSCRIBE).size(), 1u);
    EXPECT_FALSE(controller->isMaster());
}

TEST_F(TaviroControllerTest, WelcomesEachPupilAloneAndAcknowledgesToTheNamedPupil)
{
    startGroup();
    join("P1", "Ann");
    // The welcome is two messages to the new address alone: who leads the group, then whether the
    // pupil is paused. No "ack" goes out, as the join carried no publish_id.
    EXPECT_EQ(takePublished(),
              (QStringList{
                  R"({"subscriptions":["P1"]} controller {"action":"masterID","event":"controller","masterID":"T1"})",
                  R"({"subscriptions":["P1"]} controller {"action":"unpause","event":"controller"})",
              }));
    EXPECT_EQ(hub, QStringList{"taviroUser Ann"});

    // Again under the same name, from another device: acknowledged at the old address, welcomed at the new.
    controller->users()->getUserByName("Ann")->locked = true;
    // The lock is set on the pupil's model and must outlast the new join, so the second welcome
    // says "pause" where the first said "unpause". The acknowledgement goes to P1 because it is
    // sent before the address changes to P2.
    socket()->receive(
        event(R"({"event":"subscribed","subscription":"P2","name":"Ann","toolStateId":"voteApp_5","publish_id":7})"));
    EXPECT_EQ(takePublished(),
              (QStringList{
                  R"({"subscriptions":["P1"]} ack {"event":"ack","publish_id":7})",
                  R"({"subscriptions":["P2"]} controller {"action":"masterID","event":"controller","masterID":"T1"})",
                  R"({"subscriptions":["P2"]} controller {"action":"pause","event":"controller"})",
              }));
    // The new join took over the entry of that name instead of adding one.
    EXPECT_EQ(controller->users()->getNROfActiveUsers(), 1);
    EXPECT_EQ(controller->users()->getUserByName("Ann")->lastToolStateId, "voteApp_5");

    // The teacher's own session, a name out of bounds and a missing name list nobody.
    hub.clear();
    // "T1" is the session the broker gave the controller itself. One character over
    // MAX_NAME_LENGTH is the shortest name that is refused.
    join("T1", "Teacher");
    join("P3", QString(TaviroController::MAX_NAME_LENGTH + 1, 'x'));
    socket()->receive(event(R"({"event":"subscribed","subscription":"P4"})"));
    EXPECT_TRUE(takePublished().isEmpty());
    EXPECT_TRUE(hub.isEmpty());

    // Going is acknowledged even without a publish_id; the answer then holds a null message in its
    // place.
    socket()->receive(event(R"({"event":"disconnected","name":"Ann"})"));
    EXPECT_EQ(takePublished(), QStringList{R"({"subscriptions":["P2"]} ack {"event":"ack","message":null})"});
    EXPECT_FALSE(controller->users()->getUserByName("Ann")->connected);
    // A dropped pupil is no longer connected but still counts as active, since she may come back.
    // Only "unsubscribed" takes her out of this count.
    EXPECT_EQ(controller->users()->getNROfActiveUsers(), 1);

    // The id is returned as it came, here a text and above a number.
    socket()->receive(event(R"({"event":"unsubscribed","name":"Ann","publish_id":"x9"})"));
    EXPECT_EQ(takePublished(), QStringList{R"({"subscriptions":["P2"]} ack {"event":"ack","publish_id":"x9"})"});
    EXPECT_EQ(controller->users()->getNROfActiveUsers(), 0);

    // An unknown name has no address to acknowledge to, yet the hub still hears that somebody
    // went, with no user attached.
    socket()->receive(event(R"({"event":"disconnected","name":"Nobody"})"));
    EXPECT_TRUE(takePublished().isEmpty());
    EXPECT_EQ(hub, (QStringList{"taviroUser Ann gone", "taviroUser Ann gone", "taviroUser none gone"}));
}

// A pupil's join tells what her page shows. One that tells nothing, as a page opened anew under her name, shows no
// tool, whatever her earlier page had: the activity is sent to her again rather than taken to be on her screen.
TEST_F(TaviroControllerTest, AJoinThatNamesNoToolStateLeavesNoneOfTheEarlierPage)
{
    startGroup();
    socket()->receive(event(R"({"event":"subscribed","subscription":"P1","name":"Ann","toolStateId":"voteApp_5"})"));
    // Held across both later joins: the checks read the same model, so a join under a known name
    // must update it and not replace it.
    const auto ann = controller->users()->getUserByName("Ann");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->lastToolStateId, "voteApp_5");
    socket()->receive(event(R"({"event":"subscribed","subscription":"P2","name":"Ann"})"));
    EXPECT_EQ(ann->lastToolStateId, "");
    socket()->receive(event(R"({"event":"subscribed","subscription":"P3","name":"Ann","toolStateId":"voteApp_6"})"));
    EXPECT_EQ(ann->lastToolStateId, "voteApp_6");
}

TEST_F(TaviroControllerTest, OnlyPupilsInTheGroupCountAndNamesThatDifferOnlyInCaseAreRefused)
{
    startGroup();
    join("P1", "Kim");
    join("P2", "Ann");
    // Covers other case, a blank inside and a blank at the end. Each gets a session of its own, so
    // a refusal can only come from the name.
    for (const char* name : {"KIM", "kim", "K im", "ANN", "ann "})
        join(QString("X") + name, name);
    EXPECT_EQ(controller->users()->getNROfActiveUsers(), 2);
    EXPECT_FALSE(controller->users()->getUserByName("KIM"));
    EXPECT_TRUE(controller->users()->getUser("P1")) << "the pupil in the group keeps her name";

    // One device joins new names and goes again, five at a time, until far more names than the bound have been in
    // the group: a new pupil is still greeted, and the names that went make room.
    for (int round = 0; round < 2 * TaviroController::MAX_PUPILS / 5; ++round) {
        // The five of a round leave before the next five come, so at most seven pupils are
        // connected at once, Kim and Ann included. With a bound of 100 there would be 40 rounds
        // and 200 names.
        for (int pupil = 0; pupil < 5; ++pupil)
            join(QString("L%1-%2").arg(round).arg(pupil), QString("Loop %1 %2").arg(round).arg(pupil));
        for (int pupil = 0; pupil < 5; ++pupil)
            socket()->receive(event(QString(R"({"event":"disconnected","name":"Loop %1 %2"})").arg(round).arg(pupil)));
    }
    // Names that went still count as active until they are needed, so the number stands exactly at
    // the bound, not at the two who are present.
    EXPECT_EQ(controller->users()->getNROfActiveUsers(), TaviroController::MAX_PUPILS);
    takePublished();
    // The list is full at this point, so this join succeeds only by pushing out a name that is no
    // longer connected.
    join("P9", "Newgirl");
    EXPECT_TRUE(controller->users()->getUserByName("Newgirl"));
    EXPECT_EQ(takePublished().size(), 2) << "greeted";
    // Kim, Ann and the new pupil. Those connected are never the ones to make room, as the next
    // line checks by name.
    EXPECT_EQ(controller->users()->getNROfConnectedUsers(), 3);
    EXPECT_TRUE(controller->users()->getUserByName("Kim") && controller->users()->getUserByName("Ann"));
    EXPECT_FALSE(controller->users()->getUserByName("Loop 0 0")) << "the first name that went made room";
}

TEST_F(TaviroControllerTest, TurnsTheBrokersAnswersIntoStates)
{
    startGroup();
    // Each row is a raw message and the state the model must hear, an empty one meaning silence.
    // An error is told by the text in its fourth element, and an unknown text changes nothing.
    const struct {
        QString text;
        QString state;
    } answers[] = {
        {R"([8,1,2,"error.broker.subscriptions.not_a_collection"])", "ROOMJOINERROR"},
        {R"([8,1,2,"error.broker.subscribe.already_subscribed"])", "ROOMJOINERROR"},
        {R"([8,1,2,"error.broker.subscription.invalid"])", "ROOMJOINERROR"},
        {R"([8,1,2,"error.broker.subscribe.no_subscription"])", "ROOMJOINERROR"},
        {R"([8,1,2,"error.broker.subscription.start_group_not_allowed"])", "ROOMJOINERROR"},
        {R"([8,1,2,"error.router.no_master_connection"])", "ROOMMASTERDISCONNECTED"},
        {R"([8,1,2,"error.router.unregistered_procedure"])", "ROOMCLOSED"},
        {R"([8,1,2,"error.something.else"])", ""},
        {R"([6,{},"wamp.close.normal"])", "ROOMLEFT"},
        {"[34]", "ROOMLEFT"},
        {"[35,1]", "ROOMLEFT"},
        {"[71]", "CONNECTIONERROR"},
        {"[50,1,null]", ""},
        {"[17,1,2]", ""},
    };
    // The rows run through one controller, so the later ones arrive after the group was closed or
    // left and must give their state all the same.
    for (const auto& [text, state] : answers) {
        model->log.clear();
        socket()->receive(text);
        EXPECT_EQ(model->log, state.isEmpty() ? QStringList() : QStringList{state}) << text.toStdString();
    }

    // The log is empty here, as the last row reported nothing. A masterID message changes the
    // leader and is passed on too, another action is only passed on, and an event without an
    // action is dropped.
    socket()->receive(event(R"({"event":"controller","action":"masterID","masterID":"M9"})"));
    socket()->receive(event(R"({"event":"controller","action":"other"})"));
    socket()->receive(event(R"({"event":"controller"})"));
    EXPECT_EQ(controller->users()->masterModel()->sessionID(), "M9");
    EXPECT_EQ(model->log, (QStringList{"action masterID", "action other"}));
}

TEST_F(TaviroControllerTest, OneToolIsActiveAndHearsOnlyItsOwnMessages)
{
    auto vote = make<RecordingTool>("voteApp");
    auto race = make<RecordingTool>("genericRace", true);
    controller->registerTool(vote->model);
    controller->registerTool(race->model);

    // Without a group the model is asked for one, and a tool that needs no pupils is active at once.
    controller->activateTaviro(vote->model);
    EXPECT_EQ(model->log, QStringList{"requestRoom"});
    EXPECT_EQ(vote->log, QStringList{"active"});
    // The message is handed over by reference and gets its ids filled in when it is sent, so a
    // missing toolID shows that the call gave up before that.
    QJsonObject dropped{{"question", 1}};
    controller->sendToolMessage("voteApp", "voteApp_1", dropped);
    EXPECT_FALSE(dropped.contains("toolID")) << "nothing leaves without a link";

    startGroup();
    join("P1", "Ann");
    takePublished();
    EXPECT_EQ(vote->log.last(), "member Ann");

    QJsonObject message{{"question", 1}};
    // Three ways to address a message: without a list to the whole group, with a list to those
    // pupils, and with the last argument true to the controller's own session T1, even though Ann
    // is listed.
    controller->sendToolMessage("voteApp", "voteApp_1", message);
    controller->sendToolMessage("voteApp", "voteApp_2", message, {controller->users()->getUserByName("Ann")});
    controller->sendToolMessage("voteApp", "voteApp_3", message, {controller->users()->getUserByName("Ann")}, true);
    EXPECT_EQ(
        takePublished(),
        (QStringList{
            R"({} tool {"event":"tool","question":1,"sessionID":"T1","toolID":"voteApp","toolStateId":"voteApp_1"})",
            R"({"subscriptions":["P1"]} tool {"event":"tool","question":1,"sessionID":"T1","toolID":"voteApp","toolStateId":"voteApp_2"})",
            R"({"subscriptions":["T1"]} tool {"event":"tool","question":1,"sessionID":"T1","toolID":"voteApp","toolStateId":"voteApp_3"})",
        }));
    // The same object went through three calls. Each overwrote the ids of the one before, so only
    // the last toolStateId is left.
    EXPECT_EQ(message.value("toolStateId"), "voteApp_3");
    EXPECT_EQ(message.value("event"), "tool");

    // A pupil's answer reaches the active tool of its id only.
    socket()->receive(event(R"({"event":"tool","name":"Ann","toolID":"voteApp","answer":"A","publish_id":1})"));
    // No tool of this id is registered, so neither the vote tool nor the model hears of the
    // message. It is acknowledged all the same, even without a publish_id.
    socket()->receive(event(R"({"event":"tool","name":"Ann","toolID":"sendScreenApp","answer":"B"})"));
    EXPECT_EQ(vote->log.last(), "message A");
    EXPECT_EQ(model->log, QStringList{"toolActivation voteApp"});
    EXPECT_EQ(takePublished().size(), 2) << "both acknowledged";

    // Activating another first ends the active one.
    vote->log.clear();
    // This tool needs pupils, but Ann is in the group, so it starts at once and no waiting page is
    // asked for.
    controller->activateTaviro(race->model);
    EXPECT_EQ(vote->log, QStringList{"inactive"});
    EXPECT_EQ(race->log, QStringList{"active"});
    // The active tool is ended whichever model is handed in: the call names the vote tool, and the
    // race stops.
    controller->deactivateTaviro(vote->model);
    EXPECT_EQ(race->log.last(), "inactive");
    EXPECT_FALSE(controller->tools()->activeTool());

    // Unregistering the active tool leaves none, without a call.
    controller->activateTaviro(vote->model);
    vote->log.clear();
    controller->unRegisterTool(vote->model);
    EXPECT_FALSE(controller->tools()->activeTool());
    EXPECT_TRUE(vote->log.isEmpty());
    // Unregistering only drops the tool from the list. Its own flag stays set, because nobody told
    // it that it ended.
    EXPECT_TRUE(vote->model->taviroActive);
}

TEST_F(TaviroControllerTest, AToolThatNeedsPupilsWaitsForThemAndStartsOnce)
{
    // Without a group it only asks for one: waiting for pupils needs the group's code first.
    auto race = make<RecordingTool>("genericRace", true);
    controller->activateTaviro(race->model);
    EXPECT_EQ(model->log, QStringList{"requestRoom"});
    controller->connect({"broker.test", 9001, false}, "ZendrikVistrel", true);
    socket()->open();
    socket()->receive(R"([2,"T1",{}])");
    model->log.clear();
    // Takes no tool: it runs again for the one that activateTaviro() was given. It may be called
    // at every stage, and does what the stage allows.
    controller->activateTool();
    EXPECT_EQ(model->log, QStringList{"requestRoom"}) << "welcomed, the group is still being made";
    EXPECT_FALSE(race->model->taviroActive);

    controller->joinRealm("");
    socket()->receive(R"([33,"req","12345678"])");
    model->log.clear();
    // The group's dialog closing runs the activation again.
    controller->activateTool();
    // The same call now gives a third outcome. There is a group but nobody in it, so the model is
    // asked to show the waiting page and the tool stays inactive.
    EXPECT_EQ(model->log, QStringList{"noUsers"});
    EXPECT_FALSE(race->model->taviroActive);
    EXPECT_TRUE(race->log.isEmpty());

    // Its messages come through while it waits.
    join("P1", "Ann");
    EXPECT_EQ(race->log, QStringList{"member Ann"});
    // Starting twice must not activate twice: the log holds a single "active".
    model->start();
    model->start();
    EXPECT_EQ(race->log, (QStringList{"member Ann", "active"}));
}

TEST_F(TaviroControllerTest, AToolMessageBringsADroppedPupilBackOnce)
{
    startGroup();
    join("P1", "Ann");
    socket()->receive(event(R"({"event":"disconnected","name":"Ann"})"));
    hub.clear();
    // The first message marks Ann as connected again and raises a status event; the second finds
    // her connected and raises none. No tool "x" exists, so her return does not depend on a tool
    // taking the message.
    socket()->receive(event(R"({"event":"tool","name":"Ann","toolID":"x"})"));
    socket()->receive(event(R"({"event":"tool","name":"Ann","toolID":"x"})"));
    EXPECT_EQ(hub, QStringList{"taviroUserStatus Ann"});
    EXPECT_TRUE(controller->users()->getUserByName("Ann")->connected);
}

TEST_F(TaviroControllerTest, KeepsOneNoticeOfTheConnection)
{
    startGroup();
    // Connecting and being welcomed both change the notice, yet only one was shown: later changes
    // are written into the same object, which is why it can be held here.
    ASSERT_EQ(notifications->shown.size(), 1u);
    const auto notice = notifications->shown[0];
    EXPECT_TRUE(notice->options.isGlobalNotification);
    EXPECT_EQ(notice->options.priority, 0);
    EXPECT_EQ(notice->title(), Config::text("taviro_connected"));
    EXPECT_EQ(notice->text(), Config::text("taviro_connected_message"));
    EXPECT_EQ(notice->changes.back().autoHide, 10);
    EXPECT_TRUE(notice->forceOpen());
    EXPECT_EQ(notice->changes.back().icon, Icons::ICONTAVIRO) << "the icon slot is not left empty";
    EXPECT_EQ(notice->changes.back().iconColor, BaseStyles::colorBlue);

    // A lost link alters the open notice. Unlike the good news, which hides by itself, it has an
    // autoHide of 0 and has to be closed by hand.
    socket()->drop();
    EXPECT_FALSE(controller->hasConnection());
    EXPECT_EQ(notice->title(), Config::text("taviro_connection_lost"));
    EXPECT_EQ(notice->text(), Config::text("taviro_connection_lost_message"));
    EXPECT_EQ(notice->style(), NotificationStyle::Error);
    EXPECT_TRUE(notice->changes.back().icon.isEmpty()) << "an error shows the error cross of every notice";
    EXPECT_EQ(notice->changes.back().autoHide, 0);
    EXPECT_TRUE(notice->closeEnabled());

    // Once it has gone, the next change shows a new one.
    notice->remove();
    // Just over a second, enough for the controller to try again. That attempt makes a new socket,
    // so socket() below is no longer the one dropped, and a second notice takes the place of the
    // removed one.
    advance(1010ms);
    ASSERT_EQ(notifications->shown.size(), 2u);
    socket()->open();
    socket()->receive(R"([2,"T1",{}])");
    EXPECT_EQ(notifications->shown[1]->title(), Config::text("taviro_connected"));
    EXPECT_TRUE(controller->hasRoom()) << "a reconnection keeps the group";
    // The new socket carried no SUBSCRIBE: the group is kept from before and not asked for again.
    EXPECT_TRUE(socket()->arrays(WampMessageTypes::SUBSCRIBE).empty());

    controller->disconnect();
    EXPECT_EQ(notifications->shown[1]->title(), Config::text("taviro_disconnected"));
    EXPECT_EQ(notifications->shown[1]->changes.back().icon, Icons::ICONTAVIRO);
    EXPECT_EQ(notifications->shown[1]->changes.back().autoHide, 10);
}

TEST_F(TaviroControllerTest, ABrokerThatNeverWelcomesIsNoLostGroup)
{
    controller->connect({"broker.test", 9001, false}, "ZendrikVistrel", true);
    socket()->open();
    // The link opened but no welcome came, so the loss is told with the words for connecting,
    // though in the style of an error.
    socket()->drop();
    ASSERT_EQ(notifications->shown.size(), 1u);
    const auto notice = notifications->shown[0];
    EXPECT_EQ(notice->title(), Config::text("taviro_connecting")) << "no group was lost";
    EXPECT_EQ(notice->text(), Config::text("taviro_connecting_message"));
    EXPECT_EQ(notice->style(), NotificationStyle::Error);
}

TEST_F(TaviroControllerTest, LeavingTellsEverybodyThenUnsubscribesAndForgetsThePupils)
{
    startGroup();
    join("P1", "Ann");
    takePublished();
    const auto link = socket();
    controller->disconnect();
    // Exactly two messages, in this order: the pupils are told before the group is given up, and
    // both leave before the socket closes, since a closed one takes no more text.
    const auto arrays = link->arrays();
    ASSERT_EQ(arrays.size(), 2u);
    EXPECT_EQ(arrays[0][0], 16);
    EXPECT_EQ(arrays[0][2], QJsonObject());
    EXPECT_EQ(arrays[0][3], "controller");
    EXPECT_EQ(arrays[0][5], parseJson(QString(R"({"action":"close","event":"controller"})")));
    // The group is named by the plain code from the broker, without the blank that roomID() shows.
    EXPECT_EQ(jsonText(arrays[1]), R"([34,"12345678"])");
    EXPECT_TRUE(link->closedByClient);
    EXPECT_EQ(controller->users()->getNROfActiveUsers(), 0);
    EXPECT_FALSE(controller->users()->mainUserDetails());
    EXPECT_FALSE(controller->hasRoom());
    EXPECT_FALSE(controller->hasConnection());
}

TEST_F(TaviroControllerTest, ControllerMessagesWaitForTheLinkInsteadOfGettingLost)
{
    startGroup();
    join("P1", "Ann");
    takePublished();
    const auto ann = controller->users()->getUserByName("Ann");
    socket()->drop();
    // The link is down, so the message is held and counted instead of sent.
    controller->sendControllerMessage({{"action", "pause"}}, {ann});
    EXPECT_EQ(controller->heldMessages(), 1u);
    advance(1010ms);
    socket()->open();
    // The greeting sent on opening is removed from the record. What is found next was released by
    // the welcome; had it left on opening already, it would be missing here.
    socket()->sent.clear();
    socket()->receive(R"([2,"T1",{}])");
    EXPECT_EQ(takePublished(),
              QStringList{R"({"subscriptions":["P1"]} controller {"action":"pause","event":"controller"})"});
    EXPECT_EQ(controller->heldMessages(), 0u);

    // While connected they go at once; a teardown forgets what waits.
    controller->sendControllerMessage({{"action", "disconnect"}}, {ann});
    EXPECT_EQ(takePublished().size(), 1);
    // The held message belongs to a group that is being left, so disconnect() empties the queue
    // and nothing is carried into a later connection.
    socket()->drop();
    controller->sendControllerMessage({{"action", "unpause"}}, {ann});
    controller->disconnect();
    EXPECT_EQ(controller->heldMessages(), 0u);
}
