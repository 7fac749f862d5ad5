#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/media/SoundTransform.h"

#include <QStringList>

namespace vistrel {

class Sound;
class SoundChannel;
class Timer;

/// Plays one song at a time from an address, or one after the other from a playlist. Times are milliseconds.
class Mp3Player final : public EventDispatcher {
public:
    /// Every 30 ms, also while paused.
    static constexpr EventType<Event> EVENT_TIME_CHANGE{"Mp3Player.TimeChange"};
    static constexpr EventType<Event> EVENT_VOLUME_CHANGE{"Mp3Player.VolumeChange"};
    static constexpr EventType<Event> EVENT_PAN_CHANGE{"Mp3Player.PanningChange"};
    static constexpr EventType<Event> EVENT_PAUSE{"Mp3Player.Pause"};
    static constexpr EventType<Event> EVENT_UNPAUSE{"Mp3Player.Unpause"};
    static constexpr EventType<Event> EVENT_PLAY{"Mp3Player.Play"};
    /// Once, when a song reaches 99 % and there is no playlist.
    static constexpr EventType<Event> EVENT_FINISHED{"Mp3Player.FinishedPlaying"};
    static constexpr EventType<Event> EVENT_ID3{"id3"};

    Mp3Player();
    ~Mp3Player() override;

    void play(const QString& url);
    void pause();
    void unpause();
    /// To a share of the length, from 0 to 1.
    void seek(double share);
    /// Both wrap round the playlist.
    void prev() { step(-1); }
    void next() { step(1); }

    /// From play() or unpause() until pause().
    bool playing() const { return _playing; }
    const QString& currentUrl() const { return _currentUrl; }
    double length() const;
    double time() const;
    /// From 0 to 1.
    double timePercent() const;
    /// Such as "1:05".
    QString timePretty() const;

    /// Before the first song these read 0 and cannot be set. They carry over from song to song.
    double volume() const { return _sound ? _transform.volume : 0; }
    double pan() const { return _sound ? _transform.pan : 0; }
    void setVolume(double volume) { setTransform({volume, _transform.pan}, EVENT_VOLUME_CHANGE); }
    void setPan(double pan) { setTransform({_transform.volume, pan}, EVENT_PAN_CHANGE); }

    void destroy() override;

    QStringList playlist;
    int playlistIndex = -1;

private:
    void step(int direction);
    void startChannel(double position);
    void setTransform(SoundTransform transform, EventType<Event> notice);
    void tick();
    void songEnded();

    QString _currentUrl;
    Ref<Sound> _sound;
    Ref<SoundChannel> _channel;
    Ref<Timer> _progressTimer;
    SoundTransform _transform;
    bool _playing = false;
};

} // namespace vistrel
