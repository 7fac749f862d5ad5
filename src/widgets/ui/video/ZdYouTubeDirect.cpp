/*
 * Plays a video in place: a resolver finds the stream's address, loadVideo() builds a VideoScreen
 * for it, and layOut() sizes that screen. Until the screen exists, commands such as seek() and
 * setVolume() do nothing and the getters give defaults. Play, sound and full screen commands are
 * set on the control bar, whose callbacks do the work, so the buttons and the calls share one
 * path. For full screen the whole object moves onto the stage, and _home keeps the place it must
 * return to.
 */
#include "widgets/ui/video/ZdYouTubeDirect.h"

#include "core/config/Config.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/media/VideoStream.h"
#include "platform/time/EventLoop.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/video/VideoLinkResolver.h"
#include "widgets/ui/video/VideoScreen.h"

namespace vistrel {

namespace {

constexpr int RETRIES = 3;
constexpr auto LOADING_VIEW_LINGERS = 200ms;
/// Ahead of the program's shortcuts, which must not act on the page behind the video.
constexpr int KEY_PRIORITY = 1000;

} // namespace

ZdYouTubeDirect::ZdYouTubeDirect(const Ref<IVideoBridge>& toolsBridge, double videoWidth, double videoHeight)
    : _toolsBridge(toolsBridge), _size(videoWidth, videoHeight)
{
    // If setVideoID() turned autoplay off while the lookup ran, the address just waits in the
    // resolver until play() is called.
    const auto resolved = [this] { _autoPlay ? loadVideo() : hideLoadingView(); };
    _resolver = make<VideoLinkResolver>({.throughServer = Config::device == Devices::WEB,
                                         .retries = RETRIES,
                                         .onResolved = {this, resolved},
                                         .onFailed = {this, &ZdYouTubeDirect::hideLoadingView}});
}

ZdYouTubeDirect::~ZdYouTubeDirect() = default;

void ZdYouTubeDirect::setVideoID(const QString& id, bool autoPlay)
{
    _videoID = id;
    _autoPlay = autoPlay;
    if (autoPlay && _toolsBridge && !_screen && !_resolver->busy())
        _resolver->resolve(id);
}

void ZdYouTubeDirect::play()
{
    // Set before the early return, so that a lookup already running starts the video when it ends.
    _autoPlay = true;
    if (!_toolsBridge || _resolver->busy())
        return;
    if (_screen) {
        // There are three cases: a screen is resumed through its bar, a known address is loaded,
        // and otherwise the lookup comes first, behind the loading view.
        _screen->bar()->setPlayState(true);
    } else if (!_resolver->address().isEmpty()) {
        loadVideo();
    } else {
        showLoadingView();
        _resolver->resolve(_videoID);
    }
}

void ZdYouTubeDirect::showLoadingView()
{
    constexpr int SIDE = ZdLoadingIcon::DEFAULT_SIZE;
    graphics().clear();
    graphics().fillRect({{}, _size}, BaseStyles::colorBlack);
    _loadingIcon = addChild(make<ZdLoadingIcon>(_toolsBridge->getIconInterface(), SIDE, BaseStyles::colorWhite));
    _loadingIcon->setPosition(std::floor((_size.width() - SIDE) / 2), std::floor((_size.height() - SIDE) / 2));
    _loadingIcon->animate(true);
}

void ZdYouTubeDirect::hideLoadingView()
{
    // Only the icon goes; the black fill drawn by showLoadingView() stays behind the picture.
    removeChild(_loadingIcon);
    destroyAndReset(_loadingIcon);
}

void ZdYouTubeDirect::loadVideo()
{
    _screen = make<VideoScreen>({
        .address = _resolver->address(),
        .bar = {_toolsBridge->getIconInterface(), _options.allowEnlarge, _options.allowFullScreen},
        .onEnlargeChanged = {this, &ZdYouTubeDirect::enlargeChanged},
        .onFullscreenChanged = {this, &ZdYouTubeDirect::fullScreenChanged},
    });
    // Below the loading icon, which stays on top until the delayed call removes it.
    addChildAt(_screen, 0);
    // A new screen's picture is 0 by 0, so nothing would show without this.
    layOut();
    EventLoop::delayedCall(LOADING_VIEW_LINGERS, {this, &ZdYouTubeDirect::hideLoadingView});
}

void ZdYouTubeDirect::pause()
{
    if (_screen)
        _screen->bar()->setPlayState(false);
}

void ZdYouTubeDirect::seek(double seconds)
{
    // The stream counts in milliseconds: 1.5 seconds become 1500.
    if (_screen)
        _screen->stream()->seek(seconds * 1000);
}

bool ZdYouTubeDirect::playing() const
{
    // The screen clears the play state when the film ends or fails, so this turns false then as
    // well.
    return _screen && _screen->bar()->playState();
}

double ZdYouTubeDirect::volume() const
{
    return _screen ? _screen->bar()->volume() : 0;
}

void ZdYouTubeDirect::setVolume(double percent)
{
    if (_screen)
        _screen->bar()->setVolume(percent);
}

bool ZdYouTubeDirect::mute() const
{
    // Read from the stream rather than the sound button, so a volume of 0 counts as mute too.
    return _screen && _screen->stream()->volume() == 0;
}

void ZdYouTubeDirect::setMute(bool mute)
{
    if (_screen)
        _screen->bar()->setSoundState(!mute);
}

QRectF ZdYouTubeDirect::viewPort() const
{
    return {{}, _screen ? _screen->size() : _size};
}

void ZdYouTubeDirect::setViewPort(const QRectF& viewPort)
{
    // Only the size is used, not the position, and it lasts until the next layOut(), which works
    // out the size afresh.
    if (_screen)
        _screen->setSize(viewPort.size(), fullScreen());
}

void ZdYouTubeDirect::showControls()
{
    if (_screen)
        _screen->showControls();
}

void ZdYouTubeDirect::hideControls()
{
    if (_screen)
        _screen->hideControls();
}

void ZdYouTubeDirect::setFullScreen(bool on)
{
    // The bar's callback, fullScreenChanged(), makes the actual switch. Asking for the present
    // state does nothing.
    if (_screen && on != fullScreen())
        _screen->bar()->setFullscreenState(on);
}

void ZdYouTubeDirect::enlargeChanged()
{
    if (!_options.allowEnlarge)
        return;
    _enlarged = _screen->bar()->enlargeState();
    // fullScreenChanged() compares the bar's full screen state with the present one, so it leaves
    // full screen only if the bar has already switched that state off.
    if (_enlarged && fullScreen())
        fullScreenChanged();
    else
        layOut();
}

void ZdYouTubeDirect::fullScreenChanged()
{
    const bool on = _screen->bar()->fullscreenState();
    // Also ends the repeated call that can come when the bar's state is set back from code.
    if (on == fullScreen() || (on && !_options.allowFullScreen))
        return;
    _options.onFullscreenChange(on);
    // The callback may have destroyed this player, which clears _screen.
    if (!_screen)
        return;
    on ? enterFullScreen() : leaveFullScreen();
    if (!on && _enlarged)
        _screen->bar()->setEnlargeState(true);
    layOut();
}

void ZdYouTubeDirect::enterFullScreen()
{
    if (!_stage)
        _stage = stage();
    // Without a stage there is nothing to fill, so the bar's button is set back and the video
    // stays where it is.
    if (!_stage)
        return _screen->bar()->setFullscreenState(false);
    // Recorded before anything moves, since the parent, depth and matrix are all about to change.
    // The stage's earlier state is kept so that closing the video does not end a full screen that
    // the program was already in.
    _home = {.parent = parent(),
             .depth = parent() ? parent()->getChildIndex(this) : 0,
             .matrix = matrix(),
             .stageWasFullScreen = _stage->displayState() != DisplayState::Normal};
    if (!_home->stageWasFullScreen)
        _stage->setDisplayState(DisplayState::FullScreen);
    // The identity matrix puts the video at the stage's corner, unscaled, whatever its place on
    // the page was.
    setMatrix({});
    _stage->addChild(this);
    _stage->addEventListener(Event::FULL_SCREEN, {this, &ZdYouTubeDirect::stageStateChanged});
    _stage->addEventListener(Event::RESIZE, {this, &ZdYouTubeDirect::layOut});
    // Listens in both phases, so that Escape is met on its way down to a focused object as well as
    // at the stage itself.
    for (const bool capture : {true, false})
        _stage->addEventListener(KeyboardEvent::KEY_DOWN, {this, &ZdYouTubeDirect::keyPressed},
                                 {capture, KEY_PRIORITY});
}

void ZdYouTubeDirect::keyPressed(KeyboardEvent& event)
{
    if (event.keyCode != Keyboard::ESCAPE)
        return;
    // Keeps the same key press from also reaching the program's shortcuts.
    event.stopImmediatePropagation();
    event.preventDefault();
    closeFullscreen();
}

void ZdYouTubeDirect::leaveFullScreen()
{
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): called only in full screen
    const Home home = *std::exchange(_home, std::nullopt);
    // The listeners go before the display state changes, or that change would come back through
    // stageStateChanged() and close a second time.
    _stage->removeEventListeners(this);
    if (!home.stageWasFullScreen)
        _stage->setDisplayState(DisplayState::Normal);
    setMatrix(home.matrix);
    // Returns to the old depth, so the order among its siblings is as before. An object that had
    // no parent is just taken off the stage.
    if (home.parent)
        home.parent->addChildAt(this, home.depth);
    else
        removeFromParent();
}

void ZdYouTubeDirect::stageStateChanged()
{
    // Covers a full screen ended from outside the player, for example by the system: the video
    // then goes back to its place too.
    if (_stage->displayState() == DisplayState::Normal)
        closeFullscreen();
}

void ZdYouTubeDirect::layOut()
{
    if (fullScreen())
        _screen->setSize(QSizeF(_stage->stageWidth(), _stage->stageHeight()), true);
    else
        _screen->setSize(_enlarged && !_options.enlargeSize.isEmpty() ? _options.enlargeSize : _size);
}

void ZdYouTubeDirect::destroy()
{
    // Comes first, while the screen and the stage are still there, so that the stage gets back its
    // display state and loses this object's listeners.
    if (fullScreen() && _stage)
        leaveFullScreen();
    // Drops the delayed hideLoadingView(), which could otherwise run on the destroyed player.
    EventLoop::cancelAll(this);
    _resolver->destroy();
    // From here on play() and setVideoID() start nothing, as both check the bridge.
    _toolsBridge.reset();
    _options = {};
    destroyAndReset(_loadingIcon, _screen);
    removeChildren();
}

} // namespace vistrel
