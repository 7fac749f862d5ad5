/*
 * Undo and redo for a multiple selection. Transforming stores each member's matrix in page
 * coordinates before and after; pasting wraps one CommandHideShow per object and runs them as one
 * step.
 */
#include "board/commands/objects/SelectionCommands.h"

#include "board/commands/objects/CommandHideShow.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectGroup.h"

#include <ranges>

namespace vistrel {

CommandTransformMembers::CommandTransformMembers(const StageObjectGroup& group, const QTransform& startMatrix)
{
    // QTransform products apply the left factor first, so object times group leads from the object
    // to the page. A member at x 10 in a group moved from 0 to 5 gets 10 before and 15 after.
    for (const auto& object : group.getObjectsInGroup())
        _changes.push_back({object, object->matrix() * startMatrix, object->matrix() * group.matrix()});
}

void CommandTransformMembers::place(QTransform Change::* matrix)
{
    for (const Change& change : _changes) {
        const Ref<SmartObjectsLayer> layer = change.object->smartObjectsLayerRef();
        if (!layer)
            continue;
        // A deleted selection comes back as a lasting group, in which the members then lie.
        const Ref<StageObject> outermost = change.object->highestStageObject();
        // Inside a group the group's own matrix is taken out again: to reach x 15 on the page in a
        // group at 5, the member itself is set to 10.
        change.object->setMatrix(change.*matrix *
                                 (outermost == change.object ? QTransform() : outermost->matrix().inverted()));
        if (const auto responder = change.object.as<IRespondToTransformChanges>())
            responder->respondToTransformChanges();
        layer->stageObjectContentChanged(change.object);
    }
}

CommandShowObjects::CommandShowObjects(const Ref<Page>& page, const std::vector<Ref<StageObject>>& objects)
{
    for (const auto& object : objects)
        _commands.emplace_back(make<CommandHideShow>(object->mainApp, page, object, true));
}

void CommandShowObjects::apply()
{
    for (const auto& command : _commands)
        command->execute();
}

void CommandShowObjects::revert()
{
    // Last in, first out: each index is noted with the earlier objects still in place, which is
    // how the layer looks when apply puts that object back.
    for (const auto& command : _commands | std::views::reverse)
        command->undo();
}

void CommandShowObjects::release()
{
    for (const auto& command : std::exchange(_commands, {}))
        command->destroyCommand();
}

} // namespace vistrel
