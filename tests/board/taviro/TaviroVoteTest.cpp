/*
 * Follows a classroom vote from the teacher's bar to the pupils and back, and on to the page where
 * results are saved. A bridge that records takes the place of the network: starting, repeating and
 * stopping a vote leave messages in it, and answers are handed straight to the vote logic. The
 * logic keeps the answers by pupil and passes them to the window, whose results object decides
 * which of them fit the kind of vote and counts those. Tests of the logic use it directly; tests
 * of the window press its buttons and read the title, the rows and the counts. Joining or leaving
 * changes the pupil list silently, so a test must also call the vote's member update where that
 * matters.
 */
#include "TaviroScreensFixture.h"
#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/plugins/PluginManager.h"
#include "board/taviro/logic/TaviroVistrelVoteMasterLogic.h"
#include "board/tools/StageObjectTool.h"
#include "board/view/taviro/TaviroMenuBar.h"
#include "board/view/taviro/vote/TaviroVistrelVoteMasterUI.h"
#include "board/view/taviro/vote/TaviroVistrelVoteMenu.h"
#include "core/config/Config.h"
#include "core/interfaces/lifecycle/IResettable.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "toolFramework/taviro/vote/TaviroVistrelQuizMasterResults.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/lists/ZdList.h"

#include <QJsonArray>

namespace vistrel::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The classroom as the vote sees it: a pupil list, and every tool message that would go out.
class RecordingBridge final : public ITaviroToolsBridge {
public:
    // One outgoing message with the names it was meant for; an empty list of names means that it
    // went to everybody.
    struct Sent {
        QJsonObject message;
        QStringList to;
    };

    void registerTool(const Ref<TaviroToolModel>& model) override { registered = model; }
    void unRegisterTool(const Ref<TaviroToolModel>&) override {}
    Ref<ITaviroUserController> users() const override { return userList; }
    void activateTaviro(const Ref<TaviroToolModel>& model) override
    {
        // Sets the flag without calling the tool back, so a test that wants the tool to react to a
        // change calls onTaviroChanged itself. The count shows whether a vote asked to become the
        // activity again.
        ++activations;
        model->taviroActive = true;
    }
    void deactivateTaviro(const Ref<TaviroToolModel>&) override {}
    void sendToolMessage(const QString& toolID, const QString& toolStateId, QJsonObject& message,
                         const std::vector<Ref<TaviroUserModel>>& users, bool) override
    {
        // The message comes by reference, so the two IDs are written into the caller's object too.
        // Names are copied at once, and later changes to the pupils do not alter what was
        // recorded.
        message["toolID"] = toolID;
        message["toolStateId"] = toolStateId;
        QStringList to;
        for (const auto& user : users)
            to << user->name;
        sent.push_back({message, to});
    }
    Ref<ITaviroMenu> menu() const override { return {}; }

    Ref<FakeUsers> userList = make<FakeUsers>();
    Ref<TaviroToolModel> registered;
    int activations = 0;
    std::vector<Sent> sent;
};

class TaviroVoteTest : public TaviroScreensTest {
protected:
    void SetUp() override
    {
        TaviroScreensTest::SetUp();
        // The base must be set up first, since the app and the classroom logic come from it, and
        // the vote must exist before the window that is built around it.
        vote = make<TaviroVistrelVoteMasterLogic>(*app, app->myPluginManager, bridge);
        window = make<TaviroVistrelVoteMasterUI>(vote, *app, *logic);
    }

    // Joins without telling the vote. The session ID is built from the name, so that an answer can
    // be sent for a pupil by name alone.
    Ref<TaviroUserModel> pupil(const QString& name) { return bridge->userList->add("session-" + name, name); }

    /// A pupil's message as the controller hands it on.
    void answer(const QString& sessionID, const QJsonValue& body)
    {
        // The message carries a session and a body, and the vote has to find the pupil through the
        // session.
        TaviroMessageModel message;
        message.sessionID = sessionID;
        message.messageObject = body;
        vote->onTaviroMessage(message);
    }
    void answer(const QString& name, int index)
    {
        answer("session-" + name, QJsonObject{{"type", "quizAnswer"}, {"voteIndex", index}, {"name", name}});
    }

    // Gives an empty object when nothing was sent, so that a check fails on the value and does not
    // read past the end of the list.
    QJsonObject lastSent() const { return bridge->sent.empty() ? QJsonObject() : bridge->sent.back().message; }

    Ref<TaviroMenuBar> bar() const { return logic->bar.as<TaviroMenuBar>(); }
    Ref<TaviroVistrelVoteMenu> menu() const { return window->voteMenu(); }
    void openWindow()
    {
        window->openWindow();
        advance(1s);
    }

    Ref<RecordingBridge> bridge = make<RecordingBridge>();
    Ref<TaviroVistrelVoteMasterLogic> vote;
    Ref<TaviroVistrelVoteMasterUI> window;
};

