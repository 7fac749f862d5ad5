/*
 * Tests the YouTube players against the fixture's server, which stands in for the video service. A
 * video id leads to a POST for the list of formats, then to a HEAD that checks the chosen address,
 * and then to the film itself, so the number of requests by method shows how far a player got. The
 * fields film and streamStatus decide what the server gives and have to be set before the step
 * that asks for it. Bridge is the surroundings the widgets ask for icons, the chosen tool, the
 * stage and notifications.
 */
#include "MediaFixture.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "platform/events/InputEvents.h"
#include "platform/media/VideoStream.h"
#include "platform/net/HttpRequest.h"
#include "platform/system/HostingPage.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/video/FullScreenVideoPlayer.h"
#include "widgets/ui/video/VideoScreen.h"
#include "widgets/ui/video/YouTubeLinkParser.h"
#include "widgets/ui/video/ZdYouTubeDirect.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"

namespace vistrel {
namespace {

struct Bridge final : IVideoBridge, INotificationController {
    Ref<IIconsIntFace> getIconInterface() const override { return icons; }
    QString toolMode() const override { return mode; }
    Ref<Stage> getMainStage() const override { return Stage::main(); }
    void closeVistrelFullScreen() override { Stage::main()->setDisplayState(DisplayState::Normal); }
    // Hands out this same object, so that errors end up in the count the tests read. The method is
    // const but the object itself is not, which makes the cast valid.
    Ref<INotificationController> notificationController() const override { return const_cast<Bridge*>(this); }
    Ref<INotification> showSimpleNotification(const NotificationOptions&) override { return {}; }
    Ref<INotificationProgress> showProgressNotification(const NotificationOptions&) override { return {}; }
    Ref<INotification> showError(const NotificationOptions&) override
    {
        ++errors;
        return {};
    }
    void clearAll() override {}
    void clearAllFromDocument(const Ref<IDocument>&) override {}

    Ref<Assets> icons = make<Assets>();
    // The tool with which a tap plays; a test sets another one to see that the tap then does
    // nothing.
    QString mode = "tool_arrow";
    int errors = 0;
};

class VideoPlayersTest : public MediaFixture {
protected:
    VideoPlayersTest()
    {
        // An id with "refused" in it gets a reply without formats. HEAD gets the status without
        // the film, and other addresses, the still picture among them, get a 404.
        server.answer = [this](const TestServer::Request& request) -> TestServer::Reply {
            if (request.target.startsWith("/get_video_info"))
                return {request.target.contains("refused") ? "reason=no" : videoInfo()};
            if (request.target.startsWith("/best"))
                return {request.method == "HEAD" ? QByteArray() : film, streamStatus};
            return {.status = 404};
        };
    }

    QByteArray videoInfo() const
    {
        const auto format = [&](const char* type, const char* quality, const QString& path) {
            return HttpRequest::encodeForm(
                {{"type", type}, {"quality", quality}, {"url", server.address(path)}, {"fallback_host", "x"}});
        };
        // Each format is encoded before the commas join them, and the whole list is encoded once
        // more as one value. The comma within the codecs is therefore escaped and does not split
        // the second format in two.
        const QStringList formats{format("video/mp4", "hd720", "/early?ip=1"),
                                  format("video/mp4; codecs=\"a, b\"", "hd720", "/best?expire=7"),
                                  format("video/mp4", "medium", "/small?ip=1"), format("video/webm", "hd720", "/x?a")};
        return HttpRequest::encodeForm({{"title", "Één twee drie!"}, {"url_encoded_fmt_stream_map", formats.join(',')}})
            .toUtf8();
    }
    int requests(const QByteArray& method) const
    {
        // Counts from the start of the test, so later expectations include the earlier requests.
        return int(std::ranges::count(server.requests, method, &TestServer::Request::method));
    }
    void awaitReplies()
    {
        ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    }

    Ref<Bridge> bridge = make<Bridge>();
    QByteArray film;
    int streamStatus = 200;
};

TEST_F(VideoPlayersTest, TheParserEncodesTheIdAndReadsTheFormats)
{
    const auto parser = make<YouTubeLinkParser>();
    parser->parse("watch?v=abc&list=12345");
    // The id is cut to eleven characters, a/b?c#d1234, and escaped, and the capital V is accepted.
    // Of the two calls this is the one that leads to a request.
    parser->parse("watch?V=a/b?c#d1234567");
    awaitReplies();
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].target, "/get_video_info?&video_id=a%2Fb%3Fc%23d1234&asv=3&el=detailpage&hl=en_US");
    // The codecs are gone from the type and the unused fallback_host is dropped. From the title
    // "Één twee drie!" the accented letters, the second space and the exclamation mark vanish and
    // the first space becomes a dash: n-tweedrie.
    EXPECT_EQ(parser->videoFormats().at(1), VideoFormat({{"type", "video/mp4"},
                                                         {"quality", "hd720"},
                                                         {"expire", "7"},
                                                         {"url", server.address("/best?expire=7&title=n-tweedrie")}}));
}

