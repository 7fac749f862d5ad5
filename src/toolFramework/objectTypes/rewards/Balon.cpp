/*
 * Lifts a balloon by its speed on each frame while a sine moves it sideways, and calls a callback
 * when it is pressed or has a y below 0. Starting it subscribes to the press and the frame event,
 * and setStartParams draws the random values that the frame step then reads. The frame step
 * restarts a balloon by itself once it is more than its own height above 0.
 */
#include "toolFramework/objectTypes/rewards/Balon.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double MIN_SPEED = 2;
constexpr double MAX_SPEED = 8;
constexpr double SWAY_STEP = 0.05;
constexpr double SPREAD_Y = 50;
constexpr int WIDTH = 850;
constexpr Duration FADE_IN = 1s;

double uniform(double low, double high)
{
    return low + Random::next() * (high - low);
}

} // namespace

balon::balon(Ref<MovieClip> picture, BurstCallback onBurst) : _picture(std::move(picture)), _onBurst(std::move(onBurst))
{
    addChild(_picture);
    setMouseChildren(false);
    setAlpha(0);
    setVisible(false);
}

void balon::start()
{
    enableClick();
    startAnimating();
}

void balon::startAnimating()
{
    setStartParams();
    // The old flag keeps a second start from adding the listener again; it then only draws new
    // values.
    if (!std::exchange(_animating, true))
        addEventListener(Event::ENTER_FRAME, {this, &balon::tick});
    setVisible(true);
}

void balon::stopAnimating()
{
    setVisible(false);
    setAlpha(0);
    setStartParams();
    _animating = false;
    removeEventListener(Event::ENTER_FRAME, {this, &balon::tick});
}

void balon::setStartParams()
{
    _swayPhase = uniform(0, 20);
    // A draw of 0 gives ceil 0, which the clamp lifts to frame 1; 0.5 gives frame 3.
    if (const auto back = _picture ? _picture->find<MovieClip>("back") : Ref<MovieClip>())
        back->gotoAndStop(std::clamp(int(std::ceil(Random::next() * COLOURS)), 1, COLOURS));
    speed = uniform(MIN_SPEED, MAX_SPEED);
    // Faster balloons are larger: speed 2 gives a scale of 0.7, speed 8 gives 1.
    setScale(0.7 + (speed - MIN_SPEED) * 0.05);
    setY(startPosY + uniform(0, SPREAD_Y) - SPREAD_Y / 2);
    _swayCentre = int(uniform(0, WIDTH));
    Tween::to(this, FADE_IN, {.alpha = 1});
}

void balon::enableClick()
{
    disableClick();
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &balon::pressed});
}

void balon::disableClick()
{
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &balon::pressed});
}

void balon::tick()
{
    // Between 0 and -height the callback below runs on each frame until something restarts the
    // balloon.
    if (y() < -height())
        setStartParams();
    if (y() < 0 && _onBurst)
        _onBurst(Ref<balon>(this), QPointF(x(), y()));
    _swayCounter += SWAY_STEP;
    setY(y() - speed);
    setX(_swayCentre + SWAY * std::sin(_swayPhase + _swayCounter));
}

void balon::pressed(MouseEvent& event)
{
    event.stopPropagation();
    if (_onBurst)
        _onBurst(Ref<balon>(this), std::nullopt);
}

void balon::destroy()
{
    removeEventListener(Event::ENTER_FRAME, {this, &balon::tick});
    disableClick();
    _animating = false;
    _onBurst = nullptr;
    Tween::killTweensOf(this);
    if (const auto picture = std::exchange(_picture, {})) {
        picture->removeFromParent();
        DestroyUtil::deepDestroyContainer(picture);
    }
    Sprite::destroy();
}

} // namespace vistrel
