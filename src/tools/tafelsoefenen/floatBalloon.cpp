/*
 * Moves one balloon up the field frame by frame and reports a press on it. startAnimating hooks
 * step to the frame event, and step moves the balloon, fades it near the top and calls drawStart
 * to begin again below. Clicks are switched separately, so a balloon can go on rising after it has
 * stopped reacting.
 */
#include "tools/tafelsoefenen/floatBalloon.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr Duration FADE = 1s;
constexpr double SWAY = 40, PHASE_STEP = 0.05, FADE_HEIGHT = 50, START_SPREAD = 50;
constexpr double DESIGN_RATE = 30;

} // namespace

floatBalloon::floatBalloon(const Ref<MovieClip>& clip, OnHit onHit) : _clip(addChild(clip)), _onHit(std::move(onHit))
{
    // The balloon itself receives the press, not the clip or the text inside it.
    setMouseChildren(false);
    setAlpha(0);
}

void floatBalloon::setValueText(int number)
{
    _number = number;
    if (const auto field = _clip->find<TextField>("value"))
        field->setText(QString::number(number));
}

void floatBalloon::enableClick()
{
    // Never armed twice.
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &floatBalloon::pressed});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &floatBalloon::pressed});
    setButtonMode(true);
    _clickable = true;
}

void floatBalloon::disableClick()
{
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &floatBalloon::pressed});
    setButtonMode(false);
    _clickable = false;
}

void floatBalloon::pressed(MouseEvent& event)
{
    event.stopPropagation();
    if (!_onHit)
        return;
    // Clicks go off before the callback runs, so a callback that arms the balloon again is not
    // undone here.
    disableClick();
    _onHit(_number, Ref<floatBalloon>(this));
}

void floatBalloon::drawStart()
{
    // A random offset for each run keeps the balloons from swaying in step.
    _phaseOffset = Random::next() * 20;
    if (const auto back = _clip->find<MovieClip>("back"))
        back->gotoAndStop(int(std::ceil(Random::next() * 4)) + 2);
    speed = baseSpeed + Random::next();
    // Spreads the start over 50 around startPosY: with 520, from 495 to 545.
    setY(startPosY + Random::next() * START_SPREAD - START_SPREAD / 2);
    Tween::to(Ref<floatBalloon>(this), FADE, {.alpha = 1});
}

void floatBalloon::startAnimating()
{
    _fading = false;
    drawStart();
    // A balloon may be restarted while it still rises. Taking the listener off first keeps step
    // from running twice a frame.
    removeEventListener(Event::ENTER_FRAME, {this, &floatBalloon::step});
    addEventListener(Event::ENTER_FRAME, {this, &floatBalloon::step});
    _animating = true;
    setVisible(true);
}

void floatBalloon::stopAnimating()
{
    setVisible(false);
    setAlpha(0);
    _fading = false;
    drawStart();
    removeEventListener(Event::ENTER_FRAME, {this, &floatBalloon::step});
    _animating = false;
}

void floatBalloon::step()
{
    if (y() < -height()) {
        drawStart();
        _fading = false;
    }
    // _fading lets the fade start once per run instead of on every frame above this height.
    if (y() < FADE_HEIGHT && !_fading) {
        Tween::to(Ref<floatBalloon>(this), FADE, {.alpha = 0});
        _fading = true;
    }
    // The motion is set for 30 frames a second, whatever the stage runs at.
    const double frames = stage() && stage()->frameRate() > 0 ? DESIGN_RATE / stage()->frameRate() : 1;
    // At 60 frames a second, frames is 0.5, so a speed of 2.5 moves the balloon 1.25 a frame.
    // Without a stage it counts as 1.
    _phase += PHASE_STEP * frames;
    setY(y() - speed * frames);
    // Worked out from the fixed lane each time, so the sway cannot drift.
    setX(_xPos + std::sin(_phaseOffset + _phase) * SWAY);
}

void floatBalloon::destroy()
{
    // The tweens hold a Ref to this balloon, so they are ended before it is taken apart.
    Tween::killTweensOf(Ref<floatBalloon>(this));
    disableClick();
    removeEventListener(Event::ENTER_FRAME, {this, &floatBalloon::step});
    _animating = false;
    _onHit = {};
    if (_clip) {
        _clip->removeFromParent();
        _clip = {};
    }
    removeFromParent();
}

} // namespace vistrel
