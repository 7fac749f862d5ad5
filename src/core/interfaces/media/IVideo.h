#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/object/Callback.h"

#include <QRectF>
#include <QString>

namespace vistrel {

class Stage;

/// A video player, as its owner drives it. A player that only shows a poster keeps these defaults.
class IVideo : public virtual IActivateListeners {
public:
    struct ControlBarOptions {
        bool allowEnlarge = true;
        /// The area of the enlarged view.
        QSizeF enlargeSize;
        bool allowFullScreen = true;
        Callback<void(bool fullScreen)> onFullscreenChange;
    };

    virtual void setVideoID(const QString& id, bool autoPlay = false) {}
    virtual void play() {}
    virtual void pause() {}
    virtual void stop() {}
    virtual void seek(double seconds) {}
    virtual bool playing() const { return false; }
    virtual bool paused() const { return false; }

    /// From 0 to 100.
    virtual double volume() const { return 0; }
    virtual void setVolume(double percent) {}
    virtual bool mute() const { return false; }
    virtual void setMute(bool mute) {}

    virtual QRectF viewPort() const { return {}; }
    virtual void setViewPort(const QRectF& viewPort) {}
    /// Holds for a control bar that is made afterwards.
    virtual void controlBarOptions(const ControlBarOptions& options) {}
    virtual void showControls() {}
    virtual void hideControls() {}

    /// The stage for full screen; by default the player's own.
    virtual void setStage(const Ref<Stage>& stage) {}
    virtual bool fullScreen() const { return false; }
    virtual void setFullScreen(bool on) {}
    virtual void setOnFullscreenStateChange(const Callback<void(bool fullScreen)>& callback) {}
    void goFullscreen() { setFullScreen(true); }
    void closeFullscreen() { setFullScreen(false); }
};

} // namespace vistrel
