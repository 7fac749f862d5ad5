#include "core/input/GestureRecognizers.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace vistrel {

namespace {

template <class Recognizer>
void listen(bool state, const Weak<EventDispatcher>& from, Recognizer* recognizer,
            void (Recognizer::*began)(TouchEvent&), void (Recognizer::*moved)(TouchEvent&),
            void (Recognizer::*ended)(TouchEvent&))
{
    if (const Ref<EventDispatcher> source = from) {
        source->setEventListener(state, TouchEvent::TOUCH_BEGIN, {recognizer, began});
        source->setEventListener(state, TouchEvent::TOUCH_MOVE, {recognizer, moved});
    }
    // A finger lifted beside the source must not stay counted.
    if (const auto stage = Stage::main())
        stage->setEventListener(state, TouchEvent::TOUCH_END, {recognizer, ended}, {.capture = true});
}

} // namespace

void ZdPanRecognizer::activateListeners(bool state)
{
    listen(state, _options.source, this, &ZdPanRecognizer::touchBegan, &ZdPanRecognizer::touchMoved,
           &ZdPanRecognizer::touchEnded);
    if (!state)
        _touches.clear();
}

void ZdPanRecognizer::touchBegan(TouchEvent& event)
{
    if (_touches.count() == 0)
        _began = _tooMany = false;
    _touches.add(event.touchPointID, event.stagePoint());
    _tooMany = _tooMany || _touches.count() > _options.maxTouches;
}

void ZdPanRecognizer::touchMoved(TouchEvent& event)
{
    const auto step = _touches.move(event.touchPointID, event.stagePoint());
    if (!step || _tooMany)
        return;
    const double offset = step->after.p1().x() - step->before.p1().x();
    if (offset == 0 && step->after.p1() == step->before.p1())
        return;
    const GesturePhase phase = std::exchange(_began, true) ? GesturePhase::Changed : GesturePhase::Began;
    _options.onPan(phase, offset, event.stagePoint());
}

void ZdPanRecognizer::touchEnded(TouchEvent& event)
{
    _touches.remove(event.touchPointID);
}

void ZdPinchRecognizer::activateListeners(bool state)
{
    listen(state, _options.source, this, &ZdPinchRecognizer::touchBegan, &ZdPinchRecognizer::touchMoved,
           &ZdPinchRecognizer::touchEnded);
    if (!state)
        _touches.clear();
}

void ZdPinchRecognizer::touchBegan(TouchEvent& event)
{
    if (_touches.count() == 0)
        _began = false;
    _touches.add(event.touchPointID, event.stagePoint());
}

void ZdPinchRecognizer::touchMoved(TouchEvent& event)
{
    const auto step = _touches.move(event.touchPointID, event.stagePoint());
    if (!step || _touches.count() < 2)
        return;
    const double before = std::abs(step->before.dx());
    const double after = std::abs(step->after.dx());
    if (before <= 0 || after <= 0)
        return;
    const GesturePhase phase = std::exchange(_began, true) ? GesturePhase::Changed : GesturePhase::Began;
    _options.onPinch(phase, after / before, step->after.center());
}

void ZdPinchRecognizer::touchEnded(TouchEvent& event)
{
    if (_touches.remove(event.touchPointID) && _touches.count() < 2)
        _began = false;
}

} // namespace vistrel