TEST_F(TaviroVoteTest, EachKindOfVoteGoesToEveryPupilUnderAFreshStateAndStopsUnderTheSame)
{
    EXPECT_EQ(bridge->registered, vote->taviroToolModel());
    EXPECT_EQ(vote->taviroToolModel()->toolID(), "voteApp");
    // Indexes 0 to 3 pick a fixed kind that needs no further data. With -1 the kind comes from the
    // type text, and its choices from the data text.
    const struct {
        int index;
        QString type, data;
        QJsonObject expected;
    } votes[] = {
        {0, {}, {}, {{"type", "voteReady"}, {"quizType", "jaNee"}}},
        {1, {}, {}, {{"type", "voteReady"}, {"quizType", "waarNietWaar"}}},
        {2, {}, {}, {{"type", "voteReady"}, {"quizType", "eensOneens"}}},
        {3, {}, {}, {{"type", "voteReady"}, {"quizType", "goedFout"}}},
        {-1,
         "multipleChoice",
         "A,C,D",
         {{"type", "voteReady"}, {"quizType", "multipleChoice"}, {"quizTypeData", "A,C,D"}}},
        {-1,
         "multipleChoiceColor",
         "0,177,190_255,170,0",
         {{"type", "voteReady"}, {"quizType", "multipleChoiceColor"}, {"quizTypeData", "0,177,190_255,170,0"}}},
    };
    QStringList ids;
    for (const auto& each : votes) {
        // Time moves on before each start, and the six votes must then carry six different state
        // IDs.
        advance(5ms);
        vote->onStartVote(each.index, each.type, each.data);
        // Taking the two IDs out leaves just the vote itself, so the rest can be compared whole
        // and an extra field would be noticed.
        QJsonObject sent = lastSent();
        const QString id = sent.take("toolStateId").toString();
        EXPECT_TRUE(QRegularExpression("^voteApp_\\d+$").match(id).hasMatch()) << id.toStdString();
        EXPECT_EQ(sent.take("toolID"), QJsonValue("voteApp"));
        EXPECT_EQ(sent, each.expected);
        EXPECT_TRUE(bridge->sent.back().to.isEmpty()) << "to everybody";
        ids << id;
    }
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 6);

    vote->onStopVote();
    EXPECT_EQ(lastSent().value("type"), "voteDone");
    // Stopping must name the state that was started last, so that a pupil's device can tell which
    // vote has ended.
    EXPECT_EQ(lastSent().value("toolStateId"), ids.last());
    EXPECT_EQ(lastSent().size(), 3) << "type, toolID and toolStateId only";

    advance(5ms);
    vote->resendLastVote();
    // The repeat brings back the kind and the choices of the last vote, here the two colours,
    // although the vote had been stopped.
    EXPECT_EQ(lastSent().value("quizTypeData"), "0,177,190_255,170,0");
    EXPECT_NE(lastSent().value("toolStateId"), ids.last()) << "again is a new vote";
}

TEST_F(TaviroVoteTest, APupilWhoJoinsLateGetsTheVoteAloneUnderTheSameStateAndOneWhoHasItGetsNothing)
{
    const auto ann = pupil("Ann");
    std::vector<int> counts;
    vote->onClientCountUpdated = {unowned, [&](int count) { counts.push_back(count); }};
    vote->onTaviroMemberUpdated(ann);
    EXPECT_TRUE(bridge->sent.empty()) << "no vote yet";

    vote->onStartVote(0);
    const QString id = vote->toolStateId();
    auto bob = pupil("Bob");
    vote->onTaviroMemberUpdated(bob);
    // Two messages so far: the start to everybody, and the late one to Bob alone.
    ASSERT_EQ(bridge->sent.size(), 2u);
    EXPECT_THAT(bridge->sent.back().to, ElementsAre("Bob"));
    EXPECT_EQ(lastSent().value("toolStateId"), id);

    // The state ID on the pupil's record says which vote she already has; once it equals the
    // current one, nothing is sent again.
    bob->lastToolStateId = id;
    vote->onTaviroMemberUpdated(bob);
    EXPECT_EQ(bridge->sent.size(), 2u);
    bob->connected = false;
    vote->onTaviroMemberUpdated(bob);
    // The counts come from Ann's update, the start of the vote, and Bob's two updates while he was
    // connected.
    EXPECT_THAT(counts, ElementsAre(1, 1, 2, 2)) << "a dropped pupil reports no count";
    // Once she has left the list for good, the count goes down.
    bridge->userList->remove("Bob", true);
    vote->onTaviroMemberUpdated(bob);
    EXPECT_THAT(counts, ElementsAre(1, 1, 2, 2, 1));
    bob = pupil("Bob");
    bob->lastToolStateId = id;
    vote->onTaviroMemberUpdated(bob);
    bob->connected = false;

    // After the stop a pupil who comes in is still shown the last vote, alone and under the same state, since her
    // answer is still taken.
    vote->onStopVote();
    // Counted after the stop message, so the single addition below is the one to Cem.
    const std::size_t sent = bridge->sent.size();
    const auto cem = pupil("Cem");
    vote->onTaviroMemberUpdated(cem);
    ASSERT_EQ(bridge->sent.size(), sent + 1);
    EXPECT_THAT(bridge->sent.back().to, ElementsAre("Cem"));
    EXPECT_EQ(lastSent().value("type"), "voteReady");
    EXPECT_EQ(lastSent().value("toolStateId"), id);
    EXPECT_EQ(counts.back(), 3) << "Bob, whose link has gone, is still on the list";
    vote->resendLastVote();
    vote->onTaviroMemberUpdated(pupil("Dan"));
    EXPECT_THAT(bridge->sent.back().to, ElementsAre("Dan"));
    EXPECT_EQ(lastSent().value("type"), "voteReady");
}

