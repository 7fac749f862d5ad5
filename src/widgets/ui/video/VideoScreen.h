#pragma once

#include "widgets/ui/media/ZdControlBar.h"

namespace vistrel {

class Timer;
class Video;
class VideoStream;

/// A playing video with a control bar over its lower edge. A release on the picture fades the bar in or out, and it
/// goes by itself five seconds after its last use.
class VideoScreen final : public Sprite {
public:
    struct Options {
        QString address;
        ZdControlBar::Options bar;
        Callback<void()> onEnlargeChanged;
        Callback<void()> onFullscreenChanged;
    };

    explicit VideoScreen(const Options& options);
    ~VideoScreen() override;

    /// Playing, pausing and the volume go through the bar, so that it shows them.
    const Ref<ZdControlBar>& bar() const { return _bar; }
    const Ref<VideoStream>& stream() const { return _stream; }

    QSizeF size() const;
    /// In full screen the bar is half as wide as the picture.
    void setSize(QSizeF size, bool fullScreen = false);
    void showControls();
    void hideControls();

    void destroy() override;

private:
    void released(Event& event);
    void restartHideDelay();
    void showTime();
    void applyVolume();

    Ref<VideoStream> _stream;
    Ref<Video> _video;
    Ref<ZdControlBar> _bar;
    /// Runs while the controls are shown.
    Ref<Timer> _statusTimer;
};

} // namespace vistrel
