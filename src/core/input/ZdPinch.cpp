/*
 * Turns touches into pinch ratios and pans by comparing the span of the first two fingers before
 * and after each move. Touches begin and move on the source, while lifts are heard on the main
 * stage. The flags last from the first finger down to the last one up.
 */
#include "core/input/ZdPinch.h"

#include "platform/display/Stage.h"

namespace vistrel {

void ZdPinch::activateListeners(bool state)
{
    if (const Ref<EventDispatcher> source = _options.source) {
        const ListenOptions options{_options.useTouchEventCapture, _options.listenerPriority};
        source->setEventListener(state, TouchEvent::TOUCH_BEGIN, {this, &ZdPinch::touchBegan}, options);
        source->setEventListener(state, TouchEvent::TOUCH_MOVE, {this, &ZdPinch::touchMoved}, options);
    }
    // A finger that is lifted beside the source must not stay counted.
    Stage::main()->setEventListener(state, TouchEvent::TOUCH_END, {this, &ZdPinch::touchEnded}, {.capture = true});
    Stage::main()->setEventListener(state, TouchEvent::TOUCH_END, {this, &ZdPinch::touchEnded});
    if (!state)
        _touches.clear();
}

void ZdPinch::consume(TouchEvent& event) const
{
    if (_options.stopPropagationOfEvents)
        event.stopPropagation();
}

void ZdPinch::touchBegan(TouchEvent& event)
{
    consume(event);
    if (_touches.count() == 0)
        _movedAlone = _transformed = false;
    _touches.add(event.touchPointID, event.stagePoint());
}

void ZdPinch::touchMoved(TouchEvent& event)
{
    const auto step = _touches.move(event.touchPointID, event.stagePoint());
    if (!step)
        return;
    consume(event);
    if (_touches.count() == 1) {
        _movedAlone = true;
        return;
    }
    // Reported once, and only if a finger moved alone before; two fingers that land together start
    // without it.
    if (std::exchange(_movedAlone, false))
        _options.onDuoStart();
    _transformed = true;
    // Fingers on one point give no usable ratio. Otherwise, if one stays at x 0 and the other goes
    // from 100 to 150, the ratio is 1.5 and the pan 25.
    if (step->before.length() > 0 && step->after.length() > 0)
        _options.onPinch(step->after.length() / step->before.length());
    _options.onTransform(step->after.center() - step->before.center());
}

void ZdPinch::touchEnded(TouchEvent& event)
{
    // Both stage listeners can hear the same lift; the second finds the finger gone and reports
    // nothing.
    if (!_touches.remove(event.touchPointID))
        return;
    consume(event);
    if (_touches.count() == 0)
        _options.allTouchPointsUp(_transformed);
    if (_touches.count() < 2)
        _options.onDuoEnd();
}

} // namespace vistrel