TEST_F(TaviroVoteTest, EachPupilCountsOnceWithTheLastAnswerAndNothingElseIsTaken)
{
    pupil("Ann");
    pupil("Bob");
    int calls = 0;
    std::vector<VoteAnswer> received;
    // The callback hands over the whole list of answers and not just the newest, so the copy here
    // is replaced each time.
    vote->onDataReceived = {unowned, [&](const std::vector<VoteAnswer>& answers) {
                                ++calls;
                                received = answers;
                            }};
    answer("Ann", 0);
    EXPECT_EQ(calls, 0) << "no vote is running";

    vote->onStartVote(0);
    answer("Ann", 0);
    answer("Ann", 1);
    // Two answers from Ann leave one entry with index 1: the later answer replaces the earlier.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].clientName, "Ann");
    EXPECT_EQ(received[0].voteIndex, QJsonValue(1));

    // Bodies without a usable index or without the right type, and two that are no object at all.
    // None may reach the callback.
    const QJsonValue ignored[] = {
        QJsonObject{{"type", "quizAnswer"}},
        QJsonObject{{"type", "quizAnswer"}, {"voteIndex", QJsonValue::Null}},
        QJsonObject{{"type", QJsonValue::Null}, {"voteIndex", 0}},
        QJsonObject{{"type", "other"}, {"voteIndex", 0}},
        QJsonObject{{"voteIndex", 0}},
        QJsonValue("quizAnswer"),
        QJsonValue(),
    };
    calls = 0;
    for (const auto& body : ignored)
        answer("session-Bob", body);
    // This body is well formed, but no pupil in the list has that session, so it is refused for
    // its sender.
    answer("session-Zed", QJsonObject{{"type", "quizAnswer"}, {"voteIndex", 0}});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(vote->answers().size(), 1u);

    // An answer that comes just after the stop still counts.
    vote->onStopVote();
    calls = 0;
    answer("Bob", 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received.size(), 2u);
    vote->resendLastVote();
    answer("Bob", 1);
    EXPECT_EQ(calls, 2) << "again takes answers";

    // Plays the bridge's part: the flag goes first and the call after it, because the vote reads
    // the flag when it is told of a change.
    vote->taviroToolModel()->taviroActive = false;
    std::vector<bool> voting;
    vote->onVotingChanged = {unowned, [&](bool on) { voting.push_back(on); }};
    vote->onTaviroChanged();
    EXPECT_THAT(voting, ElementsAre(false)) << "another activity took over";
    answer("Ann", 0);
    // Unlike after a stop, answers are no longer taken once the vote is not the active tool.
    EXPECT_EQ(calls, 2);
}

TEST_F(TaviroVoteTest, AnswersOutsideTheVoteLeaveNoTraceAndAnAnswerTakenStaysWhenThePupilGoes)
{
    pupil("Ann");
    pupil("Bob");
    pupil("Cem");
    openWindow();
    window->startVote(0);
    answer("Ann", 1);
    // Bob sends only answers that are none of this vote's, and Ann one after her own.
    for (const QJsonValue& index : {QJsonValue(-1), QJsonValue(1e308), QJsonValue("x"), QJsonValue(QJsonArray{0}),
                                    QJsonValue(QJsonValue::Null), QJsonValue(2), QJsonValue(0.5)}) {
        // Yes / no has just the indexes 0 and 1, so 2 is the first one too high, and 0.5 lies in
        // range but is not whole. Bob must get no row, and Ann's valid "No" must not be replaced.
        answer("session-Bob", QJsonObject{{"type", "quizAnswer"}, {"voteIndex", index}});
        answer("session-Ann", QJsonObject{{"type", "quizAnswer"}, {"voteIndex", index}});
    }
    EXPECT_THAT(window->results()->rows(), ElementsAre(Pair("Ann", "No")));
    answer("Cem", 0);
    EXPECT_EQ(window->results()->answerCount(), 2);

    // Cem's tablet goes to sleep and the vote closes before it wakes: her answer is counted and saved.
    bridge->userList->remove("Cem", false);
    vote->onTaviroMemberUpdated(bridge->userList->getUserByName("Cem"));
    // A dropped link takes nothing away from the results: Ann and Cem both still count.
    EXPECT_EQ(window->results()->answerCount(), 2);
    window->stopVoting();
    EXPECT_THAT(window->results()->rows(), ElementsAre(Pair("Ann", "No"), Pair("Cem", "Yes")));
    EXPECT_EQ(window->results()->saveData().value("clientData").toArray().size(), 2);

    // Names that answer and then lose their link or leave the group keep the answers received.
    window->startVote(0);
    for (int round = 0; round < 4; ++round) {
        const QString name = "Loop" + QString::number(round);
        pupil(name);
        answer(name, 1);
        // Even rounds remove the pupil for good and odd rounds only drop the link: Loop0 and Loop2
        // leave the list, Loop1 and Loop3 stay on it. All four answers must survive.
        bridge->userList->remove(name, round % 2 == 0);
        vote->onTaviroMemberUpdated(bridge->userList->getUserByName(name));
    }
    window->stopVoting();
    EXPECT_THAT(window->results()->rows(),
                ElementsAre(Pair("Loop0", "No"), Pair("Loop1", "No"), Pair("Loop2", "No"), Pair("Loop3", "No")));
    EXPECT_EQ(window->results()->saveData().value("clientData").toArray().size(), 4);
}

