/*
 * Runs tool 512 against a local test server and checks what it requests, shows, plays and saves. A
 * test puts the tool on the stage, waits for the replies, then inspects the tool, the stage and
 * the server's request log. The fixture shares the canned reply, the server and the host object
 * between its helpers and the tests. The reply has to be set before the tool opens, because
 * opening already triggers the request and waits for its answer.
 */
#include "board/controller/NotificationController.h"
#include "board/logic/ToolManager.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/selection/SelectAndTransform.h"
#include "board/view/notifications/Notification.h"
#include "boardSupport/ToolTest.h"
#include "platform/display/Bitmap.h"
#include "support/TestServer.h"
#include "tools/jeugdjournaal/JeugdjournaalPlayerDocClass_512.h"
#include "widgets/ui/video/FullScreenVideoPlayer.h"
#include "widgets/ui/video/ZdVideoTablet.h"

namespace vistrel {
namespace {

// The type is percent-encoded inside the attribute, and the first test expects the same encoding
// in the request, so "%20%26%20" must reach the server unchanged and not doubly encoded.
const QString STATE =
    R"(<saveState><jeugdjournaal app="Jeugdjournaal" type="ochtend%20nieuws%20%26%20meer" date="latest" /></saveState>)";

const QString NO_EDITION = "There is no edition of the news to show here.";

/// The data service is a stand-in here, to count and answer its requests.
class JeugdjournaalTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // The lambda captures the fixture and reads the reply when a request arrives, so a test
        // changes the answer by assigning that field. Requests for other targets get a 404.
        server.answer = [this](const TestServer::Request& request) -> TestServer::Reply {
            if (request.target.contains("/tooljeugdjournaal/get"))
                return {reply};
            return {.status = 404};
        };
        Config::BASEDATAURL = server.address("/");
    }

    Ref<JeugdjournaalPlayerDocClass_512> open(const QString& state = STATE)
    {
        host = onceReady(readTool(512, state));
        awaitReplies();
        return host->tool().as<JeugdjournaalPlayerDocClass_512>();
    }

    std::vector<QString> editionRequests() const
    {
        // The log is filtered but not reset, so counts add up within a test: one after opening,
        // two after a reopen that asks again.
        std::vector<QString> found;
        for (const auto& request : server.requests)
            if (request.target.contains("/tooljeugdjournaal/get"))
                found.push_back(request.target);
        return found;
    }

    /// Whether any picture of the tool shows on the stage.
    bool showsAPicture(const Ref<ToolAppBase>& tool) const
    {
        // The search covers more than this tool, so pictures outside it are filtered out by
        // containment.
        return std::ranges::any_of(findAll<Bitmap>(), [&](const auto& picture) { return tool->contains(picture); });
    }

    TestServer server;
    QByteArray reply = R"({"success":true,"result":{"stream":"http://127.0.0.1:9/film.mp4"}})";
    Ref<StageObjectTool> host;
};

TEST_F(JeugdjournaalTest, AStateAsksOnceForTheNewestEditionAndShowsItsPoster)
{
    const auto tool = open();
    ASSERT_EQ(editionRequests().size(), 1u);
    EXPECT_EQ(editionRequests().at(0),
              "/en_GB/tooljeugdjournaal/get?app=Jeugdjournaal&type=ochtend%20nieuws%20%26%20meer&date=latest");
    // A fatal check, since the lines below dereference the view.
    ASSERT_TRUE(tool->videoView());
    EXPECT_EQ(tool->stream(), "http://127.0.0.1:9/film.mp4");
    EXPECT_EQ(tool->videoView()->getBounds(tool).size(), QSizeF(1000, 563));
    // Both sides are unescaped, so a different but equivalent escaping in the saved text does not
    // fail the test.
    EXPECT_EQ(unescape(tool->saveState()), unescape(STATE)) << "saved as it was read";
    saveScreenshot("jeugdjournaal-poster");

    // Saved and opened again, it asks anew for the newest edition.
    host = reopen(host);
    awaitReplies();
    EXPECT_EQ(editionRequests().size(), 2u);
}

