#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class IVideoBridge;
class ZdVideoTablet;

/// The box in which information windows show a video of the video site: a poster that plays full screen when it is
/// tapped. In the web variant its large play button hands the video to the hosting page.
class ZdYoutubeLoader final : public Sprite, public virtual IActivateListeners {
public:
    struct Options {
        Ref<IVideoBridge> toolsBridge;
        QString videoID;
        double width = 0;
        double height = 0;
        /// The video plays within the box rather than over the whole program, and `onClosed` is called when the user
        /// closes it.
        bool playsInPlace = false;
        Callback<void()> onClosed;
    };

    explicit ZdYoutubeLoader(const Options& options);
    ~ZdYoutubeLoader() override;

    const QString& videoID() const { return _videoID; }
    void setVideoID(const QString& id);
    /// Covers the poster with a play button that follows the pointer, until it is used. Tablets get none.
    void showLargePlayButton();

    // These are passed on to the player inside.
    void playVideo();
    void pauseVideo();
    void stopPlaying();
    bool isVideoPlaying() const;
    bool fullscreenState() const;

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void released(Event& event);
    void playFromCover();

    Weak<IVideoBridge> _toolsBridge;
    QString _videoID;
    QSizeF _size;
    bool _playsInPlace;
    Callback<void()> _onClosed;
    Ref<ZdVideoTablet> _video;
    Ref<Sprite> _cover;
};

} // namespace vistrel
