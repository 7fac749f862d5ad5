/*
 * Shows a streamed video under a control bar that fades in and out. The bar holds the state for
 * playing, sound and volume: a change is made on the bar, whose callbacks then drive the stream.
 * The status timer has two uses, since it refreshes the time display and its running state also
 * tells whether the controls are shown. showControls() and hideControls() must therefore start or
 * stop it before they call restartHideDelay(), which reads that state.
 */
#include "widgets/ui/video/VideoScreen.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/events/InputEvents.h"
#include "platform/media/Video.h"
#include "platform/media/VideoStream.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr auto STATUS_INTERVAL = 100ms;
constexpr auto FADE_TIME = 1s;
constexpr auto HIDE_DELAY = 5s;
constexpr double BOTTOM_GAP = 10, SIDE_GAP = 15;

} // namespace

VideoScreen::VideoScreen(const Options& options)
    : _stream(make<VideoStream>()),
      _video(addChild(make<Video>(QSizeF(0, 0)))),
      _bar(addChild(make<ZdControlBar>(options.bar))),
      _statusTimer(make<Timer>(STATUS_INTERVAL))
{
    _bar->setAlpha(0);
    _bar->setVisible(false);
    // These first states are set before the callbacks are added, so they do not reach the stream,
    // which gets its address only at the end of the constructor.
    _bar->setPlayState(true);
    _bar->setSoundState(true);
    _bar->addCallbacks({
        .onRewind = {this, [this] { _stream->seek(0); }},
        .onPlayStateChanged = {this, [this] { _bar->playState() ? _stream->resume() : _stream->pause(); }},
        .onSoundStateChanged = {this, &VideoScreen::applyVolume},
        .onVolumeChanged = {this, &VideoScreen::applyVolume},
        .onEnlargeStateChanged = options.onEnlargeChanged,
        .onFullscreenStateChanged = options.onFullscreenChanged,
        .onSeek = {_stream, &VideoStream::seek},
        .onInteraction = {this, &VideoScreen::restartHideDelay},
    });
    _statusTimer->addEventListener(TimerEvent::TIMER, {this, &VideoScreen::showTime});
    addEventListener(MouseEvent::MOUSE_UP, {this, &VideoScreen::released});

    _stream->addEventListener(VideoStream::META_DATA, {this, &VideoScreen::showTime});
    for (const auto end : {Event::COMPLETE, VideoStream::IO_ERROR})
        _stream->addEventListener(end, {this, [this] { _bar->setPlayState(false); }});
    _video->attach(_stream);
    _stream->play(options.address);
}

VideoScreen::~VideoScreen() = default;

QSizeF VideoScreen::size() const
{
    return _video->size();
}

void VideoScreen::setSize(QSizeF size, bool fullScreen)
{
    _video->setSize(size);
    const double wanted = fullScreen ? size.width() / 2 : ZdControlBar::WIDTH;
    // Full screen at 1000 wide wants 500, and the limit is 1000 - 30 = 970, so the bar becomes 500
    // wide. A picture narrower than the two gaps gives 0 rather than a negative scale.
    _bar->setScale(qBound(0.0, size.width() - 2 * SIDE_GAP, wanted) / ZdControlBar::WIDTH);
    _bar->setPosition(std::floor((size.width() - _bar->width()) / 2), size.height() - _bar->height() - BOTTOM_GAP);
}

void VideoScreen::showControls()
{
    showTime();
    _statusTimer->start();
    restartHideDelay();
    _bar->setVisible(true);
    Tween::to(_bar, FADE_TIME, {.autoAlpha = 1, .overwriteAll = true});
}

void VideoScreen::hideControls()
{
    _statusTimer->stop();
    restartHideDelay();
    _bar->hideVolumeBar();
    Tween::to(_bar, FADE_TIME, {.autoAlpha = 0, .overwriteAll = true});
}

void VideoScreen::released(Event& event)
{
    event.preventDefault();
    // A release on the bar bubbles up here with another target and must not toggle the controls.
    if (event.target == this)
        _statusTimer->running() ? hideControls() : showControls();
}

void VideoScreen::restartHideDelay()
{
    // The old delay is dropped in any case, and a new one begins only while the controls are
    // shown. Called from hideControls(), this just cancels.
    EventLoop::cancelAll(this);
    if (_statusTimer->running())
        EventLoop::delayedCall(HIDE_DELAY, {this, &VideoScreen::hideControls});
}

void VideoScreen::showTime()
{
    _bar->update(_stream->time(), _stream->duration());
}

void VideoScreen::applyVolume()
{
    // The bar counts to 100 and the stream to 1. Muting leaves the bar's volume alone, so it comes
    // back with the sound.
    _stream->setVolume(_bar->soundState() ? _bar->volume() / 100 : 0);
}

void VideoScreen::destroy()
{
    // The timer, the delayed call and the fade all use the bar or the stream, so they end before
    // those are destroyed.
    _statusTimer->stop();
    EventLoop::cancelAll(this);
    Tween::killTweensOf(_bar);
    _stream->destroy();
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
