#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class KeyboardEvent;
class VideoScreen;
class ZdButton;
class ZdLoadingIcon;

/// Plays an address full screen over the whole program, with controls of its own. It puts itself on the stage and goes
/// at the video's end, with its close button or the escape key; the space bar pauses.
class FullScreenVideoPlayer final : public Sprite {
public:
    struct Options {
        Ref<Stage> stage;
        Ref<IIconsIntFace> icons;
        QString address;
        /// The video cannot be played, and the player has gone.
        Callback<void()> onFailed;
    };

    explicit FullScreenVideoPlayer(const Options& options);
    ~FullScreenVideoPlayer() override;

    /// Closes it.
    void destroy() override;

private:
    void layOut();
    void keyPressed(KeyboardEvent& event);
    void displayStateChanged();

    Weak<Stage> _stage;
    bool _stageWasFullScreen;
    Ref<VideoScreen> _screen;
    Ref<ZdLoadingIcon> _loadingIcon;
    Ref<ZdButton> _closeButton;
};

} // namespace vistrel
