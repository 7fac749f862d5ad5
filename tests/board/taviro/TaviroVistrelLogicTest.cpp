/*
 * Runs the classroom logic against a fake socket, fake screens and fake notifications, and reads
 * its behaviour from the log of pages shown and from the messages on the socket. A request for a
 * group reads the broker's address, connects, subscribes and gets a code back; the tests play the
 * broker's part by feeding raw messages to the newest socket. Time is moved by hand, so
 * reconnections happen when a test says so. The log is emptied whenever it is read, which makes
 * the order of the reads part of each test.
 */
#include "board/taviro/_logic/TaviroVistrelLogic.h"
#include "TaviroFakes.h"
#include "board/taviro/_constants/WampMessageTypes.h"
#include "board/taviro/_logic/TaviroController.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "platform/data/Json.h"
#include "support/StageTest.h"
#include "toolFramework/taviro/ITaviroTool.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

using namespace vistrel;
using namespace vistrel::test;

namespace {

// A tool that may not start without pupils. It notes the model's active flag at each change, so
// the list shows both how often the tool was told and what it was told.
class WaitingTool final : public ITaviroTool {
public:
    WaitingTool()
    {
        model = make<TaviroToolModel>("genericRace", Ref<ITaviroTool>(this));
        model->requireMembersToStart = true;
    }
    Ref<TaviroToolModel> taviroToolModel() const override { return model; }
    void onTaviroChanged() override { changes.push_back(model->taviroActive); }
    void onTaviroMessage(const TaviroMessageModel&) override {}
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>&) override {}

    Ref<TaviroToolModel> model;
    std::vector<bool> changes;
};

class TaviroVistrelLogicTest : public StageTest {
protected:
    // The member initialisers below run before this body, so the logic already exists when the
    // configuration is set. That works because the address is read when a group is requested, not
    // when the logic is made.
    TaviroVistrelLogicTest()
    {
        PreferenceManager::getInstance()->reset();
        // With the wizard on, a request would stop there and open no socket, so it is off unless a
        // test turns it on.
        PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", false);
        Config::Data = configWith(QJsonObject{{"SERVER", "broker.test"},
                                              {"PORTS", QJsonArray{QJsonObject{{"PORT", 9001}, {"SECURE", false}}}}});
        factory->welcomes = true;
    }

    static QJsonObject configWith(const QJsonValue& section) { return {{"TAVIRO", section}}; }
    // Returns the lines since the last read and leaves an empty log, so an expected list need not
    // repeat earlier pages.
    QStringList takeLog() { return std::exchange(screens->log, {}); }
    // Each reconnection makes a new socket, so this must be called again after a drop and not
    // kept. It needs at least one socket to exist.
    Ref<FakeSocket> socket() const { return factory->sockets.back(); }
    /// The pupils' group is open with the code of the fake broker.
    void openGroup()
    {
        // The order matters: the request creates the socket, opening it leads to the welcome, and
        // only after that has settled is there a subscription for the code to answer.
        logic->requestRoom();
        socket()->open();
        settle();
        socket()->receive(R"([33,"req","12345678"])");
    }

    Ref<FakeSocketFactory> factory = make<FakeSocketFactory>();
    Ref<FakeNotifications> notifications = make<FakeNotifications>();
    Ref<FakeScreens> screens = make<FakeScreens>();
    int arrowSelected = 0;
    // Declared last because its options use the members above, which are initialised in the order
    // of their declaration.
    Ref<TaviroVistrelLogic> logic = make<TaviroVistrelLogic>(TaviroVistrelLogic::Options{
        .screens = screens,
        .sockets = factory,
        .notifications = notifications,
        .selectArrowTool = {unowned, [this] { ++arrowSelected; }},
    });
};

TEST_F(TaviroVistrelLogicTest, TheVoteIsMadeOnFirstUseAndOpenedEachTime)
{
    logic->activateVote();
    logic->activateVote();
    EXPECT_EQ(screens->votesMade, 1);
    EXPECT_EQ(takeLog(), QStringList({"vote", "vote"}));
}

TEST_F(TaviroVistrelLogicTest, TheClassroomMenuMakesWayForTheVoteAndForThePupilsPanel)
{
    const auto menu = show(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.titleBar = true, .closeButton = true}));
    logic->setMainMenuFlyOut(menu);
    takeLog();
    for (const auto open : {&TaviroVistrelLogic::activateVote, &TaviroVistrelLogic::openUserManagement}) {
        // The menu is opened anew in each round, since the round before has closed it.
        menu->open();
        ((*logic).*open)();
        EXPECT_FALSE(menu->visibleStatus()) << "nothing of it stays under the veil";
    }
    EXPECT_EQ(takeLog(), QStringList({"vote", "management"}));
}

} // namespace

