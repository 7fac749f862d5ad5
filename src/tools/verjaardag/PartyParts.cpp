/*
 * Wraps library clips as the switchable and moving pieces of a birthday scene. A chosen look is a
 * frame of the clip, the message sways through a frame listener, and the cake rises through a
 * tween. Presses on those two go no further, while the wall takes no mouse input. Teardown undoes
 * listeners and tweens before the clip is let go.
 */
#include "tools/verjaardag/PartyParts.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "tools/verjaardag/BirthdayState.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double TOOL_WIDTH = 850;
constexpr Duration RISE_TIME = 3s;

void stopHere(MouseEvent& event)
{
    event.stopPropagation();
}

void release(Ref<MovieClip>& clip)
{
    // The member is emptied before the teardown starts, so a second call finds nothing to do.
    if (const auto held = std::exchange(clip, {})) {
        held->removeFromParent();
        DestroyUtil::deepDestroyContainer(held);
    }
}

} // namespace

backgroundVerjaardag::backgroundVerjaardag(const Ref<MovieClip>& clip) : _clip(addChild(clip))
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void backgroundVerjaardag::setBackgroundTo(int index)
{
    // Frames count from 1: index 2 shows frame 3, and index 9 is held to 3 and shows frame 4.
    _clip->gotoAndStop(std::clamp(index, 0, BirthdayState::BACKGROUNDS - 1) + 1);
}

int backgroundVerjaardag::shown() const
{
    return _clip->currentFrame() - 1;
}

void backgroundVerjaardag::destroy()
{
    release(_clip);
    Sprite::destroy();
}

floatName::floatName(const Ref<MovieClip>& clip, double swayCentre) : _clip(addChild(clip)), _swayCentre(swayCentre)
{
    setX(swayCentre);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &stopHere});
}

void floatName::start()
{
    // Starting twice adds the listener once, because the old flag is tested as the new one is set.
    if (!std::exchange(_swaying, true))
        addEventListener(Event::ENTER_FRAME, {this, &floatName::tick});
}

void floatName::pause()
{
    _swaying = false;
    removeEventListener(Event::ENTER_FRAME, {this, &floatName::tick});
}

void floatName::tick()
{
    _a += 0.06;
    _b += 0.01;
    // The message swings 30 to each side of its centre, and between 20 and 40 in height.
    setPosition(_swayCentre + 30 * std::sin(_a), 30 + 10 * std::cos(_b));
}

void floatName::destroy()
{
    pause();
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &stopHere});
    release(_clip);
    Sprite::destroy();
}

pie::pie(const Ref<MovieClip>& clip) : _clip(addChild(clip))
{
    setVisible(false);
    setScale(SCALE);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &stopHere});
    addEventListener(Event::ADDED_TO_STAGE, {this, &pie::centre});
}

void pie::centre()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &pie::centre});
    // A clip 400 wide becomes 480 at this scale, so x is (850 - 480) / 2 = 185.
    setX(std::floor((TOOL_WIDTH - _clip->width() * SCALE) / 2));
}

void pie::start()
{
    setY(START_Y);
    setVisible(true);
    // The cake rises from 550 to 305.
    Tween::to(this, RISE_TIME, {.y = START_Y - RISE});
}

void pie::pause()
{
    setVisible(false);
}

void pie::selectPie(int index)
{
    _clip->gotoAndStop(std::clamp(index, 0, BirthdayState::PIES - 1) + 1);
}

void pie::setAge(int index)
{
    if (const auto candles = _clip->find<MovieClip>("kaarsjes"))
        candles->gotoAndStop(std::clamp(index, 0, BirthdayState::AGES - 1) + 1);
}

void pie::destroy()
{
    Tween::killTweensOf(this);
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &stopHere});
    removeEventListener(Event::ADDED_TO_STAGE, {this, &pie::centre});
    release(_clip);
    Sprite::destroy();
}

} // namespace vistrel
