/*
 * Creates the media windows of a session and then positions or destroys them as one group.
 */
#include "board/view/mediaBrowser/MediaWindows.h"

#include "board/view/mediaBrowser/LibraryWindows.h"
#include "board/view/mediaBrowser/MediaBrowserWindowTools.h"
#include "board/view/mediaBrowser/TabbedWindows.h"
#include "platform/display/Stage.h"
#include "widgets/ui/bars/ZdBarItem.h"

namespace vistrel {

MediaWindows::MediaWindows(Vistrel& mainApp, const Ref<ZdBarItem>& mediaButton, const Ref<ZdBarItem>& toolsButton)
    : backgrounds(make<MediaBrowserWindowBackgrounds>(mainApp, mediaButton)),
      image(make<MediaBrowserWindowImage>(mainApp, mediaButton)),
      tools(make<MediaBrowserWindowTools>(mainApp, toolsButton)),
      illustrations(make<MediaBrowserWindowIllustrations>(mainApp, mediaButton)),
      video(make<MediaBrowserWindowVideo>(mainApp, mediaButton)),
      audio(make<MediaBrowserWindowAudio>(mainApp, mediaButton)),
      _mediaButton(mediaButton),
      _toolsButton(toolsButton)
{}

// The buttons' bounds are read at the time of the call, so it has to be repeated after a button
// moves or the scale changes.
void MediaWindows::place(double scale)
{
    constexpr double LIFT = 10;
    for (const auto& window : {backgrounds, image, tools, illustrations, video, audio}) {
        // Only the tools window has a button of its own; the other five share the media button.
        // The button must still exist, as it is dereferenced next.
        const Ref<ZdBarItem> button = window == tools ? _toolsButton : _mediaButton;
        // The lift grows with the scale: at 1.5 the target lies 15 above the button's bounds.
        window->place(button->getBounds(Stage::main()).translated(0, -LIFT * scale), scale);
    }
}

void MediaWindows::destroy()
{
    for (const auto& window : {backgrounds, image, tools, illustrations, video, audio})
        window->destroy();
}

} // namespace vistrel
