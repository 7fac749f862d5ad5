/*
 * Registers mouse and, on request, touch listeners on a layer and the stage, and passes their
 * events on as numbered pointers. listen() sets everything up and stop() undoes it, including the
 * hit area. Events of the first finger's touch are dropped, because the mouse events already
 * report it as PRIMARY.
 */
#include "board/draw/PointerInput.h"

#include "core/config/Config.h"
#include "platform/display/Stage.h"
#include "platform/input/Multitouch.h"

namespace vistrel {

namespace {

constexpr int MOUSE_PRIORITY = 500, TOUCH_PRIORITY = 600;

/// None for the touch events of the first finger, which comes as the mouse too.
std::optional<int> pointerOf(const PointerEvent& event)
{
    const auto* touch = dynamic_cast<const TouchEvent*>(&event);
    if (!touch)
        return PointerInput::PRIMARY;
    return touch->isPrimaryTouchPoint ? std::nullopt : std::optional(touch->touchPointID);
}

void consume(PointerEvent& event)
{
    event.stopPropagation();
    event.updateAfterEvent();
}

} // namespace

bool PointerInput::multiTouchWritingAvailable()
{
    return Config::SUPPORTSTOUCHPOINTS && Config::MAXTOUCHPOINTS > 0 && Config::multiTouchWriting;
}

void PointerInput::listen(const Ref<Stage>& stage, const Ref<InteractiveObject>& layer,
                          const Ref<DisplayObject>& hitArea, bool furtherFingers)
{
    // Undoes an earlier listen(), whose listeners and hit area would otherwise stay on the old
    // layer.
    stop();
    _stage = stage;
    // Without a layer, the stage takes its place, and no hit area is set.
    _layer = layer ? layer : Ref<InteractiveObject>(stage);
    if (const auto sprite = layer.as<Sprite>(); sprite && hitArea) {
        sprite->setHitArea(hitArea);
        // Remembered so that stop() resets a hit area only where this method has set one.
        _layerWithHitArea = sprite;
    }
    listenTo(MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MOUSE_PRIORITY);
    if (furtherFingers) {
        Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
        listenTo(TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END, TOUCH_PRIORITY);
    }
}

template <class E>
void PointerInput::listenTo(EventType<E> press, EventType<E> move, EventType<E> release, int priority)
{
    _layer->addEventListener(press, {this, &PointerInput::pressed});
    if (!_options.movesAnywhere)
        _layer->addEventListener(move, {this, &PointerInput::moved});
    // Outside the window the stage itself is the target, which no capturing listener hears.
    for (const bool capture : {true, false}) {
        // A release that the capturing listener uses is stopped there. An unused one can reach the
        // second listener as well, so onUp must cope with being asked again about a pointer that
        // is not drawing.
        _stage->addEventListener(release, {this, &PointerInput::released}, {capture, priority});
        if (_options.movesAnywhere)
            _stage->addEventListener(move, {this, &PointerInput::moved}, {capture, priority});
    }
}

void PointerInput::stop()
{
    // The pointers are weak, so each object may be gone by now and is checked separately.
    if (_stage)
        _stage->removeEventListeners(this);
    if (_layer)
        _layer->removeEventListeners(this);
    if (_layerWithHitArea)
        _layerWithHitArea->setHitArea(nullptr);
    _stage.reset();
    _layer.reset();
    _layerWithHitArea.reset();
}

void PointerInput::pressed(PointerEvent& event)
{
    if (const auto pointer = pointerOf(event)) {
        // A press is consumed before the callback, whatever that does. Moves and releases are
        // consumed only if the callback answers that the pointer was drawing.
        consume(event);
        _options.onDown(*pointer, event.stagePoint());
    }
}

void PointerInput::moved(PointerEvent& event)
{
    if (const auto pointer = pointerOf(event); pointer && _options.onMove(*pointer, event.stagePoint()))
        consume(event);
}

void PointerInput::released(PointerEvent& event)
{
    if (const auto pointer = pointerOf(event); pointer && _options.onUp(*pointer, event.stagePoint()))
        consume(event);
}

} // namespace vistrel
