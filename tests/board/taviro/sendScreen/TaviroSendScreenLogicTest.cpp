/*
 * Drives TaviroVistrelSendScreenLogic through sending a page to pupils and collecting their
 * screens, with the fake bridge and the fake view in place of the classroom. Messages from pupils
 * go in through receive; what comes out is read from the bridge's sent list, the cards and the
 * view's log. Pictures held back for a busy link need advance to let time pass, and uploads need
 * awaitReplies before their result is there. The last two tests go further: one uses the picture
 * upload by itself, the other runs two logics on the program's own connection.
 */
#include "SendScreenFakes.h"
#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/plugins/PluginManager.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/taviro/logic/TaviroVistrelSendScreenImage.h"
#include "board/taviro/logic/TaviroVistrelSendScreenLogic.h"
#include "board/taviro/logic/TaviroVistrelVoteMasterLogic.h"
#include "board/view/notifications/Notification.h"
#include "boardSupport/BoardTest.h"
#include "core/config/Config.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

#include <QImage>
#include <QRegularExpression>

namespace vistrel::test {
namespace {

using testing::ElementsAre;

// Builds a logic with Ann and Bob in the group for each test. BoardTest::SetUp has to run first
// because app is used for the options, and the view is set before any message comes in, as it is
// the view that makes the cards.
class TaviroSendScreenLogicTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        logic = make<TaviroVistrelSendScreenLogic>(TaviroVistrelSendScreenLogic::Options{
            .host = app->myPluginManager,
            .bridge = bridge,
            .currentPage = {app, [this] { return app->currentPage(); }},
        });
        logic->setView(view);
        ann = bridge->pupils->add("s-ann", "Ann");
        bob = bridge->pupils->add("s-bob", "Bob");
    }

    void receive(const QString& from, const QJsonObject& body)
    {
        TaviroMessageModel message;
        message.sessionID = from;
        message.messageObject = body;
        logic->onTaviroMessage(message);
    }
    static QJsonObject screen(const char* type, const QString& value) { return {{"type", type}, {"value", value}}; }
    /// The data of each card of a pupil, oldest first.
    QStringList cardsOf(const QString& sessionID) const
    {
        QStringList data;
        for (const auto& card : logic->getUserScreenShots(sessionID).value_or(std::vector<Ref<ITaviroScreenShot>>{}))
            data << card.as<FakeCard>()->data + "#" + QString::number(card->id());
        return data;
    }
    // The index is the place in the view's list, not the card's id: after Ann's first card is
    // removed, card(0) is still A0 while id 0 belongs to A1.
    Ref<FakeCard> card(int index) const { return view->cards.at(index); }
    QString lastStateId() const { return bridge->sent.back().toolStateId; }

    Ref<FakeToolsBridge> bridge = make<FakeToolsBridge>();
    Ref<FakeView> view = make<FakeView>();
    Ref<TaviroVistrelSendScreenLogic> logic;
    Ref<TaviroUserModel> ann, bob;
};

TEST_F(TaviroSendScreenLogicTest, ThePageGoesToEveryPupilAsAJpegOfTheCanvasAndBecomesTheBackground)
{
    EXPECT_EQ(bridge->registered->toolID(), "sendScreenApp");
    EXPECT_EQ(logic->canvasAspectRatio(), "169");
    logic->onStartSending();
    EXPECT_TRUE(bridge->registered->taviroActive);
    ASSERT_THAT(bridge->types(), ElementsAre("startSendingScreen"));
    const QJsonObject start = bridge->sent.at(0).message;
    EXPECT_FALSE(start.contains("url"));
    EXPECT_TRUE(QRegularExpression("^sendScreenApp_\\d+$").match(start.value("toolStateId").toString()).hasMatch());
    const QByteArray jpeg = QByteArray::fromBase64(start.value("bitmapData").toString().toLatin1());
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const QImage picture = QImage::fromData(jpeg, "JPEG");
    EXPECT_EQ(picture.size(), app->currentPage()->sectorSize());
    // JPEG has no transparency, so the picture needs a white ground of its own; the limit is 245
    // and not 255 because the compression is lossy.
    EXPECT_GT(qGray(picture.pixel(picture.width() / 2, picture.height() / 2)), 245) << "white where empty";
    EXPECT_EQ(view->background, start.value("bitmapData").toString());
}

