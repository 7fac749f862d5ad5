/*
 * Keeps an ordered list of items on show and lets one be dragged within its container or into a
 * connected one. A press picks the item and arms listeners on the stage; movement past the tap
 * distance makes it a drag; the release ends in a tap, a drop into the first connection hit, or a
 * return to the container's own layer. The layout reads the list through a weak link. A dropped
 * item is positioned first, then ordered by that position, and only then laid out.
 */
#include "board/view/taviro/sendScreen/dropKit/ZdDropContainer.h"

#include "board/view/taviro/sendScreen/dropKit/ZdDraggableListSprite.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Clock.h"

#include <QLineF>

#include <algorithm>

namespace vistrel {

namespace {

constexpr ListenOptions FIRST{.capture = true, .priority = 500};
constexpr ListenOptions ON_SELF{.priority = 500};

/// Left and top edges belong to the rectangle, right and bottom ones do not.
bool holdsPoint(const QRectF& rect, QPointF point)
{
    // Of two areas that meet at x = 100, only the right one claims a centre at 100.
    return point.x() >= rect.left() && point.x() < rect.left() + rect.width() && point.y() >= rect.top() &&
           point.y() < rect.top() + rect.height();
}

QPointF stageCentre(const DisplayObject& object)
{
    return object.getBounds(object.stage()).center();
}

} // namespace

void ILayout::reorderItem(const Ref<ZdDraggableListSprite>& item, int targetIndex)
{
    DropItems* list = items();
    if (!list || !item)
        return;
    const auto found = std::find(list->begin(), list->end(), item);
    if (found == list->end())
        return;
    // The index counts in the list without the item: moving A to 2 in A B C D gives B C A D. A
    // larger index than the list allows means the end, and all orderIDs are numbered anew from 0.
    list->erase(found);
    const int index = std::clamp(targetIndex, 0, int(list->size()));
    list->insert(list->begin() + index, item);
    item->previousOrderID = item->orderID;
    for (int i = 0; i < int(list->size()); ++i)
        list->at(i)->orderID = i;
}

DropItems* ILayout::items() const
{
    const Ref<ZdDropContainer> owner = container;
    return owner ? &owner->items() : nullptr;
}

ZdDropContainer::ZdDropContainer(const Ref<IItemContainerInterface>& itemLayer)
    : _itemLayer(itemLayer ? itemLayer : Ref<IItemContainerInterface>(make<ItemContainerBasic>()))
{
    addChild(_itemLayer->main());
}

// Joins the end of the list without a layout pass, so the caller runs position() afterwards.
void ZdDropContainer::addItem(const Ref<ZdDraggableListSprite>& item)
{
    if (!item)
        return;
    if (_add)
        _add->addItem(item);
    item->parentContainer = this;
    item->orderID = int(_items.size());
    _items.push_back(item);
    _itemLayer->area()->addChild(item);
    item->containerChanged();
}

void ZdDropContainer::removeItemOnReference(const Ref<ZdDraggableListSprite>& item)
{
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end())
        return;
    _items.erase(found);
    // A drag may have lifted the item into another parent; it then stays there until the next
    // container's addItem() takes it.
    if (item->parent() == _itemLayer->area())
        item->removeFromParent();
    item->parentContainer = {};
    if (_remove)
        _remove->removeItem(item);
}

void ZdDropContainer::empty()
{
    // The list is emptied before destroy() runs, so holds() is already false for these items. The
    // remove behaviour is not told.
    for (const auto& item : std::exchange(_items, {})) {
        item->parentContainer = {};
        item->destroy();
    }
    if (_layout)
        _layout->position(true);
}

bool ZdDropContainer::holds(const Ref<ZdDraggableListSprite>& item) const
{
    return std::find(_items.begin(), _items.end(), item) != _items.end();
}

void ZdDropContainer::setLayout(const Ref<ILayout>& layout)
{
    _layout = layout;
    if (_layout)
        _layout->container = this;
}

