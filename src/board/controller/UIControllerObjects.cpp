/*
 * Applies actions to stage objects: layer order, grouping, alignment, locking, and attaching
 * links, sounds, blocks, frames and replicators. Many methods settle their target with subject(),
 * which prefers the object passed in and otherwise takes the selection held by mySat; each() then
 * spreads the action over the members of a multiple selection. Deleting, grouping, ungrouping and
 * aligning put commands into the undo queue, while the other methods here queue nothing
 * themselves. A multiple selection is a temporary group, so its members must be read before a call
 * that takes it apart.
 */
#include "board/Vistrel.h"
#include "board/buildingBlocks/BuildingBlockController.h"
#include "board/commands/objects/CommandAlign.h"
#include "board/commands/objects/CommandHideShow.h"
#include "board/commands/objects/GroupCommands.h"
#include "board/controller/UIController.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/LinkManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/selection/CopyPaste.h"
#include "board/selection/ImageCrop.h"
#include "board/selection/Replicator.h"
#include "board/selection/SelectAndTransform.h"
#include "board/selection/SelectLock.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/styles/IStageStyle.h"
#include "core/config/Config.h"

namespace vistrel {

namespace {

// The bound itself is refused: transparentObject drops 0.1 and applies 0.11.
constexpr double LEAST_ALPHA = 0.1;
/// Further than any layer is deep.
constexpr int ALL_THE_WAY = 1 << 24;

// The type is checked as well as the cast, because a real group is a StageObjectGroup too and has
// to count as one object.
Ref<StageObjectGroup> multiSelection(const Ref<StageObject>& object)
{
    return object && object->objectType() == StageObjectTypes::TEMPGROUP_OBJECT ? object.as<StageObjectGroup>()
                                                                                : nullptr;
}

/// The object, or the members of a multiple selection, as far as they are a T.
template <class T>
std::vector<Ref<T>> each(const Ref<StageObject>& object)
{
    const auto group = multiSelection(object);
    // The result is a list of its own, so it outlives changes to the group. If two of three
    // selected objects are a T, it holds those two. A null object drops out at the cast, so
    // callers get an empty list and need no test for it.
    std::vector<Ref<T>> found;
    for (const auto& candidate : group ? group->getObjectsInGroup() : std::vector{object}) {
        if (const auto able = candidate.template as<T>())
            found.push_back(able);
    }
    return found;
}

} // namespace

Ref<StageObject> UIController::selection() const
{
    return _mainApp.mySat->getCurrentTarget();
}

Ref<StageObject> UIController::subject(Object* object) const
{
    // A given object never falls back to the selection; a null pointer alone means the selection.
    return object ? as<StageObject>(object) : selection();
}

void UIController::select(const Ref<StageObject>& object)
{
    _mainApp.mySat->transformToolSetTarget(object);
}

void UIController::refreshSelection(const Ref<StageObject>& object)
{
    // Setting the same target again is what makes the frame fit anew. The null test keeps an empty
    // object from matching an empty selection.
    if (object && object == selection())
        select(object);
}

void UIController::cropSelection()
{
    _mainApp.myCrop->cropSelection();
}

void UIController::copySelection()
{
    _mainApp.myCopyPaste->copyToVistrelClipBoard();
}

void UIController::pasteSelection()
{
    _mainApp.myCopyPaste->pasteFromVistrelClipBoard();
}

void UIController::duplicateSelection()
{
    _mainApp.myCopyPaste->duplicate();
}

void UIController::cutSelection()
{
    _mainApp.myCopyPaste->cutClipboard();
}

void UIController::addReplicator(const Ref<IReplicateable>& object)
{
    const Ref<StageObject> target = subject(object.object());
    if (!target)
        return;
    // Locking takes a multiple selection apart.
    const auto sources = each<StageObject>(target);
    lockItem(target);
    for (const auto& source : sources)
        _mainApp.myReplicator->addReplicator(source);
    // Selects the object that was passed in, not the target: called without one, this ends with
    // nothing selected.
    select(object.as<StageObject>());
}

void UIController::removeReplicator(const Ref<IReplicateable>& object)
{
    _mainApp.myReplicator->removeReplicator(object.as<StageObject>());
}

void UIController::deleteSelection(const Ref<StageObject>& target)
{
    const Ref<StageObject> object = subject(target.object());
    if (!object)
        return;
    if (multiSelection(object))
        _mainApp.mySat->deleteTempGroupTriggered();
    // The command hides the object on the current page instead of destroying it, so that undo can
    // bring it back.
    _mainApp.myDocumentManager->currentUndoQueue()->addCommand(
        make<CommandHideShow>(_mainApp, _mainApp.currentPage(), object));
    select({});
}

void UIController::lockItem(const Ref<StageObject>& object)
{
    _mainApp.myLock->lock(object);
}

void UIController::unlockItem(const Ref<StageObject>& object)
{
    _mainApp.myLock->unlock(object);
}

void UIController::moveInLayer(int steps)
{
    const Ref<StageObject> object = selection();
    // The new index is held between 0 and the last child. In a layer of 5, an object at index 3
    // moved by 1 goes to 4, and a further step leaves it there; ALL_THE_WAY gives 3 + 16777216,
    // cut back to 4. Without a selection or a parent nothing moves.
    if (const auto layer = object ? object->parent() : nullptr)
        layer->setChildIndex(object, std::clamp(layer->getChildIndex(object) + steps, 0, layer->numChildren() - 1));
}

void UIController::sendToFront()
{
    moveInLayer(ALL_THE_WAY);
}

void UIController::sendOneFront()
{
    moveInLayer(1);
}

void UIController::sendOneBack()
{
    moveInLayer(-1);
}

void UIController::sendToBack()
{
    moveInLayer(-ALL_THE_WAY);
}

void UIController::makeGroup()
{
    // The members are tested before the temporary group is cancelled below, so a refused grouping
    // leaves the multiple selection intact.
    if (const auto group = multiSelection(selection());
        !group || !StageObjectGroup::mayHold(group->getObjectsInGroup()))
        return;
    const auto objects = _mainApp.mySat->cancelTempGroupAndGetObjectsForRealGroup();
    _mainApp.myDocumentManager->currentUndoQueue()->addCommand(
        make<CommandGroup>(_mainApp, _mainApp.currentPage(), objects, true));
}

void UIController::unGroup()
{
    if (const auto group = selection().as<StageObjectGroup>())
        _mainApp.myDocumentManager->currentUndoQueue()->addCommand(
            make<CommandGroupUngroup>(_mainApp, _mainApp.currentPage(), group));
}

void UIController::transparentObject(double value)
{
    if (value <= LEAST_ALPHA)
        return;
    if (const auto group = selection().as<StageObjectGroup>())
        group->updateGroupAlpha(value);
    else if (const auto object = selection().as<IAlpha>())
        object->setContentAlpha(value);
}

double UIController::getObjectAlpha(const Ref<IAlpha>& object) const
{
    const auto target = object ? object : selection().as<IAlpha>();
    return target ? target->Alpha() : 1;
}

void UIController::alignObjects(const QString& alignType)
{
    const auto group = multiSelection(selection());
    if (!group || group->getObjectsInGroup().size() < 2)
        return;
    // The command can tell as soon as it is made whether it worked. A failed one is destroyed
    // instead of queued, so undo gets no step without effect.
    const auto command = make<CommandAlign>(_mainApp, _mainApp.currentPage(), alignType, group);
    if (command->executionSuccessful())
        _mainApp.myDocumentManager->currentUndoQueue()->addCommand(command);
    else
        command->destroyCommand();
}

void UIController::addLink(const QString& link, const Ref<ILinkable>& target)
{
    _mainApp.myLinkManager->addLinkToObject(link, target);
}

void UIController::showAddLinkWarning(const QString& link, const Ref<ILinkable>& target)
{
    // Link and target are copied into the callback, because the answer can come after these
    // references have ended.
    confirm(Config::text("attach_warning"), {}, "doorgaan", {this, [=, this] { addLink(link, target); }});
}

void UIController::addLinkIcon(const Ref<ILinkable>& object)
{
    if (const auto target = subject(object.object()).as<IBuildingBlockable>()) {
        _mainApp.myBuildingBlockControler->addBuildingBlock(BuildingBlockIds::LINK, target);
    }
}

void UIController::removeLinkIcon(const Ref<ILinkable>& object)
{
    const auto target = subject(object.object()).as<IBuildingBlockable>();
    // The link icon is a building block with its own id. Any other block on the object has to
    // stay.
    if (target && target->buildingBlockID() == BuildingBlockIds::LINK)
        target->removeBuildingBlock();
}

void UIController::checkLinkIcon(const Ref<ILinkable>& object)
{
    _mainApp.myLinkManager->checkObjectLinkIcon(object);
}

void UIController::addAudio(const QString& audioID, const Ref<IAudioAttachable>& target)
{
    for (const auto& object : each<IAudioAttachable>(subject(target.object())))
        object->attachAudio(audioID);
}

void UIController::removeAudio(const Ref<IAudioAttachable>& target)
{
    for (const auto& object : each<IAudioAttachable>(subject(target.object())))
        object->removeAudio();
}

void UIController::addBuildingBlock(int id, const Ref<IBuildingBlockable>& object,
                                    const BuildingBlockSettingsModel& settings)
{
    for (const auto& carrier : each<IBuildingBlockable>(subject(object.object()))) {
        // An object carries a link or a block, not both, so the link goes before the block comes.
        if (const auto linkable = carrier.as<ILinkable>())
            _mainApp.myLinkManager->removeLinkFromObject(linkable);
        _mainApp.myBuildingBlockControler->addBuildingBlock(id, carrier, settings);
        // This acts for a carrier that is itself the selection. A member of a multiple selection
        // is not, since the selected object is then the temporary group.
        refreshSelection(carrier.as<StageObject>());
    }
}

void UIController::removeBuildingBlock(const Ref<IBuildingBlockable>& object)
{
    for (const auto& carrier : each<IBuildingBlockable>(subject(object.object())))
        carrier->removeBuildingBlock();
}

void UIController::showAddBuildingBlockWarning(int id, const Ref<IBuildingBlockable>& object,
                                               const BuildingBlockSettingsModel& settings)
{
    // An empty object still means the selection, but it is looked up when addBuildingBlock runs,
    // after the user has agreed.
    confirm(Config::text("attach_warning"), {}, "doorgaan",
            {this, [=, this] { addBuildingBlock(id, object, settings); }});
}

void UIController::addStyleToObject(const QString& styleName, const Ref<IAddStyleable>& target)
{
    const Ref<StageObject> object = subject(target.object());
    for (const auto& framed : each<IAddStyleable>(object)) {
        // Made inside the loop so that no two objects share a style. A name that is no frame style
        // gives null, and adding null removes the frame.
        const Ref<IStageStyle> style = createFrameStyle(styleName);
        framed->addStyle(style);
        if (style)
            style->updateToScale();
    }
    if (_mainApp.myToolManager->getActiveTool() == ToolManager::TOOLTRANSFORM)
        refreshSelection(object);
}

} // namespace vistrel
