/*
 * Applies menu and key actions to the current selection. Deleting, grouping and ungrouping queue
 * commands on the current document, while the stacking actions share restack(), which moves the
 * object among its siblings directly. Since a temporary group ends with its selection,
 * SelectAndTransform makes it lasting or dissolves it before a command gets hold of it.
 */
#include "board/selection/SelectionActions.h"

#include "board/Vistrel.h"
#include "board/commands/objects/CommandHideShow.h"
#include "board/commands/objects/GroupCommands.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectGroup.h"

namespace vistrel {

namespace {

/// More steps than any page has objects.
constexpr int ALL_THE_WAY = 1'000'000;

void restack(Vistrel& mainApp, int steps)
{
    const Ref<StageObject> object = mainApp.mySat->getCurrentTarget();
    const auto parent = object ? object->parent() : nullptr;
    if (!parent)
        return;
    // Clamped to the valid indices: among 5 children, an object at 3 goes to 4 with one step or
    // with a million, and to 0 with minus a million.
    parent->setChildIndex(object, std::clamp(parent->getChildIndex(object) + steps, 0, parent->numChildren() - 1));
    object->smartObjectsLayerRef()->stageObjectContentChanged(object);
}

template <class CommandType, class... Args>
void record(Vistrel& mainApp, const Args&... args)
{
    mainApp.myDocumentManager->currentUndoQueue()->addCommand(
        make<CommandType>(mainApp, mainApp.currentPage(), args...));
}

} // namespace

void SelectionActions::deleteSelection(Vistrel& mainApp, const Ref<StageObject>& object)
{
    const Ref<StageObject> target = object ? object : mainApp.mySat->getCurrentTarget();
    if (!target)
        return;
    // Comes before the command is made: the group is lasting by then, so the command receives it
    // whole and it can return as one object.
    if (asTempGroup(target))
        mainApp.mySat->deleteTempGroupTriggered();
    record<CommandHideShow>(mainApp, target);
}

void SelectionActions::makeGroup(Vistrel& mainApp)
{
    // Whether the members may be grouped is asked before the selection is dissolved, so a refusal
    // leaves it standing.
    if (const auto selection = mainApp.mySat->getTempGroupFromDragSelection();
        selection && StageObjectGroup::mayHold(selection->getObjectsInGroup()))
        record<CommandGroup>(mainApp, mainApp.mySat->cancelTempGroupAndGetObjectsForRealGroup(), true);
}

void SelectionActions::unGroup(Vistrel& mainApp)
{
    // Letting go of a multiple selection leaves nothing to undo.
    if (mainApp.mySat->getTempGroupFromDragSelection())
        mainApp.mySat->ungroupNow();
    else if (const auto group = mainApp.mySat->getCurrentTarget().as<StageObjectGroup>())
        record<CommandGroupUngroup>(mainApp, group);
}

void SelectionActions::sendOneBack(Vistrel& mainApp)
{
    restack(mainApp, -1);
}

void SelectionActions::sendOneFront(Vistrel& mainApp)
{
    restack(mainApp, 1);
}

void SelectionActions::sendToBack(Vistrel& mainApp)
{
    restack(mainApp, -ALL_THE_WAY);
}

void SelectionActions::sendToFront(Vistrel& mainApp)
{
    restack(mainApp, ALL_THE_WAY);
}

Ref<StageObjectGroup> SelectionActions::asTempGroup(const Ref<StageObject>& object)
{
    // The type is tested because a lasting group has the same class.
    const bool temporary = object && !object->destroyed() && object->objectType() == StageObjectTypes::TEMPGROUP_OBJECT;
    return temporary ? object.as<StageObjectGroup>() : nullptr;
}

} // namespace vistrel