void ZdDropContainer::connectWith(const Ref<ZdDropContainer>& other)
{
    if (!other)
        return;
    // Weak on both sides, so that connected containers do not keep each other alive.
    _connections.emplace_back(other);
    other->_connections.emplace_back(this);
}

void ZdDropContainer::setRectArea(const QRectF& area, std::optional<Rgb> fill)
{
    _dropRect = area;
    Graphics& graphics = _dropArea->graphics();
    graphics.clear();
    // Without a fill the rectangle is drawn at alpha 0, so the shape still has the bounds that
    // getRectArea() measures.
    graphics.beginFill(fill.value_or(0xFFFFFF), fill ? 1 : 0);
    graphics.drawRect(area);
    graphics.endFill();
}

QRectF ZdDropContainer::getRectArea() const
{
    if (_dropRect.width() > 0 && _dropRect.height() > 0)
        return _dropArea->getBounds(stage());
    return getBounds(stage());
}

bool ZdDropContainer::droppedInThisContainer(const DisplayObject& object) const
{
    return stage() && object.stage() && holdsPoint(getRectArea(), stageCentre(object));
}

void ZdDropContainer::dropInContainer(const Ref<ZdDropContainer>& target, const Ref<ZdDraggableListSprite>& item,
                                      bool animate, bool remove)
{
    if (!target || !item || (remove && !holds(item)))
        return;
    const Ref<Sprite> area = target->itemContainer()->area();
    const Ref<DisplayObjectContainer> from = item->parent();
    // Stage position and scale must be read while the item still has its old parent; removal would
    // lose them.
    const QPointF origin = from ? from->localToGlobal(item->position()) : item->position();
    const double fromScale = from ? from->concatenatedMatrix().m22() : 1;
    if (remove)
        removeItemOnReference(item);
    target->addItem(item);
    item->setPosition(area->globalToLocal(origin));
    // It keeps its size on the screen too, also in a container that is shown scaled.
    if (const double toScale = area->concatenatedMatrix().m22(); from && toScale > 0 && fromScale > 0) {
        // The size on the stage follows the item's scale times its layer's: 0.4 in a layer at 1
        // becomes 0.8 in a layer at 0.5.
        item->setScaleX(item->scaleX() * fromScale / toScale);
        item->setScaleY(item->scaleY() * fromScale / toScale);
    }
    if (target->_layout)
        target->_layout->reorderItemBasedOnPosition(item);
    item->dropTime = double(Clock::millis());
    if (target->_layout)
        target->_layout->position(animate);
    if (_layout && target != this)
        _layout->position(animate);
}

void ZdDropContainer::activateListeners(bool state)
{
    if (_listening == state)
        return;
    _listening = state;
    // The capture listener gets presses on the container's children; the second one is for presses
    // on the container itself, where capture listeners do not run.
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ZdDropContainer::pressed}, FIRST);
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ZdDropContainer::pressed}, ON_SELF);
    if (!state)
        armStage(false);
}

Ref<ZdDraggableListSprite> ZdDropContainer::itemUnder(const Ref<EventDispatcher>& target) const
{
    for (Ref<DisplayObject> object = target.as<DisplayObject>(); object; object = object->parent()) {
        // Only an item of this container's own list counts, so a press on a part nested in an item
        // leads up to that item.
        if (auto item = object.as<ZdDraggableListSprite>(); item && holds(item))
            return item;
        if (object.get() == this)
            break;
    }
    return {};
}

void ZdDropContainer::pressed(MouseEvent& event)
{
    if (event.eventPhase == Event::Phase::Bubbling)
        return;
    event.stopPropagation();
    // A press is already being followed; a second one is swallowed but does not change the handled
    // item.
    if (_armedStage)
        return;
    _pressPoint = event.stagePoint();
    _dragging = false;
    _handled = itemUnder(event.target);
    if (!_handled)
        return;
    if (_layout)
        _layout->onItemPickup();
    armStage(true);
}

