#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"

namespace vistrel {

class TouchEvent;

struct DragOptions {
    QJsonObject objectSettings;
    DragItem::Report pickupFunction, moveFunction, dropFunction;
    /// Whether it comes to the top of its parent when it is picked up.
    bool raiseTarget = false;
    /// Whether a press ends here, so that the tool itself is not dragged.
    bool stopPropagation = true;
    bool doMouseChildren = false;
    bool buttonMode = false;
    bool dragShadowOn = false, dropShadowOn = false;
    bool addListeners = true;
};

/// A piece that follows the pointer, keeping its grip. Where it lands is up to the tool's drop function.
class SimpleDraggableSprite : public DragItem, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    using Options = DragOptions;

    explicit SimpleDraggableSprite(const Options& options);

    /// Keeps it inside a rectangle of its parent.
    void constrainTo(const QRectF& rectangle) { _constraint = rectangle; }
    /// From the next press on, a piece that may not move still reports its pick-up and drop.
    void toggleMove(bool on) { _mayMove = on; }
    void setDropShadowActive(bool on);
    void setDropShadowDragActive(bool on);
    /// Switched off during a drag, it stays where it is and still reports the drop.
    void activateListeners(bool state) override;
    /// Also leaves its parent.
    void destroy() override;

protected:
    virtual bool showsShadows() const { return true; }
    virtual void pressed(MouseEvent& event);
    virtual void pickUp();
    virtual void moved();
    virtual void drop();

    Options _options;
    Ref<PointerDrag> _drag = make<PointerDrag>();

private:
    void follow(QPointF grip);

    std::optional<QRectF> _constraint;
    bool _mayMove = true;
};

/// A piece with a hand cursor that grows or shrinks in the hand: the kind that drop places take.
class SimpleDraggable : public SimpleDraggableSprite {
public:
    explicit SimpleDraggable(const Options& options);

    double dragSize = 1, dropSize = 1;

protected:
    void pickUp() override;
    /// Its children take no pointer until the drop, so that a release over one of them is no click.
    void moved() override;
    void drop() override;
};

/// A piece that further fingers can drag too, so that several move at once. It starts deaf, and shows no shadows in
/// performance mode.
class SimpleMultiTouchDraggableSprite : public SimpleDraggableSprite {
public:
    explicit SimpleMultiTouchDraggableSprite(const Options& options);

    /// Switched off during a drag, it reports no drop.
    void activateListeners(bool state) override;

private:
    bool showsShadows() const override;
    void pressed(MouseEvent& event) override;
    void touchBegan(TouchEvent& event);
    void touchMoved(TouchEvent& event);
    void touchEnded(TouchEvent& event);
    void letFingerGo();

    std::optional<int> _finger;
    Weak<Stage> _touchedStage;
};

} // namespace vistrel
