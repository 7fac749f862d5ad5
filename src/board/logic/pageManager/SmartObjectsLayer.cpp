#include "board/logic/pageManager/SmartObjectsLayer.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "core/config/Config.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Geometry.h"
#include "platform/object/UncaughtErrors.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

void appendWithMembers(std::vector<Ref<StageObject>>& list, const std::vector<Ref<StageObject>>& objects)
{
    for (const auto& object : objects) {
        list.push_back(object);
        if (const auto group = object.as<StageObjectGroup>())
            appendWithMembers(list, group->getObjectsInGroup());
    }
}

bool isInView(const Ref<StageObject>& object)
{
    const auto stage = object->stage();
    return object->visible() && stage &&
           touches(object->getBounds(stage), QRectF(0, 0, stage->stageWidth(), stage->stageHeight()));
}

} // namespace

SmartObjectsLayer::SmartObjectsLayer(Vistrel& mainApp, const Ref<Page>& page) : _mainApp(mainApp), _page(page)
{
    setName(NAME);
    addEventListener(ZdFlyoutArea::OPENED, {this, &SmartObjectsLayer::flyoutOpened});
    addEventListener(ZdFlyoutArea::CLOSED, {this, &SmartObjectsLayer::flyoutClosed});
}

void SmartObjectsLayer::insertChild(const Ref<DisplayObject>& child, std::optional<int> index)
{
    if (!index)
        throw std::logic_error("DONT USE THIS!");
    Sprite::insertChild(child, index);
}

void SmartObjectsLayer::addStageObject(const Ref<StageObject>& object, int zIndex)
{
    settled([&] { Sprite::insertChild(object, zIndex < 0 ? std::nullopt : std::optional(zIndex)); });
    object->setVisible(true);
    object->setAllowedToDestroy(false);
    object->activateListeners(true);
    stageObjectContentChanged(object);
}

int SmartObjectsLayer::sendItemToTrashcan(const Ref<StageObject>& object)
{
    // It leaves with the place that it has in the stacking order, and its flyouts no longer lift it.
    lowerLifted();
    std::erase_if(_lifted, [&](const Lift& lift) { return lift.object == object; });
    const int index = std::max(getChildIndex(object), 0);
    // The layer of a deleted page has no trash can, and no objects either.
    if (!_page) {
        liftAgain();
        return index;
    }
    _page->document()->trashcanLayer()->addChild(object);
    liftAgain();
    object->setVisible(false);
    object->setAllowedToDestroy(true);
    object->activateListeners(false);
    stageObjectContentChanged(object);
    return index;
}

std::vector<Ref<StageObject>> SmartObjectsLayer::listObjects(const QStringList& objectTypes,
                                                             const QStringList& subObjectTypes,
                                                             bool checkIfItemIsVisible) const
{
    std::vector<Ref<StageObject>> list;
    if (objectTypes.isEmpty()) {
        for (const auto& child : stackingOrder()) {
            if (auto object = child.as<StageObject>())
                list.push_back(std::move(object));
        }
        return list;
    }
    list = listObjectsAndMembers();
    std::erase_if(list, [&](const Ref<StageObject>& object) {
        return !objectTypes.contains(object->objectType()) ||
               (!subObjectTypes.isEmpty() && !subObjectTypes.contains(object->subObjectType())) ||
               (checkIfItemIsVisible && !isInView(object));
    });
    return list;
}

std::vector<Ref<StageObject>> SmartObjectsLayer::listObjectsAndMembers() const
{
    std::vector<Ref<StageObject>> list;
    appendWithMembers(list, listObjects());
    return list;
}

void SmartObjectsLayer::registerStageObject(const Ref<StageObject>& object)
{
    _register.insert(object);
    const auto tools = _mainApp.myToolManager;
    if (Config::SUPPORTSTOUCHPOINTS && tools && tools->getActiveTool() == ToolManager::TOOLARROW)
        stageObjectMultiTouchMode(object, true);
}

void SmartObjectsLayer::unregisterStageObject(const Ref<StageObject>& object)
{
    stageObjectMultiTouchMode(object, false);
    _register.erase(object);
}

