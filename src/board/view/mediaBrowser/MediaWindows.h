#pragma once

#include "board/view/mediaBrowser/MediaBrowserWindowBase.h"

namespace vistrel {

/// The six media windows of one user's session.
class MediaWindows final : public virtual Object {
public:
    /// The buttons of the menu bar that are lit while a window is open.
    MediaWindows(Vistrel& mainApp, const Ref<ZdBarItem>& mediaButton, const Ref<ZdBarItem>& toolsButton);

    /// Points the windows at their buttons.
    void place(double scale);
    void destroy() override;

    const Ref<MediaBrowserWindowBase> backgrounds, image, tools, illustrations, video, audio;

private:
    Weak<ZdBarItem> _mediaButton;
    Weak<ZdBarItem> _toolsButton;
};

} // namespace vistrel
