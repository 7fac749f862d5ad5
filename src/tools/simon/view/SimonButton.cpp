/*
 * Shows a button as two stacked pictures and flashes it by fading the lit one in and out while the
 * whole button swells slightly. A press goes through doUp, which reports it and then flashes;
 * doAnimate starts the rise and hands over to doAnimateBack for the fall.
 */
#include "tools/simon/view/SimonButton.h"

#include "platform/tween/Tween.h"
#include "tools/simon/SimonDocClass_591.h"

namespace vistrel {

namespace {

constexpr double LIT_SCALE = 1.05;

Duration seconds(double value)
{
    return std::chrono::duration<double>(value);
}

} // namespace

SimonButton::SimonButton(const Weak<SimonDocClass_591>& main, int id, const Ref<DisplayObject>& off,
                         const Ref<DisplayObject>& on, Callback<void(int)> onClick)
    : _main(main), _id(id), _imageOn(on), _onClick(std::move(onClick))
{
    addChild(off);
    addChild(on);
    on->setAlpha(0);
    setMouseEnabled(false);
}

void SimonButton::setButtonActive(bool active)
{
    _buttonActive = active;
    setMouseEnabled(active);
}

bool SimonButton::lit() const
{
    return _imageOn->alpha() > 0;
}

void SimonButton::doUp()
{
    if (!_buttonActive)
        return;
    _onClick(_id);
    // The mode is checked in doAnimate after the click callback has run, so a press that ends the
    // playing mode gives no flash. At an interval of 1 second the flash takes 0.8: 0.4 up and 0.4
    // down.
    if (_main)
        doAnimate(SimonGame::FLASH_SHARE * _main->updateTime());
}

void SimonButton::doAnimate(double seconds_)
{
    if (!_main || _main->mode() != SimonDocClass_591::PLAYING)
        return;
    _main->playSound(_id);
    setMouseEnabled(false);
    // Running tweens are stopped first, so that an earlier fade does not work against the new one.
    Tween::killTweensOf(_imageOn);
    Tween::killTweensOf(this);
    Tween::to(_imageOn, seconds(seconds_ / 2), {.alpha = 1});
    Tween::to(this, seconds(seconds_ / 2),
              {.scale = LIT_SCALE, .onComplete = {this, [this, seconds_] { doAnimateBack(seconds_ / 2); }}});
}

void SimonButton::doAnimateBack(double seconds_)
{
    setMouseEnabled(_buttonActive);
    Tween::to(_imageOn, seconds(seconds_), {.alpha = 0});
    Tween::to(this, seconds(seconds_), {.scale = 1});
}

void SimonButton::destroy()
{
    Tween::killTweensOf(_imageOn);
    Tween::killTweensOf(this);
    _onClick = {};
    removeChildren();
}

} // namespace vistrel
