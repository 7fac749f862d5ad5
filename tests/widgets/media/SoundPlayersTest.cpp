/*
 * Drives the song player, the sample player, grouped sounds and the sound bar, and judges them by
 * the channels that play and the requests that went out. Sound comes either from the fixture's
 * server, as a wave file of 70000 ms, or from the store behind the shared controller, which knows
 * the key "local". A sound from the server has to arrive before it can play, so the tests call
 * awaitLoads() before they move time on with advance().
 */
#include "MediaFixture.h"
#include "core/interfaces/media/IMediaController.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Sound.h"
#include "widgets/audio/Mp3Player.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/audio/SoundController.h"
#include "widgets/audio/SoundObject.h"
#include "widgets/ui/media/SoundBar.h"
#include "widgets/ui/media/ZdSoundControlBar.h"

namespace vistrel {
namespace {

using testing::ElementsAre;

/// Holds ten seconds of sound under the key "local".
struct Store final : IMediaController {
    QString addMedia(const QString&, const QString&, const MediaContent&) override { return {}; }
    QString hasMedia(const QString&, const QString&) const override { return {}; }
    Ref<BitmapData> getBitmapData(const QString&, bool) override { return {}; }
    // Another key than "local" gives empty bytes, which sends the sound objects of these tests to
    // the server.
    QByteArray getByteData(const QString& key) const override { return key == "local" ? waveFile(10000) : ""; }
    QString getSoundKey(const QString& key) const override { return key; }
    QString getKey(const QString&) const override { return {}; }
    void disposeMedia(const QString&) override {}
};

class SoundPlayersTest : public MediaFixture {
protected:
    SoundPlayersTest()
    {
        // A 404 carries the same wave file, so a "missing" sound has to fail by its status and not
        // for want of data.
        server.answer = [](const auto& request) {
            return TestServer::Reply{waveFile(70000), request.target.contains("missing") ? 404 : 200};
        };
    }
    void awaitLoads()
    {
        // An ASSERT in a helper ends the helper and not the test: after a timeout the test is
        // marked as failed but runs on.
        ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    }

    Ref<SoundController> controller = make<SoundController>(make<Store>());
};

TEST_F(SoundPlayersTest, ASongResumesEndsOnceAndWrapsRoundItsPlaylist)
{
    const auto player = make<Mp3Player>();
    int finished = 0;
    player->addEventListener(Mp3Player::EVENT_FINISHED, {unowned, [&] { ++finished; }});
    player->play(server.address("/a"));
    awaitLoads();
    advance(65400ms);
    player->pause();
    advance(10s);
    EXPECT_EQ(player->timePretty(), "1:05");
    player->unpause();
    // The pause of 10 s does not count: 65.4 + 4 puts the song at 69.4 of its 70 s, where the
    // finish is already reported. The next 4 s run past the end and must not report it again.
    advance(4s);
    EXPECT_EQ(finished, 1);
    advance(4s);
    EXPECT_EQ(finished, 1);

    player->playlist = {server.address("/a"), server.address("/b")};
    // The song "/a" is first in the list, so going back wraps to "/b". Seeking to 0.995 of 70 s
    // lands at 69.65 s, close enough to the end to move on, which wraps to "/a" again with the
    // volume kept.
    player->prev();
    awaitLoads();
    player->setVolume(0.3);
    player->seek(0.995);
    advance(40ms);
    EXPECT_EQ(player->currentUrl(), server.address("/a"));
    ASSERT_EQ(SoundChannel::active().size(), 1u);
    EXPECT_EQ(SoundChannel::active()[0]->soundTransform().volume, 0.3);
    player->destroy();
    EXPECT_TRUE(SoundChannel::active().empty());
}

TEST_F(SoundPlayersTest, PreloadingAlwaysEndsInOneReportOfOne)
{
    const auto player = make<SamplePlayer>();
    std::vector<double> reports;
    const Callback<void(double)> note(unowned, [&](double share) { reports.push_back(share); });
    // With no samples there is nothing to load, yet the callback still gets its closing 1.
    player->preloadSamples(note);
    settle();
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(1));

