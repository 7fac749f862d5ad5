/*
 * Moves one object between its layer and the trash can, in either direction, and remembers its
 * index in the layer for the way back.
 */
#include "board/commands/objects/CommandHideShow.h"

#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObject.h"
#include "board/stageObjects/support/Selecting.h"

namespace vistrel {

CommandHideShow::CommandHideShow(Vistrel&, const Ref<Page>&, const Ref<StageObject>& target, bool show)
    : _target(target), _show(show)
{
    // The index is read before execute, since showing puts the object at _zIndex and a pasted
    // object should keep the place it already has.
    if (show && target->parent())
        _zIndex = target->parent()->getChildIndex(target);
    execute();
}

void CommandHideShow::hide()
{
    Selecting::select(_target->mainApp, {});
    _target->activateListeners(false);
    _target->closeTool();
    // An object already in the trash can keeps the index recorded when it left the page.
    if (const auto layer = _target->smartObjectsLayerRef(); layer && !_target->allowedToDestroy())
        _zIndex = layer->sendItemToTrashcan(_target);
}

void CommandHideShow::show()
{
    if (_target->destroyed())
        return;
    _target->activateListeners(true);
    _target->resumeTool();
    if (const auto layer = _target->smartObjectsLayerRef()) {
        layer->addStageObject(_target, _zIndex);
        layer->stageObjectContentChanged(_target);
    }
}

void CommandHideShow::release()
{
    // An object that lies in the trash can when the command is dropped goes with it; one on the
    // page stays.
    if (!_target->visible() && _target->allowedToDestroy())
        _target->destroy();
    _target.reset();
}

} // namespace vistrel