TEST_F(TaviroVistrelLogicTest, FromTheRequestToTheCodeAndBack)
{
    logic->onOpenWidget();
    EXPECT_EQ(arrowSelected, 1);
    EXPECT_EQ(takeLog(), QStringList{"welcomePage"});

    logic->requestRoom();
    EXPECT_EQ(takeLog(), QStringList{"page pageGetConnection"});
    ASSERT_EQ(factory->sockets.size(), 1u);
    EXPECT_EQ(factory->servers[0].server(), "broker.test");
    EXPECT_EQ(factory->servers[0].port(), 9001);
    EXPECT_FALSE(factory->servers[0].secure());

    // Asking again while it connects does nothing.
    logic->requestRoom();
    EXPECT_TRUE(takeLog().isEmpty());
    EXPECT_EQ(factory->sockets.size(), 1u);

    socket()->open();
    settle();
    EXPECT_EQ(socket()->arrays(WampMessageTypes::SUBSCRIBE).size(), 1u) << "the welcome asks for the group";
    socket()->receive(R"([33,"req","12345678"])");
    // The eight digits are shown in two groups of four, and the page gets the code before the
    // flyout is told that the group is active.
    EXPECT_EQ(takeLog(), (QStringList{"code 1234 5678", "active", "flyOutCode 1234 5678"}));
    EXPECT_EQ(logic->groupCode(), "1234 5678");

    // Asking while the group is active shows its code again.
    logic->requestRoom();
    EXPECT_EQ(takeLog(), (QStringList{"page pageMasterGroupCreated", "code 1234 5678"}));
    EXPECT_EQ(socket()->arrays(WampMessageTypes::SUBSCRIBE).size(), 1u);

    // A reconnection keeps the group.
    socket()->drop();
    advance(1010ms);
    socket()->open();
    settle();
    // This is the new socket, so the single subscribe counted earlier is not on it: the group is
    // taken up again without asking for another code.
    EXPECT_TRUE(socket()->arrays(WampMessageTypes::SUBSCRIBE).empty());
    EXPECT_TRUE(takeLog().isEmpty());
    EXPECT_EQ(logic->groupCode(), "1234 5678");

    logic->openUserManagement();
    EXPECT_EQ(takeLog(), QStringList{"management"});
    // Leaving twice must have the effect of leaving once: one closing page and one unsubscribe.
    // The pupils' panel is cleared because it was opened just before.
    logic->leaveRoom();
    logic->leaveRoom();
    EXPECT_EQ(takeLog(), (QStringList{"page pageGroupClosed", "management cleared"}));
    EXPECT_FALSE(logic->controller()->hasConnection());
    EXPECT_FALSE(logic->instanced());
    EXPECT_EQ(socket()->arrays(WampMessageTypes::UNSUBSCRIBE).size(), 1u);

    // Restarting asks for a new code.
    screens->callbacks.onRestart();
    EXPECT_EQ(takeLog(), QStringList{"page pageGetConnection"});
    socket()->open();
    settle();
    EXPECT_EQ(socket()->arrays(WampMessageTypes::SUBSCRIBE).size(), 1u);
}

TEST_F(TaviroVistrelLogicTest, TheFirstRequestShowsOnlyTheWizardAndConnectsWhenItCompletes)
{
    PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", true);
    logic->requestRoom();
    EXPECT_EQ(takeLog(), QStringList{"wizard"});
    EXPECT_TRUE(factory->sockets.empty());
    // Completing the wizard carries on with the request that it held up, so the teacher need not
    // ask again.
    screens->wizardDone();
    EXPECT_EQ(takeLog(), QStringList{"page pageGetConnection"});
    EXPECT_EQ(factory->sockets.size(), 1u);
}