TEST_F(TaviroVoteTest, ASavedVoteListsAndCountsOnlyTheAnswersOfItsKind)
{
    TaviroVistrelQuizMasterResults results(Config::Lang);
    // The kind of vote has to be set before the data; without it the answers cannot be judged and
    // none are kept.
    results.setData({{"Ann", 0}});
    EXPECT_FALSE(results.data()) << "no vote yet";
    EXPECT_EQ(results.saveData().value("clientData"), QJsonValue::Null);

    results.setQuizType(0);
    results.setData({{"Ann", 0},
                     {"Bob", 0},
                     {"Cem", 1},
                     {"Dan", 7},
                     {"Eve", -1},
                     {"Fay", 1.5},
                     {"Gus", "1"},
                     {"Hal", QJsonArray{1}},
                     {"", 0},
                     {"Ivo", QJsonValue::Null}});
    // Ann and Bob chose 0 and Cem chose 1. The others fall out: 7 and -1 are out of range, 1.5 is
    // not whole, "1" is text, then an array, an empty name and a null.
    EXPECT_THAT(results.counts(), ElementsAre(2, 1));
    EXPECT_EQ(results.answerCount(), 3) << "the title counts what the chart holds";
    EXPECT_THAT(results.rows(), ElementsAre(Pair("Ann", "Yes"), Pair("Bob", "Yes"), Pair("Cem", "No")));
    const QJsonObject saved = results.saveData();
    EXPECT_EQ(saved.value("quizType"), (QJsonArray{"Yes", "No"}));
    EXPECT_EQ(saved.value("clientData").toArray().size(), 10) << "kept as it was read";
    EXPECT_FALSE(saved.contains("quizColors"));
    EXPECT_EQ(saved.value("date"), "2020-03-16 10:08:30");
    // A whole number in text, such as "0", does not count, and neither does a number far beyond
    // any index. Fay's plain 0 is the one answer left.
    results.setData({{"Ann", 1e308}, {"Bob", 99}, {"Cem", "0"}, {"Dan", 0.5}, {"Eve", QJsonArray{0}}, {"Fay", 0}});
    EXPECT_EQ(results.answerCount(), 1);
    results.destroy();
}

