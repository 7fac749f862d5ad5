/*
 * Keeps each cursor beside the pointer and decides when it is seen. References report contact
 * through mouse events; between drags that contact decides, while during a drag it is whether the
 * dragged control stands among the references. The tool's events make the cursor check again or
 * follow, and the tool's settings decide whether it is counter-transformed.
 */
#include "toolFramework/subtool/TransformToolControl.h"

#include "platform/events/InputEvents.h"
#include "toolFramework/subtool/TransformTool.h"

namespace vistrel::subtool {

Ref<DisplayObject> TransformToolControl::relatedObject()
{
    return _relatedObject ? _relatedObject.get() : this;
}

void TransformToolControl::counterTransform()
{
    // With its own matrix reset, the concatenated one holds just the ancestors'.
    setMatrix({});
    setMatrix(concatenatedMatrix().inverted());
}

void TransformToolCursor::controlInit()
{
    for (const auto type : {TransformTool::TRANSFORM_TOOL, TransformTool::CONTROL_TRANSFORM_TOOL})
        transformTool->addEventListener(type, {this, &TransformToolCursor::follow});
    for (const auto type : {TransformTool::CONTROL_DOWN, TransformTool::CONTROL_PREFERENCE})
        transformTool->addEventListener(type, {this, &TransformToolCursor::updateVisible});
    // The control is still current here, so updateVisible() would judge by the drag that is
    // ending.
    transformTool->addEventListener(TransformTool::CONTROL_UP, {this, [this] { setVisible(_contact); }});
    transformTool->addEventListener(TransformTool::NEW_TARGET, {this, [this] { setContact(false); }});
    updateVisible();
}

void TransformToolCursor::addReference(const Ref<DisplayObject>& reference)
{
    if (!reference || !_references.insert(reference).second)
        return;
    reference->addEventListener(MouseEvent::MOUSE_MOVE, {this, &TransformToolCursor::follow});
    reference->addEventListener(MouseEvent::MOUSE_DOWN, {this, &TransformToolCursor::reached});
    reference->addEventListener(MouseEvent::ROLL_OVER, {this, &TransformToolCursor::reached});
    reference->addEventListener(MouseEvent::ROLL_OUT, {this, [this] { setContact(false); }});
}

void TransformToolCursor::removeReference(const Ref<DisplayObject>& reference)
{
    if (reference && _references.erase(reference) > 0)
        reference->removeEventListeners(this);
}

void TransformToolCursor::reached(MouseEvent& event)
{
    // During a drag the icon keeps the direction it had at the press.
    if (transformTool && !transformTool->currentControl())
        touched(event.currentTargetAs<DisplayObject>());
    setContact(true);
}

void TransformToolCursor::setContact(bool contact)
{
    _contact = contact;
    // The contact is noted during a drag too, but shows only at CONTROL_UP.
    if (transformTool && !transformTool->currentControl())
        updateVisible();
}

void TransformToolCursor::updateVisible()
{
    const auto dragged = transformTool->currentControl();
    setVisible(dragged ? _references.contains(dragged->relatedObject()) : _contact);
    follow();
}

void TransformToolCursor::follow()
{
    if (!parent() || !visible() || !transformTool)
        return;
    if (transformTool->settings().maintainControlForm)
        counterTransform();
    // Adding the offset on the stage keeps it the same at every scale of the parent.
    setPosition(parent()->globalToLocal(parent()->localToGlobal(parent()->mousePosition()) + mouseOffset));
}

} // namespace vistrel::subtool
