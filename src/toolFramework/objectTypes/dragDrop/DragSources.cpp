/*
 * Gives a tool two sources from which the user pulls pieces: DragCreateObject has each piece made
 * by a function of the tool, DragCreateClone copies a pattern. A press on the source creates a
 * piece and at once starts to drag it. Each piece also gets its own press listener, so it can be
 * picked up again later. A drag runs through a follow step, which moves the piece, and a drop
 * step, which restores its scale and tells the tool.
 */
#include "toolFramework/objectTypes/dragDrop/DragSources.h"

#include "core/config/Config.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

DragCreateObject::DragCreateObject(const Options& options) : _options(options)
{
    if (Config::performanceMode)
        _options.dragShadowOn = _options.dropShadowOn = false;
    setButtonMode(true);
    setMouseChildren(options.doMouseChildren);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &DragCreateObject::pullNew});
}

// The position counts in the coordinates of createInMC. Given settings replace the default ones as
// a whole and are not merged with them. They are set before processItemFunction runs, so that
// function can read them.
Ref<DragItem> DragCreateObject::createItem(QPointF position, const std::optional<QJsonObject>& newSettings)
{
    const Ref<DragItem> item = _options.makeItem();
    item->objectSettings = newSettings.value_or(_options.objectSettings);
    _options.processItemFunction(item);
    _options.createInMC->addChild(item);
    item->itemState = DragItem::State::Pickup;
    item->setPosition(position);
    item->setButtonMode(true);
    rest(*item);
    // The listener hangs on the piece itself, so it holds a plain pointer; a Ref here would let
    // the piece keep itself alive.
    item->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, piece = item.get()](MouseEvent& event) {
                                                        if (!_options.createInMC)
                                                            return;
                                                        event.stopImmediatePropagation();
                                                        pickUp(piece);
                                                    }});
    _options.onCreateFunction(item);
    return item;
}

void DragCreateObject::pullNew(MouseEvent& event)
{
    event.stopPropagation();
    if (!_options.createInMC)
        return;
    const auto item = createItem(_options.createInMC->mousePosition());
    pickUp(item);
    // Comes after pickUp, which sets dragSize, so a newly pulled piece is dragged at dropSize. One
    // that is picked up again has dragSize.
    item->setScale(dropSize);
}

void DragCreateObject::pickUp(const Ref<DragItem>& item)
{
    if (!item->parent())
        return;
    // The grip is taken once, at the press, so the piece keeps its distance from the pointer: with
    // a grip of (10, 5) and the pointer at (110, 55) it stands at (100, 50).
    const auto follow = [item, grip = gripOn(*item)] {
        item->itemState = DragItem::State::Moving;
        item->setMouseChildren(false);
        if (item->parent())
            item->setPosition(pointerBeside(*item) - grip);
    };
    const auto drop = [this, item] {
        item->itemState = DragItem::State::Dropped;
        // Comes before the tool's function, so whatever scale or filters that function sets will
        // last.
        rest(*item);
        _options.dropFunction(item);
    };
    _drag->begin(item->stage(), {this, follow}, {this, drop});
    item->itemState = DragItem::State::Pickup;
    item->start = {item->x(), item->y()};
    raiseToTop(*item);
    item->setScale(dragSize);
    item->setFilters(DragShadows::dragged(_options.dragShadowOn));
    // Runs last, so the tool finds the start point, scale and shadow already set.
    _options.pickupFunction(item);
}

void DragCreateObject::rest(DragItem& item) const
{
    item.setScale(dropSize);
    item.setFilters(DragShadows::resting(_options.dropShadowOn));
    item.setMouseChildren(_options.doMouseChildren);
}

// Clearing the options also empties createInMC, which the press handlers test, so later presses
// create and pick up nothing. Pieces already made stay where they are.
void DragCreateObject::destroy()
{
    _drag->cancel();
    _options = {};
}

DragCreateClone::DragCreateClone(const Ref<ICloneAble>& pattern, const Weak<DisplayObjectContainer>& targetContainer,
                                 Report pickupFunction, Report dropFunction)
    : _template(addChild(pattern)),
      _target(targetContainer),
      _onPickup(std::move(pickupFunction)),
      _onDrop(std::move(dropFunction))
{
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &DragCreateClone::pullNew});
}

Ref<ICloneAble> DragCreateClone::retrieveClone()
{
    const auto clone = _target->addChild(_template->clone());
    // Drops the entries whose clone no longer exists, so the list does not grow with each pull.
    std::erase_if(_clones, [](const auto& known) { return !known; });
    _clones.push_back(clone);
    // Lays the clone's origin over the pattern's by way of global coordinates, since the two have
    // different parents.
    clone->setPosition(_target->globalToLocal(_template->localToGlobal({})));
    clone->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, piece = clone.get()](MouseEvent& event) {
                                                         if (!_listening || !_target)
                                                             return;
                                                         event.stopImmediatePropagation();
                                                         pickUp(piece);
                                                     }});
    return clone;
}

void DragCreateClone::pullNew(MouseEvent& event)
{
    if (!_listening || !_target)
        return;
    event.stopImmediatePropagation();
    pickUp(retrieveClone());
}

void DragCreateClone::pickUp(const Ref<ICloneAble>& clone)
{
    _onPickup(clone);
    // The tool's callback has just run and may have destroyed this source, so the target is tested
    // again.
    if (!_target)
        return;
    // Measured before the clone changes parent, so that it keeps its place on the screen.
    const QPointF origin = _target->globalToLocal(clone->localToGlobal({}));
    _target->addChild(clone);
    clone->setPosition(origin);
    clone->setScale(dragSize);
    // Without useOffset the clone's centre goes under the pointer. If the centre is (60, 40) and
    // the origin (50, 30), the grip is (10, 10), and a pointer at (200, 100) puts the origin at
    // (190, 90). The scale is set first because the bounds depend on it.
    const QPointF grip = useOffset ? gripOn(*clone) : clone->getBounds(clone->parent()).center() - origin;
    const auto follow = [clone, grip] {
        if (clone->parent())
            clone->setPosition(pointerBeside(*clone) - grip);
    };
    const auto drop = [this, clone] {
        clone->setScale(dropSize);
        _onDrop(clone);
    };
    _drag->begin(clone->stage(), {this, follow}, {this, drop});
    // Places the clone right away, without waiting for the pointer to move.
    follow();
}

// Ignores a clone that is not in the list, so a second call for the same one does nothing.
void DragCreateClone::destroyClone(const Ref<ICloneAble>& clone)
{
    if (!std::erase_if(_clones, [&](const auto& known) { return known.get() == clone.get(); }))
        return;
    clone->removeFromParent();
    clone->destroy();
}

// Only new presses are affected; a drag that is under way goes on.
void DragCreateClone::activateListeners(bool state)
{
    _listening = state;
}

void DragCreateClone::destroy()
{
    _drag->cancel();
    _target.reset();
    // Walks a copy, because destroyClone erases from `_clones` during the loop.
    for (const Ref<ICloneAble> clone : std::vector(_clones))
        if (clone)
            destroyClone(clone);
    removeChild(std::exchange(_template, {}));
}

} // namespace vistrel
