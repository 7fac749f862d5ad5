/*
 * Gathers page objects under one holder sprite, so that they share the group's matrix and opacity,
 * and can let them out again. The constructor or loadXML() fills _members; group() then moves
 * those objects into _contentHolder, which the other methods walk through. ungroup() goes the
 * opposite way and rebuilds _members from the holder, so that a later group() can take the same
 * objects back. While a file is read, _stillLoading counts the open work, and the decorations and
 * _onLoaded wait until it reaches zero.
 */
#include "board/stageObjects/StageObjectGroup.h"

#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/support/ElementWriter.h"
#include "board/stageObjects/support/Selecting.h"
#include "core/util/time/AsyncUtil.h"
#include "platform/data/Xml.h"

#include <algorithm>
#include <ranges>

namespace vistrel {

namespace {

constexpr Duration FORWARDING_BUDGET = 20ms;

bool canBeGrouped(const StageObject& object)
{
    using namespace StageObjectTypes;
    static const QStringList allowed{DRAWPATH_OBJECT, SVGPATH_OBJECT,     TEXTOBJECT_OBJECT, EXTERNALAPPLICATION_OBJECT,
                                     VIDEO_OBJECT,    BITMAPIMAGE_OBJECT, GROUP_OBJECT,      MATH_OBJECT,
                                     SWF_OBJECT};
    return allowed.contains(object.objectType());
}

} // namespace

StageObjectGroup::StageObjectGroup(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const Objects& objects,
                                   const QString& groupType, bool selectGroupAfterCreation,
                                   const Callback<void()>& onLoaded)
    : StageObjectExtended(mainApp, layer, groupType),
      _selectGroupAfterCreation(selectGroupAfterCreation),
      _onLoaded(onLoaded)
{
    for (const auto& object : objects) {
        if (object && canBeGrouped(*object))
            _members.push_back({object});
    }
    // Tests the list as given, not what was kept of it. An empty list means that loadXML() will
    // follow, while a list without a single groupable object goes on to group(), which destroys
    // the group.
    if (!objects.empty())
        group(selectGroupAfterCreation);
}

void StageObjectGroup::group(bool targetGroup)
{
    // A member may have been erased or deleted while the group was apart.
    std::erase_if(_members, [](const Member& member) { return member.object->allowedToDestroy(); });
    const auto layer = smartObjectsLayerRef();
    if (_members.empty() || !layer) {
        destroy();
        return;
    }
    const QTransform intoGroup = matrix().inverted();
    for (Member& member : _members)
        takeIn(member, intoGroup);
    takeCommonType();
    layer->addStageObject(this, layer->getChildIndex(this));
    // During loadXML() the count is at least one here, and memberLoaded() attaches the decorations
    // later.
    if (_stillLoading == 0)
        attachDecorations();
    communicateThatImChanged();
    if (targetGroup)
        Selecting::select(mainApp, this);
}

void StageObjectGroup::takeIn(Member& member, const QTransform& intoGroup)
{
    const Ref<StageObject> object = member.object;
    if (object->parent() == _contentHolder)
        return;
    // From page to group coordinates: with an unscaled group at (100, 50), an object at (150, 80)
    // gets (50, 30) and stays where it was on the page.
    object->setMatrix(object->matrix() * intoGroup);
    object->setVisible(true);
    _contentHolder->addChild(object);
    if (const auto touchable = object.as<IStageObjectMultiTouch>())
        touchable->multiTouchTransformActive(false);
    if (const auto responder = object.as<IRespondToTransformChanges>())
        responder->respondToTransformChanges();
    // Undoes the multiplication of ungroup(), unless the opacity was changed in between. An own
    // opacity of 0.5 in a group at 0.5 became 0.25 outside; if it is still 0.25 it returns to 0.5,
    // otherwise the new value stays.
    const auto ownAlpha = std::exchange(member.ownAlpha, {});
    if (const auto fading = object.as<IAlpha>(); ownAlpha && fading->Alpha() == *ownAlpha * Alpha())
        fading->setContentAlpha(*ownAlpha);
}

void StageObjectGroup::takeCommonType()
{
    // Needs at least one member, which group() has made sure of. Members of one type give the
    // group that type as its sub type; a mixed set, or one with a SHAPE in it, leaves the sub type
    // as it was.
    const QString type = _members.front().object->objectType();
    const bool uniform = std::ranges::all_of(_members, [&](const Member& member) {
        return member.object->objectType() == type && member.object->subObjectType() != DrawPathSubTypes::SHAPE;
    });
    if (uniform)
        setSubObjectType(type);
}

StageObjectGroup::Objects StageObjectGroup::ungroup()
{
    const auto layer = smartObjectsLayerRef();
    Objects objects = getObjectsInGroup();
    if (!layer || objects.empty())
        return {};
    setBuildingBlockAside();
    // Rebuilt in the holder's order, bottom first, so that a later group() adds the members in
    // that same stacking.
    _members.clear();
    for (const auto& object : objects) {
        Member& member = _members.emplace_back(object);
        object->setMatrix(object->matrix() * matrix());
        if (const auto fading = object.as<IAlpha>()) {
            // Outside, the group's opacity no longer reaches the member, so it is multiplied in,
            // and the own value is kept for takeIn().
            member.ownAlpha = fading->Alpha();
            fading->setContentAlpha(fading->Alpha() * Alpha());
        }
        // The group moves up with every member that takes its index.
        layer->addStageObject(object, layer->getChildIndex(this));
    }
    return objects;
}

namespace {

/// How many groups stand one inside another in the object, itself included.
int nestedGroups(const Ref<StageObject>& object)
{
    const auto group = object.as<StageObjectGroup>();
    if (!group)
        return 0;
    int deepest = 0;
    for (const auto& member : group->getObjectsInGroup())
        deepest = std::max(deepest, nestedGroups(member));
    return deepest + 1;
}

} // namespace

bool StageObjectGroup::mayHold(const Objects& objects)
{
    // The new group adds one level, hence the strict comparison: an object 149 deep gives a group
    // of 150, which is still allowed.
    return std::ranges::all_of(objects, [](const auto& object) { return nestedGroups(object) < MOST_NESTED; });
}

StageObjectGroup::Objects StageObjectGroup::getObjectsInGroup() const
{
    Objects objects;
    for (const auto& child : _contentHolder->children()) {
        if (auto object = child.as<StageObject>())
            objects.push_back(std::move(object));
    }
    return objects;
}

Ref<StageObject> StageObjectGroup::getFirstInteractiveStageObjectUnderMouse() const
{
    const Objects objects = getObjectsInGroup();
    // From the top down. An object with neither link nor block lets the search go on below it, but
    // a nested group under the pointer ends it, even when nothing is found inside.
    for (const auto& object : objects | std::views::reverse) {
        const auto decorated = object.as<StageObjectExtended>();
        if (!decorated || !object->getBounds(this).contains(mousePosition()))
            continue;
        if (decorated->hasLink() || decorated->hasBuildingBlock())
            return object;
        if (const auto inner = object.as<StageObjectGroup>())
            return inner->getFirstInteractiveStageObjectUnderMouse();
    }
    return {};
}

void StageObjectGroup::updateGroupAlpha(double alpha)
{
    setContentAlpha(alpha);
    for (const auto& object : getObjectsInGroup()) {
        if (const auto fading = object.as<IAlpha>())
            fading->setContentAlpha(1);
    }
}

void StageObjectGroup::snapShotMode(bool state)
{
    for (const auto& object : getObjectsInGroup())
        object->snapShotMode(state);
}

void StageObjectGroup::setActivated(bool activated)
{
    StageObjectExtended::setActivated(activated);
    for (const auto& object : getObjectsInGroup())
        object->setActivated(activated);
}

void StageObjectGroup::respondToTransformComplete()
{
    // Held weakly, because the calls are handed to _async and a member may be gone when its turn
    // comes; its entry is then skipped.
    std::vector<Weak<IRespondToTransformComplete>> responders;
    for (const auto& object : getObjectsInGroup()) {
        if (const auto responder = object.as<IRespondToTransformComplete>())
            responders.emplace_back(responder);
    }
    if (responders.empty())
        return;
    if (!_async)
        _async = make<AsyncUtil>();
    const auto tell = [responders](int index) {
        if (const auto& responder = responders.at(index))
            responder->respondToTransformComplete();
    };
    _async->createGreenThread(
        {.process = {this, tell}, .itemCount = int(responders.size()), .budget = FORWARDING_BUDGET});
}

Ref<StageObject> StageObjectGroup::loadXML(const Xml& element, bool)
{
    const auto reader = document()->loadSaveDocumentXML();
    const std::vector<Xml> children = element.children("object");
    // The group counts as one, so that it cannot complete before it has been placed.
    _stillLoading = int(children.size()) + 1;
    const Callback<void()> onMemberLoaded{this, &StageObjectGroup::memberLoaded};
    for (const Xml& child : children) {
        if (const auto member = reader->renderSingleXMLObject(child, smartObjectsLayerRef(), onMemberLoaded, false))
            _members.push_back({member});
    }
    // Has to come before readPlacement(). The members were saved in group coordinates, and a group
    // that has not been moved yet takes them in unchanged. With the group already at 100, a member
    // read at 10 would land at -90.
    group(false);
    if (destroyed())
        return {};
    readDecorations(element);
    readPlacement(element, "posX", "posY");
    if (_selectGroupAfterCreation)
        Selecting::select(mainApp, this);
    // Takes off the extra one. With three children the count starts at 4, and whichever of the
    // four calls comes last completes the group.
    memberLoaded();
    return this;
}

void StageObjectGroup::memberLoaded()
{
    if (--_stillLoading != 0 || destroyed())
        return;
    attachDecorations();
    // Emptied before the call, so that destroy() cannot report the same loading again.
    std::exchange(_onLoaded, {})();
}

QString StageObjectGroup::getSaveXMLInternal(int zOrder, int, bool saveAction)
{
    if (_contentHolder->numChildren() == 0)
        return {};
    const auto writer = document()->loadSaveDocumentXML();
    QString content = "\n";
    for (const auto& object : getObjectsInGroup()) {
        const QString text = object->allowedToDestroy() ? QString() : writer->getXMLForStageObject(object, saveAction);
        if (!text.isEmpty())
            content += '\t' + text;
    }
    dropUnknownBuildingBlock();
    ElementWriter element = startElement();
    element.addPlacement(*this, "posX", "posY").add("order", zOrder);
    element.add("buildingBlock", buildingBlockID()).add("alpha", Alpha());
    return element.finish(content + buildingBlockSettingsElement() + "\t\t\t");
}

void StageObjectGroup::destroy()
{
    // Collected while the holder still has them. Objects let out by ungroup() are not among them
    // and live on.
    const Objects objects = getObjectsInGroup();
    StageObjectExtended::destroy();
    destroyAndReset(_async);
    _members.clear();
    for (const auto& object : objects)
        object->destroy();
    // Whoever still waits for the loading is told, even though it was cut short.
    std::exchange(_onLoaded, {})();
}

} // namespace vistrel
