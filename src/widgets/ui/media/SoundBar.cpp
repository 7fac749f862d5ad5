/*
 * Shows the volume as a fill below a handle, whose y position is the one place where the level is
 * kept. A drag, a click and setPercent() all go through levelChanged(), which restarts the hide
 * delay, redraws the fill and tells the owner. The constructor draws without that report.
 */
#include "widgets/ui/media/SoundBar.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/time/EventLoop.h"
#include "widgets/ui/media/HandleDrag.h"

namespace vistrel {

namespace {

constexpr QRectF TRACK(2, 2, SoundBar::WIDTH - 4, SoundBar::HEIGHT - 4);
constexpr double HANDLE_RADIUS = 10, DOT_RADIUS = 2;
constexpr auto HIDE_DELAY = 5s;

} // namespace

SoundBar::SoundBar(Callback<void()> onChange) : _onChange(std::move(onChange))
{
    Graphics& handle = _handle->graphics();
    handle.lineStyle(2, BaseStyles::colorBlueMenuTools);
    handle.beginFill(BaseStyles::defaultColorBlue);
    handle.drawCircle(0, 0, HANDLE_RADIUS);
    handle.endFill();
    handle.lineStyle();
    handle.beginFill(BaseStyles::defaultColorYellow);
    handle.drawCircle(0, 0, DOT_RADIUS);
    handle.endFill();
    // At the top of the track, so the level starts at 100.
    _handle->setPosition(WIDTH / 2, TRACK.top());

    // The track given here has no width, which holds the handle on the middle line.
    _drag = make<HandleDrag>({.handle = _handle,
                              .track = [] { return QRectF(WIDTH / 2, TRACK.top(), 0, TRACK.height()); },
                              .onFrame = {this, &SoundBar::levelChanged},
                              .onRelease = {this, &SoundBar::levelChanged}});
    HandleDrag::keepPresses(*this);
    addEventListener(MouseEvent::CLICK, {this, &SoundBar::clicked});
    setButtonMode(true);
    draw();
    hide();
}

SoundBar::~SoundBar() = default;

void SoundBar::show()
{
    setVisible(true);
    restartHideDelay();
}

void SoundBar::hide()
{
    setVisible(false);
    restartHideDelay();
}

void SoundBar::restartHideDelay()
{
    // The pending call is dropped first, so each frame of a drag starts the five seconds afresh; a
    // hidden bar starts none.
    EventLoop::cancelAll(this);
    if (visible())
        EventLoop::delayedCall(HIDE_DELAY, {this, &SoundBar::hide});
}

double SoundBar::percent() const
{
    return 100 * (TRACK.bottom() - _handle->y()) / TRACK.height();
}

void SoundBar::setPercent(double percent)
{
    // The track runs from y 2 to 88. For 25 the handle goes to 88 - 86 * 0.25 = 66.5, from which
    // percent() reads 25 again; 130 counts as 100.
    _handle->setY(TRACK.bottom() - TRACK.height() * qBound(0.0, percent, 100.0) / 100);
    levelChanged();
}

void SoundBar::clicked(MouseEvent& event)
{
    HandleDrag::swallow(event);
    // A click on the border leaves the level as it is, but still counts as use and is reported.
    if (const double y = globalToLocal(event.stagePoint()).y(); y > TRACK.top() && y < TRACK.bottom())
        _handle->setY(y);
    levelChanged();
}

void SoundBar::levelChanged()
{
    restartHideDelay();
    draw();
    _onChange();
}

void SoundBar::draw()
{
    Graphics& frame = graphics();
    frame.clear();
    frame.beginFill(BaseStyles::colorWhite);
    frame.drawRoundRect(0, 0, WIDTH, HEIGHT, BaseStyles::cornerStyle3);
    frame.beginFill(BaseStyles::colorProgessBarBackground);
    frame.drawRoundRect(TRACK.x(), TRACK.y(), TRACK.width(), TRACK.height(), BaseStyles::cornerStyle2);
    frame.endFill();
    frame.fillRect({QPointF(TRACK.left(), _handle->y()), TRACK.bottomRight()}, BaseStyles::defaultColorYellow);
}

void SoundBar::destroy()
{
    // This also cancels the delayed call to this object.
    hide();
    _drag->destroy();
    _onChange = nullptr;
    removeChildren();
}

} // namespace vistrel