    for (const QString name : {"a", "b", "c", "missing"})
        player->addSound(name, {}, server.address('/' + name));
    player->preloadSamples(note);
    awaitLoads();
    // Four samples make steps of a quarter, and the one that fails counts as well; otherwise the
    // last report would stay at 0.75.
    EXPECT_THAT(reports, ElementsAre(0.25, 0.5, 0.75, 1));
    // Playing "a" twice gives two channels side by side. The failed "missing" is asked for again,
    // which makes 4 + 1 = 5 requests, and the unregistered "unknown" causes none.
    for (const QString name : {"a", "a", "missing", "unknown"})
        player->play(name);
    awaitLoads();
    EXPECT_EQ(SoundChannel::active().size(), 2u);
    EXPECT_EQ(server.requests.size(), 5u);
}

TEST_F(SoundPlayersTest, TheMuteIconAlsoSilencesADelayedSound)
{
    const auto player = make<SamplePlayer>(SamplePlayer::createMuteIcon());
    const auto icon = show(player->muteMC(), {50, 50});
    player->activateListeners(true);
    player->addSound("tick", Sound::fromBytes(waveFile(5000)));
    player->play("tick", 0.8s);
    // The click falls within the delay of 0.8 s, before a channel exists, so muting has to reach
    // the waiting sound too.
    click(icon);
    EXPECT_EQ(icon->currentFrame(), 30);
    advance(1s);
    EXPECT_TRUE(SoundChannel::active().empty());
    click(icon);
    player->play("tick", 0.8s);
    advance(1s);
    EXPECT_EQ(SoundChannel::active().size(), 1u);
}

TEST_F(SoundPlayersTest, TheIdChoosesTheAddressAndMayCarryTheDuration)
{
    // Both ids end in a dot and a number, but the long one yields 1500 ms and the short one 0, and
    // they load from different addresses.
    const auto uploaded = make<SoundObject>(QString(34, 'k') + ".1500", controller);
    EXPECT_EQ(uploaded->duration(), 1500);
    uploaded->play();
    awaitLoads();
    // The served file lasts 70000 ms, so it is the duration from the id that stops the sound here.
    advance(1500ms);
    EXPECT_TRUE(uploaded->stopped());

    const auto missing = make<SoundObject>("missing&x.5", controller);
    EXPECT_EQ(missing->duration(), 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        missing->play();
        awaitLoads();
        EXPECT_TRUE(missing->stopped());
    }
    EXPECT_TRUE(server.requests.front().target.endsWith("/audio/get?key=" + uploaded->soundID().toUtf8()));
    EXPECT_TRUE(server.requests.back().target.endsWith("/sound/itemurl?id=missing%26x.5"));
}

TEST_F(SoundPlayersTest, AGroupStopsItsOldestSoundAndKeepsItsFirstLimit)
{
    std::vector<Ref<SoundObject>> sounds;
    for (const int limit : {2, 1, 1})
        sounds.push_back(make<SoundObject>("local", controller, "group", limit));
    sounds.push_back(make<SoundObject>("local", controller, "other", 1));
    const auto playing = [&] {
        QString states;
        for (const auto& sound : sounds)
            states += sound->playing() ? '+' : '-';
        return states;
    };
    // Sound 3 is in the other group. In "group" the limit of 2 holds: 1 and 0 play together, then
    // 2 starts and stops 1, the oldest by start and not by index.
    for (const int index : {3, 1, 0, 2})
        sounds[index]->play();
    EXPECT_EQ(playing(), "+-++");
    controller->stopAllAndDumpMemoryInGroup("group");
    EXPECT_EQ(playing(), "---+");

    for (const auto& sound : sounds)
        sound->destroy();
    // Once its sounds are destroyed the group forgets its limit, so the same name now starts with
    // 1.
    sounds = {make<SoundObject>("local", controller, "group", 1), make<SoundObject>("local", controller, "group", 1)};
    for (const auto& sound : sounds)
        sound->play();
    EXPECT_EQ(playing(), "-+");
}

TEST_F(SoundPlayersTest, TheSoundBarPausesSeeksAndFollowsItsSound)
{
    const auto bar =
        show(make<ZdSoundControlBar>(
                 {.icons = icons, .soundController = controller, .toggleIcon = "mcIconClose", .onToggle = [] {}}),
             {100, 200});
    EXPECT_EQ(bar->width(), 510);
    bar->attachAudio("local");
    const auto sound = bar->soundObject();
    const auto playButton = findByName("mcIconPause");
    click(playButton);
    advance(3100ms);
    click(playButton);
    advance(2s);
    EXPECT_TRUE(findByText("00:00:03 / 00:00:10"));

    // Three quarters along a track that starts at 60 and is 389 wide: 7500 of 10000 ms. Seeking
    // leaves a paused sound paused.
    click(bar->localToGlobal({60 + 389 * 0.75, 20}));
    EXPECT_TRUE(sound->stopped());
    click(playButton);
    EXPECT_NEAR(sound->playTime(), 7500, 100);

    click(findByName("mcIconSoundOn"));
    const auto volumeBar = find<SoundBar>();
    drag(volumeBar->localToGlobal({6, 2}), volumeBar->localToGlobal({6, 45}));
    EXPECT_EQ(SoundChannel::active().at(0)->soundTransform().volume, 0.5);
    saveScreenshot("soundBar");
    // Letting go over the play button ends the drag and is no press on it, so the sound plays on
    // although the bar is now muted.
    drag(volumeBar->localToGlobal({6, 45}), centerOf(playButton));
    EXPECT_FALSE(bar->soundState());
    EXPECT_TRUE(sound->playing());

    // From about 7.5 s, another 5.1 s passes the end at 10 s.
    advance(5100ms);
    EXPECT_FALSE(volumeBar->visible());
    EXPECT_FALSE(bar->playState());
    EXPECT_TRUE(findByText("00:00:00 / 00:00:10"));

    click(playButton);
    advance(1s);
    bar->attachAudio("next", 70000);
    EXPECT_TRUE(findByText("00:00:00 / 00:01:10"));
    click(playButton);
    // The bar goes while "next" is loading; its sound still starts afterwards.
    bar->destroy();
    awaitLoads();
    EXPECT_EQ(SoundChannel::active().at(0)->sound()->length(), 70000);
}

} // namespace
} // namespace vistrel
