/*
 * Keeps a page's objects in stacking order and moves them between the page and the document's
 * trash can. addStageObject() and sendItemToTrashcan() are mirror images: each sets visibility,
 * permission to destroy and listeners, then reports the change to the page. The listing methods
 * read the layer's children, while the register is a separate set that registerStageObject() and
 * unregisterStageObject() maintain for counting.
 */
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

namespace vistrel {

namespace {

// Goes depth first: a group G with members A and B, followed by C, gives G, A, B, C.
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
    // An open flyout of an object, such as a tool's settings, lies over the objects placed after it.
    setHoldsLifted(true);
}

void SmartObjectsLayer::insertChild(const Ref<DisplayObject>& child, std::optional<int> index)
{
    // An insertion without an index is refused, because it would skip the state that
    // addStageObject() sets.
    if (!index)
        throw std::logic_error("DONT USE THIS!");
    Sprite::insertChild(child, index);
}

void SmartObjectsLayer::addStageObject(const Ref<StageObject>& object, int zIndex)
{
    // Calls the base class directly, since the override above throws for the empty index that
    // stands for the top.
    Sprite::insertChild(object, zIndex < 0 ? std::nullopt : std::optional(zIndex));
    object->setVisible(true);
    object->setAllowedToDestroy(false);
    object->activateListeners(true);
    stageObjectContentChanged(object);
}

int SmartObjectsLayer::sendItemToTrashcan(const Ref<StageObject>& object)
{
    // Read before the object changes parent, as afterwards it has no index here. A negative index
    // becomes 0, so the result can be passed back to addStageObject() without meaning the top.
    const int index = std::max(getChildIndex(object), 0);
    // The layer of a deleted page has no trash can, and no objects either.
    if (!_page)
        return index;
    _page->document()->trashcanLayer()->addChild(object);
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
    // Without object types the other two filters are not applied either.
    if (objectTypes.isEmpty()) {
        for (const auto& child : children()) {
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
    // An object that arrives while the arrow tool is active has missed the switch for all objects,
    // so it gets its gestures here.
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
    // The list is a copy, so an object may leave the layer meanwhile, and the guard lets the rest
    // be told if one throws.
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
    // Only an object that is its own highest one can be switched on; for a member of a group, true
    // becomes false. Switching off works for both.
    if (const auto touchable = object.as<IStageObjectMultiTouch>())
        touchable->multiTouchTransformActive(state && object->highestStageObject() == object);
}

void SmartObjectsLayer::destroy()
{
    // Let go first, so that objects which report changes while being destroyed no longer reach the
    // page.
    _page.reset();
    for (const auto& child : children())
        guarded([&] { child->destroy(); });
    removeChildren();
    _register.clear();
}

} // namespace vistrel
