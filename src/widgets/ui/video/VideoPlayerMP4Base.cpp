#include "widgets/ui/video/VideoPlayerMP4Base.h"

#include "core/config/Config.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "core/util/data/DataHelper.h"
#include "platform/events/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Video.h"
#include "platform/media/VideoStream.h"
#include "platform/system/Paths.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr auto TICK = 200ms;
/// The bar goes at the first tick past this.
constexpr double LONGEST_IDLE_MS = 4000;
constexpr auto FADE_TIME = 500ms;
constexpr double TITLE_SIZE = 18, TITLE_BOTTOM_GAP = 5;
constexpr double LOADING_SIZE = 12, LOADING_WIDTH = 162, LOADING_GAP = 40;
constexpr int PLAYING = 1, PLAYING_OVER = 10, PAUSED = 20, PAUSED_OVER = 30;
constexpr int FAILURE_SECONDS = 4;

Ref<MovieClip> part(const Ref<MovieClip>& parent, const QString& name)
{
    const auto found = parent->find<MovieClip>(name);
    if (!found)
        throw std::invalid_argument("The player clip lacks its part " + name.toStdString() + ".");
    return found;
}

/// Over a button turns its resting frame into its pointer frame, out turns it back.
int rolledFrame(int frame, bool over)
{
    if (over)
        return frame == PLAYING ? PLAYING_OVER : frame == PAUSED ? PAUSED_OVER : frame;
    return frame == PLAYING_OVER ? PLAYING : frame == PAUSED_OVER ? PAUSED : frame;
}

} // namespace

Ref<MovieClip> VideoPlayerMP4Base::createPlayerClip()
{
    static const Library library = Library::read(Paths::resolve("/tablet_assets/assetLibrary/videoPlayerMP4.svg"));
    return library.symbol("videoPlayerMP4_player").create();
}

QString VideoPlayerMP4Base::timeCode(double seconds)
{
    if (!std::isfinite(seconds))
        return QStringLiteral("-");
    const double whole = std::max(0.0, std::round(seconds));
    const double minutes = std::floor(whole / 60);
    return DataHelper::twoDigitNumber(minutes) + ":" + DataHelper::twoDigitNumber(whole - minutes * 60);
}

VideoPlayerMP4Base::VideoPlayerMP4Base(const Options& options)
    : _clip(addChild(options.videoPlayerMC)),
      _bar(part(_clip, "controllBar")),
      _timeBubble(part(_bar, "tc")),
      _seekBar(part(_bar, "thebar")),
      _progress(part(_seekBar, "progress")),
      _loaded(part(_seekBar, "loaded")),
      _track(part(_seekBar, "track")),
      _playPause(part(_bar, "playPause")),
      _mute(part(_bar, "mute")),
      _rewind(part(_bar, "rewind")),
      _bigPlay(part(_clip, "bigPlayButton")),
      _display(part(_clip, "video")),
      _empty(part(_clip, "empty")),
      _close(_clip->find<MovieClip>("closeButton")),
      _stream(make<VideoStream>()),
      _countdown(make<Timer>(TICK)),
      _onVideoFinished(options.onVideoFinished),
      _reset(options.reset),
      _notifications(options.notifications)
{
    _trackWidth = _track->width();
    _video = _display->addChild(make<Video>(_display->getBounds(_display).size()));
    _video->attach(_stream);
    _countdown->addEventListener(TimerEvent::TIMER, {this, &VideoPlayerMP4Base::countdownTick});
    for (const auto type : {VideoStream::BUFFER_FULL, Event::CHANGE})
        _stream->addEventListener(type, {this, [this] { showLoading(false); }});
    _stream->addEventListener(VideoStream::BUFFER_EMPTY, {this, [this] { showLoading(!_closed); }});
    _stream->addEventListener(VideoStream::META_DATA, {this, &VideoPlayerMP4Base::metaData});
    _stream->addEventListener(Event::COMPLETE, {this, &VideoPlayerMP4Base::streamEnded});
    _stream->addEventListener(VideoStream::IO_ERROR, {this, &VideoPlayerMP4Base::streamFailed});

    if (options.activate)
        activateListeners(true);

    _timeBubble->setVisible(false);
    _barArea = _bar->getBounds(_bar);
    _progress->setScaleX(0);
    for (const auto& control : {_seekBar, _playPause, _mute, _rewind, _bigPlay})
        control->setButtonMode(true);
    if (_close)
        _close->setButtonMode(true);
    _progress->setMouseEnabled(false);
    _progress->setMouseChildren(false);
    _playPause->gotoAndStop(PAUSED);
    _mute->gotoAndStop(PLAYING);

    _title = _bar->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = TITLE_SIZE}));
    _title->setMouseEnabled(false);
    _title->setMouseChildren(false);
    setTitle({});
    _loadingText =
        _empty->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = Config::text("videoLoading"),
                                                                          .size = LOADING_SIZE,
                                                                          .color = BaseStyles::colorWhite,
                                                                          .width = LOADING_WIDTH,
                                                                          .autoSize = AutoSize::None,
                                                                          .align = TextAlign::Center}));
    const QRectF veil = _empty->getBounds(_empty);
    _loadingText->setPosition(std::round(veil.center().x() - LOADING_WIDTH / 2),
                              std::round(veil.center().y() + LOADING_GAP));
    _empty->setMouseEnabled(false);
    _empty->setMouseChildren(false);
}

