/*
 * Lets a place accept or refuse an offered piece, and lets a group learn whether all its places
 * are filled. Emptying a place marks it on the piece as the one it left, which is where a later
 * refusal sends it back. The group owns its places while they refer to it weakly, and both taking
 * and emptying make it count again.
 */
#include "toolFramework/objectTypes/dragDrop/DropContainers.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

void glide(const Ref<DragItem>& item, QPointF to, Duration time)
{
    Tween::to(item, time, {.x = to.x(), .y = to.y(), .rotation = 0});
}

} // namespace

SingleContainer::SingleContainer(const Ref<DisplayObject>& picture, const Weak<ObjectContainers>& masterGroup)
    : _group(masterGroup)
{
    addChild(picture);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& event) {
                                                  event.stopPropagation();
                                                  _onClick(goodValue);
                                              }});
}

void SingleContainer::addOnClick(Callback<void(const QJsonValue&)> callback)
{
    setButtonMode(true);
    _onClick = std::move(callback);
}

bool SingleContainer::dropItem(const Ref<DragItem>& item, Duration time)
{
    const bool wrong = !goodValue.isNull() && toText(goodValue) != toText(item->objectSettings.value("value"));
    // Cleared before the piece is handed back: if the former place refuses it too, no further
    // place is left to try and it glides to its start.
    const Ref<SingleContainer> former = std::exchange(item->leftcontainer, {});
    if (isFull() || wrong) {
        if (former)
            former->dropItem(item);
        else
            glide(item, item->start, time);
        return false;
    }
    _item = item;
    item->container = this;
    // The piece keeps its own parent, so this place's origin is converted into that parent's
    // coordinates.
    if (const auto holder = item->parent())
        glide(item, holder->globalToLocal(localToGlobal({})), time);
    if (_group)
        _group->checkFull();
    return true;
}

void SingleContainer::emptyMe()
{
    if (const auto item = std::exchange(_item, {})) {
        item->container.reset();
        item->leftcontainer = this;
    }
    if (_group)
        _group->checkFull();
}

void SingleContainer::destroy()
{
    removeEventListeners(this);
    removeChildren();
    _item.reset();
    _group.reset();
}

bool ObjectContainers::checkFull()
{
    // A group without places counts as full. The result is reported at every call, even when it
    // has not changed.
    const bool full = std::ranges::all_of(_containers, [](const auto& container) { return container->isFull(); });
    (full ? _onFull : _onNotFull)(this);
    return full;
}

void ObjectContainers::destroy()
{
    _onFull = _onNotFull = nullptr;
    responseClip.reset();
    _containers.clear();
}

} // namespace vistrel
