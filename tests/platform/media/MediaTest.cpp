/*
 * Plays generated sounds and films and checks what comes out: mixed samples for Sound, stage
 * pixels for Video, and events for both. Sounds are started with play(), time is moved on with
 * advance(), and the samples are pulled straight from the shared mixer, so channels still playing
 * would be heard in whatever is rendered next. Compressed sounds and films come from a local
 * TestServer and are waited for, since they open in the background.
 */
#include "platform/media/Sound.h"
#include "platform/media/Video.h"
#include "platform/media/VideoStream.h"
#include "platform/media/detail/Mixer.h"
#include "platform/time/EventLoop.h"
#include "support/LoadedLibraries.h"
#include "support/StageTest.h"
#include "support/TestMedia.h"
#include "support/TestServer.h"

namespace vistrel {
namespace {

using MediaTest = StageTest;
using Frame = std::pair<int, int>;

// Renders a single stereo frame, left then right, from everything that plays at the moment.
Frame heard()
{
    std::array<std::int16_t, 2> frame{};
    audio::Mixer::instance().render(frame);
    return {frame[0], frame[1]};
}

TEST_F(MediaTest, ChannelsOverlapWithTheirOwnVolumeAndPan)
{
    const auto sound = Sound::fromBytes(waveFile(2000, 20000));
    // Half volume, panned fully left: 20000 becomes 10000 on the left and nothing on the right.
    const auto first = sound->play(0, {.volume = 0.5, .pan = -1});
    settle();
    EXPECT_EQ(sound->length(), 2000);
    EXPECT_EQ(heard(), Frame(10000, 0));
    // Starts 1500 ms into a sound of 2000 ms, so 500 ms remain. Its full 20000 is added to both
    // sides: 30000 and 20000.
    const auto second = sound->play(1500);
    EXPECT_EQ(heard(), Frame(30000, 20000));
    // Back at full volume in the middle, the two channels add up to 40000, which must be held at
    // the largest sample value instead of wrapping round to a negative one.
    first->setSoundTransform({});
    EXPECT_EQ(heard(), Frame(INT16_MAX, INT16_MAX));

    int ends = 0;
    for (const auto& channel : {first, second})
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, {unowned, [&] { ++ends; }});
    // Past the second channel's remaining 500 ms, while the first has played only 600 of its 2000.
    advance(600ms);
    EXPECT_EQ(ends, 1);
    // Stopping is not completing: no event follows, and the position stays at 600 however much
    // time passes.
    first->stop();
    advance(5s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(first->position(), 600);
    EXPECT_EQ(heard(), Frame(0, 0));
    EXPECT_TRUE(SoundChannel::active().empty());
}

TEST_F(MediaTest, ACompressedSoundIsFetchedAndDecoded)
{
    TestServer server;
    server.answer = [song = mp3File(3)](const auto&) { return TestServer::Reply{song}; };
    const auto sound = Sound::fromAddress(server.address());
    // Played before the bytes have arrived; the channel has to wait for them and then begin at
    // 1000 ms.
    const auto channel = sound->play(1000);
    // Waiting for failure too ends the wait at once when decoding goes wrong.
    ASSERT_TRUE(waitFor([&] { return sound->loaded() || sound->failed(); }));
    EXPECT_NEAR(sound->length(), 3000, 100);
    // By the MP3 library alone, not by the codec collection of some sixty libraries.
    EXPECT_TRUE(libraryLoaded("libgstmpg123"));
    std::array<std::int16_t, 960> samples{};
    audio::Mixer::instance().render(samples);
    // Compression alters single samples, so the peak of a short stretch is compared instead of one
    // value.
    EXPECT_GT(std::ranges::max(samples), 20000);
    // At most 2100 ms remain: the length of 3000, give or take 100, less the 1000 skipped.
    advance(2200ms);
    EXPECT_FALSE(channel->playing());
}

TEST_F(MediaTest, WhatIsNoSoundFailsOnceAndEndsItsChannels)
{
    // Nothing at all, another format, a playlist that points to a local file, a wave header cut
    // off in the middle, a wave without samples, and an Ogg signature followed by junk.
    const QByteArray files[] = {"",
                                "<html>",
                                "#EXTM3U\nfile:///etc/passwd",
                                waveFile(10).left(30),
                                waveFile(0),
                                "OggS" + QByteArray(5000, 'x')};
    for (const QByteArray& bytes : files) {
        const auto sound = Sound::fromBytes(bytes);
        int errors = 0;
        sound->addEventListener(Sound::IO_ERROR, {unowned, [&] { ++errors; }});
        const auto channel = sound->play();
        ASSERT_TRUE(waitFor([&] { return errors > 0; })) << bytes.left(20).toStdString();
        // Lets further frames pass, so that a second error would be counted.
        advanceFrames();
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(channel->playing());
    }
}

TEST_F(MediaTest, AVideoIsShownInItsProportions)
{
    TestServer server;
    server.answer = [film = mp4File(30)](const auto&) { return TestServer::Reply{film}; };
    const auto stream = make<VideoStream>();
    show(make<Video>(QSizeF(200, 200)))->attach(stream);
    stream->play(server.address());
    // The clock waits for a video that opens until its first picture and its length are there, as for a reply.
    ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    ASSERT_FALSE(stream->picture().isNull());
    EXPECT_NEAR(stream->duration(), 30000, 200);
    // The film is mostly red and is compared loosely, because compression shifts its colours.
    EXPECT_GT(qRed(pixel({100, 100})), 200);
    EXPECT_LT(qBlue(pixel({100, 100})), 50);
    // The film is wider than the square it is shown in, so a bar stays above it, black and not the
    // white of the stage.
    EXPECT_EQ(pixel({100, 10}), 0u);
    stream->destroy();
}

TEST_F(MediaTest, WhatIsNoVideoEndsInAnError)
{
    TestServer server;
    // The three addresses fail differently: the first is answered with 200 but holds no film, the
    // second with 404, and the third is not a web address.
    server.answer = [](const auto& request) { return TestServer::Reply{"words", request.target == "/" ? 200 : 404}; };
    for (const QString& address : {server.address(), server.address("/gone"), QString("file:///etc/passwd")}) {
        const auto stream = make<VideoStream>();
        bool failed = false;
        stream->addEventListener(VideoStream::IO_ERROR, {unowned, [&] { failed = true; }});
        stream->play(address);
        EXPECT_TRUE(waitFor([&] { return failed; })) << qPrintable(address);
        stream->destroy();
    }
}

} // namespace
} // namespace vistrel
