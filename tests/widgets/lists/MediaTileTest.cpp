/*
 * Checks the media tiles: how a thumbnail is fitted, freed and loaded again, how a tile reacts to
 * a press, and how an audio tile previews its sound. The fixture supplies a local TestServer, and
 * awaitLoads lets replies arrive before a test looks at the stage. The audio tiles share one
 * SoundController on top of a store that holds nothing, so their sounds come from the server.
 */
#include "../Gallery.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/Images.h"
#include "platform/media/Sound.h"
#include "support/TestMedia.h"
#include "support/TestServer.h"
#include "widgets/audio/SoundController.h"
#include "widgets/ui/tiles/ZdMediaGridTileAudio.h"

namespace vistrel {

namespace {

using testing::ElementsAre;

// Has no media for any key, and getSoundKey hands back the key it was given.
struct EmptyStore final : IMediaController {
    QString addMedia(const QString&, const QString&, const MediaContent&) override { return {}; }
    QString hasMedia(const QString&, const QString&) const override { return {}; }
    Ref<BitmapData> getBitmapData(const QString&, bool) override { return {}; }
    QByteArray getByteData(const QString&) const override { return {}; }
    QString getSoundKey(const QString& key) const override { return key; }
    QString getKey(const QString&) const override { return {}; }
    void disposeMedia(const QString&) override {}
};

class MediaTileTest : public WidgetTest {
protected:
    // A failed assertion in here leaves only this method; the calling test records the failure and
    // carries on.
    void awaitLoads()
    {
        ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    }

    TestServer server;
};

TEST_F(MediaTileTest, FitsFreesAndReloadsItsThumbnail)
{
    server.answer = [](const auto&) {
        return TestServer::Reply{Images::encodePng(make<BitmapData>(400, 200)->image())};
    };
    const auto tile = show(make<ZdMediaGridTile>(
        {.title = QString("long title ").repeated(20), .imageUrl = server.address(), .onLoadComplete = counter()}));
    EXPECT_TRUE(shownTexts().at(0).endsWith("..."));
    awaitLoads();
    // The picture of 400 by 200 is scaled to a width of 128 and so to a height of 64. Centred in a
    // square of 128 that starts at 4, it gets its top at 4 + 32 = 36.
    EXPECT_EQ(find<Bitmap>()->getBounds(tile), QRectF(4, 36, 128, 64));
    tile->destroyThumb();
    EXPECT_FALSE(find<Bitmap>());
    tile->load();
    awaitLoads();
    EXPECT_TRUE(find<Bitmap>());
    // Destroyed while the third load is under way: the completion callback must not run for it, so
    // calls stays at 2.
    tile->load();
    tile->destroy();
    awaitLoads();
    EXPECT_EQ(calls, 2);
}

TEST_F(MediaTileTest, IsYellowOnlyWhilePressed)
{
    show(make<ZdMediaGridTile>({.onTileClick = counter()}));
    moveTo({50, 50});
    EXPECT_EQ(pixel({5, 170}), BaseStyles::colorBlue_15);
    press({50, 50});
    EXPECT_EQ(pixel({5, 170}), BaseStyles::colorYellow);
    release({50, 50});
    EXPECT_EQ(pixel({5, 170}), BaseStyles::colorBlue_15);
    EXPECT_EQ(calls, 1);
}

TEST_F(MediaTileTest, PreviewsOneSoundAtATimeWithoutChoosingIt)
{
    Config::BASEDATAURL = server.address();
    UserConfig::userKey = "k&y";
    server.answer = [](const auto& request) {
        return TestServer::Reply{request.target.contains("/file/open") ? R"({"success":true,"result":{"key":"5"}})"
                                                                       : waveFile(10000)};
    };
    const auto controller = make<SoundController>(make<EmptyStore>());
    const auto addTile = [&](double x, double duration, bool ofUser) {
        show(make<ZdMediaGridTileAudio>({.tile = {.onTileClick = counter()},
                                         .icons = icons,
                                         .soundID = "1&2",
                                         .soundDuration = duration,
                                         .soundController = controller,
                                         .loadUserSoundKey = ofUser}),
             {x, 0});
    };
    addTile(0, 3725000, false);
    addTile(200, 0, true);
    // The time shows minutes and seconds only: 3725000 ms is 1 hour, 2 minutes and 5 seconds,
    // shown as 02:05. A duration of 0 appears as 00:01.
    EXPECT_THAT(shownTexts().filter(":"), ElementsAre("02:05", "00:01"));

    click({20, 116});
    // Three seconds of the first sound have counted down here. Starting the second tile must stop
    // it and put its time back to 02:05.
    ASSERT_TRUE(waitFor([this] { return shownTexts().contains("02:02"); }));
    click({220, 116});
    // The second click comes while the sound is still loading, and must not lead to two sounds at
    // once.
    click({220, 116});
    awaitLoads();
    advanceFrames(2);
    // The ampersands in the sound id and in the user key are escaped, so neither can split the
    // query.
    EXPECT_THAT(server.requests.at(1).target.toStdString(), testing::EndsWith("?id=1%262&user_id=0&user_key=k%26y"));
    EXPECT_THAT(shownTexts().filter(":"), ElementsAre("02:05", "00:00"));
    EXPECT_EQ(SoundChannel::active().size(), 1);
    click({220, 116});
    EXPECT_TRUE(SoundChannel::active().empty());
    // Clicks on the play button do not count as clicks on the tile.
    EXPECT_EQ(calls, 0);
    // A press on the play button let go elsewhere on its tile is the tile's click, and previews nothing.
    press({20, 116});
    release({100, 60});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(SoundChannel::active().empty());
}

} // namespace

} // namespace vistrel
