/*
 * Turns the pointer's position into a knob position, and that into the fraction handed to
 * onChange. A press hooks move, leave and release listeners to the stage, so the drag goes on
 * outside the slider until endDrag() takes them off. Call setupBar() before arming the slider,
 * because moveKnob() uses the knob unchecked.
 */
#include "widgets/ui/sliders/ZdHorizontalSlider.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "widgets/ui/scrolling/ScrollAxis.h"

namespace vistrel {

void ZdHorizontalSlider::setupBar(const Ref<DisplayObject>& knob, const Ref<DisplayObject>& background)
{
    addChild(background);
    _knob = addChild(knob);
    _knob->setX(_options.xStartPos);
}

void ZdHorizontalSlider::setXvalue(double fraction)
{
    if (_knob)
        Tween::to(_knob, 0.3s, {.x = _options.xStartPos + fraction * _options.xSize});
}

void ZdHorizontalSlider::moveKnob(const MouseEvent& event)
{
    // With xStartPos 10 and xSize 100, a pointer at 135 gives 125, held to 100, and the knob stops
    // at 110.
    const double travelled =
        std::clamp(globalToLocal(event.stagePoint()).x() - _options.xStartPos, 0.0, _options.xSize);
    // A glide begun by setXvalue() would otherwise keep pulling the knob away from the pointer.
    Tween::killTweensOf(_knob);
    _knob->setPosition(_options.xStartPos + travelled, _options.yStartPos);
}

void ZdHorizontalSlider::report()
{
    _options.onChange(shareOf(_knob->x() - _options.xStartPos, _options.xSize));
}

void ZdHorizontalSlider::press(MouseEvent& event)
{
    event.stopPropagation();
    moveKnob(event);
    // Kept so that endDrag() finds the stage holding the listeners, even if the slider has left
    // it.
    _dragStage = stage();
    _dragStage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &ZdHorizontalSlider::drag});
    _dragStage->addEventListener(Event::MOUSE_LEAVE, {this, &ZdHorizontalSlider::release});
    // A release on a button never bubbles back to the stage, and one on the bare stage has no capture phase.
    for (const bool capture : {true, false})
        _dragStage->addEventListener(MouseEvent::MOUSE_UP, {this, &ZdHorizontalSlider::release}, {capture});
}

void ZdHorizontalSlider::drag(MouseEvent& event)
{
    moveKnob(event);
    event.stopImmediatePropagation();
    report();
}

void ZdHorizontalSlider::release()
{
    endDrag();
    report();
}

void ZdHorizontalSlider::endDrag()
{
    // Emptying the member first makes a further call do nothing.
    if (const auto dragStage = std::exchange(_dragStage, {}))
        dragStage->removeEventListeners(this);
}

void ZdHorizontalSlider::activateListeners(bool state)
{
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ZdHorizontalSlider::press});
    if (!state)
        endDrag();
}

void ZdHorizontalSlider::destroy()
{
    activateListeners(false);
    _options.onChange = {};
    _knob.reset();
    removeChildren();
}

} // namespace vistrel