TEST_F(JeugdjournaalTest, ATapWithTheArrowToolPlaysTheEditionFullScreen)
{
    const auto tool = open();
    app->myToolManager->setActiveToolTo("tool_arrow");
    click(tool->videoView());
    EXPECT_TRUE(find<FullScreenVideoPlayer>());
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
}

// Placed as a start link places it, locked, it is seen and can be picked up with the transform tool.
TEST_F(JeugdjournaalTest, ToolWithoutAStateAsksNothingAndSaysSoInItsPlace)
{
    // Checked both freshly placed and after a reopen, so neither path may send a request.
    host = placeTool(512);
    awaitReplies();
    host = reopen(host);
    awaitReplies();
    EXPECT_TRUE(editionRequests().empty());
    EXPECT_FALSE(find<ZdVideoTablet>());
    EXPECT_FALSE(host->tool()->find<Bitmap>("poster"));
    EXPECT_TRUE(findByText(NO_EDITION));
    host->setLocked(true);
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTRANSFORM);
    click(centerOf(host));
    EXPECT_EQ(app->mySat->getCurrentTarget(), host);
    saveScreenshot("jeugdjournaal-no-edition");
}

TEST_F(JeugdjournaalTest, AnEditionThatCannotBeHadLeavesTheToolEmptyAndSaysNothing)
{
    // Three kinds of failure: a refusal, a body that cannot be parsed, and a success whose result
    // has no stream.
    for (const QByteArray& answer :
         {QByteArray(R"({"success":false})"), QByteArray("no json"), QByteArray(R"({"success":true,"result":{}})")}) {
        reply = answer;
        auto tool = open();
        EXPECT_FALSE(tool->videoView()) << answer.toStdString();
        EXPECT_FALSE(showsAPicture(tool)) << "no poster that a tap cannot play";
        EXPECT_TRUE(findByText(NO_EDITION));
        // Notices of another style are tolerated; only an error notice fails the test.
        for (const auto& notice : app->notificationController->notifications())
            EXPECT_NE(notice->style(), NotificationStyle::Error) << notice->title().toStdString();
        app->myToolManager->setActiveToolTo("tool_arrow");
        click(tool);
        EXPECT_FALSE(find<FullScreenVideoPlayer>());
        EXPECT_EQ(unescape(tool->saveState()), unescape(STATE)) << "the state is kept to ask again when reopened";

        // Back on the stage it stays empty, from the kept answer.
        const auto pages = app->currentDocument()->pageManager();
        pages->newPage();
        settle();
        pages->toFirstPage();
        settle();
        EXPECT_FALSE(showsAPicture(tool));

        // The weak reference outlives the strong one, which is moved out and dropped at the end of
        // this statement. The host is then emptied and destroyed, and the undo queue cleared so
        // that an entry there cannot keep the tool alive. Only after time has advanced for pending
        // work must the weak reference be empty.
        const Weak<ToolAppBase> gone = std::exchange(tool, {});
        std::exchange(host, {})->destroy();
        app->currentDocument()->undoQueue()->clearUndoQueue();
        advance(5s);
        EXPECT_FALSE(gone) << "nothing holds a tool whose edition failed";
    }
}

TEST_F(JeugdjournaalTest, ThePlayerComesBackWhenTheToolReturnsToTheStage)
{
    const auto tool = open();
    ASSERT_TRUE(tool->videoView());
    const auto pages = app->currentDocument()->pageManager();
    pages->newPage();
    settle();
    // Off the stage the tool has no view, so the view is fetched again after the return instead of
    // being held across the page change.
    EXPECT_FALSE(tool->videoView());
    pages->toFirstPage();
    settle();
    ASSERT_TRUE(tool->videoView());
    EXPECT_EQ(editionRequests().size(), 1u) << "from the kept reply";
    EXPECT_EQ(tool->videoView()->stage(), stage);
}

} // namespace
} // namespace vistrel
