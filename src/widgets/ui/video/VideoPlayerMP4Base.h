#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"
#include "platform/media/VideoStream.h"

namespace vistrel {

class INotificationController;
class MouseEvent;
class MovieClip;
class Timer;
class TimerEvent;
class Video;
class ZdLabelSizeColor;

/// Plays one film in a player clip and drives the clip's parts: the control bar `controllBar` with the time bubble
/// `tc` (its text `code`), the seek bar `thebar` (`progress`, `loaded` and the hit strip `track`), `playPause`, `mute`,
/// `rewind` and `bigPlayButton`; the picture `video`, the loading veil `empty` and an optional `closeButton`. The film
/// waits at its start until play is pressed. The bar goes 4.2 seconds after its last use and comes back with a press on
/// the picture.
///
/// Frames of `playPause`: 1 playing, 10 playing under the pointer, 20 paused, 30 paused under the pointer; `mute` the
/// same with sound on and off.
class VideoPlayerMP4Base final : public Sprite, public IActivateListeners {
public:
    struct Options {
        /// Required; the player shows it as its child.
        Ref<MovieClip> videoPlayerMC;
        /// At the film's end, and on the close button.
        Callback<void()> onVideoFinished;
        /// False: nothing reacts until activateListeners(true).
        bool activate = true;
        /// In place of the rewind: the film is closed first.
        Callback<void()> reset;
        /// Where a film that cannot be played is told; it is logged in any case.
        Ref<INotificationController> notifications;
    };

    enum class Type { Mp4, Rtmp };

    explicit VideoPlayerMP4Base(const Options& options);
    ~VideoPlayerMP4Base() override;

    /// The shared player clip, 640 by 360.
    static Ref<MovieClip> createPlayerClip();
    /// Such as 01:05 for 65 seconds; "-" for a time that is not known.
    static QString timeCode(double seconds);

    /// Centred in the control bar, 5 px above its lower edge.
    void setTitle(const QString& text);
    /// A name is an http or https address, or with a server address the stream's name on it: an rtmp stream, such as
    /// "live" on "rtmp://host/app", waits paused at its start like a film. With directPlay a film (not a stream) plays
    /// at once and the bar hides.
    void playMovie(const QString& name, Type type = Type::Mp4, bool directPlay = false, const QString& connectURL = {});
    void pauseMovie();
    void stopCurrentStream();

    bool streamClosed() const { return _closed; }
    /// Seconds; none before the film has told it.
    std::optional<double> duration() const { return _duration; }
    const Ref<VideoStream>& stream() const { return _stream; }
    const Ref<MovieClip>& clip() const { return _clip; }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    /// The remembered film or stream, reopened if it was closed, waiting at its start.
    void playAgain();
    void openStream();
    void startStream();
    void metaData();
    void streamEnded();
    void streamFailed();
    void showLoading(bool shown);
    void showPaused();
    void frame();

    void seekPressed(MouseEvent& event);
    void playPausePressed(MouseEvent& event);
    void mutePressed(MouseEvent& event);
    void rewindPressed(MouseEvent& event);
    void closePressed();
    void clipPressed();
    void rolled(MouseEvent& event);

    void restartCountdown();
    void countdownTick(TimerEvent& event);
    void fadeBarOut();
    void fadeBarIn();
    void showBar();

    Ref<MovieClip> _clip;
    Ref<MovieClip> _bar, _timeBubble, _seekBar, _progress, _loaded, _track, _playPause, _mute, _rewind, _bigPlay,
        _display, _empty, _close;
    Ref<Video> _video;
    Ref<VideoStream> _stream;
    Ref<ZdLabelSizeColor> _title, _loadingText;
    Ref<Timer> _countdown;
    Callback<void()> _onVideoFinished, _reset;
    Weak<INotificationController> _notifications;
    /// Without the time bubble.
    QRectF _barArea;
    double _trackWidth = 0;
    QString _address;
    VideoStream::Delivery _delivery = VideoStream::Delivery::Download;
    std::optional<double> _duration;
    bool _closed = true;
    bool _fading = false;
    bool _listening = false;
};

} // namespace vistrel