VideoPlayerMP4Base::~VideoPlayerMP4Base() = default;

void VideoPlayerMP4Base::setTitle(const QString& text)
{
    if (!_title)
        return;
    _title->setText(text);
    _title->setPosition(std::round(_barArea.center().x() - _title->width() / 2),
                        _barArea.bottom() - _title->height() - TITLE_BOTTOM_GAP);
}

void VideoPlayerMP4Base::playMovie(const QString& name, Type type, bool directPlay, const QString& connectURL)
{
    if (!_stream)
        return;
    if (directPlay && type != Type::Rtmp) {
        _bigPlay->setVisible(false);
        _playPause->gotoAndStop(PLAYING);
        Tween::killTweensOf(_bar);
        _fading = false;
        _bar->setVisible(false);
    }
    // Only a streaming server's own address plays by rtmp; every other name is a file fetched by http or https.
    _address = connectURL.isEmpty() ? name : connectURL + "/" + name;
    _delivery = type == Type::Rtmp && !connectURL.isEmpty() ? VideoStream::Delivery::Streaming
                                                            : VideoStream::Delivery::Download;
    playAgain();
    if (directPlay && type != Type::Rtmp)
        _stream->resume();
}

void VideoPlayerMP4Base::playAgain()
{
    if (_closed)
        openStream();
    startStream();
}

void VideoPlayerMP4Base::openStream()
{
    _closed = false;
    showLoading(true);
}

void VideoPlayerMP4Base::startStream()
{
    _closed = false;
    _duration.reset();
    _stream->play(_address, _delivery);
    _stream->seek(0);
    _stream->pause();
}

void VideoPlayerMP4Base::metaData()
{
    if (!_duration && _stream && _stream->duration() > 0)
        _duration = _stream->duration() / 1000;
}

void VideoPlayerMP4Base::streamEnded()
{
    stopCurrentStream();
    showLoading(false);
    _onVideoFinished();
}

void VideoPlayerMP4Base::streamFailed()
{
    Logger::logError(Logger::ERROR, "video:" + _address, "VideoPlayerMP4Base::streamFailed");
    stopCurrentStream();
    showLoading(false);
    if (_notifications)
        _notifications->showError({.title = Config::text("not_title_load_video"),
                                   .text = Config::text("not_sub_load_video_failed"),
                                   .isGlobalNotification = true,
                                   .autoHide = FAILURE_SECONDS,
                                   .iconColor = BaseStyles::colorWrong,
                                   .closeEnabled = true});
}

void VideoPlayerMP4Base::showLoading(bool shown)
{
    if (_empty)
        _empty->setVisible(shown);
}

void VideoPlayerMP4Base::showPaused()
{
    if (_playPause->currentFrame() == PLAYING_OVER)
        _playPause->gotoAndStop(PAUSED_OVER);
    else if (_playPause->currentFrame() == PLAYING)
        _playPause->gotoAndStop(PAUSED);
}

void VideoPlayerMP4Base::pauseMovie()
{
    if (!_stream)
        return;
    showPaused();
    _stream->pause();
}

void VideoPlayerMP4Base::stopCurrentStream()
{
    if (_stream)
        _stream->destroy();
    _closed = true;
    _bar->gotoAndStop(PAUSED);
    // After the end the button offers to play again.
    showPaused();
}

void VideoPlayerMP4Base::frame()
{
    if (_closed || !_stream)
        return;
    if (_duration) {
        _loaded->setScaleX(_stream->loaded());
        _progress->setScaleX(qBound(0.0, _stream->time() / 1000 / *_duration, 1.0));
    }
    if (_timeBubble->visible()) {
        const double fraction = _trackWidth > 0 ? _track->mouseX() / _trackWidth : 0;
        if (const auto code = _timeBubble->find<TextField>("code"))
            code->setText(timeCode(_duration ? fraction * *_duration : std::numeric_limits<double>::quiet_NaN()));
        _timeBubble->setX(_bar->mouseX());
    }
}

void VideoPlayerMP4Base::seekPressed(MouseEvent& event)
{
    event.stopPropagation();
    restartCountdown();
    if (_closed || !_duration || _trackWidth <= 0)
        return;
    const double fraction = qBound(0.0, _track->mouseX() / _trackWidth, 1.0);
    _stream->seek(fraction * *_duration * 1000);
}

