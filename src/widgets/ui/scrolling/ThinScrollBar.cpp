/*
 * Turns what the user does to a thumb and its track into a fraction from 0 to 1. Track presses,
 * wheel steps and drags end in moveThumb(), which limits the offset and calls onChange, while
 * setScrollPosition() places the thumb without reporting. From pressThumb() to endDrag() the stage
 * carries the drag's listeners and the shield covers it.
 */
#include "widgets/ui/scrolling/ThinScrollBar.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

namespace {

constexpr double MARGIN = 3;
constexpr double SHORTEST_THUMB = 15;
constexpr double WHEEL_STEPS_PER_THUMB = 15;

void fillRounded(Graphics& graphics, const QRectF& rect, Rgb color)
{
    graphics.beginFill(color);
    graphics.drawRoundRect(rect.x(), rect.y(), rect.width(), rect.height(), BaseStyles::cornerStyle2);
    graphics.endFill();
}

} // namespace

ThinScrollBar::ThinScrollBar(ScrollAxis axis, const Options& options) : _axis(axis), _options(options)
{
    for (Sprite* part : {static_cast<Sprite*>(this), _track.get(), _thumb.get()})
        part->setName(NAME);
    _thumb->setButtonMode(true);
    ThinScrollBar::drawScrollBar();
}

// The thumb is to its room as the room is to the content: a bar of 206 has a room of 200, so a
// content of 400 gives 200 * 200 / 400 = 100.
double ThinScrollBar::thumbLength() const
{
    const double room = _options.length - 2 * MARGIN;
    return std::ceil(std::max(SHORTEST_THUMB, active() ? room * shareOf(room, _options.contentLength) : room));
}

double ThinScrollBar::travel() const
{
    // The maximum serves a bar too short for its thumb: a length of 15 leaves a room of 9, and the
    // travel is 0, not -6.
    return std::max(0.0, _options.length - 2 * MARGIN - thumbLength());
}

void ThinScrollBar::drawScrollBar()
{
    _track->graphics().clear();
    fillRounded(_track->graphics(), _axis.rect(0, 0, THICKNESS, _options.length), BaseStyles::colorBlue_50);
    fillRounded(_track->graphics(), _axis.rect(1, 1, THICKNESS - 2, _options.length - 2), BaseStyles::colorWhite);
    _thumb->graphics().clear();
    fillRounded(_thumb->graphics(), _axis.rect(MARGIN, MARGIN, THICKNESS - 2 * MARGIN, thumbLength()),
                BaseStyles::colorBlue);
    _axis.move(*_thumb, std::min(offset(), travel()));
    setAlpha(active() ? 1 : 0);
    setMouseEnabled(active());
    setMouseChildren(active());
}

void ThinScrollBar::setContentLength(double length)
{
    // ZdThrowScroll passes the length at each measurement, so an unchanged one must not cause
    // redrawing.
    if (std::exchange(_options.contentLength, length) != length)
        drawScrollBar();
}

void ThinScrollBar::updateLength(double length)
{
    _options.length = length;
    drawScrollBar();
}

void ThinScrollBar::setScrollPosition(double fraction)
{
    _axis.move(*_thumb, fraction > 0 ? std::min(fraction, 1.0) * travel() : 0);
}

void ThinScrollBar::updateWithDeltaValue(int delta)
{
    // Fifteen steps move the thumb by its own length, and a positive delta goes toward the start.
    if (delta != 0)
        moveThumb(offset() - delta * thumbLength() / WHEEL_STEPS_PER_THUMB);
}

void ThinScrollBar::moveThumb(double wanted)
{
    _axis.move(*_thumb, std::clamp(wanted, 0.0, travel()));
    _options.onChange(shareOf(offset(), travel()));
}

void ThinScrollBar::pressTrack(MouseEvent& event)
{
    event.stopPropagation();
    moveThumb(_axis.of(globalToLocal(event.stagePoint())) - thumbLength() / 2);
}

void ThinScrollBar::pressThumb(MouseEvent& event)
{
    event.stopPropagation();
    _options.onMouseDown();
    // onMouseDown may have taken the bar off the stage, and a drag needs one.
    if (!stage())
        return;
    _dragStage = stage();
    _shield->cover(*_dragStage);
    _grip = _axis.of(globalToLocal(event.stagePoint())) - offset();
    // Outside the window the stage itself is the target, which has no capture phase.
    for (const bool capture : {true, false}) {
        _dragStage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &ThinScrollBar::dragThumb}, {capture});
        _dragStage->addEventListener(MouseEvent::MOUSE_UP, {this, &ThinScrollBar::releaseThumb}, {capture, 2});
    }
    moveThumb(offset());
}

void ThinScrollBar::dragThumb(MouseEvent& event)
{
    // Listeners for both phases would handle a move over an object twice; the capture phase has
    // already served it.
    if (event.eventPhase == Event::Phase::Bubbling)
        return;
    const double wanted = _axis.of(globalToLocal(event.stagePoint())) - _grip;
    // A bar disarmed during a drag still follows the pointer but no longer reports.
    _armed ? moveThumb(wanted) : setScrollPosition(shareOf(wanted, travel()));
}

void ThinScrollBar::releaseThumb(MouseEvent& event)
{
    event.preventDefault();
    event.stopImmediatePropagation();
    endDrag();
    _options.onMouseUp();
}

void ThinScrollBar::endDrag()
{
    _shield->removeFromParent();
    // The bar may have left the stage since the press, so the remembered one is used.
    if (const auto dragStage = std::exchange(_dragStage, {}))
        dragStage->removeEventListeners(this);
}

void ThinScrollBar::activateListeners(bool state)
{
    _armed = state;
    _thumb->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ThinScrollBar::pressThumb});
    _track->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ThinScrollBar::pressTrack});
}

void ThinScrollBar::destroy()
{
    activateListeners(false);
    endDrag();
    _options.onChange = {};
    _options.onMouseDown = _options.onMouseUp = {};
    removeChildren();
}

} // namespace vistrel