TEST_F(TaviroVistrelLogicTest, ReadsTheBrokersAddressFromTheConfiguration)
{
    const auto port = [](const QJsonValue& secure) {
        // The port is given as text here and must still come out as the number 443.
        return QJsonArray{QJsonObject{{"PORT", "443"}, {"SECURE", secure}}};
    };
    const struct {
        QJsonValue section;
        // Serves two checks: no value means that no address may be found, and a value is the
        // expected secure flag of the address that is found.
        std::optional<bool> secure;
    } cases[] = {
        {QJsonObject{{"SERVER", "b"}, {"PORTS", port(true)}}, true},
        {QJsonObject{{"SERVER", "b"}, {"PORTS", port("tRuE")}}, true},
        {QJsonObject{{"SERVER", "b"}, {"PORTS", port("TRUE")}}, true},
        {QJsonObject{{"SERVER", "b"}, {"PORTS", port("yes")}}, false},
        {QJsonObject{{"SERVER", "b"}, {"PORTS", port(1)}}, false},
        {QJsonObject{{"SERVER", "b"}, {"PORTS", port(QJsonValue::Null)}}, false},
        {QJsonObject{{"SERVER", "b"}, {"PORTS", QJsonArray{QJsonObject{{"PORT", 443}}}}}, false},
        {QJsonObject{{"SERVER", "b"}, {"PORTS", QJsonArray()}}, std::nullopt},
        {QJsonObject{{"SERVER", "b"}}, std::nullopt},
        {QJsonObject{{"PORTS", port(true)}}, std::nullopt},
        {QJsonObject{{"SERVER", "b"}, {"PORTS", QJsonArray{QJsonObject{{"PORT", 0}}}}}, std::nullopt},
        {QJsonValue::Null, std::nullopt},
    };
    // Secure is true for the boolean and for the word in any mix of cases; 1, "yes", null and a
    // missing field give false but still an address. Without a server, without a port entry or
    // with port 0 there is no address at all.
    for (const auto& [section, secure] : cases) {
        const auto address = TaviroVistrelLogic::brokerAddress(configWith(section));
        EXPECT_EQ(address.has_value(), secure.has_value()) << jsonText(section).toStdString();
        // Guards the access below: if only one side has a value, the check above has already
        // failed and there is nothing to read.
        if (address && secure) {
            EXPECT_EQ(address->secure(), *secure) << jsonText(section).toStdString();
            EXPECT_EQ(address->port(), 443);
        }
    }
}

TEST_F(TaviroVistrelLogicTest, WithoutAnAddressNoConnectionIsPossibleAndAgainReadsTheConfigurationAnew)
{
    Config::Data = configWith(QJsonObject{{"SERVER", "broker.test"}});
    logic->requestRoom();
    // The connecting page comes first even though the attempt fails at once, and no socket is
    // made.
    EXPECT_EQ(takeLog(), (QStringList{"page pageGetConnection", "page pageNoConnectionPossible"}));
    EXPECT_TRUE(factory->sockets.empty());
    EXPECT_FALSE(logic->instanced());

    Config::Data = configWith(
        QJsonObject{{"SERVER", "broker.test"}, {"PORTS", QJsonArray{QJsonObject{{"PORT", 9001}, {"SECURE", "true"}}}}});
    screens->callbacks.onRestart();
    // The same logic object now connects, which shows that the address is looked up again for each
    // attempt and not remembered.
    ASSERT_EQ(factory->sockets.size(), 1u);
    EXPECT_TRUE(factory->servers[0].secure());

    // The broker's own refusal ends the attempt too.
    socket()->open();
    settle();
    takeLog();
    socket()->receive("[71]");
    EXPECT_EQ(takeLog(), QStringList{"page pageNoConnectionPossible"});
    EXPECT_TRUE(socket()->closedByClient);
    // Three seconds is well past the one-second wait before a reconnection, so a count that stays
    // at 1 proves that a refusal is not tried again.
    advance(3s);
    EXPECT_EQ(factory->sockets.size(), 1u);
}

TEST_F(TaviroVistrelLogicTest, AFailedJoinShowsThatNoConnectionIsPossible)
{
    // Keeps the fake from sending its own welcome, so that the test can send each step of the
    // handshake itself.
    factory->welcomes = false;
    logic->requestRoom();
    socket()->open();
    socket()->receive(R"([2,"T1",{}])");
    takeLog();
    socket()->receive(R"([8,32,0,"error.broker.subscribe.already_subscribed"])");
    EXPECT_EQ(takeLog(), QStringList{"page pageNoConnectionPossible"});
    // A refused subscription ends the whole attempt: the group object goes and the socket is
    // closed, not left waiting.
    EXPECT_FALSE(logic->instanced());
    EXPECT_TRUE(socket()->closedByClient);

    // Nothing that the master's broker says of a lost master changes anything; the group's end closes it.
    screens->callbacks.onRestart();
    socket()->open();
    socket()->receive(R"([2,"T2",{}])");
    socket()->receive(R"([33,"req","87654321"])");
    takeLog();
    socket()->receive(R"([8,16,0,"error.router.no_master_connection"])");
    EXPECT_TRUE(takeLog().isEmpty());
    // Both messages have the same form and differ in the reason alone, so it is the reason text
    // that decides whether the group ends.
    socket()->receive(R"([8,16,0,"error.router.unregistered_procedure"])");
    EXPECT_EQ(takeLog(), (QStringList{"inactive", "page pageGroupClosed"}));
    EXPECT_FALSE(logic->instanced());
    EXPECT_FALSE(logic->controller()->hasConnection());
}