void VideoPlayerMP4Base::playPausePressed(MouseEvent& event)
{
    event.stopPropagation();
    if (!_stream)
        return;
    restartCountdown();
    _bigPlay->setVisible(false);
    const int shown = _playPause->currentFrame();
    if (shown == PLAYING_OVER) {
        _playPause->gotoAndStop(PAUSED_OVER);
        _stream->pause();
    } else if (shown == PAUSED_OVER || shown == PAUSED) {
        _playPause->gotoAndStop(PLAYING_OVER);
        if (_closed)
            playAgain();
        _stream->resume();
    }
}

void VideoPlayerMP4Base::mutePressed(MouseEvent& event)
{
    event.stopPropagation();
    restartCountdown();
    if (_mute->currentFrame() == PLAYING_OVER) {
        _mute->gotoAndStop(PAUSED_OVER);
        _stream->setVolume(0);
    } else if (_mute->currentFrame() == PAUSED_OVER) {
        _mute->gotoAndStop(PLAYING_OVER);
        _stream->setVolume(1);
    }
}

void VideoPlayerMP4Base::rewindPressed(MouseEvent& event)
{
    event.stopPropagation();
    if (_reset) {
        stopCurrentStream();
        _reset();
        return;
    }
    restartCountdown();
    playAgain();
    pauseMovie();
    _playPause->gotoAndStop(PAUSED);
}

void VideoPlayerMP4Base::closePressed()
{
    _onVideoFinished();
}

void VideoPlayerMP4Base::clipPressed()
{
    if (_fading)
        return;
    _bar->visible() ? fadeBarOut() : fadeBarIn();
}

void VideoPlayerMP4Base::rolled(MouseEvent& event)
{
    const bool over = event.type == MouseEvent::ROLL_OVER;
    const auto target = event.currentTargetAs<MovieClip>();
    if (target == _loaded)
        _timeBubble->setVisible(over);
    else if (target == _bar)
        showBar();
    else if (target)
        target->gotoAndStop(rolledFrame(target->currentFrame(), over));
}

void VideoPlayerMP4Base::restartCountdown()
{
    _countdown->reset();
    _countdown->start();
}

void VideoPlayerMP4Base::countdownTick(TimerEvent&)
{
    if (_countdown->currentCount() * double(TICK.count()) <= LONGEST_IDLE_MS)
        return;
    _countdown->stop();
    if (_bar->visible())
        fadeBarOut();
}

void VideoPlayerMP4Base::fadeBarOut()
{
    _fading = true;
    Tween::to(_bar, FADE_TIME, {.alpha = 0, .onComplete = {this, [this] {
                                                               _bar->setVisible(false);
                                                               _bar->setAlpha(1);
                                                               _fading = false;
                                                           }}});
}

void VideoPlayerMP4Base::fadeBarIn()
{
    _fading = true;
    _bar->setAlpha(0);
    _bar->setVisible(true);
    Tween::to(_bar, FADE_TIME, {.alpha = 1, .onComplete = {this, [this] {
                                                               _fading = false;
                                                               restartCountdown();
                                                           }}});
}

void VideoPlayerMP4Base::showBar()
{
    if (_bar->visible() && !_fading)
        return;
    Tween::killTweensOf(_bar);
    _fading = false;
    _bar->setAlpha(1);
    _bar->setVisible(true);
}

void VideoPlayerMP4Base::activateListeners(bool state)
{
    if (state == _listening || !_clip)
        return;
    _listening = state;
    setEventListener(state, Event::ENTER_FRAME, {this, &VideoPlayerMP4Base::frame});
    _loaded->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &VideoPlayerMP4Base::seekPressed});
    for (const auto type : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT}) {
        _loaded->setEventListener(state, type, {this, &VideoPlayerMP4Base::rolled});
        _playPause->setEventListener(state, type, {this, &VideoPlayerMP4Base::rolled});
        _mute->setEventListener(state, type, {this, &VideoPlayerMP4Base::rolled});
    }
    // The close button answers for as long as the player lives.
    if (state && _close)
        _close->addEventListener(MouseEvent::MOUSE_DOWN, {this, &VideoPlayerMP4Base::closePressed});
    _rewind->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &VideoPlayerMP4Base::rewindPressed});
    _bar->setEventListener(state, MouseEvent::ROLL_OVER, {this, &VideoPlayerMP4Base::rolled});
    _playPause->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &VideoPlayerMP4Base::playPausePressed});
    _mute->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &VideoPlayerMP4Base::mutePressed});
    _clip->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &VideoPlayerMP4Base::clipPressed});
    _bigPlay->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &VideoPlayerMP4Base::playPausePressed});
    if (!state)
        _countdown->stop();
}

void VideoPlayerMP4Base::destroy()
{
    if (!_clip)
        return;
    stopCurrentStream();
    activateListeners(false);
    if (_close)
        _close->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &VideoPlayerMP4Base::closePressed});
    Tween::killTweensOf(_bar);
    _countdown->stop();
    _title->destroy();
    _loadingText->destroy();
    _video->destroy();
    _stream.reset();
    _address.clear();
    _onVideoFinished = {};
    removeChildren();
    if (const auto holder = parent())
        holder->removeChild(this);
    _clip.reset();
}

} // namespace vistrel
