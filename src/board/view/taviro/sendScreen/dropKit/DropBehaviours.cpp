/*
 * Supplies interchangeable reactions to dragging, tapping and adding an item. A drag runs through
 * pickUp, dragging and dropIt, which share the flag for being over the trash; an enlargement runs
 * from one tap to the next and is remembered in _expanded. Containers and layers are held weakly,
 * so the methods first take a strong reference and do without whatever has gone.
 */
#include "board/view/taviro/sendScreen/dropKit/DropBehaviours.h"

#include "board/view/taviro/sendScreen/dropKit/ZdDraggableListSprite.h"
#include "board/view/taviro/sendScreen/dropKit/ZdDropContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace vistrel {

StandardDrag::StandardDrag(double itemScale, const Ref<Sprite>& liftLayer, const Ref<ZdDropContainer>& trash,
                           Step onTrashHit, Step onTrashLeft)
    : _itemScale(itemScale),
      _liftLayer(liftLayer),
      _trash(trash),
      _onTrashHit(std::move(onTrashHit)),
      _onTrashLeft(std::move(onTrashLeft))
{}

// Moves the item to the lift layer without a jump under the pointer. Its running tweens end first,
// as they would go on moving it.
void StandardDrag::pickUp(const Ref<ZdDraggableListSprite>& item, QPointF stagePoint)
{
    const Ref<Sprite> layer = _liftLayer;
    _overTrash = false;
    if (!layer)
        return;
    Tween::killTweensOf(item);
    // The item keeps the share of itself under the pointer while it shrinks to the dragging scale.
    const QRectF before = item->getBounds(layer->stage());
    // Must be measured before the item changes parent and scale. A pointer at 150 over a box from
    // 100 to 300 has share 0.25; if the box shrinks to 100 wide, the pointer is then 25 from its
    // left edge.
    const QPointF share(before.width() > 0 ? (stagePoint.x() - before.x()) / before.width() : 0,
                        before.height() > 0 ? (stagePoint.y() - before.y()) / before.height() : 0);
    layer->addChild(item);
    item->setScaleX(_itemScale);
    item->setScaleY(_itemScale);
    const QRectF box = item->getBounds(layer);
    const QPointF pointer = layer->globalToLocal(stagePoint);
    item->setPosition(item->position() + pointer -
                      QPointF(box.x() + share.x() * box.width(), box.y() + share.y() * box.height()));
}

// The steps run on a change, not on every move. A trash that is hidden or gone counts as not being
// over it, so hiding it during a drag also triggers the leaving step.
void StandardDrag::dragging(const Ref<ZdDraggableListSprite>& item)
{
    const Ref<ZdDropContainer> trash = _trash;
    const bool over = trash && trash->visible() && trash->droppedInThisContainer(*item);
    if (over == _overTrash)
        return;
    _overTrash = over;
    const Step& step = over ? _onTrashHit : _onTrashLeft;
    if (step)
        step(item);
}

void StandardDrag::dropIt(const Ref<ZdDraggableListSprite>& item)
{
    // The flag is cleared before the step runs, and the next drag starts clean. The leaving step
    // also follows a drop on the trash itself.
    if (std::exchange(_overTrash, false) && _onTrashLeft)
        _onTrashLeft(item);
}

// Does nothing for an item without a container or one that is already in the target.
void OnTapMoveToContainer::tap(const Ref<ZdDraggableListSprite>& item)
{
    const Ref<ZdDropContainer> target = _target;
    if (const Ref<ZdDropContainer> from = item->parentContainer; from && target && from != target)
        from->dropInContainer(target, item);
}

// Has to run before the item is added: with a maximum of 3 and 3 held, one leaves and the new one
// makes 3 again. An item already held pushes nothing out. The maximum must be at least 1, so that
// a full container has an oldest item.
void OnMaxItemsReachedPushOut::addItem(const Ref<ZdDraggableListSprite>& item)
{
    const Ref<ZdDropContainer> container = _container, overflow = _overflow;
    if (!container || !overflow || int(container->items().size()) < _maximum || container->holds(item))
        return;
    const DropItems& items = container->items();
    const auto oldest = std::min_element(items.begin(), items.end(),
                                         [](const auto& a, const auto& b) { return a->dropTime < b->dropTime; });
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the move takes it out of that very list
    const Ref<ZdDraggableListSprite> out = *oldest;
    container->dropInContainer(overflow, out, true);
}

