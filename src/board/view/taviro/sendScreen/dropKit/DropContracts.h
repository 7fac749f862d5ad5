#pragma once

#include "platform/display/Sprite.h"

#include <vector>

namespace vistrel {

class ZdDraggableListSprite;
class ZdDropContainer;

using DropItems = std::vector<Ref<ZdDraggableListSprite>>;

/// The room kept free round each item of a layout.
struct ZdPadding {
    double top = 0, right = 0, bottom = 0, left = 0;
};

/// Places the items of one container. It reads the container's list and owns nothing.
class ILayout : public virtual Object {
public:
    ZdPadding padding;
    Weak<ZdDropContainer> container;

    /// Sends every item to its place.
    virtual void position(bool animate) = 0;
    /// Moves the item to that index of the list, or to its end.
    virtual void reorderItem(const Ref<ZdDraggableListSprite>& item, int targetIndex);
    /// Moves the item to the index that its place in the container gives.
    virtual void reorderItemBasedOnPosition(const Ref<ZdDraggableListSprite>& item) = 0;
    /// A press has begun on one of the items.
    virtual void onItemPickup() {}

protected:
    DropItems* items() const;
};

/// The layer in which a container shows its items.
class IItemContainerInterface : public virtual Object {
public:
    virtual Ref<Sprite> area() const = 0;
    /// What the container shows for the layer.
    virtual Ref<DisplayObject> main() = 0;
};

/// A layer of one child, the area.
class ItemContainerBasic final : public Sprite, public IItemContainerInterface {
public:
    ItemContainerBasic() { addChild(_area); }
    Ref<Sprite> area() const override { return _area; }
    Ref<DisplayObject> main() override { return this; }

private:
    Ref<Sprite> _area = make<Sprite>();
};

class IDragBehaviour : public virtual Object {
public:
    /// The drag begins at that stage point; the item may be lifted and rescaled.
    virtual void pickUp(const Ref<ZdDraggableListSprite>& item, QPointF stagePoint) = 0;
    virtual void dragging(const Ref<ZdDraggableListSprite>& item) = 0;
    /// The drag ends, before the item is dropped.
    virtual void dropIt(const Ref<ZdDraggableListSprite>& item) = 0;
};

class ITapBehaviour : public virtual Object {
public:
    virtual void tap(const Ref<ZdDraggableListSprite>& item) = 0;
};

class IAddItemBehaviour : public virtual Object {
public:
    /// Before the item joins, so that room can be made.
    virtual void addItem(const Ref<ZdDraggableListSprite>& item) = 0;
};

class IRemoveItemBehaviour : public virtual Object {
public:
    /// After the item has left the list.
    virtual void removeItem(const Ref<ZdDraggableListSprite>& item) = 0;
};

/// Runs a step whenever an item has left.
class OnRemovedBehaviour final : public IRemoveItemBehaviour {
public:
    explicit OnRemovedBehaviour(Callback<void()> onRemoved) : _onRemoved(std::move(onRemoved)) {}
    void removeItem(const Ref<ZdDraggableListSprite>& /*item*/) override { _onRemoved(); }

private:
    Callback<void()> _onRemoved;
};

} // namespace vistrel