TEST_F(TaviroVoteTest, SavedResultsLandAsAVoteToolStaggeredDownThePage)
{
    pupil("Ann");
    vote->onStartVote(0);
    answer("Ann", 1);
    TaviroVistrelQuizMasterResults results(Config::Lang);
    results.setQuizType(0);
    results.setData(vote->answers());

    const QString element = TaviroVistrelVoteMasterLogic::savedVoteElement(results.saveData());
    EXPECT_TRUE(element.startsWith(R"(<object objectType="externalApplication" locked="false" linkTo="" id="524" )"
                                   R"(domain="own" saveStateEnabled="true" x="345" y="88" scaleX="1" scaleY="1" )"
                                   R"(rotation="0" order="0">)"))
        << element.toStdString();
    // The layers are nested: the object's text is escaped XML, and an attribute inside that holds
    // escaped JSON. Each layer is unescaped before it is parsed.
    const Xml object = Xml::parse(element);
    const Xml envelope = Xml::parse(unescape(object.text()));
    const QJsonObject state = parseJson(unescape(envelope.child("savedData").attribute("data"))).toObject();
    EXPECT_EQ(state.value("clientData"), (QJsonArray{QJsonObject{{"clientName", "Ann"}, {"voteIndex", 1}}}));

    std::vector<double> offsets;
    const auto place = [&] {
        // Each call saves the same results once more and notes how far down this copy was placed.
        vote->onPostResultsToStage(results.saveData());
        offsets.push_back(vote->lastPlacementOffset());
    };
    EXPECT_FALSE(app->currentDocument()->hasUnsavedChanges());
    place();
    ASSERT_TRUE(waitFor([&] { return !findAll<StageObjectTool>().empty(); }));
    EXPECT_TRUE(app->currentDocument()->hasUnsavedChanges()) << "the results are the lesson's, to be saved and kept";
    // Its dated button stands centred on the work area, then up and to the left, once the tool has loaded.
    Ref<DisplayObject> button;
    ASSERT_TRUE(
        waitFor([&] { return (button = findByName("savedVoteButton")) && button->getBounds(stage).width() > 250; }));
    const auto layer = app->currentPage()->smartObjectsLayer();
    const QPointF placed = button->getBounds(stage).center() - layer->localToGlobal(app->getCenterPoint());
    // The difference between two mapped points leaves out the layer's position and gives the scale
    // alone, with which the offsets of -100 and -200 in page units are turned into stage units.
    const double scale = layer->localToGlobal({1, 0}).x() - layer->localToGlobal({0, 0}).x();
    EXPECT_NEAR(placed.x(), -100 * scale, 2);
    EXPECT_NEAR(placed.y(), -200 * scale, 2);
    // Another page starts at 0; back on the first, results go on below those already there.
    const auto pages = app->currentDocument()->pageManager();
    pages->newPage();
    place();
    pages->toFirstPage();
    place();
    for (int i = 0; i < 12; ++i)
        place();
    // The first page gives 0, the new page its own 0, and the first page then goes on at 32.
    // Twelve more run from 64 in steps of 32 up to 384, and the last starts again at 0.
    EXPECT_THAT(offsets, ElementsAre(0, 0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 0));
    // The first page of a new lesson is a page of its own, whatever the count of the page at its number.
    app->myDocumentManager->newDocument();
    place();
    place();
    // The new lesson starts at 0 although the old one had a page with the same number, so the
    // count belongs to the page and not to its position.
    EXPECT_THAT(std::vector(offsets.end() - 2, offsets.end()), ElementsAre(0, 32));
    results.destroy();
}

TEST_F(TaviroVoteTest, TheWindowStartsEachKindFromItsFlyoutsAndKeepsTheChoices)
{
    for (const auto& name : {"Ann", "Bob", "Cem"})
        pupil(name);
    openWindow();
    EXPECT_EQ(bar()->barHeight(), 108);
    // The title shows answers and then pupils, each in two digits. Before a vote has started the
    // second number is 00, although three pupils are present.
    EXPECT_EQ(window->resultsTitle(), "Results (00/00)");
    EXPECT_TRUE(findByText("Start voting"));
    EXPECT_TRUE(findByText("Results"));

    click(menu()->startButton());
    ASSERT_TRUE(menu()->typeFlyout()->visibleStatus());
    EXPECT_TRUE(menu()->startButton()->checked());
    const QRectF start = menu()->startButton()->getBounds(stage);
    EXPECT_LT(menu()->typeFlyout()->getBounds(stage).right(), start.left() + 1) << "it opens to the left";
    QStringList labels;
    for (const auto& button : menu()->typeButtons())
        labels << button->text();
    EXPECT_EQ(labels, QStringList({"Yes / no", "True / not true", "Agree / disagree", "Right / wrong",
                                   "Multiple choice", "Colours"}));
    // Choosing a kind without further choices closes the flyout and starts the vote at once.
    click(menu()->typeButtons()[0]);
    EXPECT_FALSE(menu()->typeFlyout()->visibleStatus());
    EXPECT_EQ(lastSent().value("quizType"), "jaNee");
    EXPECT_EQ(menu()->startButton()->text(), "Stop voting");
    EXPECT_EQ(window->resultsTitle(), "Results (00/03)");

    answer("Ann", 0);
    answer("Bob", 0);
    answer("Cem", 1);
    answer("Cem", 0);
    // Cem's second answer replaces the first: the title stays at three, and all three now stand
    // under the first choice.
    EXPECT_EQ(window->resultsTitle(), "Results (03/03)");
    EXPECT_THAT(window->results()->counts(), ElementsAre(3, 0));

    // One button both starts and stops: while a vote runs, a press ends it and opens no flyout.
    click(menu()->startButton());
    EXPECT_EQ(lastSent().value("type"), "voteDone");
    EXPECT_EQ(menu()->startButton()->text(), "Start voting");
    // A change of mind that crosses the stop still shows.
    answer("Cem", 1);
    EXPECT_EQ(window->resultsTitle(), "Results (03/03)");
    // Cem's late change moves one answer from the first choice to the second, so the counts go
    // from 3 and 0 to 2 and 1.
    EXPECT_THAT(window->results()->counts(), ElementsAre(2, 1));

    // Letters: ready without one does nothing.
    click(menu()->startButton());
    click(menu()->typeButtons()[4]);
    ASSERT_TRUE(menu()->letterFlyout()->visibleStatus());
    EXPECT_TRUE(menu()->typeButtons()[4]->checked());
    const std::size_t sent = bridge->sent.size();
    click(menu()->letterReady());
    EXPECT_EQ(bridge->sent.size(), sent);
    EXPECT_TRUE(menu()->letterFlyout()->visibleStatus());
    click(menu()->letterButtons()[0]);
    click(menu()->letterButtons()[3]);
    click(menu()->letterReady());
    // Buttons 0 and 3 stand for A and D, and the letters are sent in one text with a comma between
    // them.
    EXPECT_EQ(lastSent().value("quizTypeData"), "A,D");
    EXPECT_FALSE(menu()->typeFlyout()->visibleStatus());
    // The first press stops the running vote, and the second opens the flyout with the kinds.
    click(menu()->startButton());
    click(menu()->startButton());
    click(menu()->typeButtons()[4]);
    EXPECT_TRUE(menu()->letterButtons()[0]->checked() && menu()->letterButtons()[3]->checked())
        << "the letters stay chosen";
    EXPECT_FALSE(menu()->letterButtons()[1]->checked());

    // A resize closes kinds and letters, not colours.
    stage->dispatchEvent(Event(Event::RESIZE));
    bar()->expand(0, false);
    EXPECT_FALSE(menu()->typeFlyout()->visibleStatus());
    EXPECT_FALSE(menu()->letterFlyout()->visibleStatus());
    bar()->collapse(false);
    click(menu()->startButton());
    click(menu()->typeButtons()[5]);
    ASSERT_TRUE(menu()->colorFlyout()->visibleStatus());
    // As with the letters, Done without a choice leaves the flyout open and starts nothing.
    click(menu()->colorReady());
    EXPECT_TRUE(menu()->colorFlyout()->visibleStatus()) << "none chosen";
    const auto swatches = menu()->colorList()->listItems();
    const QRectF done = menu()->colorReady()->getBounds(stage);
    for (const auto& swatch : swatches)
        EXPECT_LE(swatch.as<DisplayObject>()->getBounds(stage).bottom(), done.top()) << "every swatch above Done";
    saveScreenshot("vote-colour-choice");
    click(swatches.at(0).as<DisplayObject>());
    click(swatches.at(2).as<DisplayObject>());
    // Folding the bar out and back must leave the colour flyout open with its two swatches still
    // chosen, as the message below shows.
    bar()->expand(0, false);
    EXPECT_TRUE(menu()->colorFlyout()->visibleStatus());
    bar()->collapse(false);
    click(menu()->colorReady());
    EXPECT_EQ(lastSent().value("quizType"), "multipleChoiceColor");
    // Commas stand within one colour and an underscore between two, in the order of the swatches:
    // the first and the third.
    EXPECT_EQ(lastSent().value("quizTypeData"), "0,177,190_255,170,0");
}