void SmartObjectsLayer::stageObjectContentChanged(const Ref<StageObject>&)
{
    if (_page)
        _page->smartObjectLayerContentChanged();
}

void SmartObjectsLayer::stageObjectsSnapShotMode(bool state)
{
    for (const auto& object : listObjects())
        guarded([&] { object->snapShotMode(state); });
}

void SmartObjectsLayer::stageObjectsFullMultiTouchMode(bool state)
{
    if (!Config::SUPPORTSTOUCHPOINTS)
        return;
    for (const auto& object : listObjects())
        stageObjectMultiTouchMode(object, state);
}

void SmartObjectsLayer::stageObjectMultiTouchMode(const Ref<StageObject>& object, bool state)
{
    if (const auto touchable = object.as<IStageObjectMultiTouch>())
        touchable->multiTouchTransformActive(state && object->highestStageObject() == object);
}

int SmartObjectsLayer::stackingIndex(const Ref<DisplayObject>& object) const
{
    const auto order = stackingOrder();
    const auto found = std::ranges::find(order, object);
    return found == order.end() ? -1 : int(found - order.begin());
}

std::vector<Ref<DisplayObject>> SmartObjectsLayer::stackingOrder() const
{
    std::vector<Ref<DisplayObject>> order = children();
    for (auto lift = _lifted.rbegin(); lift != _lifted.rend(); ++lift) {
        const Ref<DisplayObject> object = lift->object;
        const auto found = std::ranges::find(order, object);
        if (found == order.end())
            continue;
        order.erase(found);
        order.insert(order.begin() + std::clamp(lift->home, 0, int(order.size())), object);
    }
    return order;
}

void SmartObjectsLayer::flyoutOpened(Event& event)
{
    Ref<DisplayObject> object = event.targetAs<DisplayObject>();
    while (object && object->parent() != this)
        object = object->parent();
    if (!object)
        return;
    const auto lift = std::ranges::find_if(_lifted, [&](const Lift& each) { return each.object == object; });
    if (lift != _lifted.end()) {
        lift->flyouts.emplace_back(event.targetAs<DisplayObject>());
        return;
    }
    settled([&] { _lifted.push_back({.object = object, .flyouts = {event.targetAs<DisplayObject>()}}); });
}

void SmartObjectsLayer::flyoutClosed(Event& event)
{
    const Ref<DisplayObject> closed = event.targetAs<DisplayObject>();
    const auto stillOpen = [&](const Lift& lift, const Weak<DisplayObject>& flyout) {
        const auto holder = Ref<DisplayObject>(lift.object).as<DisplayObjectContainer>();
        return flyout && flyout != closed && flyout->visible() && holder && holder->contains(flyout);
    };
    bool lowers = false;
    for (Lift& lift : _lifted) {
        std::erase_if(lift.flyouts, [&](const auto& flyout) { return !stillOpen(lift, flyout); });
        lowers |= lift.flyouts.empty();
    }
    if (lowers)
        settled([&] { std::erase_if(_lifted, [](const Lift& lift) { return lift.flyouts.empty(); }); });
}

template <class Change>
void SmartObjectsLayer::settled(const Change& change)
{
    lowerLifted();
    change();
    liftAgain();
}

void SmartObjectsLayer::lowerLifted()
{
    for (auto lift = _lifted.rbegin(); lift != _lifted.rend(); ++lift) {
        if (lift->object && lift->object->parent() == this)
            Sprite::setChildIndex(lift->object, lift->home);
    }
}

void SmartObjectsLayer::liftAgain()
{
    std::erase_if(_lifted, [this](const Lift& lift) { return !lift.object || lift.object->parent() != this; });
    for (Lift& lift : _lifted) {
        lift.home = getChildIndex(lift.object);
        Sprite::setChildIndex(lift.object, numChildren() - 1);
    }
}

void SmartObjectsLayer::destroy()
{
    _lifted.clear();
    _page.reset();
    for (const auto& child : children())
        guarded([&] { child->destroy(); });
    removeChildren();
    _register.clear();
}

} // namespace vistrel