TEST_F(TaviroSendScreenLogicTest, TheAspectKeyComesFromTheCanvasHeight)
{
    // A height between the two, such as 600, gives an empty key and not that of the nearer one.
    EXPECT_EQ(TaviroVistrelSendScreenLogic::aspectFor(576), "169");
    EXPECT_EQ(TaviroVistrelSendScreenLogic::aspectFor(768), "43");
    EXPECT_EQ(TaviroVistrelSendScreenLogic::aspectFor(600), "");
}

TEST_F(TaviroSendScreenLogicTest, EveryStepButLiveModeTakesANewToolStateIdAndEachGoesToItsPupils)
{
    logic->onStartSending();
    QStringList ids{lastStateId()};
    const auto step = [&](auto action) {
        // Time is moved on before each step, so that ids with digits taken from the clock cannot
        // come out the same by chance and upset the comparisons below.
        Clock::advance(5);
        action();
        ids << lastStateId();
    };
    step([&] { logic->activateWaitScreen(true); });
    step([&] { logic->activateLiveSending(true, ann); });
    step([&] { logic->retrieveScreens(); });
    step([&] { logic->onStopSending(); });
    EXPECT_THAT(bridge->types(),
                ElementsAre("startSendingScreen", "waitScreen", "liveMode>Ann", "retrieveData", "sendScreenDone"));
    EXPECT_NE(ids.at(0), ids.at(1));
    EXPECT_EQ(ids.at(1), ids.at(2)) << "live mode keeps the id";
    EXPECT_NE(ids.at(2), ids.at(3));
    EXPECT_NE(ids.at(3), ids.at(4));
    EXPECT_EQ(bridge->sent.at(1).message.value("active"), true);
    EXPECT_FALSE(bridge->registered->taviroActive);
}

TEST_F(TaviroSendScreenLogicTest, ScreensBecomeCardsOfTheirSenderAndChangesGoToTheSendersNewestCard)
{
    receive("s-ann", screen("data", "A0"));
    receive("s-ann", screen("data", "A1"));
    receive("s-bob", screen("appendData", "B0")) /* a pupil without cards: a new screen */;
    receive("s-eve", screen("data", "E0")) /* not listed */;
    receive("s-ann", screen("data", "")) /* empty */;
    receive("s-ann", {{"type", "something"}, {"value", "X"}});
    receive("s-ann", {{"type", "appendData"}, {"action", "newObject"}, {"value", "N"}});
    receive("s-ann", {{"type", "appendData"}, {"action", "updateObject"}, {"objectID", 3}, {"value", "U"}});
    // Without an object id an update has no target and is dropped; it must not fall on some
    // default object.
    receive("s-ann", {{"type", "appendData"}, {"action", "updateObject"}, {"value", "no id"}});
    receive("s-ann", {{"type", "appendData"}, {"action", "moveUpdate"}, {"objectID", 3}, {"x", 5}, {"y", -2}});
    // The id may also come as text and is read as a number. With coordinates set to full the move
    // is absolute, while the one above without it is relative.
    receive("s-ann", {{"type", "appendData"},
                      {"action", "moveUpdate"},
                      {"objectID", "4"},
                      {"x", 10},
                      {"y", 20},
                      {"coordinates", "full"}});
    receive("s-ann", {{"type", "appendData"}, {"action", "deleteObject"}, {"objectID", 3}});
    receive("s-ann", {{"type", "appendData"}, {"action", "deleteAllObjects"}});
    receive("s-ann", {{"type", "appendData"}, {"action", "unknown"}, {"objectID", 3}});
    receive("s-ann", {{"type", "drawingData"}, {"value", "ignored without an action"}});
    receive("s-ann", {{"type", "drawingData"},
                      {"action", "updateObject"},
                      {"objectID", 7},
                      {"pathCommands", "2 3"},
                      {"pathCoords", "1.5 2 3 4 5 6"}});
    // One unreadable command spoils the whole message: nothing is appended, not even for the
    // readable 2.
    receive("s-ann", {{"type", "drawingData"},
                      {"action", "updateObject"},
                      {"objectID", 7},
                      {"pathCommands", "2 x"},
                      {"pathCoords", "1 2"}});
    receive("s-ann", {{"type", "drawingData"}, {"action", "newObject"}, {"value", "D"}});

    EXPECT_THAT(cardsOf("s-ann"), ElementsAre("A0#0", "A1#1"));
    EXPECT_THAT(cardsOf("s-bob"), ElementsAre("B0#0"));
    EXPECT_FALSE(logic->getUserScreenShots("s-eve"));
    EXPECT_TRUE(card(0)->log.isEmpty());
    // Eight entries, for the messages that had a known action and usable values, all on A1 as
    // Ann's newest card; A0 stays untouched.
    EXPECT_THAT(card(1)->log, ElementsAre("new N", "update 3 U", "move 3 by 5 -2", "move 4 to 10 20", "delete 3",
                                          "delete all", "append 7 2 3 | 1.5 2 3 4 5 6", "new D"));
    EXPECT_EQ(logic->receivedCount(), 3);
    EXPECT_THAT(view->totals, ElementsAre(1, 2, 3));

    receive("s-ann", {{"type", "appendData"}, {"value", "A2"}});
    EXPECT_THAT(cardsOf("s-ann"), ElementsAre("A0#0", "A1#1", "A2#2")) << "without an action it is a new screen";
}

