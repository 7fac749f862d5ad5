/*
 * Shows a video's poster and plays the video on a tap, in up to three steps: ask the site whether
 * it may be played, resolve the stream's address, open the player. playVideoFullScreen() is the
 * entry to all three. A usable answer is stored and the method called again, and it picks the next
 * step from _streamAddress and _allowedToPlay. Both are kept, so a later tap skips what is already
 * known. An empty _toolsBridge marks a destroyed tablet, for which the playing, poster and failure
 * methods return at once.
 */
#include "widgets/ui/video/ZdVideoTablet.h"

#include "core/config/Config.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/events/InputEvents.h"
#include "platform/net/HttpTransfer.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/video/FullScreenVideoPlayer.h"
#include "widgets/ui/video/LargePlayButton.h"
#include "widgets/ui/video/VideoLinkResolver.h"
#include "widgets/ui/video/VideoSite.h"

namespace vistrel {

namespace {

constexpr int FAILURE_SECONDS = 2;

} // namespace

ZdVideoTablet::ZdVideoTablet(const Options& options)
    : _toolsBridge(options.toolsBridge),
      _videoId(options.videoId),
      _size(options.width, options.height),
      _playsWithin(options.playsWithin),
      _onClosed(options.onClosed)
{
    // Made before the early return below, because destroy() uses the resolver even when there is
    // no video id.
    _resolver = make<VideoLinkResolver>(
        {.onResolved = {this, &ZdVideoTablet::linkResolved}, .onFailed = {this, &ZdVideoTablet::showFailure}});
    if (_videoId.isEmpty())
        return;
    // The id is already the stream's address, so the first tap goes straight to the player.
    if (options.type == Type::Mp4)
        _streamAddress = _videoId;

    // The transparent fill gives the tablet its full area before a poster arrives, or if none
    // does.
    graphics().fillRect({{}, _size}, 0, 0);
    if (options.thumbData)
        showPoster(make<Bitmap>(options.thumbData));
    else if (options.type == Type::YouTube)
        LoaderPool::getInstance()->loadBitmap(VideoSite::thumbnailAddress(_videoId),
                                              {this, &ZdVideoTablet::showPoster});
    if (options.overlayPlayButton)
        addChild(createLargePlayButton(*_toolsBridge->getIconInterface(), _size));
    setMouseChildren(false);
    addEventListener(MouseEvent::CLICK, {this, &ZdVideoTablet::tapped});
}

ZdVideoTablet::~ZdVideoTablet() = default;

void ZdVideoTablet::showPoster(const Ref<Bitmap>& poster)
{
    // The thumbnail loads asynchronously and can arrive after destroy().
    if (!_toolsBridge)
        return;
    poster->setWidth(_size.width());
    poster->setHeight(_size.height());
    // At the bottom, so that a late poster does not cover the play button.
    addChildAt(poster, 0);
}

bool ZdVideoTablet::takesTaps() const
{
    return _toolsBridge && _toolsBridge->toolMode() == "tool_arrow";
}

void ZdVideoTablet::tapped(Event& event)
{
    // With another tool the event is left untouched and travels on to the page.
    if (!takesTaps())
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
    // Presses come here too, through activateListeners(). They are kept from the page, but only
    // the click that follows starts the video.
    if (event.type == MouseEvent::CLICK)
        playVideoFullScreen();
}

void ZdVideoTablet::playVideoFullScreen()
{
    // Further taps do nothing while a question or lookup is under way or the player is still on
    // display.
    if (!_toolsBridge || _videoId.isEmpty() || _question || _resolver->busy() || (_player && _player->parent()))
        return;
    if (!_streamAddress.isEmpty()) {
        _player = make<FullScreenVideoPlayer>({.stage = _toolsBridge->getMainStage(),
                                               .icons = _toolsBridge->getIconInterface(),
                                               .address = _streamAddress,
                                               .onFailed = {this, &ZdVideoTablet::showFailure},
                                               .within = Ref<DisplayObjectContainer>(_playsWithin),
                                               .area = {position(), _size},
                                               .onClosed = _onClosed});
    } else if (!_allowedToPlay) {
        // _allowedToPlay is still unset, so the site has to be asked first; playabilityAnswered()
        // carries on from there.
        _question = HttpTransfer::start(
            {.url = VideoSite::infoAddress("video_id=" + encodeURIComponent(_videoId)), .method = "POST"},
            {.onDone = {this, &ZdVideoTablet::playabilityAnswered}});
    } else if (*_allowedToPlay) {
        _resolver->resolve(_videoId);
    } else {
        // A refusal is remembered: later taps show the notification without asking again.
        showFailure();
    }
}

void ZdVideoTablet::playabilityAnswered(const HttpReply& reply)
{
    // Must be cleared first, or the guard in playVideoFullScreen() would stop the call below. A
    // failed request leaves _allowedToPlay unset, so the next tap asks again.
    _question.reset();
    if (!reply.ok())
        return showFailure();
    const QJsonObject variables = HttpRequest::decodeForm(QString::fromUtf8(reply.body));
    // An empty reply counts as a refusal.
    _allowedToPlay = !variables.isEmpty() && !variables.contains("reason") && !variables.contains("errorcode");
    playVideoFullScreen();
}

void ZdVideoTablet::linkResolved()
{
    _streamAddress = _resolver->address();
    playVideoFullScreen();
}

void ZdVideoTablet::showFailure()
{
    if (!_toolsBridge)
        return;
    _toolsBridge->notificationController()->showError({.title = Config::text("not_title_load_video"),
                                                       .text = Config::text("not_sub_load_video_failed"),
                                                       .isGlobalNotification = true,
                                                       .autoHide = FAILURE_SECONDS,
                                                       .iconColor = BaseStyles::colorWrong,
                                                       .forceOpen = true,
                                                       .closeEnabled = true});
}

void ZdVideoTablet::activateListeners(bool state)
{
    // Only the press listener comes and goes. The click listener from the constructor stays, and
    // switching the mouse off silences it.
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ZdVideoTablet::tapped});
    setMouseEnabled(state);
}

void ZdVideoTablet::destroy()
{
    activateListeners(false);
    // Cleared before the rest is taken down, so that a callback arriving from here on finds the
    // tablet dead.
    _toolsBridge.reset();
    _resolver->destroy();
    destroyAndReset(_question);
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