TapExpand::TapExpand(const Ref<Sprite>& layer, Callback<void()> beforeExpand)
    : _layer(layer), _beforeExpand(std::move(beforeExpand))
{}

// While an item is enlarged, a tap on any item puts that one back and enlarges nothing new. The
// step before growing comes first because the limits it may set are read below.
void TapExpand::tap(const Ref<ZdDraggableListSprite>& item)
{
    const Ref<Sprite> layer = _layer;
    const bool expands = !_expanded && layer && item;
    if (expands && _beforeExpand)
        _beforeExpand();
    if (onTapCallback)
        onTapCallback();
    if (!expands) {
        tapOut();
        return;
    }
    _expanded = item;
    Tween::killTweensOf(item);
    // The place on the stage is noted before the change of parent, so the item starts growing from
    // where it was seen.
    const QPointF origin = item->parent() ? item->parent()->localToGlobal(item->position()) : item->position();
    layer->addChild(item);
    item->setPosition(layer->globalToLocal(origin));
    const QSizeF plain = item->applyNewScale(1);
    double scale = 1;
    if (plain.width() > 0 && plain.height() > 0)
        scale = std::min(maxWidth / plain.width(), (maxHeight - 2 * paddingY) / plain.height());
    // A second measurement is needed because a card's name strip grows as the card shrinks. With
    // 300 available, a card about 600 high at scale 1 gives 0.5; at 0.5 its label takes 40 units
    // instead of 20, the height is about 620, and the scale becomes 0.484.
    const QSizeF shown = item->applyNewScale(scale);
    if (shown.width() > 0 && shown.height() > 0)
        scale = std::min(maxWidth / shown.width(), (maxHeight - 2 * paddingY) / shown.height());
    // Limits of zero, or a height below twice the padding, would give a scale of zero or less.
    scale = std::max(scale, 0.01);
    item->addEventListener(MouseEvent::MOUSE_DOWN, {this, &TapExpand::pressedExpanded});
    showHidden(false);
    Tween::to(item, std::chrono::milliseconds(400),
              {.x = (maxWidth - shown.width() * scale) / 2, .y = paddingY, .scaleX = scale, .scaleY = scale});
}

// Stopping the event keeps the press from reaching the item's ancestors. The local reference
// matters: tap takes its argument by reference, and _expanded is emptied on the way.
void TapExpand::pressedExpanded(MouseEvent& event)
{
    event.stopPropagation();
    const Ref<ZdDraggableListSprite> item = _expanded;
    if (item)
        tap(item);
}

// Can be called with nothing enlarged; it then just shows the hidden objects. The item returns to
// the container it belongs to now, and stays in the layer if it has none.
void TapExpand::tapOut()
{
    const Ref<ZdDraggableListSprite> item = std::exchange(_expanded, {});
    showHidden(true);
    if (!item)
        return;
    item->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &TapExpand::pressedExpanded});
    Tween::killTweensOf(item);
    const Ref<ZdDropContainer> container = item->parentContainer;
    if (!container)
        return;
    const Ref<Sprite> area = container->itemContainer()->area();
    const QPointF origin = item->parent() ? item->parent()->localToGlobal(item->position()) : item->position();
    area->addChild(item);
    // Keeps the item at its place on the stage under the new parent, so the layout moves it from
    // there.
    item->setPosition(area->globalToLocal(origin));
    if (const auto layout = container->layout())
        layout->position(true);
}

void TapExpand::showHidden(bool state)
{
    for (const auto& weak : hiddenObjects)
        if (const Ref<DisplayObject> object = weak)
            object->setVisible(state);
}

} // namespace vistrel
