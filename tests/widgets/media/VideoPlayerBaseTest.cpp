/*
 * Plays generated films and live streams in the video player and checks its buttons, control bar,
 * time bubble, veil and error notices. Films come by HTTP from the fixture's server; for the live
 * streams a test starts nginx and a GStreamer sender as processes of its own, and skips itself if
 * nginx does not get going. The helpers part(), middle() and barShown() read the field player, so
 * a test has to fill that first, mostly through showPlayer(). Fades and countdowns are moved on
 * with advance(), whereas films and streams run in real time and are awaited with playUntil().
 */
#include "MediaFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include "core/interfaces/notifications/INotificationController.h"
#include "platform/library/MovieClip.h"
#include "platform/media/VideoStream.h"
#include "platform/text/TextField.h"
#include "support/RefusedPort.h"
#include "widgets/ui/video/VideoPlayerMP4Base.h"

namespace vistrel {
namespace {

// Keeps the texts of the errors, so that a test can wait for a failure or show that there was
// none. The null results leave the player without a notification object to work with.
struct Notices final : INotificationController {
    Ref<INotification> showSimpleNotification(const NotificationOptions&) override { return {}; }
    Ref<INotificationProgress> showProgressNotification(const NotificationOptions&) override { return {}; }
    Ref<INotification> showError(const NotificationOptions& options) override
    {
        errors << options.text;
        return {};
    }
    void clearAll() override {}
    void clearAllFromDocument(const Ref<IDocument>&) override {}

