#pragma once

#include "board/view/taviro/sendScreen/dropKit/DropContracts.h"

namespace vistrel {

class MouseEvent;

/// Lifts a dragged item into a layer above every area, at one scale, and tells when it comes over the trash and
/// when it leaves it again.
class StandardDrag final : public IDragBehaviour {
public:
    using Step = Callback<void(const Ref<ZdDraggableListSprite>&)>;

    StandardDrag(double itemScale, const Ref<Sprite>& liftLayer, const Ref<ZdDropContainer>& trash, Step onTrashHit,
                 Step onTrashLeft);

    void pickUp(const Ref<ZdDraggableListSprite>& item, QPointF stagePoint) override;
    void dragging(const Ref<ZdDraggableListSprite>& item) override;
    void dropIt(const Ref<ZdDraggableListSprite>& item) override;

private:
    double _itemScale;
    Weak<Sprite> _liftLayer;
    Weak<ZdDropContainer> _trash;
    Step _onTrashHit, _onTrashLeft;
    bool _overTrash = false;
};

/// A tap moves the item into another container, as a drop would.
class OnTapMoveToContainer final : public ITapBehaviour {
public:
    explicit OnTapMoveToContainer(const Ref<ZdDropContainer>& target) : _target(target) {}
    void tap(const Ref<ZdDraggableListSprite>& item) override;

private:
    Weak<ZdDropContainer> _target;
};

/// A full container first sends the item that was dropped there longest ago to another container.
class OnMaxItemsReachedPushOut final : public IAddItemBehaviour {
public:
    OnMaxItemsReachedPushOut(int maximum, const Ref<ZdDropContainer>& container, const Ref<ZdDropContainer>& overflow)
        : _maximum(maximum), _container(container), _overflow(overflow)
    {}
    void addItem(const Ref<ZdDraggableListSprite>& item) override;

private:
    int _maximum;
    Weak<ZdDropContainer> _container, _overflow;
};

/// A tap lets the item grow over the panel in a layer of its own, and the next tap puts it back. The step runs before
/// it grows, so that the limits can be set; the tap step on every tap.
class TapExpand final : public ITapBehaviour {
public:
    TapExpand(const Ref<Sprite>& layer, Callback<void()> beforeExpand);

    void tap(const Ref<ZdDraggableListSprite>& item) override;
    /// Puts an enlarged item back.
    void tapOut();
    bool active() const { return bool(_expanded); }

    double maxWidth = 0, maxHeight = 0;
    /// Above and below the enlarged item.
    double paddingY = 35;
    /// Hidden while an item is enlarged.
    std::vector<Weak<DisplayObject>> hiddenObjects;
    Callback<void()> onTapCallback;

private:
    void pressedExpanded(MouseEvent& event);
    void showHidden(bool state);

    Weak<Sprite> _layer;
    Callback<void()> _beforeExpand;
    Ref<ZdDraggableListSprite> _expanded;
};

} // namespace vistrel
