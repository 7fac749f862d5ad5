/*
 * Scrolls a content by dragging and throwing, by the wheel, by bars and by calls. Jumps and timed
 * moves go through moveContent(), while a drag writes the position at each frame until release()
 * hands it to an inertia tween. A bar reports a fraction that becomes a position, and
 * placeThumbs() turns positions back into fractions without causing a report, so the two do not
 * chase each other. measure() brings the bars and the visible rectangle up to date and must run
 * after the content's size has changed. _press holds the state of a press and is empty otherwise.
 */
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

#include <QLineF>

namespace vistrel {

namespace {

constexpr double DRAG_FRAME_RATE = 35;
constexpr std::int64_t SAMPLE_MILLIS = 50;
/// The lines of the wheel that move the content by the window's length.
constexpr double WHEEL_LINES = 15;

} // namespace

ZdThrowScroll::ZdThrowScroll(const Options& options)
    : _content(options.content),
      _mask(make<ZdMaskArea>(options.content, options.bounds)),
      _x{X_AXIS, options.direction != Direction::Vertical},
      _y{Y_AXIS, options.direction != Direction::Horizontal},
      _bounds(options.bounds),
      _start(options.content->position()),
      _stopsPresses(options.stopDownPropagation),
      _useThrow(options.useThrow)
{
    if (options.drawBackground) {
        _backColor = options.backColor;
        addChild(_back)->graphics().fillRect(_bounds, options.backColor);
    }
    addChild(_mask)->setVisible(false);
    addChild(_content);
    // The bars lie just outside the bounds and are added after the content, hence above it. They
    // stay disarmed until activateListeners(true).
    if (options.useScrollBar && _x.scrolls) {
        _x.bar = addChild(make<ZdHorizontalScrollBar>(
            {.length = _bounds.width(), .onChange = {this, [this](double share) { scrollToXValue(share); }}}));
        _x.bar->setPosition(_bounds.bottomLeft());
    }
    if (options.useScrollBar && _y.scrolls) {
        _y.bar = addChild(make<ZdVerticalScrollBar>(
            {.length = _bounds.height(), .onChange = {this, [this](double share) { scrollToYValue(share); }}}));
        _y.bar->setPosition(_bounds.topRight());
    }
    measure();
}

void ZdThrowScroll::scrollToYValue(double fraction, bool animate, Duration time)
{
    scrollToFraction(_y, fraction, {.animate = animate, .time = time});
}

void ZdThrowScroll::scrollToXValue(double fraction, bool animate, Duration time)
{
    scrollToFraction(_x, fraction, {.animate = animate, .time = time});
}

void ZdThrowScroll::scrollToFraction(const Axis& axis, double fraction, const Move& move)
{
    if (!_content)
        return;
    if (!_press)
        Tween::killTweensOf(_content);
    // With an overflow of 400, a fraction of 0.25 gives -100. A content that fits has no way to go
    // and gets 0.
    const double position = -std::max(0.0, overflow(axis)) * fraction;
    axis.vertical ? setContentY(position, move) : setContentX(position, move);
}

void ZdThrowScroll::setContentY(double y, const Move& move)
{
    // The top divider shows only while the content is away from 0. The bottom one, once shown,
    // stays until positionContent() decides anew.
    if (_topDivider) {
        _topDivider->setVisible(y != 0);
        if (y != 0)
            _bottomDivider->setVisible(true);
    }
    moveContent(_y, y, move);
}

void ZdThrowScroll::setContentX(double x, const Move& move)
{
    moveContent(_x, std::min(x, 0.0), move);
}

void ZdThrowScroll::moveContent(const Axis& axis, double position, const Move& move)
{
    if (!_content)
        return;
    // With move.update each step also measures and pulls the content back into its limits;
    // otherwise only the thumbs follow.
    const Callback<void()> follow{this, move.update ? &ZdThrowScroll::update : &ZdThrowScroll::placeThumbs};
    if (move.animate) {
        TweenOptions tween{.ease = Ease::strongOut, .onUpdate = follow, .onComplete = move.onComplete};
        (axis.vertical ? tween.y : tween.x) = position;
        _onMoved = move.onComplete;
        _move = Tween::to(_content, move.time, tween);
        return;
    }
    // Whoever waits for an animated move still hears that it is over.
    const Callback<void()> interrupted = _move && _move->isRunning() ? _onMoved : nullptr;
    // This has to come after the question whether the old move is running, and the callbacks come
    // last because they may destroy the area.
    Tween::killTweensOf(_content);
    axis.move(*_content, position);
    follow();
    move.onComplete();
    interrupted();
}

void ZdThrowScroll::placeThumbs()
{
    for (const Axis* axis : {&_x, &_y}) {
        // At -100 of an overflow of 400 the thumb stands at 0.25. Beyond either end the bar itself
        // keeps the thumb within its travel.
        if (axis->bar)
            axis->bar->setScrollPosition(shareOf(-axis->positionOf(*_content), overflow(*axis)));
    }
}

void ZdThrowScroll::measure()
{
    QRectF shown = _bounds;
    for (const Axis* axis : {&_x, &_y}) {
        if (axis->bar)
            axis->bar->setContentLength(axis->lengthOf(*_content));
    }
    // The visible rectangle grows to take in the bar: with bounds ending at 300 and a bar of 27
    // right below, it ends at 327. A bar that has been given another parent does not count.
    if (_x.bar && _x.bar->parent() == this)
        shown.setBottom(_x.bar->y() + _x.bar->height());
    if (_y.bar && _y.bar->parent() == this)
        shown.setRight(_y.bar->x() + _y.bar->width());
    if (scrollRect() != shown)
        setScrollRect(shown);
    if (_backFitsContent && _content)
        fitBackground();
    placeThumbs();
}

// The background covers the smaller of content and window in each direction: a content of 120 by
// 500 in a window of 200 by 300 gets 120 by 300. Without a colour it is only cleared.
void ZdThrowScroll::fitBackground()
{
    // Drawn anew rather than scaled: a background scaled down to an empty content would never come back.
    const QSizeF size(std::min(_content->width(), _bounds.width()), std::min(_content->height(), _bounds.height()));
    _back->graphics().clear();
    if (_backColor && !size.isEmpty())
        _back->graphics().fillRect({_bounds.topLeft(), size}, *_backColor);
}

void ZdThrowScroll::positionContent()
{
    if (!_content)
        return;
    // A tween left running would carry the content away from its start again.
    Tween::killTweensOf(_content);
    _content->setPosition(_start);
    measure();
    // The bar knows whether the content overflows only after measure() has passed it the new
    // length.
    if (_topDivider && _y.bar) {
        _topDivider->setVisible(false);
        _bottomDivider->setVisible(_y.bar->active());
    }
}

void ZdThrowScroll::update()
{
    if (_content)
        measure();
    for (const Axis* axis : {&_x, &_y}) {
        // A callback of the first axis may have destroyed the area.
        if (!_content || !axis->scrolls)
            continue;
        const double position = axis->positionOf(*_content);
        // If the overflow shrinks to 200 while the content stands at -300, it is moved to -200.
        // The inner minimum keeps the lower limit from exceeding 0 when the content is smaller
        // than the window.
        const double within = std::clamp(position, std::min(0.0, -overflow(*axis)), 0.0);
        if (within != position)
            axis->vertical ? setContentY(within) : setContentX(within);
    }
}

void ZdThrowScroll::updateDimensions(const QRectF& bounds)
{
    if (!_content)
        return;
    _bounds = bounds;
    _mask->updateDimensions(bounds);
    if (_x.bar) {
        _x.bar->updateLength(bounds.width());
        _x.bar->setY(bounds.bottom());
    }
    if (_y.bar) {
        _y.bar->updateLength(bounds.height());
        // The bar's x starts again from the right edge, replacing an offset from
        // setScrollbarPaddingX(). Both bars must be in place before measure() reads their
        // positions.
        _y.bar->setX(bounds.right());
    }
    _backFitsContent = true;
    measure();
    if (_topDivider)
        showTopAndBottomDivider(true, _dividerSpacing);
}

void ZdThrowScroll::setScrollbarPaddingX(double offset)
{
    if (_y.bar) {
        _y.bar->setX(_bounds.right() + offset);
        // The right edge of the visible rectangle depends on the bar's x.
        measure();
    }
}

void ZdThrowScroll::setScrollbarPaddingY(double offset)
{
    if (_y.bar)
        _y.bar->setY(_bounds.y() + offset);
}

void ZdThrowScroll::showTopAndBottomDivider(bool on, double spacing)
{
    _dividerSpacing = spacing;
    for (Ref<Shape>* divider : {&_topDivider, &_bottomDivider}) {
        // Both dividers are made and dropped together, so testing the top one elsewhere is enough
        // for both.
        if (!on) {
            removeChild(std::exchange(*divider, {}));
            continue;
        }
        if (!*divider) {
            *divider = addChild(make<Shape>());
            (*divider)->setVisible(false);
        }
        (*divider)->graphics().clear();
        (*divider)->graphics().fillRect({0, 0, _bounds.width() - spacing, 1}, BaseStyles::colorBlue_50);
    }
    if (on)
        _bottomDivider->setY(_bounds.height() - 1);
}

std::pair<double, double> ZdThrowScroll::range(const Axis& axis) const
{
    // Bounds that begin at 10 and an overflow of 400 give -390 to 10. A content that fits gets two
    // equal ends.
    const double start = axis.of(_bounds.topLeft());
    return {start - std::max(0.0, overflow(axis)), start};
}

void ZdThrowScroll::mouseDownHandler(MouseEvent& event)
{
    const QPointF pointer = globalToLocal(event.stagePoint());
    if (!_bounds.contains(pointer))
        return;
    // A press whose release never arrived is cleared away before a new one begins.
    endPress();
    _onScrollStart();
    if (_stopsPresses)
        event.stopImmediatePropagation();
    // Tested after _onScrollStart, which may have destroyed the area or taken it off the stage.
    // Such a callback also hears of presses on a bar inside the bounds, though these start no
    // throw.
    if (!_content || !stage() || event.targetAs<DisplayObject>()->name() == ThinScrollBar::NAME)
        return;

    Tween::killTweensOf(_content);
    const Sample now{_content->position(), Clock::millis()};
    // The grip is the pointer's place on the content: pointer 50 and content -100 give 150, so a
    // pointer at 30 later wants the content at 30 - 150 = -120.
    _press = {stage(), event.stagePoint(), pointer - now.position, now.time, now, now, stage()->frameRate()};
    addEventListener(Event::ENTER_FRAME, {this, &ZdThrowScroll::throwMouseMove});
    for (const bool capture : {true, false})
        stage()->addEventListener(MouseEvent::MOUSE_UP, {this, &ZdThrowScroll::mouseUpHandler}, {capture});
    stage()->addEventListener(Event::MOUSE_LEAVE, {this, &ZdThrowScroll::release});
    // An area round this one has raised the rate already, and is the one to put it back.
    if (_press->frameRate != DRAG_FRAME_RATE)
        stage()->setFrameRate(DRAG_FRAME_RATE);
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): these run only while the area is pressed
void ZdThrowScroll::throwMouseMove()
{
    if (!_press->stage)
        return endPress();
    for (const Axis* axis : {&_x, &_y}) {
        if (!axis->scrolls)
            continue;
        // Past an end the content moves half as far as the pointer.
        const double wanted = axis->of(mousePosition() - _press->grip);
        const auto [least, greatest] = range(*axis);
        // Within the range both terms are equal and the content keeps up with the pointer. With a
        // range of -400 to 0, a wanted 60 becomes (60 + 0) / 2 = 30.
        axis->move(*_content, (wanted + std::clamp(wanted, least, greatest)) / 2);
    }
    const std::int64_t now = Clock::millis();
    // The throw is measured from the previous sample, so its speed reflects the end of a drag.
    // With frames at 29, 57 and 86 ms, the sample of 0 is still the previous one at 57 and gives
    // way to that of 57 at 86.
    if (now - _press->previous.time > SAMPLE_MILLIS)
        _press->previous = std::exchange(_press->newest, {_content->position(), now});

    Stage& pressedStage = *_press->stage;
    const QPointF pointer = pressedStage.mousePosition();
    // Until both distance and time are exceeded the press may still be a click, so no shield goes
    // up and the release reaches the objects below.
    if (!_press->dragging && QLineF(_press->stagePoint, pointer).length() > _dragDistance &&
        Duration(now - _press->time) > _dragTime) {
        _press->dragging = true;
        _shield->cover(pressedStage);
    }
    placeThumbs();
    // A pointer outside the stage counts as a release. This stays last, because release() empties
    // _press.
    if (!QRectF(0, 0, pressedStage.stageWidth(), pressedStage.stageHeight()).contains(pointer))
        release();
}

void ZdThrowScroll::mouseUpHandler(MouseEvent& event)
{
    // Every area that shares the press must hear the release, so only the objects below the stage are kept from it.
    if (_press->dragging)
        event.stopPropagation();
    // This also removes the listener for the other phase, which would otherwise meet an empty
    // _press.
    release();
}

void ZdThrowScroll::release()
{
    // Copied first, since endPress() empties _press.
    const Sample from = _press->previous;
    endPress();
    const double seconds = double(Clock::millis() - from.time) / 1000;
    const auto throwOn = [&](const Axis& axis) {
        const auto [least, greatest] = range(axis);
        // Moving 30 in 0.1 s gives a speed of 300 per second, and no elapsed time gives 0.
        return InertiaAxis{shareOf(axis.of(_content->position() - from.position), seconds), least, greatest};
    };
    Tween::inertia(_content, {.x = throwOn(_x), .y = throwOn(_y), .onUpdate = {this, &ZdThrowScroll::placeThumbs}});
    _onScrollEnd();
}
// NOLINTEND(bugprone-unchecked-optional-access)

void ZdThrowScroll::endPress()
{
    // Emptied at once, so a repeated call finds no press to undo.
    const auto press = std::exchange(_press, std::nullopt);
    removeEventListener(Event::ENTER_FRAME, {this, &ZdThrowScroll::throwMouseMove});
    _shield->removeFromParent();
    if (!press || !press->stage)
        return;
    for (const bool capture : {true, false})
        press->stage->removeEventListener(MouseEvent::MOUSE_UP, {this, &ZdThrowScroll::mouseUpHandler}, {capture});
    press->stage->removeEventListener(Event::MOUSE_LEAVE, {this, &ZdThrowScroll::release});
    // Only the area that changed the rate restores it: an outer one that found 24 puts 24 back,
    // while an inner one found 35 and leaves it.
    if (press->frameRate != DRAG_FRAME_RATE)
        press->stage->setFrameRate(press->frameRate);
}

void ZdThrowScroll::mouseWheelHandler(MouseEvent& event)
{
    if (event.delta == 0 || !_content || _press)
        return;
    const QPointF before = _content->position();
    // The bar moves its thumb and reports the fraction, which comes back through scrollToYValue()
    // and moves the content.
    if (_y.bar && _y.bar->active()) {
        _y.bar->updateWithDeltaValue(event.delta);
    } else {
        // Without a bar to turn, or one measured before the content grew, the wheel moves the content itself: a line
        // is a fifteenth of the window, as it is through a bar. A strip that only scrolls sideways takes it sideways.
        const Axis& axis = _y.scrolls ? _y : _x;
        if (overflow(axis) <= 0)
            return;
        const auto [least, greatest] = range(axis);
        // In a window 300 high a delta of -3 takes the content from 0 to -60, if it overflows that
        // far.
        const double position = std::clamp(
            axis.positionOf(*_content) + event.delta * axis.of(_bounds.size()) / WHEEL_LINES, least, greatest);
        axis.vertical ? setContentY(position) : setContentX(position);
    }
    // An area that took the wheel keeps it from the areas round it; one at its end lets them have it.
    if (_content && _content->position() != before)
        event.stopPropagation();
}

void ZdThrowScroll::activateListeners(bool state)
{
    // A drag under way ends as if let go, with its throw and _onScrollEnd.
    if (!state && _press && _press->dragging)
        release();
    if (!state)
        removeEventListener(Event::ENTER_FRAME, {this, &ZdThrowScroll::throwMouseMove});
    for (const Axis* axis : {&_x, &_y}) {
        if (axis->bar)
            axis->bar->activateListeners(state);
    }
    // Presses are heard in the capture phase, before the content's own objects. The wheel is heard
    // while bubbling, so an inner area comes first.
    setEventListener(state && _useThrow, MouseEvent::MOUSE_DOWN, {this, &ZdThrowScroll::mouseDownHandler},
                     {.capture = true});
    setEventListener(state, MouseEvent::MOUSE_WHEEL, {this, &ZdThrowScroll::mouseWheelHandler});
}

void ZdThrowScroll::destroy()
{
    // Disarming may release a drag, which starts a throw and calls _onScrollEnd. The callbacks are
    // therefore dropped and the tweens killed only afterwards.
    ZdThrowScroll::activateListeners(false);
    endPress();
    _onScrollStart = _onScrollEnd = _onMoved = {};
    if (const auto content = std::exchange(_content, {})) {
        Tween::killTweensOf(content);
        content->removeChildren();
    }
    destroyAndReset(_x.bar, _y.bar);
    showTopAndBottomDivider(false);
    removeChildren();
}

} // namespace vistrel
