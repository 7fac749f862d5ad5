/*
 * Sets or clears the lock on the given or selected object, then has SelectAndTransform renew or
 * drop the selection to match.
 */
#include "board/selection/SelectLock.h"

#include "board/Vistrel.h"
#include "board/logic/LinkManager.h"
#include "board/selection/Replicator.h"
#include "board/selection/SelectAndTransform.h"
#include "board/selection/SelectionActions.h"
#include "board/stageObjects/StageObjectGroup.h"

namespace vistrel {

void SelectLock::lock(const Ref<StageObject>& mySel)
{
    const Ref<StageObject> object = mySel ? mySel : _mainApp.mySat->getCurrentTarget();
    if (const auto group = SelectionActions::asTempGroup(object)) {
        // Deselecting dissolves the temporary group, so the lock has to sit on the members to
        // last.
        for (const auto& member : group->getObjectsInGroup())
            member->setLocked(true);
        _mainApp.mySat->transformToolSetTarget(nullptr);
    } else if (object) {
        object->setLocked(true);
        // Selected anew because the frame's options are chosen from the lock state at that moment;
        // in the transform mode this replaces the free frame.
        _mainApp.mySat->transformToolSetTarget(object);
    }
}

void SelectLock::unlock(const Ref<StageObject>& mySel)
{
    const Ref<StageObject> object = mySel ? mySel : _mainApp.mySat->getCurrentTarget();
    if (!object)
        return;
    if (const auto linkable = object.as<ILinkable>())
        _mainApp.myLinkManager->checkObjectLinkIcon(linkable);
    _mainApp.myReplicator->removeReplicator(object);
    object->setLocked(false);
    _mainApp.mySat->transformToolSetTarget(nullptr);
}

} // namespace vistrel
