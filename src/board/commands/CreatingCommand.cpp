#include "board/commands/CreatingCommand.h"

#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObject.h"

namespace vistrel {

// A destroyed object has no layer, and one in the trash can is allowed to be destroyed.

void CreatingCommand::apply()
{
    if (const auto layer = _object->smartObjectsLayerRef(); layer && _object->allowedToDestroy())
        layer->addStageObject(_object, _zIndex);
}

void CreatingCommand::revert()
{
    if (const auto layer = _object->smartObjectsLayerRef(); layer && !_object->allowedToDestroy())
        _zIndex = layer->sendItemToTrashcan(_object);
}

void CreatingCommand::release()
{
    if (!_object->visible() && _object->allowedToDestroy())
        _object->destroy();
    _object.reset();
}

} // namespace vistrel