TEST_F(TaviroSendScreenLogicTest, ALiveScreenRisesIntoTheViewAndGoesBackWhenLiveSendingEnds)
{
    logic->activateLiveSending(false, bob);
    EXPECT_THAT(bridge->types(), ElementsAre("liveMode>Bob")) << "a pupil without cards: only the message";
    EXPECT_TRUE(view->log.isEmpty());
    logic->activateLiveSending(true, ann);
    // Activation alone logs nothing, as there is no live picture yet; it is this first live data
    // that makes the card and raises it into the view.
    receive("s-ann", screen("liveModeData", "L"));
    // Live data of pupils who are not followed, sent unasked, takes no place in the live view.
    bridge->pupils->add("s-cy", "Cy");
    receive("s-bob", screen("liveModeData", "B"));
    receive("s-cy", screen("liveModeData", "C"));
    receive("s-nobody", screen("liveModeData", "N"));
    logic->activateLiveSending(false, ann);
    EXPECT_THAT(view->log, ElementsAre("live on L", "live off L"));
    EXPECT_EQ(bridge->sent.back().message.value("active"), false);
    receive("s-ann", screen("liveModeData", "L2"));
    EXPECT_EQ(view->log.size(), 2) << "nor once she is followed no more";
    EXPECT_TRUE(cardsOf("s-bob").isEmpty() && cardsOf("s-cy").isEmpty());
}

TEST_F(TaviroSendScreenLogicTest, RemovingACardNumbersThePupilsOthersAgainAndLowersTheTotal)
{
    for (const char* value : {"A0", "A1", "A2"})
        receive("s-ann", screen("data", value));
    // Ids are places in the pupil's own list, so when card 0 goes, A1 moves from 1 to 0 and A2
    // from 2 to 1. A caller that holds an id over a removal would hit the wrong card.
    logic->removeScreenShot("s-ann", 0);
    EXPECT_THAT(cardsOf("s-ann"), ElementsAre("A1#0", "A2#1"));
    EXPECT_TRUE(card(0)->destroyed);
    EXPECT_THAT(view->log, ElementsAre("removed A0"));
    EXPECT_EQ(logic->receivedCount(), 2);
    // An id out of range and an unknown pupil change nothing and must be borne without failing;
    // each call still reports the total of 2.
    logic->removeScreenShot("s-ann", 7);
    logic->removeScreenShot("s-none", 0);
    EXPECT_THAT(view->totals, ElementsAre(1, 2, 3, 2, 2, 2)) << "the total is told also when nothing went";
    logic->clearData();
    EXPECT_EQ(logic->receivedCount(), 0);
    EXPECT_FALSE(logic->getUserScreenShots("s-ann"));
}

TEST_F(TaviroSendScreenLogicTest, APupilThatFloodsKeepsAHundredCardsAndTheTeacherIsToldOnce)
{
    logic->onStartSending();
    const int before = int(app->notificationController->notifications().size());
    // With the limit at 100 this sends 120 screens, 0 to 119. The last 20 are refused and the
    // older ones kept, so the newest card is 99, not 119.
    for (int index = 0; index < TaviroVistrelSendScreenLogic::MAX_SCREENS_PER_PUPIL + 20; ++index)
        receive("s-ann", screen("data", QString::number(index)));
    receive("s-bob", screen("data", "B"));
    EXPECT_EQ(logic->getUserScreenShots("s-ann")->size(), 100u);
    EXPECT_EQ(logic->getUserScreenShots("s-ann")->back().as<FakeCard>()->data, "99");
    EXPECT_EQ(logic->receivedCount(), 101);
    const auto notices = app->notificationController->notifications();
    ASSERT_EQ(int(notices.size()), before + 1);
    EXPECT_TRUE(notices.back()->text().contains("Ann")) << notices.back()->text().toStdString();
}