TEST_F(VideoPlayersTest, TheStreamPlayerHasThreeRetriesForItsWholeLife)
{
    streamStatus = 403;
    const auto player = show(make<ZdYouTubeDirect>(bridge, 640, 360));
    player->setVideoID("film", true);
    player->play();
    player->goFullscreen();
    awaitReplies();
    EXPECT_EQ(requests("POST"), 1);
    // One try and three retries. They repeat the check of the address and not the request for the
    // formats, which stays at one POST.
    EXPECT_EQ(requests("HEAD"), 4);
    EXPECT_FALSE(find<VideoScreen>());
    // The retries are used up by now, so the refused video adds a single POST.
    player->setVideoID("refused", true);
    awaitReplies();
    EXPECT_EQ(requests("POST"), 2);
}

TEST_F(VideoPlayersTest, TheStreamPlayerReturnsFromFullScreenAsItWas)
{
    film = mp4File(300);
    const auto holder = show(make<Sprite>(), {20, 20});
    const auto player = holder->addChild(make<ZdYouTubeDirect>(bridge, 320, 180));
    // A sibling above the player: if the player came back at the end of the list, its index would
    // be 1 and not 0.
    holder->addChild(make<Sprite>());
    player->setX(30);
    player->controlBarOptions({.enlargeSize = {800, 600}});
    player->setVideoID("film");
    player->play();
    // Black, with the white loading icon in the middle, until the film shows.
    EXPECT_EQ(pixel({55, 25}), 0u);
    const auto loading = find<ZdLoadingIcon>();
    ASSERT_TRUE(loading);
    // The middle of the player: it starts at 20 + 30 = 50 and 20, so its centre is (50 + 160, 20 +
    // 90) = (210, 110), and the icon of 120 by 120 begins 60 before that.
    EXPECT_EQ(loading->getBounds(stage), QRectF(150, 50, 120, 120));
    awaitReplies();
    EXPECT_GT(qRed(pixel({60, 30})), 200);
    EXPECT_FALSE(player->paused() || player->mute());

    const auto screen = find<VideoScreen>();
    player->setVolume(40);
    player->setMute(true);
    EXPECT_TRUE(player->mute());
    player->setMute(false);
    // The volume is given in percent, so 40 is 0.4 for the stream, and muting in between does not
    // lose it.
    EXPECT_NEAR(screen->stream()->volume(), 0.4, 1e-9);
    for (int round = 0; round < 2; ++round) {
        player->pause();
        EXPECT_TRUE(screen->stream()->paused());
        player->play();
        EXPECT_FALSE(screen->stream()->paused());
    }

    click({100, 50});
    advance(1s);
    EXPECT_DOUBLE_EQ(screen->bar()->width(), 290);
    click(findByName("mcIconEnlarge"));
    saveScreenshot("videoEnlarged");
    click(findByName("mcIconFullscreenOpen"));
    EXPECT_EQ(player->getBounds(stage), QRectF(0, 0, 1366, 768));
    // Full screen ends from the side of the stage here, without a call to the player. It returns
    // to the enlarged 800 by 600 it had before, not to its first size.
    stage->setDisplayState(DisplayState::Normal);
    EXPECT_EQ(holder->getChildIndex(player), 0);
    EXPECT_EQ(player->getBounds(stage), QRectF(50, 20, 800, 600));
    advance(6100ms);
    EXPECT_FALSE(screen->bar()->visible());

    player->goFullscreen();
    key(Keyboard::ESCAPE);
    EXPECT_FALSE(player->fullScreen());
    EXPECT_EQ(stage->displayState(), DisplayState::Normal);
    EXPECT_EQ(holder->getChildIndex(player), 0);

    player->goFullscreen();
    // Destroying the player in full screen must not leave the stage in that state.
    player->destroy();
    EXPECT_EQ(stage->displayState(), DisplayState::Normal);
}

