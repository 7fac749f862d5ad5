#pragma once

#include "platform/display/Sprite.h"

#include <set>

namespace vistrel {
class MouseEvent;
}

namespace vistrel::subtool {

class TransformTool;

/// A part of the transform frame. A press on it starts a drag with it as the tool's current control; to act, it
/// listens for the tool's CONTROL_MOVE and runs one of the tool's steps.
class TransformToolControl : public Sprite {
public:
    /// Called once the tool has adopted the control: the place to start listening to it.
    virtual void controlInit() {}
    /// The drag acts as if the press had been on this point of the tool. It is read after CONTROL_DOWN.
    virtual std::optional<QPointF> referencePoint() const { return _referencePoint; }
    void setReferencePoint(std::optional<QPointF> point) { _referencePoint = point; }
    /// What stands for the control towards the cursors; unless set, the control itself.
    Ref<DisplayObject> relatedObject();
    void setRelatedObject(const Ref<DisplayObject>& object) { _relatedObject = object; }
    /// Cancels the scale, rotation and skew of the ancestors. The caller positions the control afterwards.
    void counterTransform();

    Weak<TransformTool> transformTool;

private:
    std::optional<QPointF> _referencePoint;
    Weak<DisplayObject> _relatedObject;
};

/// Follows the pointer while that is over one of its references, and while one of them is dragged.
class TransformToolCursor : public TransformToolControl {
public:
    void controlInit() override;
    void addReference(const Ref<DisplayObject>& reference);
    void removeReference(const Ref<DisplayObject>& reference);

    /// On the screen.
    QPointF mouseOffset{20, 20};

protected:
    /// The pointer has reached or pressed that reference.
    virtual void touched(const Ref<DisplayObject>& reference) {}

private:
    void setContact(bool contact);
    void reached(MouseEvent& event);
    void updateVisible();
    void follow();

    std::set<Weak<DisplayObject>> _references;
    bool _contact = false;
};

} // namespace vistrel::subtool