TEST_F(TaviroSendScreenLogicTest, APupilWhoJoinsWithAnotherStateGetsTheLastPageUnderTheCurrentState)
{
    logic->onTaviroMemberUpdated(ann);
    EXPECT_TRUE(bridge->sent.empty()) << "nothing was sent yet";
    logic->onStartSending();
    const QString current = lastStateId();
    // A pupil whose last state is the current one already has the page, so no second picture goes
    // out.
    ann->lastToolStateId = current;
    logic->onTaviroMemberUpdated(ann);
    EXPECT_EQ(bridge->sent.size(), 1u);
    Clock::advance(5);
    // The wait screen brings a new state id, and Bob has none at all, so he needs the page. It
    // goes to him alone and under the newer id, not the one it was first sent with.
    logic->activateWaitScreen(false);
    bob->lastToolStateId = std::nullopt;
    logic->onTaviroMemberUpdated(bob);
    // Lets a deferred send run while Bob is still connected; once he is reported as disconnected
    // he gets nothing more.
    advance(10ms);
    bob->connected = false;
    logic->onTaviroMemberUpdated(bob);
    logic->onTaviroMemberUpdated({});
    EXPECT_THAT(bridge->types(), ElementsAre("startSendingScreen", "waitScreen", "startSendingScreen>Bob"));
    EXPECT_EQ(bridge->sent.back().message.value("toolStateId").toString(), lastStateId());
    EXPECT_NE(lastStateId(), current);
    EXPECT_EQ(view->log.count("users"), 3);
}

TEST_F(TaviroSendScreenLogicTest, PupilsWhoJoinWhileThePageGoesOutShareTheNextAndOnesWhoWentGetNothing)
{
    logic->onStartSending();
    bridge->sent.clear();
    // After a blip thirty pupils come back in the same second, while the first picture is still on its way.
    bridge->backlog = std::int64_t(123) * 1024;
    for (int index = 0; index < 30; ++index) {
        const auto pupil = bridge->pupils->add("s-p" + QString::number(index), "P" + QString::number(index));
        logic->onTaviroMemberUpdated(pupil);
        // Sixty reports for thirty pupils must still give thirty addressees, each pupil once.
        logic->onTaviroMemberUpdated(pupil);
    }
    // One pupil's loop: she joins and leaves again and again.
    for (int round = 0; round < 300; ++round) {
        // Each round has a new session id under the same name, so a waiting list kept by session
        // could grow by 300 entries; those who have left must be gone from it when the picture
        // goes out.
        const auto looping = bridge->pupils->add("s-loop" + QString::number(round), "Loop");
        logic->onTaviroMemberUpdated(looping);
        bridge->pupils->remove("Loop", true);
    }
    advance(1s);
    EXPECT_TRUE(bridge->sent.empty()) << "nothing is piled onto a busy link";
    // The emptied link has to be noticed within 100 ms without a further call to the logic, and
    // the waiting pupils then share one message.
    bridge->backlog = 0;
    advance(100ms);
    ASSERT_EQ(bridge->sent.size(), 1u) << "one picture for all who joined meanwhile";
    EXPECT_EQ(bridge->sent.front().to.size(), 30);
    EXPECT_EQ(bridge->sent.front().message.value("type"), "startSendingScreen");
    EXPECT_FALSE(bridge->sent.front().to.contains("Loop")) << "she has gone";
    advance(1s);
    EXPECT_EQ(bridge->sent.size(), 1u);
}