TEST_F(TaviroVistrelLogicTest, TheBrokersRefusalDuringAGroupLeavesTheFlyOutWithoutIt)
{
    openGroup();
    takeLog();
    socket()->receive("[71]");
    // With a group open the flyout is told first that it is inactive, and then the page changes.
    // Before a group exists the same refusal changes the page alone.
    EXPECT_EQ(takeLog(), (QStringList{"inactive", "page pageNoConnectionPossible"}));
    EXPECT_FALSE(logic->controller()->hasRoom());

    screens->callbacks.onRestart();
    // The restart is already connecting, so the request inside this helper does nothing and the
    // helper goes on with the restart's socket.
    openGroup();
    takeLog();
    socket()->receive(R"([8,32,0,"error.broker.subscription.invalid"])");
    EXPECT_EQ(takeLog(), (QStringList{"inactive", "page pageNoConnectionPossible"}));
}

TEST_F(TaviroVistrelLogicTest, StoppingWhileWaitingEndsTheAttempt)
{
    Config::Data =
        configWith(QJsonObject{{"SERVER", "unreachable.test"}, {"PORTS", QJsonArray{QJsonObject{{"PORT", 9001}}}}});
    factory->welcomes = false;
    logic->requestRoom();
    // Each drop followed by 1010 ms yields one new socket: the first and two retries make 3.
    for (int attempt = 0; attempt < 2; ++attempt) {
        socket()->drop();
        advance(1010ms);
    }
    EXPECT_EQ(factory->sockets.size(), 3u);
    screens->callbacks.onStop();
    // Five seconds would leave room for several more retries, so an unchanged count shows that
    // stopping also ended the waiting.
    advance(5s);
    EXPECT_EQ(factory->sockets.size(), 3u);
    EXPECT_FALSE(logic->instanced());
}

TEST_F(TaviroVistrelLogicTest, AToolThatNeedsPupilsStartsFromTheNoMembersPage)
{
    auto race = make<WaitingTool>();
    logic->taviroToolsBridge()->registerTool(race->model);
    openGroup();
    // The tool asks for pupils and there are none, so activating it opens the page and the tool
    // itself hears nothing yet.
    logic->taviroToolsBridge()->activateTaviro(race->model);
    EXPECT_EQ(takeLog().last(), "page pageNoMembers");
    EXPECT_EQ(screens->userCount, -1) << "the page opens with its own single 0";
    EXPECT_TRUE(race->changes.empty());

    // The count goes 1 on joining, stays 1 when the link drops and goes to 0 when Ann leaves the
    // group.
    socket()->receive(R"([36,"12345678",1,{},[],{"event":"subscribed","subscription":"P1","name":"Ann"}])");
    EXPECT_EQ(screens->userCount, 1) << "the count follows the pupils while the dialog is open";
    // A pupil whose link dropped still counts until she has left the group.
    socket()->receive(R"([36,"12345678",2,{},[],{"event":"disconnected","subscription":"P1","name":"Ann"}])");
    EXPECT_EQ(screens->userCount, 1);
    socket()->receive(R"([36,"12345678",3,{},[],{"event":"unsubscribed","subscription":"P1","name":"Ann"}])");
    EXPECT_EQ(screens->userCount, 0);
    socket()->receive(R"([36,"12345678",4,{},[],{"event":"subscribed","subscription":"P2","name":"Ann"}])");
    socket()->receive(R"([36,"12345678",5,{},[],{"event":"disconnected","subscription":"P2","name":"Ann"}])");
    logic->taviroToolsBridge()->activateTaviro(race->model);
    EXPECT_EQ(screens->userCount, 1) << "the page opens again with her counted";
    // Only the start from the page reaches the tool, and it does so once although activation was
    // asked for twice.
    screens->noMembersStart();
    EXPECT_EQ(race->changes, std::vector<bool>{true});

    // Closing the dialog starts a waiting tool, but only with a link.
    race->model->taviroActive = false;
    screens->log.clear();
    screens->dialogOpen = true;
    EXPECT_TRUE(screens->dialogOpen);
    socket()->drop();
    // The flag was cleared above, so the tool is waiting again; with the link gone, closing the
    // dialog must not add a second change.
    screens->callbacks.onClose();
    EXPECT_EQ(race->changes.size(), 1u);
}
