#include "platform/media/VideoStream.h"

#include "platform/media/detail/LiveStream.h"
#include "platform/time/EventLoop.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMediaTimeRange>
#include <QVideoFrame>
#include <QVideoSink>

namespace vistrel {

struct VideoStream::Player {
    QAudioOutput audio;
    QVideoSink sink;
    QMediaPlayer player;
    QVideoFrame frame;
    /// The frame once it has been asked for; one that is never painted is never converted.
    QImage picture;
    /// Until the first picture and the length, which the player may learn well after it, or a failure or the end.
    std::optional<EventLoop::Work> opening{std::in_place};
    /// Last, so that no notice arrives while the others are taken down.
    QObject receiver;
};

struct VideoStream::Live {
    /// Before the stream, which may call back into it.
    QImage picture;
    std::optional<EventLoop::Work> opening{std::in_place};
    std::unique_ptr<video::LiveStream> stream;
};

VideoStream::VideoStream() = default;
VideoStream::~VideoStream() = default;

void VideoStream::play(const QString& address, Delivery delivery)
{
    destroy();
    const QUrl url(address);
    const bool allowed =
        delivery == Delivery::Streaming ? url.scheme() == "rtmp" : url.scheme() == "http" || url.scheme() == "https";
    if (!allowed)
        return dispatchLater(IO_ERROR);
    if (delivery == Delivery::Streaming)
        return playLive(address);

    _player = std::make_unique<Player>();
    QMediaPlayer& player = _player->player;
    const QObject* receiver = &_player->receiver;
    QObject::connect(&_player->sink, &QVideoSink::videoFrameChanged, receiver, [this](const QVideoFrame& frame) {
        if (!frame.isValid())
            return;
        _player->frame = frame;
        _player->picture = {};
        endOpeningOnceShown();
        dispatchLater(Event::CHANGE);
    });
    QObject::connect(&player, &QMediaPlayer::durationChanged, receiver, [this](qint64 duration) {
        if (duration <= 0)
            return;
        endOpeningOnceShown();
        dispatchLater(META_DATA);
    });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, receiver, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::StalledMedia)
            return dispatchLater(BUFFER_EMPTY);
        if (status == QMediaPlayer::BufferedMedia)
            return dispatchLater(BUFFER_FULL);
        if (status != QMediaPlayer::EndOfMedia)
            return;
        _paused = true;
        _player->opening.reset();
        dispatchLater(Event::COMPLETE);
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, receiver, [this] {
        _player->player.disconnect(&_player->receiver);
        _player->opening.reset();
        _paused = true;
        dispatchLater(IO_ERROR);
    });

    setVolume(_volume);
    player.setAudioOutput(&_player->audio);
    player.setVideoSink(&_player->sink);
    _paused = false;
    player.setSource(url);
    player.play();
}

void VideoStream::endOpeningOnceShown()
{
    if (_player->frame.isValid() && _player->player.duration() > 0)
        _player->opening.reset();
}

/// Qt's player holds a stream of pictures back until it knows whether sound comes too, which a live stream without
/// sound tells it only after seconds; this one plays each track as it comes.
void VideoStream::playLive(const QString& address)
{
    _live = std::make_unique<Live>();
    _paused = false;
    video::LiveStream::Notices notices;
    notices.picture = [this](const QImage& picture) {
        _live->picture = picture;
        _live->opening.reset();
        dispatchLater(Event::CHANGE);
    };
    notices.sounding = [this] {
        _live->opening.reset();
        dispatchLater(BUFFER_FULL);
    };
    notices.ended = [this] {
        _paused = true;
        _live->opening.reset();
        dispatchLater(Event::COMPLETE);
    };
    notices.failed = [this] {
        _paused = true;
        _live->opening.reset();
        dispatchLater(IO_ERROR);
    };
    _live->stream = std::make_unique<video::LiveStream>(address, std::move(notices));
    _live->stream->setVolume(_volume);
}

/// Listeners may destroy the stream, which must not happen inside the player's own notice.
void VideoStream::dispatchLater(EventType<Event> type)
{
    const EventLoop::Turn turn;
    EventLoop::post({this, [this, type] { dispatchEvent(Event(type)); }});
}

void VideoStream::pause()
{
    if (_live && !std::exchange(_paused, true))
        _live->stream->pause();
    if (_player && !std::exchange(_paused, true))
        _player->player.pause();
}

void VideoStream::resume()
{
    if (_live && std::exchange(_paused, false))
        _live->stream->resume();
    if (_player && std::exchange(_paused, false))
        _player->player.play();
}

void VideoStream::seek(double position)
{
    if (!_player)
        return;
    // A player that has reached the end forgets a position unless it is paused first.
    if (_player->player.playbackState() == QMediaPlayer::StoppedState)
        _player->player.pause();
    _player->player.setPosition(qint64(qBound(0.0, position, duration())));
}

double VideoStream::time() const
{
    if (_live)
        return _live->stream->time();
    return _player ? double(_player->player.position()) : 0;
}

double VideoStream::duration() const
{
    return _player ? std::max(0.0, double(_player->player.duration())) : 0;
}

double VideoStream::loaded() const
{
    if (!_player)
        return 0;
    const QMediaPlayer& player = _player->player;
    const QMediaTimeRange range = player.bufferedTimeRange();
    if (!range.isEmpty() && duration() > 0)
        return qBound(0.0, double(range.latestTime()) / duration(), 1.0);
    // Where the back end tells no ranges, only how full its buffer is.
    return player.mediaStatus() == QMediaPlayer::EndOfMedia ? 1 : qBound(0.0, double(player.bufferProgress()), 1.0);
}

void VideoStream::setVolume(double volume)
{
    _volume = qBound(0.0, volume, 1.0);
    if (_player)
        _player->audio.setVolume(float(_volume));
    if (_live)
        _live->stream->setVolume(_volume);
}

QImage VideoStream::picture() const
{
    if (_live)
        return _live->picture;
    if (!_player)
        return {};
    if (_player->picture.isNull() && _player->frame.isValid())
        _player->picture = _player->frame.toImage();
    return _player->picture;
}

void VideoStream::destroy()
{
    _player.reset();
    _live.reset();
    _paused = true;
    EventLoop::cancelAll(this);
}

} // namespace vistrel
