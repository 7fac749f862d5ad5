#pragma once

#include "core/interfaces/media/IVideo.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class IVideoBridge;
class KeyboardEvent;
class VideoLinkResolver;
class VideoScreen;
class ZdLoadingIcon;

/// Plays a video of the video site in its own place in the display tree, under a control bar. It can be enlarged within
/// a given area and switched to full screen, once the video has loaded.
class ZdYouTubeDirect final : public Sprite, public IVideo {
public:
    ZdYouTubeDirect(const Ref<IVideoBridge>& toolsBridge, double videoWidth, double videoHeight);
    ~ZdYouTubeDirect() override;

    /// A video that has loaded stays.
    void setVideoID(const QString& id, bool autoPlay = false) override;
    void play() override;
    void pause() override;
    void stop() override { pause(); }
    void seek(double seconds) override;
    bool playing() const override;
    bool paused() const override { return _screen && !playing(); }

    double volume() const override;
    void setVolume(double percent) override;
    bool mute() const override;
    void setMute(bool mute) override;

    QRectF viewPort() const override;
    void setViewPort(const QRectF& viewPort) override;
    void controlBarOptions(const ControlBarOptions& options) override { _options = options; }
    void showControls() override;
    void hideControls() override;

    void setStage(const Ref<Stage>& stage) override { _stage = stage; }
    bool fullScreen() const override { return bool(_home); }
    void setFullScreen(bool on) override;
    void setOnFullscreenStateChange(const Callback<void(bool)>& callback) override
    {
        _options.onFullscreenChange = callback;
    }

    /// Pauses, whichever the state.
    void activateListeners(bool) override { pause(); }
    void destroy() override;

private:
    /// Where the player stood before full screen.
    struct Home {
        Weak<DisplayObjectContainer> parent;
        int depth = 0;
        QTransform matrix;
        bool stageWasFullScreen = false;
    };

    void loadVideo();
    void showLoadingView();
    void hideLoadingView();
    void enlargeChanged();
    void fullScreenChanged();
    void enterFullScreen();
    void leaveFullScreen();
    void stageStateChanged();
    /// The exit key leaves full screen, also where the stage stays in it.
    void keyPressed(KeyboardEvent& event);
    void layOut();

    Weak<IVideoBridge> _toolsBridge;
    QSizeF _size;
    ControlBarOptions _options;
    QString _videoID;
    Ref<VideoLinkResolver> _resolver;
    Ref<VideoScreen> _screen;
    Ref<ZdLoadingIcon> _loadingIcon;
    Weak<Stage> _stage;
    std::optional<Home> _home;
    bool _autoPlay = false;
    bool _enlarged = false;
};

} // namespace vistrel