TEST_F(TaviroVoteTest, AColourVoteShowsItsSwatchesAndNamesAndSavesToThePage)
{
    for (const auto& name : {"Ann", "Bob", "Cem", "Dan"})
        pupil(name);
    openWindow();
    // The text goes to the pupils and the list serves the window, so both must name the same
    // colours in the same order. An answer is an index into that order: 2 means the third colour
    // here, which is colors()[3].
    window->startVote(-1, "multipleChoiceColor", "0,177,190_255,170,0_207,0,0",
                      {QuizTypes::colors()[0], QuizTypes::colors()[2], QuizTypes::colors()[3]});
    answer("Ann", 0);
    answer("Bob", 0);
    answer("Cem", 2);
    click(menu()->resultsButton());
    advance(2s);
    EXPECT_TRUE(bar()->expanded());
    EXPECT_TRUE(menu()->arrowUp());
    // Shares are taken of the three answers and not of the four pupils, and they are cut off
    // rather than rounded: 2 of 3 shows as 66.66%, not 66.67%.
    EXPECT_TRUE(findByText("66.66%"));
    EXPECT_TRUE(findByText("33.33%"));
    EXPECT_TRUE(findByText("Results (03/04)"));
    saveScreenshot("vote-window-colours");

    window->results()->tabClicked(TaviroVistrelQuizMasterResults::LIST_TAB);
    advance(1s);
    // The list tab puts names in place of indexes: Ann and Bob chose index 0, shown as Blue, and
    // Cem index 2, shown as Red.
    EXPECT_TRUE(findByText("Blue"));
    EXPECT_TRUE(findByText("Red"));
    saveScreenshot("vote-window-pupils");

    click(menu()->saveButton());
    EXPECT_TRUE(findByText("The results are saved on the page"));
    // A second press while the notice shows saves again, and its notice takes the place of the first.
    advance(1s);
    click(menu()->saveButton());
    ASSERT_TRUE(waitFor([&] { return findAll<StageObjectTool>().size() == 2; }));
    // The second notice runs for its own time: it is still there after this wait and gone one
    // second later.
    advance(1500ms);
    EXPECT_TRUE(findByText("The results are saved on the page"));
    advance(1s);
    EXPECT_FALSE(findByText("The results are saved on the page"));
    advance(1s);
    saveScreenshot("vote-saved-on-page");

    // The results button works both ways, and its arrow must match the bar after each press.
    click(menu()->resultsButton());
    advance(1s);
    EXPECT_FALSE(bar()->expanded());
    EXPECT_FALSE(menu()->arrowUp());
}