    QStringList errors;
};

/// A free port on loopback, for a server that the test starts next.
quint16 freePort()
{
    // Listening without naming a port lets the system choose one. The probe closes when the
    // function returns, which frees the port for the server, and 0 means that no port was found.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

/// A streaming server of its own on loopback (nginx with its rtmp module) and a live picture of a moving ball sent
/// to it as the stream "live/ball" for a few seconds.
class RtmpServer {
public:
    // Blocks until the server accepts connections or the attempts are used up. The early returns
    // leave _listening false, so a caller has to ask listening() before it uses the address or
    // sends a stream.
    RtmpServer()
    {
        const QString module = "/usr/share/nginx/modules/ngx_rtmp_module.so";
        if (!QFile::exists(module) || !_folder.isValid())
            return;
        // Passes the server's messages on to the error output of the test program; the
        // configuration and the -e option direct its log there.
        _server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Another program may take a free port before the server does, which then ends: it tries other ones.
        for (int attempt = 0; attempt < 5 && !_listening; ++attempt) {
            _port = freePort();
            QFile config(_folder.filePath("nginx.conf"));
            if (_port == 0 || !config.open(QIODevice::WriteOnly))
                return;
            // With "daemon off" the server stays the process that was started instead of detaching
            // from it, and with "master_process off" it does its work in that same process. Both
            // are needed for the number in the pid file to equal processId(), and for kill() to
            // end the server itself.
            config.write(QString("load_module %1;\n"
                                 "daemon off;\nmaster_process off;\npid %2/nginx.pid;\nerror_log stderr;\n"
                                 "events {}\n"
                                 "rtmp { server { listen 127.0.0.1:%3; application live { live on; } } }\n")
                             .arg(module, _folder.path())
                             .arg(_port)
                             .toUtf8());
            // Writing is buffered, so the file has to be closed before the server reads it.
            config.close();
            _server.start("nginx", {"-p", _folder.path(), "-e", "stderr", "-c", config.fileName()});
            if (!_server.waitForStarted())
                return;
            // Ends after 60 s, when the server has ended, or when it answers. No event loop runs
            // here, so waitForFinished(0) is what lets the process object notice an early end;
            // without it state() would go on saying Running and a lost port would cost the full
            // minute.
            for (QDeadlineTimer limit(60'000);
                 !limit.hasExpired() && _server.state() != QProcess::NotRunning && !_server.waitForFinished(0);) {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, _port);
                // A connection alone may be taken by another program that got the port first. The server writes its
                // number into its pid file only once it listens.
                if (probe.waitForConnected(200) && listensItself()) {
                    _listening = true;
                    break;
                }
                QThread::msleep(50);
            }
            if (!_listening) {
                // A QProcess that is still running refuses another start, so the old server has to
                // be gone before the next attempt.
                _server.kill();
                _server.waitForFinished();
            }
        }
    }
    ~RtmpServer()
    {
        // The sender goes before the server it sends to. Waiting for both makes sure that no
        // process still uses the folder when _folder, which is declared first and so destroyed
        // last, removes it.
        for (QProcess* process : {&_sender, &_server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    bool listening() const { return _listening; }
    /// Whether the stream last sent is still coming in.
    bool sending() const { return _sender.state() != QProcess::NotRunning; }
    // Without the name of a stream: send() appends it after a slash, and the player gets it as a
    // separate argument.
    QString address() const { return QString("rtmp://127.0.0.1:%1/live").arg(_port); }
    /// What a stream carries.
    enum class Tracks : std::uint8_t { PicturesAndSound, Pictures, Sound };
    /// A ball that moves with every picture, or silence, in real time, as the stream of that name until `end()`, so
    /// that a player slowed by a busy machine still finds it under way.
    void send(const QString& name, Tracks tracks = Tracks::PicturesAndSound)
    {
        // Being live, the sources deliver in real time, here ten pictures a second. Both branches
        // end in "mux.", which links them to the one flvmux of that name, and each has a queue so
        // that it runs in a thread of its own and does not hold up the other.
        const QString pictures = "videotestsrc is-live=true pattern=ball ! "
                                 "video/x-raw,width=160,height=90,framerate=10/1 ! avenc_flv ! queue ! mux. ";
        const QString sound = "audiotestsrc is-live=true wave=silence samplesperbuffer=4410 ! "
                              "audioconvert ! avenc_aac ! aacparse ! queue ! mux.";
        // One process object serves all streams, so a new stream ends the one before. When nothing
        // runs, both calls return at once.
        _sender.kill();
        _sender.waitForFinished();
        _sender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // No shell takes part, so the text is split at its spaces and no single argument may
        // contain one. Skipping empty parts drops the space that is left at the end when the sound
        // is left out.
        _sender.start(
            "gst-launch-1.0",
            (QString("-q -e flvmux name=mux streamable=true ! rtmp2sink location=%1/%2 ").arg(address(), name) +
             (tracks == Tracks::Sound ? "" : pictures) + (tracks == Tracks::Pictures ? "" : sound))
                .split(' ', Qt::SkipEmptyParts));
    }

    /// Ends the stream after its last picture, as a sender that stops does.
    void end() const { ::kill(static_cast<pid_t>(_sender.processId()), SIGINT); }

private:
    bool listensItself() const
    {
        // All attempts share the folder, so the file may be left from an earlier one. That names
        // another process and does not match; a file that is not there yet counts as not
        // listening.
        QFile pid(_folder.filePath("nginx.pid"));
        return pid.open(QIODevice::ReadOnly) && pid.readAll().trimmed().toLongLong() == _server.processId();
    }

    QTemporaryDir _folder;
    quint16 _port = 0;
    QProcess _server, _sender;
    bool _listening = false;
};

class VideoPlayerBaseTest : public MediaFixture {
protected:
    VideoPlayerBaseTest()
    {
        // The film is read when a request comes in, so a test may replace it up to playMovie().
        // Other addresses get a 404, which is how "/missing.mp4" fails.
        server.answer = [this](const TestServer::Request& request) -> TestServer::Reply {
            if (request.target.startsWith("/film.mp4"))
                return {film};
            return {.status = 404};
        };
    }

    // The clip stands at (20, 20), so (5, 5) lies outside it and serves to take the pointer off a
    // control, while (300, 100) lies on the picture. The count in finished runs on when a test
    // shows several players.
    Ref<VideoPlayerMP4Base> showPlayer(bool activate = true)
    {
        player = show(make<VideoPlayerMP4Base>(
                          VideoPlayerMP4Base::Options{.videoPlayerMC = VideoPlayerMP4Base::createPlayerClip(),
                                                      .onVideoFinished = {unowned, [this] { ++finished; }},
                                                      .activate = activate,
                                                      .notifications = notices}),
                      {20, 20});
        return player;
    }
    Ref<MovieClip> part(const QString& name) const { return player->clip()->find<MovieClip>(name); }
    /// A playing film is no work that waitFor waits for: it runs in real time.
    bool playUntil(const std::function<bool()>& condition)
    {
        // Tries for at most 20 s of real time. Each round gives the condition up to 40 ms and then
        // handles waiting Qt events for up to 20 ms, so that the film can get on.
        for (QDeadlineTimer real(20000); !real.hasExpired();) {
            if (waitFor(condition, 40ms))
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return false;
    }
    QPointF middle(const QString& name) const { return centerOf(part(name)); }
    // Asks for full alpha too, so a bar that is still fading does not count as shown.
    bool barShown() const { return part("controllBar")->visible() && part("controllBar")->alpha() == 1; }

    // Two seconds, short enough to wait for the end; the seek test puts a longer film in its
    // place.
    QByteArray film = mp4File(2);
    Ref<Notices> notices = make<Notices>();
    Callback<void()> counter()
    {
        return {unowned, [this] { ++calls; }};
    }

    Ref<VideoPlayerMP4Base> player;
    int finished = 0;
    int calls = 0;
};

TEST_F(VideoPlayerBaseTest, TimeCodesAreMinutesAndSeconds)
{
    // Rounding comes before the split into minutes: 59.6 becomes 60 and so 01:00, not 00:60.
    // Minutes run on past 99 instead of turning into hours, and a length that is not a number
    // gives a dash.
    const std::vector<std::pair<double, QString>> cases{
        {65, "01:05"}, {59.6, "01:00"}, {6000, "100:00"}, {0, "00:00"}, {std::nan(""), "-"}};
    for (const auto& [seconds, code] : cases)
        EXPECT_EQ(VideoPlayerMP4Base::timeCode(seconds), code) << seconds;
}

TEST_F(VideoPlayerBaseTest, AFilmWaitsAtItsStartPlaysToItsEndAndOffersToPlayAgain)
{
    showPlayer();
    // The frame tells two things at once: 20 and 30 offer play, without and with the pointer on
    // the button, and 1 and 10 offer pause in the same way.
    EXPECT_EQ(part("playPause")->currentFrame(), 20);
    EXPECT_FALSE(part("tc")->visible());
    player->setTitle("De draaiende molen");
    player->playMovie(server.address("/film.mp4"));
    EXPECT_TRUE(part("empty")->visible()) << "loading";
    EXPECT_EQ(part("progress")->scaleX(), 0);

    // Before the film has told its length the bubble shows no time and the bars stand still.
    moveTo(middle("thebar"));
    advanceFrames();
    EXPECT_TRUE(part("tc")->visible());
    EXPECT_EQ(part("tc")->find<TextField>("code")->text(), "-");

    // The length may be known before there is a picture, so the wait is for both. The film then
    // stands paused at its start.
    ASSERT_TRUE(playUntil([&] { return player->duration() && !part("empty")->visible(); }));
    EXPECT_NEAR(*player->duration(), 2, 0.3);
    EXPECT_TRUE(player->stream()->paused());
    advanceFrames();
    saveScreenshot("video-player-base");

    // A press on play while it is under the pointer plays; the big button goes for good.
    moveTo(middle("playPause"));
    EXPECT_EQ(part("playPause")->currentFrame(), 30);
    press(middle("playPause"));
    release(middle("playPause"));
    EXPECT_EQ(part("playPause")->currentFrame(), 10);
    EXPECT_FALSE(player->stream()->paused());
    EXPECT_FALSE(part("bigPlayButton")->visible());
    EXPECT_TRUE(barShown()) << "a press on a control does not toggle the bar";
    moveTo({5, 5});
    EXPECT_EQ(part("playPause")->currentFrame(), 1);

    // The end closes the stream and puts the button back to play, so the next press has to open
    // the film anew and not merely resume it.
    ASSERT_TRUE(playUntil([&] { return finished == 1; }));
    EXPECT_TRUE(player->streamClosed());
    EXPECT_EQ(part("playPause")->currentFrame(), 20);
    EXPECT_FALSE(part("empty")->visible());
    EXPECT_THAT(notices->errors, testing::IsEmpty());

    // Play again reopens the film; the bar has gone meanwhile and a press on the picture brings it back.
    if (!part("controllBar")->visible())
        click({300, 100});
    // Leaves the bar time to fade in before one of its buttons is used.
    advance(600ms);
    moveTo(middle("playPause"));
    press(middle("playPause"));
    EXPECT_FALSE(player->streamClosed());
    EXPECT_FALSE(player->stream()->paused());
    player->destroy();
    EXPECT_FALSE(player->parent());
}

TEST_F(VideoPlayerBaseTest, TheBarGoesAfterFourPointTwoSecondsAndAPressOnThePictureBringsItBack)
{
    showPlayer();
    player->playMovie(server.address("/film.mp4"));
    advance(10s);
    EXPECT_TRUE(barShown()) << "no countdown until a control is used";

    moveTo(middle("mute"));
    press(middle("mute"));
    release(middle("mute"));
    EXPECT_EQ(part("mute")->currentFrame(), 30);
    EXPECT_EQ(player->stream()->volume(), 0);
    moveTo({300, 100});
    // Stops 200 ms short of the countdown of 4.2 s. The next step completes it and the 600 ms
    // after that cover the fade, which leaves the bar hidden but with its alpha back at 1.
    advance(4000ms);
    EXPECT_TRUE(barShown());
    advance(200ms);
    advance(600ms);
    EXPECT_FALSE(part("controllBar")->visible());
    EXPECT_EQ(part("controllBar")->alpha(), 1);

    click({300, 100});
    advance(600ms);
    EXPECT_TRUE(barShown());
    // A second press hides the bar directly: the 600 ms that follow are far too short for the
    // countdown.
    click({300, 100});
    advance(600ms);
    EXPECT_FALSE(part("controllBar")->visible());

    // The close button ends the player's film and toggles the bar like any press on the clip.
    click({300, 100});
    advance(600ms);
    click(middle("closeButton"));
    // The callback comes for a film that is closed as well as for one that has run out.
    EXPECT_EQ(finished, 1);
    advance(600ms);
    EXPECT_FALSE(part("controllBar")->visible());
}

TEST_F(VideoPlayerBaseTest, APressOnTheSeekBarSeeksAndRewindStartsAgainPaused)
{
    // Has to be set before playMovie() asks for it. With 10 s of film, three quarters of the track
    // is 7500 ms.
    film = mp4File(10);
    showPlayer();
    player->playMovie(server.address("/film.mp4"));
    ASSERT_TRUE(playUntil([&] { return player->duration() && !part("empty")->visible(); }));
    // Taken in stage coordinates, because the pointer helpers expect those.
    const QRectF track = part("track")->getBounds(stage);
    const QPointF threeQuarters(track.left() + track.width() * 0.75, track.center().y());
    moveTo(threeQuarters);
    press(threeQuarters);
    release(threeQuarters);
    EXPECT_TRUE(barShown()) << "a press on the seek bar does not toggle the bar";
    // The seek takes effect some time after the press, so the test waits until the film is past
    // 6000 ms before it compares the time.
    ASSERT_TRUE(playUntil([&] { return player->stream()->time() > 6000; }));
    EXPECT_NEAR(player->stream()->time(), 7500, 400);
    // The countdown may have run out during the wait. A click on a bar that is still there would
    // hide it, hence the check.
    if (!part("controllBar")->visible())
        click({300, 100});
    advance(600ms);

    click(middle("rewind"));
    EXPECT_TRUE(player->stream()->paused());
    EXPECT_EQ(part("playPause")->currentFrame(), 20);
    ASSERT_TRUE(playUntil([&] { return player->stream()->time() < 500; }));
    // Going back to the start is not reported as an end.
    EXPECT_EQ(finished, 0);
}

TEST_F(VideoPlayerBaseTest, AResetFunctionTakesTheRewindsPlace)
{
    // Leaves activate out, so the click below also shows that a player takes input by default.
    player = show(make<VideoPlayerMP4Base>(
        VideoPlayerMP4Base::Options{.videoPlayerMC = VideoPlayerMP4Base::createPlayerClip(), .reset = counter()}));
    player->playMovie(server.address("/film.mp4"));
    click(middle("rewind"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(player->streamClosed());
}

TEST_F(VideoPlayerBaseTest, AFilmThatCannotBePlayedIsToldAndTheVeilGoes)
{
    showPlayer();
    player->playMovie(server.address("/missing.mp4"));
    // The failure has to arrive as a notice and in no other way: finished stays 0 and no uncaught
    // error is left behind.
    ASSERT_TRUE(waitFor([&] { return !notices->errors.isEmpty(); }));
    EXPECT_FALSE(part("empty")->visible());
    EXPECT_TRUE(player->streamClosed());
    EXPECT_EQ(part("playPause")->currentFrame(), 20);
    EXPECT_EQ(finished, 0);
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
}

TEST_F(VideoPlayerBaseTest, AStreamFromAStreamingServerWaitsAtItsStartAndPlaysLiveWithOrWithoutSound)
{
    RtmpServer rtmp;
    if (!rtmp.listening())
        GTEST_SKIP() << "no local streaming server: nginx with its rtmp module is not installed or did not start";
    using enum RtmpServer::Tracks;
    // A camera without a microphone, and a player opened before the stream starts.
    const std::vector<std::tuple<QString, RtmpServer::Tracks, bool>> cases{{"ball", PicturesAndSound, false},
                                                                           {"camera", Pictures, false},
                                                                           {"later", Pictures, true},
                                                                           {"radio", Sound, false}};
    // Each round makes a new player and destroys it at the end; finished counts on through all
    // four.
    for (const auto& [name, tracks, playerFirst] : cases) {
        SCOPED_TRACE(name.toStdString());
        if (!playerFirst)
            rtmp.send(name, tracks);
        showPlayer();
        player->playMovie(name, VideoPlayerMP4Base::Type::Rtmp, true, rtmp.address());
        EXPECT_TRUE(part("empty")->visible()) << "connecting";
        EXPECT_TRUE(part("bigPlayButton")->visible()) << "a stream is not played at once";
        EXPECT_EQ(part("playPause")->currentFrame(), 20);
        if (playerFirst) {
            advance(1s);
            EXPECT_TRUE(part("empty")->visible()) << "waiting for the stream";
            rtmp.send(name, tracks);
        }

        const bool pictures = tracks != Sound;
        // With pictures the comparison is true once picture() is no longer null. For sound alone
        // it is true while picture() stays null, so there the vanished veil is what tells that the
        // stream has come in.
        ASSERT_TRUE(
            playUntil([&] { return player->stream()->picture().isNull() != pictures && !part("empty")->visible(); }));
        EXPECT_TRUE(rtmp.sending()) << "a live stream shows while it comes in";
        EXPECT_TRUE(player->stream()->paused());
        EXPECT_FALSE(player->duration()) << "a live stream has no length";
        moveTo(middle("thebar"));
        advanceFrames();
        EXPECT_EQ(part("tc")->find<TextField>("code")->text(), "-");
        EXPECT_EQ(part("progress")->scaleX(), 0);

        moveTo(middle("playPause"));
        press(middle("playPause"));
        release(middle("playPause"));
        EXPECT_FALSE(player->stream()->paused());
        const QImage first = player->stream()->picture();
        // Time is compared with this value and not with 0, because a live stream need not start
        // there for the player.
        const double start = player->stream()->time();
        if (pictures) {
            ASSERT_TRUE(playUntil([&] { return player->stream()->picture() != first; })) << "the ball moves";
            // A pause holds the picture, and the stream goes on from there.
            player->pauseMovie();
            const QImage held = player->stream()->picture();
            QElapsedTimer paused;
            paused.start();
            // Used as a pause of one second that keeps events going, so its result is not needed.
            // About ten new pictures are sent meanwhile, and the held one must not change.
            playUntil([&] { return paused.elapsed() > 1000; });
            EXPECT_EQ(player->stream()->picture(), held);
            player->stream()->resume();
            ASSERT_TRUE(playUntil([&] { return player->stream()->picture() != held; }));
        }
        ASSERT_TRUE(playUntil([&] { return player->stream()->time() > start + 1000; })) << "it plays on";
        EXPECT_FALSE(part("empty")->visible());
        if (name == "ball") {
            advanceFrames();
            saveScreenshot("video-player-rtmp");
        }
        EXPECT_THAT(notices->errors, testing::IsEmpty());

        // The stream ends with the sender's last picture.
        const int ended = finished;
        // The stream has to end before the player does, or its end could not be seen in the count.
        rtmp.end();
        ASSERT_TRUE(playUntil([&] { return finished == ended + 1; }));
        EXPECT_TRUE(player->streamClosed());
        player->destroy();
    }
}

TEST_F(VideoPlayerBaseTest, OnlyAStreamingServerPlaysByRtmpAndOneThatFailsIsTold)
{
    // This server hangs up on every connection, so that a stream that reaches it fails at once.
    server.hangUp = true;
    // The port of the HTTP server under an rtmp address: its count of connections then shows
    // whether the player tried to reach it.
    const QString here = QString("rtmp://127.0.0.1:%1/live").arg(QUrl(server.address()).port());
    const RefusedPort refusing;
    const QString nobody = QString("rtmp://127.0.0.1:%1/live").arg(refusing.port());
    using enum VideoPlayerMP4Base::Type;
    // The last value says whether the server should see a connection. The second case goes to
    // another port; the other three are turned down before connecting, because of the type, an
    // empty server address or an address that is not rtmp.
    const std::vector<std::tuple<QString, VideoPlayerMP4Base::Type, QString, bool>> cases{
        {"ball", Rtmp, here, true},
        {"ball", Rtmp, nobody, false},
        // Not a streaming server's stream: never sent to the address.
        {here + "/ball", Mp4, {}, false},
        {here + "/ball", Rtmp, {}, false},
        {"ball", Rtmp, server.address("/live"), false},
    };
    // One player goes through all the cases, so it has to be usable again after every failure.
    showPlayer();
    for (const auto& [name, type, connectURL, connects] : cases) {
        // An error left from the case before would end the wait below at once.
        notices->errors.clear();
        const int connections = server.connections;
        player->playMovie(name, type, false, connectURL);
        ASSERT_TRUE(playUntil([&] { return !notices->errors.isEmpty(); }))
            << (name + " on " + connectURL).toStdString();
        EXPECT_EQ(server.connections > connections, connects) << (name + " on " + connectURL).toStdString();
        EXPECT_FALSE(part("empty")->visible());
        EXPECT_TRUE(player->streamClosed());
        EXPECT_EQ(part("playPause")->currentFrame(), 20);
    }
    EXPECT_EQ(finished, 0);
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
}

TEST_F(VideoPlayerBaseTest, ASwitchedOffPlayerTakesNoInputUntilSwitchedOn)
{
    showPlayer(false);
    moveTo(middle("playPause"));
    press(middle("playPause"));
    release(middle("playPause"));
    EXPECT_EQ(part("playPause")->currentFrame(), 20);
    EXPECT_TRUE(part("bigPlayButton")->visible());
    player->activateListeners(true);
    // The pointer is already on the button when input is switched on, so it has to leave and come
    // back to roll over it.
    moveTo({5, 5});
    moveTo(middle("playPause"));
    EXPECT_EQ(part("playPause")->currentFrame(), 30);
}

} // namespace
} // namespace vistrel
