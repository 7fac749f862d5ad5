/*
 * Draws a draggable grip on a rounded track and turns its width and place into a zoom share and a
 * scroll share. A press on the grip picks a drag mode, then each frame moves or resizes it from
 * the pointer's travel until the button is released anywhere on the stage. The grip reports every
 * step to the track, which reads the scroll share back from the grip's actual position before it
 * tells its owner. Values set from code take the same geometry but raise no change, except through
 * the zoom call.
 */
#include "tools/timeline/views/TimelineScrollbar.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace vistrel::timeline {

Handle::Handle(double maxWidth, Callback<void()> onChange) : _maxWidth(maxWidth), _onChange(std::move(onChange))
{
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &Handle::pressed});
    draw();
}

void Handle::setPercent(double percent)
{
    // A percent of 50 gives a scale of 20 + 0.8 * 50 = 60. The left edge stays where it is, so the
    // caller has to place the grip again afterwards.
    _scale = MIN_SCALE + 0.8 * std::clamp(percent, 0.0, 100.0);
    draw();
}

void Handle::draw()
{
    const double w = backWidth();
    Graphics& g = graphics();
    g.clear();
    g.beginFill(0x2266AF);
    g.drawRoundRect(0, 0, w, 21, 4, 4);
    g.endFill();
    const double grip = std::floor((w - 12) / 2);
    for (const double x : {0.0, 5.0, 10.0})
        g.fillRect({grip + x, 4, 2, 13}, 0xFFFFFF);
    g.lineStyle(1, 0xFFFFFF);
    g.drawCircle(12, 10, 6);
    g.drawCircle(w - 12, 10, 6);
    g.lineStyle();
}

void Handle::pressed(MouseEvent& event)
{
    const double x = globalToLocal(event.stagePoint()).x();
    const double w = backWidth();
    _dragMode = 0;
    // The left end is tested first, so it wins where a narrow grip makes the two end zones
    // overlap. A press exactly on a zone's border matches no test and drags nothing.
    if (x > 0 && x < END_ZONE)
        _dragMode = 1;
    else if (x > w - END_ZONE && x < w)
        _dragMode = 2;
    else if (x > END_ZONE && x < w - END_ZONE)
        _dragMode = 3;
    // Measured in the parent's coordinates, because the grip's own move along with it during the
    // drag.
    _lastX = parent()->globalToLocal(event.stagePoint()).x();
    addEventListener(Event::ENTER_FRAME, {this, &Handle::frame});
    Stage::main()->addEventListener(MouseEvent::MOUSE_UP, {this, &Handle::released});
}

void Handle::frame(Event&)
{
    if (!parent())
        return;
    double d = parent()->mouseX() - _lastX;
    const double back = backWidth();
    const double min = _maxWidth * MIN_SCALE / 100;
    // Free track to the right of the grip; the 3 is the track's inset on the left.
    const double room = _maxWidth - back - x() + 3;
    switch (_dragMode) {
    case 1:
        // The left end stops at the track's start or where the grip reaches its least width. The
        // inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        d = std::clamp(d, -(x() - 3), std::max(-(x() - 3), (back - min) / 2));
        // The right end mirrors the left as far as there is room. With d = -20 and room 8 the grip
        // grows by 28, not 40.
        _scale = (back - d + std::min(-d, room)) * 100 / _maxWidth;
        setX(x() + d);
        break;
    case 2: {
        d = std::clamp(d, std::min(room, -(back - min) / 2), room);
        // The left edge mirrors the right end's step but stops at the track's start. With x = 13
        // and d = 30, s is -10, so the width grows by 40 and x becomes 3.
        const double s = std::max(-d, -(x() - 3));
        _scale = (back + d - s) * 100 / _maxWidth;
        setX(x() + s);
        break;
    }
    case 3:
        setX(std::clamp(x() + d, 3.0, 3 + _maxWidth - back));
        break;
    default:
        return;
    }
    _scale = std::clamp(_scale, MIN_SCALE, 100.0);
    _lastX += d;
    draw();
    _onChange();
}

void Handle::released(MouseEvent&)
{
    // The last stretch of the drag counts too.
    Event step(Event::ENTER_FRAME);
    frame(step);
    _dragMode = 0;
    removeEventListener(Event::ENTER_FRAME, {this, &Handle::frame});
    Stage::main()->removeEventListener(MouseEvent::MOUSE_UP, {this, &Handle::released});
    _onChange();
}

void Handle::destroy()
{
    removeEventListener(Event::ENTER_FRAME, {this, &Handle::frame});
    if (const auto stage = Stage::main())
        stage->removeEventListener(MouseEvent::MOUSE_UP, {this, &Handle::released});
    _onChange = {};
    Sprite::destroy();
}

TimelineScrollbar::TimelineScrollbar(double width, Callback<void()> onChange)
    : _maxWidth(width - 6), _onChange(std::move(onChange))
{
    graphics().beginFill(TRACK_COLOR);
    graphics().drawRoundRect(0, 0, width, HEIGHT, 4, 4);
    graphics().endFill();
    _handle = addChild(make<Handle>(_maxWidth, Callback<void()>{this, &TimelineScrollbar::handleChanged}));
    _handle->setPosition(3, 3);
    setTabEnabled(false);
}

double TimelineScrollbar::readBack() const
{
    const double value = (_handle->x() - 3) / ((_maxWidth - _handle->backWidth()) / 100);
    // A grip as wide as the track leaves no travel, and 0 / 0 is not finite; the scroll share is
    // then 0.
    if (!std::isfinite(value))
        return 0;
    return value >= 99.95 ? 100 : std::max(0.0, value);
}

void TimelineScrollbar::handleChanged()
{
    _scrollPercent = readBack();
    _onChange();
}

void TimelineScrollbar::setScrollPercent(double percent)
{
    const double value = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0;
    _handle->setX(3 + (_maxWidth - _handle->backWidth()) * value / 100);
    // Read back rather than copied from the argument, so the stored share matches the grip: at
    // full width any percent is stored as 0.
    _scrollPercent = readBack();
}

void TimelineScrollbar::setScalePercent(double percent)
{
    _handle->setPercent(std::isfinite(percent) ? percent : 0);
}

void TimelineScrollbar::processZoom(double factor)
{
    setScalePercent(scalePercent() * factor);
    // The new width changes the travel, so the grip is placed again from the stored share, which
    // setScalePercent() leaves alone.
    setScrollPercent(_scrollPercent);
    _onChange();
}

void TimelineScrollbar::destroy()
{
    destroyAndReset(_handle);
    _onChange = {};
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::timeline
