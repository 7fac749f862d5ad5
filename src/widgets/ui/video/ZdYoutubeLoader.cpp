/*
 * Shows one video as a ZdVideoTablet at the bottom of the box and passes playback calls on to it.
 * An optional transparent cover with a play button lies above. A tap on either runs
 * playFromCover(), which offers the video to the hosting page in the web variant and otherwise
 * hides the cover and starts the player full screen. The playback calls need a player, which
 * setVideoID() makes only while the bridge exists.
 */
#include "widgets/ui/video/ZdYoutubeLoader.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/system/HostingPage.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/video/LargePlayButton.h"
#include "widgets/ui/video/ZdVideoTablet.h"

namespace vistrel {

ZdYoutubeLoader::ZdYoutubeLoader(const Options& options)
    : _toolsBridge(options.toolsBridge),
      _size(std::trunc(options.width), std::trunc(options.height)),
      _playsInPlace(options.playsInPlace),
      _onClosed(options.onClosed)
{
    setButtonMode(true);
    setVideoID(options.videoID);
}

ZdYoutubeLoader::~ZdYoutubeLoader() = default;

void ZdYoutubeLoader::setVideoID(const QString& id)
{
    if (!_toolsBridge)
        return;
    _videoID = id;
    removeChild(_video);
    destroyAndReset(_video);
    // Index 0 puts the new player beneath the cover, which stays in place when the video changes.
    _video =
        addChildAt(make<ZdVideoTablet>({.toolsBridge = _toolsBridge,
                                        .videoId = id,
                                        .width = _size.width(),
                                        .height = _size.height(),
                                        .playsWithin = _playsInPlace ? Weak<DisplayObjectContainer>(this) : nullptr,
                                        .onClosed = _onClosed}),
                   0);
}

void ZdYoutubeLoader::showLargePlayButton()
{
    if (!_toolsBridge || Config::device == Devices::ANDROID || Config::device == Devices::IOS)
        return;
    if (!_cover) {
        _cover = addChild(make<Sprite>());
        // The fill has no opacity: it gives the cover the size of the box while the poster shows
        // through.
        _cover->graphics().fillRect({{}, _size}, 0, 0);
        _cover->addChild(
            createLargePlayButton(*_toolsBridge->getIconInterface(), _size, {this, &ZdYoutubeLoader::playFromCover}));
    }
    _cover->setVisible(true);
}

void ZdYoutubeLoader::released(Event& event)
{
    // A release on the play button has another target. That button calls playFromCover() itself,
    // so without this test the video could be started twice.
    if (_cover && event.target == _cover)
        playFromCover();
}

void ZdYoutubeLoader::playFromCover()
{
    if (Config::device == Devices::WEB && HostingPage::available()) {
        if (_toolsBridge->getMainStage()->displayState() != DisplayState::Normal)
            _toolsBridge->closeVistrelFullScreen();
        // A page without a player leaves it to ours.
        if (!HostingPage::call("playVideo", {_videoID, UserConfig::locale}).isUndefined())
            return;
    }
    _cover->setVisible(false);
    if (_video->takesTaps())
        _video->playVideoFullScreen();
}

void ZdYoutubeLoader::playVideo()
{
    _video->play();
}

void ZdYoutubeLoader::pauseVideo()
{
    _video->pause();
}

void ZdYoutubeLoader::stopPlaying()
{
    _video->stop();
}

bool ZdYoutubeLoader::isVideoPlaying() const
{
    return _video->playing();
}

bool ZdYoutubeLoader::fullscreenState() const
{
    return _video->fullScreen();
}

void ZdYoutubeLoader::activateListeners(bool state)
{
    if (_video)
        _video->activateListeners(state);
    setEventListener(state, MouseEvent::MOUSE_UP, {this, &ZdYoutubeLoader::released});
}

void ZdYoutubeLoader::destroy()
{
    // The player is told while it is still there. With the bridge gone, setVideoID() and
    // showLargePlayButton() then do nothing.
    activateListeners(false);
    _toolsBridge.reset();
    DestroyUtil::deepDestroyContainer(this);
}

} // namespace vistrel