void ZdDropContainer::armStage(bool state)
{
    // The listeners sit on the stage so that a drag goes on outside the container. The stage is
    // remembered, because stage() may give another one or none by the time they are removed.
    const Ref<Stage> shown = state ? stage() : Ref<Stage>(_armedStage);
    if (!shown)
        return;
    shown->setEventListener(state, MouseEvent::MOUSE_MOVE, {this, &ZdDropContainer::moved}, FIRST);
    shown->setEventListener(state, MouseEvent::MOUSE_UP, {this, &ZdDropContainer::released}, FIRST);
    _armedStage = state ? shown : Ref<Stage>();
}

void ZdDropContainer::moved(MouseEvent& event)
{
    const Ref<ZdDraggableListSprite> item = _handled;
    if (!item)
        return;
    const QPointF point = event.stagePoint();
    if (!_dragging) {
        // The straight distance from the press point counts, not the path: exactly 23 is still a
        // tap.
        if (QLineF(_pressPoint, point).length() <= TAP_DISTANCE)
            return;
        _dragging = true;
        item->previousTransform.copyTransformFrom(*item);
        // Where on the item it was gripped, as a share of its size, so that a rescaled item stays under the pointer.
        const QRectF before = item->getBounds(stage());
        // A grip at 30 on an item 120 wide is a share of 0.25; if pickUp() makes the item 200
        // wide, it is held at 50.
        const QPointF share(before.width() > 0 ? (_pressPoint.x() - before.x()) / before.width() : 0,
                            before.height() > 0 ? (_pressPoint.y() - before.y()) / before.height() : 0);
        if (_drag)
            _drag->pickUp(item, point);
        const QRectF after = item->parent() ? item->getBounds(item->parent()) : item->getBounds();
        _grip = after.topLeft() + QPointF(share.x() * after.width(), share.y() * after.height()) - item->position();
    }
    if (const auto parent = item->parent())
        item->setPosition(parent->globalToLocal(point) - _grip);
    if (_drag)
        _drag->dragging(item);
    event.updateAfterEvent();
}

void ZdDropContainer::released(MouseEvent& event)
{
    event.preventDefault();
    event.stopImmediatePropagation();
    armStage(false);
    // The press state is cleared before the behaviours run, so they find the container ready for a
    // new press.
    Ref<ZdDraggableListSprite> item = std::exchange(_handled, {});
    const bool dragged = std::exchange(_dragging, false);
    // An item that its owner took away during the press is left alone.
    if (!item || !holds(item))
        return;
    if (!dragged) {
        // The pointer may have slid to a neighbour within the tap distance; the tap goes to the
        // item under the release.
        if (auto under = itemUnder(event.target))
            item = under;
        if (_tap)
            _tap->tap(item);
        return;
    }
    if (_drag)
        _drag->dropIt(item);
    for (const auto& weak : _connections) {
        const Ref<ZdDropContainer> connection = weak;
        if (connection && connection->visible() && connection->droppedInThisContainer(*item)) {
            dropInContainer(connection, item);
            return;
        }
    }
    const Ref<Sprite> area = _itemLayer->area();
    // Taken before addChild() brings a lifted item back, since its x and y belong to the old
    // parent.
    const QPointF origin = item->parent() ? item->parent()->localToGlobal(item->position()) : item->position();
    area->addChild(item);
    item->setPosition(area->globalToLocal(origin));
    if (_layout) {
        _layout->reorderItemBasedOnPosition(item);
        _layout->position(true);
    }
}

void ZdDropContainer::destroy()
{
    // Comes first, so that a drag still under way loses its stage listeners before the items go.
    activateListeners(false);
    _connections.clear();
    _drag = {};
    _tap = {};
    _add = {};
    _remove = {};
    _layout = {};
    _handled = {};
    for (const auto& item : std::exchange(_items, {})) {
        item->parentContainer = {};
        item->destroy();
    }
    removeChildren();
}

} // namespace vistrel
