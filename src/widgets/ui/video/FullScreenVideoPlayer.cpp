#include "widgets/ui/video/FullScreenVideoPlayer.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/media/VideoStream.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/video/VideoScreen.h"

namespace vistrel {

namespace {

constexpr double CLOSE_BUTTON_GAP = 10;
/// Ahead of the program's shortcuts, which must not act on the hidden page.
constexpr int KEY_PRIORITY = 1000;

} // namespace

FullScreenVideoPlayer::FullScreenVideoPlayer(const Options& options)
    : _stage(options.stage),
      _stageWasFullScreen(options.within || options.stage->displayState() != DisplayState::Normal),
      _area(options.within ? std::optional(options.area) : std::nullopt),
      _onClosed(options.onClosed)
{
    const Callback<void()> close(this, &FullScreenVideoPlayer::closedByUser);
    _screen = addChild(make<VideoScreen>({.address = options.address, .bar = {options.icons, false, false}}));
    _loadingIcon = addChild(make<ZdLoadingIcon>(options.icons, ZdLoadingIcon::DEFAULT_SIZE, BaseStyles::colorWhite));
    _loadingIcon->animate(true);
    _closeButton = addChild(make<ZdButton>(
        {.width = ZdButton::DEFAULT_HEIGHT, .icon = options.icons->getIcon(Icons::ICONCLOSE), .onClick = close}));
    _closeButton->setName(Icons::ICONCLOSE);

    const auto started = [this] {
        if (!_loadingIcon->visible())
            return;
        _loadingIcon->animate(false);
        _loadingIcon->setVisible(false);
        _screen->showControls();
    };
    const auto failed = [this, onFailed = options.onFailed] {
        destroy();
        onFailed();
    };
    _screen->stream()->addEventListener(Event::CHANGE, {this, started});
    _screen->stream()->addEventListener(VideoStream::IO_ERROR, {this, failed});
    _screen->stream()->addEventListener(Event::COMPLETE, {this, &FullScreenVideoPlayer::destroy});

    if (!_stageWasFullScreen)
        _stage->setDisplayState(DisplayState::FullScreenInteractive);
    if (options.within) {
        options.within->addChild(this);
        setPosition(options.area.topLeft());
    } else {
        _stage->addChild(this);
    }
    _stage->addEventListener(Event::RESIZE, {this, &FullScreenVideoPlayer::layOut}, {.priority = -1});
    _stage->addEventListener(Event::FULL_SCREEN, {this, &FullScreenVideoPlayer::displayStateChanged});
    for (const bool capture : {true, false})
        _stage->addEventListener(KeyboardEvent::KEY_DOWN, {this, &FullScreenVideoPlayer::keyPressed},
                                 {capture, KEY_PRIORITY});
    layOut();
}

FullScreenVideoPlayer::~FullScreenVideoPlayer() = default;

void FullScreenVideoPlayer::layOut()
{
    const QSizeF size = _area ? _area->size() : QSizeF(_stage->stageWidth(), _stage->stageHeight());
    _screen->setSize(size, true);
    _loadingIcon->setPosition((size.width() - ZdLoadingIcon::DEFAULT_SIZE) / 2,
                              (size.height() - ZdLoadingIcon::DEFAULT_SIZE) / 2);
    // Low down, where it can be reached on a large board.
    const auto& bar = _screen->bar();
    _closeButton->setScale(bar->height() / ZdButton::DEFAULT_HEIGHT);
    _closeButton->setPosition(size.width() - bar->height() - CLOSE_BUTTON_GAP, bar->y());
    raise();
}

void FullScreenVideoPlayer::keyPressed(KeyboardEvent& event)
{
    event.stopImmediatePropagation();
    event.preventDefault();
    if (event.keyCode == Keyboard::ESCAPE) {
        closedByUser();
    } else if (event.keyCode == Keyboard::SPACE) {
        _screen->bar()->setPlayState(!_screen->bar()->playState());
        _screen->showControls();
    }
}

void FullScreenVideoPlayer::displayStateChanged()
{
    if (!_area && _stage->displayState() == DisplayState::Normal)
        destroy();
}

void FullScreenVideoPlayer::closedByUser()
{
    const auto onClosed = std::exchange(_onClosed, {});
    destroy();
    onClosed();
}

void FullScreenVideoPlayer::destroy()
{
    const Ref<Stage> stage = std::exchange(_stage, nullptr);
    if (!stage)
        return;
    stage->removeEventListeners(this);
    DestroyUtil::destroyChildren(*this);
    removeFromParent();
    if (!_stageWasFullScreen)
        stage->setDisplayState(DisplayState::Normal);
}

} // namespace vistrel
