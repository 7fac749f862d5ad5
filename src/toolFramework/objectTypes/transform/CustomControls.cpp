/*
 * Keeps buttons at fixed places around the object framed by the transform tool and lets them act
 * on it. controlInit() subscribes to the tool's events: changes of target or transform lead to
 * place(), and a press leads to controlDown(), which calls the subclass's pressed(). The tool's
 * events reach each control, so a control first asks isCurrent() before it reacts.
 */
#include "toolFramework/objectTypes/transform/CustomControls.h"

#include "platform/library/MovieClip.h"
#include "toolFramework/subtool/TransformTool.h"

#include <QLineF>

namespace vistrel::subtool {

CustomButtonControl::CustomButtonControl(const Ref<DisplayObject>& button, double distance, double degrees)
    : _button(addChild(button)), _distance(distance), _degrees(degrees)
{}

void CustomButtonControl::controlInit()
{
    for (const auto type :
         {TransformTool::NEW_TARGET, TransformTool::TRANSFORM_TOOL, TransformTool::CONTROL_TRANSFORM_TOOL})
        transformTool->addEventListener(type, {this, &CustomButtonControl::place});
    transformTool->addEventListener(TransformTool::CONTROL_DOWN, {this, &CustomButtonControl::controlDown});
    place();
}

void CustomButtonControl::place()
{
    if (!transformTool->target())
        return;
    // QLineF angles run counter-clockwise, so a clockwise offset is subtracted. For an upright
    // object the line's angle is 90: an offset of 45 gives 45, up and to the right, and -45 gives
    // 135, up and to the left. The line follows the object's own axis, so the button turns with
    // it.
    const QLineF up(transformTool->boundsBottom(), transformTool->boundsTop());
    _button->setPosition(up.p2() + QLineF::fromPolar(_distance, up.angle() - _degrees).p2());
}

bool CustomButtonControl::isCurrent() const
{
    return transformTool->currentControl().get() == this;
}

Ref<DisplayObject> CustomButtonControl::targetOnMap() const
{
    const auto target = transformTool->target();
    return target && target->parent() && target->parent()->name() == MAP_NAME ? target : nullptr;
}

void CustomButtonControl::controlDown()
{
    if (!isCurrent())
        return;
    setReferencePoint(transformTool->mousePosition());
    pressed();
}

void CustomRotationControl::controlInit()
{
    CustomButtonControl::controlInit();
    transformTool->addEventListener(TransformTool::CONTROL_MOVE, {this, &CustomRotationControl::turn});
    transformTool->cursor(TransformCursor::Rotate)->addReference(this);
}

void CustomRotationControl::turn(Event& event)
{
    if (!isCurrent())
        return;
    transformTool->rotationInteraction();
    // The move has been used up by the rotation, so listeners that come later for this event must
    // not act on it as well.
    event.stopImmediatePropagation();
}

void CustomNextFrameControl::controlInit()
{
    CustomButtonControl::controlInit();
    transformTool->cursor(TransformCursor::Rotate)->addReference(this);
}

void CustomNextFrameControl::pressed()
{
    if (const auto clip = targetOnMap().as<MovieClip>()) {
        // Frames count from 1: of three frames, 1 leads to 2, and 3 % 3 + 1 leads back to 1.
        clip->gotoAndStop(clip->currentFrame() % clip->totalFrames() + 1);
        transformTool->draw();
    }
}

void CustomDeleteControl::pressed()
{
    if (const auto target = targetOnMap()) {
        target->removeFromParent();
        // The tool must let go of the object too, or its frame would stay around something no
        // longer on the map.
        transformTool->setTarget(nullptr);
    }
}

} // namespace vistrel::subtool