TEST_F(TaviroSendScreenLogicTest, ResultsOnOnePageGoDownBy32UpTo384AndGoOnBelowInALaterRound)
{
    std::vector<int> offsets;
    offsets.reserve(14);
    // Thirteen placements from 0 to 12 * 32 = 384 fill the page. The fourteenth gives 0, and so
    // does the fifteenth below: the offset does not start down the page again with 32.
    for (int placement = 0; placement < 14; ++placement)
        offsets.push_back(logic->buttonYOffset());
    EXPECT_THAT(offsets, ElementsAre(0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 0));
    EXPECT_EQ(logic->buttonYOffset(), 0);
    const auto pages = app->currentDocument()->pageManager();
    pages->newPage();
    EXPECT_EQ(logic->buttonYOffset(), 0);
    EXPECT_EQ(logic->buttonYOffset(), 32);
    logic->onStartSending();
    logic->onStopSending();
    // Two results were placed on this page before, at 0 and 32, so the next is at 2 * 32 = 64.
    // Starting and stopping must not reset the count, or new results would cover old ones.
    EXPECT_EQ(logic->buttonYOffset(), 64) << "results of a later round lie below those already on the page";
    app->myDocumentManager->newDocument();
    EXPECT_EQ(logic->buttonYOffset(), 0) << "the first page of a new lesson has a count of its own";
}

TEST_F(TaviroSendScreenLogicTest, TheResultsToolIsPlacedWithItsResultsEscapedAndCentredOnTheWorkArea)
{
    const QString results = R"(<sendScreenResults version="2" group="a&b"/>)";
    // An XML parser does not resolve entities inside CDATA, so the escaped results are still
    // escaped when the element is read, and whoever wants the XML in them has to unescape it.
    EXPECT_EQ(TaviroVistrelSendScreenLogic::resultsElement(results),
              R"(<object objectType="externalApplication" locked="true" linkTo="" id="566" domain="own" )"
              R"(saveStateEnabled="true" x="0" y="0" scaleX="1" scaleY="1" rotation="0" order="0" >)"
              "<![CDATA[" +
                  escape(results) + "]]></object>");
    const int before = int(app->currentPage()->smartObjectsLayer()->listObjects().size());
    logic->onPostResultsToStage(results);
    EXPECT_EQ(int(app->currentPage()->smartObjectsLayer()->listObjects().size()), before + 1);
}

TEST_F(TaviroSendScreenLogicTest, WithoutFastTransferThePictureIsUploadedAndAFailedUploadHandsNothingOn)
{
    std::vector<QJsonObject> results;
    auto image = make<TaviroVistrelSendScreenImage>(TaviroVistrelSendScreenImage::Options{
        .host = app->myPluginManager,
        .onComplete = {app, [&](const QJsonObject& result) { results.push_back(result); }},
        .fastTransfer = false});
    image->sendImage();
    EXPECT_TRUE(results.empty()) << "the upload answers later";
    awaitReplies();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results.at(0).value("url").toString().contains("/image/get?key="))
        << results.at(0).value("url").toString().toStdString();
    EXPECT_EQ(results.at(0).value("bitmap64").toString(), image->bitmap64());

    // exchange returns the old address while the wrong one is in force. Config is shared by the
    // whole program, so the address has to be put back or later uploads would go to the wrong
    // place.
    const QString address = std::exchange(Config::MEDIAQUERYURL, Config::MEDIAQUERYURL + "-gone");
    image->sendImage();
    awaitReplies();
    Config::MEDIAQUERYURL = address;
    // The count still being 1 shows that onComplete was not called for the failed upload: a
    // listener hears nothing and must not count on an answer.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(TaviroSendScreenLogicTest, StartingToSendEndsARunningVote)
{
    // The program's own classroom connection, with no group yet.
    const Ref<ITaviroToolsBridge> controller = app->taviroLogic->taviroToolsBridge();
    auto vote = make<TaviroVistrelVoteMasterLogic>(*app, app->myPluginManager, controller);
    // Both logics share one controller, through which the start of one tool ends the other. The
    // fake bridge activates a model without touching others and could not show this. No view is
    // set, so starting has to work without one.
    auto sending = make<TaviroVistrelSendScreenLogic>(
        TaviroVistrelSendScreenLogic::Options{.host = app->myPluginManager, .bridge = controller});
    std::vector<bool> votingChanges;
    vote->onVotingChanged = {app, [&](bool voting) { votingChanges.push_back(voting); }};
    vote->onStartVote(0);
    ASSERT_TRUE(vote->voting());
    sending->onStartSending();
    EXPECT_FALSE(vote->voting());
    EXPECT_TRUE(sending->taviroToolModel()->taviroActive);
    EXPECT_THAT(votingChanges, ElementsAre(true, false)) << "the vote window goes idle";
}

} // namespace
} // namespace vistrel::test
