/*
 * Grouping and ungrouping are the same two steps run in opposite directions: putTogether returns
 * the group to its layer and gathers the members, takeApart releases them and sends the empty
 * group to the trash can. The index noted on the way out is used on the way back.
 */
#include "board/commands/objects/GroupCommands.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/stageObjects/support/Selecting.h"

namespace vistrel {

void GroupingCommand::putTogether(bool select)
{
    if (const auto layer = _group->smartObjectsLayerRef()) {
        layer->addStageObject(_group, _zIndex);
        _group->group(select);
    }
}

void GroupingCommand::takeApart()
{
    if (const auto layer = _group->smartObjectsLayerRef(); layer && !_group->allowedToDestroy()) {
        // The members must leave before the group does, or they would go into the trash can with
        // it.
        _group->ungroup();
        _zIndex = layer->sendItemToTrashcan(_group);
    }
}

void GroupingCommand::release()
{
    if (!_group->visible() && _group->allowedToDestroy())
        _group->destroy();
    _group.reset();
}

CommandGroup::CommandGroup(Vistrel& mainApp, const Ref<Page>& page, const std::vector<Ref<StageObject>>& objects,
                           bool targetGroup)
    : GroupingCommand(make<StageObjectGroup>(mainApp, page->smartObjectsLayer(), objects,
                                             StageObjectTypes::GROUP_OBJECT, targetGroup)),
      _targetGroup(targetGroup)
{}

CommandGroupUngroup::CommandGroupUngroup(Vistrel& mainApp, const Ref<Page>&, const Ref<StageObjectGroup>& group)
    : GroupingCommand(group), _mainApp(mainApp)
{
    execute();
}

void CommandGroupUngroup::apply()
{
    Selecting::select(_mainApp, {});
    takeApart();
}

void CommandGroupUngroup::revert()
{
    // Selecting waits until the transform tool is active, so the group is put together unselected
    // here.
    putTogether(false);
    // A destroyed group was not put back, so there is nothing to select.
    if (reference()->destroyed())
        return;
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLTRANSFORM);
    Selecting::select(_mainApp, reference());
}

} // namespace vistrel