TEST_F(TaviroVoteTest, ClosingAsksFirstAndThenStopsAndEmpties)
{
    pupil("Ann");
    pupil("Bob");
    openWindow();
    window->startVote(0);
    answer("Ann", 0);
    click(menu()->resultsButton());
    advance(1s);

    click(findByName("taviroMenuBarClose"));
    EXPECT_TRUE(findByText("Wait a moment!"));
    EXPECT_TRUE(findByText("Results that are not saved in the lesson will be lost."));
    click(findByText("Cancel"));
    advance(1s);
    // Cancel must leave everything as it was: the bar open, the vote running and Ann's answer
    // counted.
    EXPECT_TRUE(bar()->isOpen());
    EXPECT_TRUE(vote->voting());
    EXPECT_EQ(window->resultsTitle(), "Results (01/02)");

    click(findByName("taviroMenuBarClose"));
    advance(1s);
    saveScreenshot("vote-close-alert");
    click(findByText("Continue"));
    advance(1s);
    EXPECT_FALSE(bar()->isOpen());
    EXPECT_EQ(lastSent().value("type"), "voteDone");
    // The window is emptied while the logic keeps its own answers, which is why Bob's late answer
    // below makes two there.
    EXPECT_EQ(window->results()->answerCount(), 0);
    answer("Bob", 1);
    EXPECT_EQ(vote->answers().size(), 2u) << "the vote stays the activity, and takes a late answer";
    // Closing goes further than stopping: after a stop alone, a pupil who joins is still sent the
    // last vote.
    const std::size_t before = bridge->sent.size();
    vote->onTaviroMemberUpdated(pupil("Cem"));
    EXPECT_EQ(bridge->sent.size(), before) << "a pupil who joins after the close is shown no closed vote";

    openWindow();
    EXPECT_FALSE(bar()->expanded());
    EXPECT_FALSE(menu()->arrowUp());
    // Cem has joined since, so there are three pupils, and none of the earlier answers has come
    // back.
    EXPECT_EQ(window->resultsTitle(), "Results (00/03)");

    // Again before any vote sends nothing but shows the stop action.
    auto fresh = make<TaviroVistrelVoteMasterLogic>(*app, app->myPluginManager, bridge);
    const std::size_t sent = bridge->sent.size();
    fresh->resendLastVote();
    EXPECT_EQ(bridge->sent.size(), sent);
    window->resendVote();
    EXPECT_EQ(menu()->startButton()->text(), "Stop voting");
}

// The colour choice, open as the window grows smaller, goes with its button and stays whole on the screen.
TEST_F(TaviroVoteTest, TheColourChoiceFollowsItsButtonWhenTheWindowIsResized)
{
    pupil("Ann");
    resize({1920, 1080});
    openWindow();
    click(menu()->startButton());
    click(menu()->typeButtons()[5]);
    ASSERT_TRUE(menu()->colorFlyout()->visibleStatus());
    // The window shrinks while the flyout is open, so a position worked out for the larger screen
    // would leave it partly outside.
    resize({1280, 800});
    advance(1s);
    const QRectF screen(0, 0, 1280, 800);
    const QRectF box = menu()->colorFlyout()->getBounds(stage);
    EXPECT_TRUE(screen.contains(box)) << box.x() << " " << box.y() << " " << box.width() << " " << box.height();
    // The flyout with the kinds may have closed on the resize, and then there is no button to
    // measure against. The place beside it is checked only while it is open.
    if (menu()->typeFlyout()->visibleStatus()) {
        const QRectF anchor = menu()->typeButtons()[5]->getBounds(stage);
        // The allowance is half the height of the box, so the middle of the button has to lie
        // within the box's vertical extent, not exactly at its centre.
        EXPECT_NEAR(box.center().y(), anchor.center().y(), box.height() / 2) << "beside its button";
        EXPECT_LE(box.right(), anchor.left() + 1);
    }
    const auto swatches = menu()->colorList()->listItems();
    click(swatches.at(1).as<DisplayObject>());
    click(menu()->colorReady());
    EXPECT_EQ(lastSent().value("quizType"), "multipleChoiceColor") << "green is within reach";
}

