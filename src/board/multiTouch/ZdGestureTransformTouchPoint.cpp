/*
 * Follows the fingers on one page object and changes its matrix as they move. The first touch
 * stores the matrix and adds listeners on the stage; a move applies its step as a drag or a pinch;
 * the last lift removes those listeners and reports. _touches holds the fingers of the running
 * gesture, and its count decides between these cases.
 */
#include "board/multiTouch/ZdGestureTransformTouchPoint.h"

#include "board/Vistrel.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/Decorations.h"
#include "board/stageObjects/StageObject.h"
#include "core/input/ListenAnywhere.h"
#include "core/interfaces/input/IMouseInputPreventDefault.h"

namespace vistrel {

namespace {

/// For the object's bounds on the stage.
constexpr double MIN_SIDE = 115, MAX_SIDE = 3500;

} // namespace

ZdGestureTransformTouchPoint::ZdGestureTransformTouchPoint(Options options) : _options(std::move(options))
{
    _options.object->addEventListener(TouchEvent::TOUCH_BEGIN, {this, &ZdGestureTransformTouchPoint::touchBegan});
}

void ZdGestureTransformTouchPoint::destroy()
{
    if (_options.object)
        _options.object->removeEventListeners(this);
    if (_touches.count() > 0)
        Stage::main()->removeEventListeners(this);
    _touches.clear();
}

void ZdGestureTransformTouchPoint::touchBegan(TouchEvent& event)
{
    event.stopPropagation();
    const Ref<StageObject> object = _options.object;
    // A touched control that claims its input is left alone, and its finger does not join
    // _touches.
    if (const auto control = event.targetAs<IMouseInputPreventDefault>(); control && control->prevent())
        return;
    if (object->locked())
        return object->mainApp.mySat->processClick(object);
    // Has to come before add, which ends the count of 0. Listening on the stage lets a finger
    // leave the object without losing it.
    if (_touches.count() == 0) {
        _startMatrix = object->matrix();
        listenAnywhere(*Stage::main(), TouchEvent::TOUCH_MOVE, {this, &ZdGestureTransformTouchPoint::touchMoved});
        listenAnywhere(*Stage::main(), TouchEvent::TOUCH_END, {this, &ZdGestureTransformTouchPoint::touchEnded});
    }
    _touches.add(event.touchPointID, event.stagePoint());
}

void ZdGestureTransformTouchPoint::touchMoved(TouchEvent& event)
{
    const Ref<StageObject> object = _options.object;
    const auto step = _touches.move(event.touchPointID, event.stagePoint());
    if (!step || object->locked())
        return;
    // Steps arrive in stage coordinates, but position and matrix belong to the parent: in a parent
    // scaled by 2, a move of 20 becomes 10.
    const QTransform toParent = object->parent()->concatenatedMatrix().inverted();
    const QLineF before = toParent.map(step->before), after = toParent.map(step->after);
    if (_touches.count() == 1)
        object->setPosition(object->position() + after.p1() - before.p1());
    else
        pinch(before, after);
    if (const auto responder = object.as<IRespondToTransformChanges>())
        responder->respondToTransformChanges();
}

void ZdGestureTransformTouchPoint::pinch(QLineF before, QLineF after)
{
    // Fingers on one point give neither a ratio nor a direction.
    if (before.length() == 0 || after.length() == 0)
        return;
    const Ref<StageObject> object = _options.object;
    const QTransform previous = object->matrix();
    // Fingers going from 100 to 120 apart give 1.2. The chain below works from its end: old centre
    // to the origin, scale, turn, then out to the new centre.
    const double factor = after.length() / before.length();
    // What lay between the fingers stays between them.
    object->setMatrix(previous * QTransform::fromTranslate(after.center().x(), after.center().y())
                                     .rotate(_options.rotateGestureActive ? after.angleTo(before) : 0)
                                     .scale(factor, factor)
                                     .translate(-before.center().x(), -before.center().y()));
    // The bounds are measured with the new matrix in place, so a refused step is first set and
    // then undone.
    const QSizeF size = object->getBounds(Stage::main()).size();
    if (std::min(size.width(), size.height()) < MIN_SIDE || std::max(size.width(), size.height()) > MAX_SIDE)
        object->setMatrix(previous);
}

void ZdGestureTransformTouchPoint::touchEnded(TouchEvent& event)
{
    // With one of two fingers lifted, the other goes on as a drag.
    if (!_touches.remove(event.touchPointID) || _touches.count() > 0)
        return;
    Stage::main()->removeEventListeners(this);
    const bool wobble = SelectAndTransform::isWobble(_startMatrix, _options.object->matrix());
    if (wobble)
        _options.object->setMatrix(_startMatrix);
    _options.allTouchPointsUp(!wobble, _startMatrix);
}

} // namespace vistrel
