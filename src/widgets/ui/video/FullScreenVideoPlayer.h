#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class KeyboardEvent;
class VideoScreen;
class ZdButton;
class ZdLoadingIcon;

/// Plays an address full screen over the whole program, with controls of its own, or within a rectangle of a container.
/// It puts itself on the stage, or into that container, and goes at the video's end, with its close button or the
/// escape key; the space bar pauses.
class FullScreenVideoPlayer final : public Sprite {
public:
    struct Options {
        Ref<Stage> stage;
        Ref<IIconsIntFace> icons;
        QString address;
        /// The video cannot be played, and the player has gone.
        Callback<void()> onFailed;
        /// Where given, it plays within `area` of this container, and leaves the stage's display state alone.
        Ref<DisplayObjectContainer> within;
        QRectF area;
        /// The user has closed it, with its close button or the escape key; it has gone.
        Callback<void()> onClosed;
    };

    explicit FullScreenVideoPlayer(const Options& options);
    ~FullScreenVideoPlayer() override;

    /// Closes it.
    void destroy() override;

private:
    void layOut();
    void closedByUser();
    void keyPressed(KeyboardEvent& event);
    void displayStateChanged();

    Weak<Stage> _stage;
    bool _stageWasFullScreen;
    /// Of a player within a container.
    std::optional<QRectF> _area;
    Callback<void()> _onClosed;
    Ref<VideoScreen> _screen;
    Ref<ZdLoadingIcon> _loadingIcon;
    Ref<ZdButton> _closeButton;
};

} // namespace vistrel