// Voting again after a stop keeps the answers given: a later answer adds to them, and a pupil's own replaces hers.
TEST_F(TaviroVoteTest, VotingAgainKeepsTheAnswersGiven)
{
    pupil("Ann");
    pupil("Bob");
    openWindow();
    window->startVote(0);
    answer("Ann", 0);
    window->stopVoting();
    window->resendVote();
    EXPECT_EQ(lastSent().value("type"), "voteReady");
    // Ann's answer from before the stop still counts, although the repeat goes out as a new vote.
    EXPECT_EQ(window->resultsTitle(), "Results (01/02)");
    answer("Bob", 1);
    EXPECT_EQ(window->resultsTitle(), "Results (02/02)");
    answer("Ann", 1);
    // Ann's new answer replaces her first, so both pupils now stand under the second choice.
    EXPECT_THAT(window->results()->counts(), ElementsAre(0, 2));
}

TEST_F(TaviroVoteTest, AskedAgainInALaterGroupTheVoteTakesThatGroupsAnswersAlone)
{
    pupil("Ann");
    pupil("Bob");
    openWindow();
    window->startVote(0);
    answer("Ann", 0);
    answer("Bob", 1);
    window->stopVoting();
    // The group ends with the window open, and a new one opens with other pupils.
    vote->taviroToolModel()->taviroActive = false;
    // Told after the flag is cleared, the vote learns that its group has ended. This is what sets
    // the repeat below apart from one within the same group, where the answers are kept.
    vote->onTaviroChanged();
    bridge->userList->pupils.clear();
    pupil("Cas");
    const int activations = bridge->activations;
    window->resendVote();
    // The vote is no longer the activity, so repeating it must first activate it again, and
    // exactly once.
    EXPECT_EQ(bridge->activations, activations + 1);
    EXPECT_EQ(lastSent().value("type"), "voteReady");
    // The answers of Ann and Bob are dropped and the pupils are counted anew: none of one.
    EXPECT_EQ(window->resultsTitle(), "Results (00/01)");
    answer("Cas", 1);
    EXPECT_EQ(window->resultsTitle(), "Results (01/01)");
    EXPECT_THAT(window->results()->rows(), ElementsAre(Pair("Cas", "No")));
    EXPECT_THAT(window->results()->counts(), ElementsAre(0, 1));
}

TEST_F(TaviroVoteTest, OpeningTheVoteAgainAfterItEndedShowsNoOldAnswers)
{
    pupil("Ann");
    pupil("Bob");
    openWindow();
    window->startVote(0);
    answer("Ann", 1);
    window->stopVoting();
    window->saveResults();
    advance(3s);
    EXPECT_EQ(window->resultsTitle(), "Results (01/02)");
    // The teacher opens the vote again from the classroom, and unfolds the bar.
    openWindow();
    click(menu()->resultsButton());
    advance(1s);
    EXPECT_EQ(window->resultsTitle(), "Results (00/02)");
    EXPECT_TRUE(window->results()->rows().empty());
}

TEST_F(TaviroVoteTest, LoggingOutTakesTheVoteAndItsAnswersOffTheBoard)
{
    pupil("Ann");
    openWindow();
    window->startVote(0);
    answer("Ann", 0);
    click(menu()->resultsButton());
    advance(1s);
    ASSERT_EQ(window->results()->rows().size(), 1u);
    // Goes through a copy of the list, so that an object which changes the list during its own
    // reset cannot disturb the loop.
    for (const auto& resettable : std::vector(Config::resetClassesOnLogout)) {
        // An entry that gives no object is passed over.
        if (const Ref<IResettable> object = resettable)
            object->reset();
    }
    advance(1s);
    // The next teacher at the board sees nothing of this class.
    EXPECT_FALSE(bar()->isOpen());
    EXPECT_FALSE(window->windowOpen());
    EXPECT_FALSE(vote->voting());
    EXPECT_EQ(window->results()->answerCount(), 0);
    EXPECT_TRUE(window->results()->rows().empty());
    // A change of language has to renew the texts without taking the window for open, now that the
    // reset has closed it.
    window->resetLanguage();
    advance(1s);
    EXPECT_FALSE(bar()->isOpen()) << "a new language opens no vote";
}

// The same set-up under a German locale, so that the labels can be looked up in that language.
class TaviroVoteGermanTest : public TaviroVoteTest {
protected:
    QString locale() const override { return "de_DE"; }
};

TEST_F(TaviroVoteGermanTest, TheWindowSpeaksGerman)
{
    pupil("Anna");
    openWindow();
    window->startVote(1);
    answer("Anna", 1);
    click(menu()->resultsButton());
    advance(1s);
    // The first press stops the running vote and the second opens the kinds, which brings their
    // German names onto the screen for the checks below.
    click(menu()->startButton());
    click(menu()->startButton());
    advance(1s);
    EXPECT_TRUE(findByText("Abstimmung starten"));
    EXPECT_TRUE(findByText("Balkendiagramm")) << "the tabs hold their whole words";
    EXPECT_TRUE(findByText("Schüler"));
    EXPECT_TRUE(findByText("Erneut fragen"));
    EXPECT_TRUE(findByText("Wahr / nicht wahr"));
    saveScreenshot("vote-window-de");
}

} // namespace
} // namespace vistrel::test