TEST_F(VideoPlayersTest, ATapWithTheArrowPlaysFullScreenOnce)
{
    film = mp4File(300);
    const auto box =
        show(make<ZdYoutubeLoader>({.toolsBridge = bridge, .videoID = "a/b", .width = 480, .height = 270}));
    box->activateListeners(true);
    bridge->mode = "tool_potlood";
    click(box);
    awaitReplies();
    // The one request is for the still picture, so the tap with the other tool asked for no video.
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].target, "/vi/a%2Fb/hqdefault.jpg");
    saveScreenshot("videoBox");

    bridge->mode = "tool_arrow";
    box->showLargePlayButton();
    for (int round = 0; round < 2; ++round) {
        click(box);
        awaitReplies();
        advance(1s);
        ASSERT_EQ(findAll<FullScreenVideoPlayer>().size(), 1u);
        // This point lies well outside the box of 480 by 270, so red there means that the film
        // fills the screen.
        EXPECT_GT(qRed(pixel({900, 300})), 200);
        saveScreenshot("videoFullScreen");
        round == 0 ? key(Keyboard::ESCAPE) : click(findByName("mcIconClose"));
        EXPECT_FALSE(find<FullScreenVideoPlayer>());
        EXPECT_EQ(stage->displayState(), DisplayState::Normal);
    }
    // The formats are asked for again at each tap, one POST a round.
    EXPECT_EQ(requests("POST"), 2);
    EXPECT_EQ(bridge->errors, 0);
}

TEST_F(VideoPlayersTest, ABoxThatPlaysInPlaceKeepsTheVideoWithinItAndSaysWhenItIsClosed)
{
    film = mp4File(300);
    int closed = 0;
    const auto box = show(make<ZdYoutubeLoader>({.toolsBridge = bridge,
                                                 .videoID = "a/b",
                                                 .width = 480,
                                                 .height = 270,
                                                 .playsInPlace = true,
                                                 .onClosed = {unowned, [&] { ++closed; }}}));
    box->activateListeners(true);
    for (int round = 0; round < 2; ++round) {
        click(box);
        awaitReplies();
        advance(1s);
        const auto player = find<FullScreenVideoPlayer>();
        ASSERT_TRUE(player);
        EXPECT_TRUE(box->contains(player));
        EXPECT_EQ(stage->displayState(), DisplayState::Normal);
        // Measured in the box's own coordinates; one pixel over its 480 by 270 is allowed.
        const QRectF bounds = player->getBounds(box);
        EXPECT_LE(bounds.right(), 481);
        EXPECT_LE(bounds.bottom(), 271);
        if (round == 0)
            saveScreenshot("videoInPlace");
        round == 0 ? key(Keyboard::ESCAPE) : click(findByName("mcIconClose"));
        EXPECT_FALSE(find<FullScreenVideoPlayer>());
        // Both ways of closing, the key and the icon, call back exactly once.
        EXPECT_EQ(closed, round + 1);
    }
}

TEST_F(VideoPlayersTest, ARefusedDeadOrBrokenVideoGivesOneNotificationForEachTap)
{
    const auto box = show(make<ZdYoutubeLoader>({.toolsBridge = bridge, .width = 480, .height = 270}));
    film = "no film";
    // Three failures at different stages: no formats in the reply, a 403 for the stream, and a
    // stream that arrives but is no film.
    for (const auto& [id, status] : {std::pair("refused", 200), {"dead", 403}, {"broken", 200}}) {
        streamStatus = status;
        box->setVideoID(id);
        box->activateListeners(true);
        click(box);
        awaitReplies();
        // Retries must not add notifications of their own. The exchange sets the count back to 0
        // for the next id.
        EXPECT_EQ(std::exchange(bridge->errors, 0), 1) << id;
        EXPECT_FALSE(find<FullScreenVideoPlayer>());
    }
}

TEST_F(VideoPlayersTest, InTheWebVariantThePagePlays)
{
    Config::device = Devices::WEB;
    HostingPage::attach(stage);
    QJsonArray asked;
    // Takes the place of the page's own function and keeps its arguments, the first of which has
    // to be the video id.
    HostingPage::define("playVideo",
                        {unowned, [&](const QJsonArray& arguments) { return QJsonValue(asked = arguments); }});
    const auto box =
        show(make<ZdYoutubeLoader>({.toolsBridge = bridge, .videoID = "film", .width = 480, .height = 270}));
    box->showLargePlayButton();
    // Starts in full screen, so that the tap has to leave it before the page can show the video.
    stage->setDisplayState(DisplayState::FullScreen);
    click(box);
    awaitReplies();
    EXPECT_EQ(asked.first(), "film");
    EXPECT_EQ(stage->displayState(), DisplayState::Normal);
    // The page does the playing, so the widget itself asks for no formats.
    EXPECT_EQ(requests("POST"), 0);
}

} // namespace
} // namespace vistrel
