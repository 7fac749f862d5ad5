/*
 * Aligns the members of a temporary group once, in the constructor, and keeps each one's matrix
 * from before and after; undo and redo only write these back.
 */
#include "board/commands/objects/CommandAlign.h"

#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/stageObjects/support/Selecting.h"

namespace vistrel {

CommandAlign::CommandAlign(Vistrel& mainApp, const Ref<Page>&, const QString& alignType,
                           const Ref<StageObjectGroup>& tempGroup)
{
    // The aligner works on the members outside their group, so they are released before their
    // matrices are read.
    const auto objects = tempGroup->ungroup();
    for (const auto& object : objects)
        _moves.push_back({.object = object, .before = object->matrix()});
    _successful = Selecting::align(mainApp, alignType, objects);
    for (Move& move : _moves)
        move.after = move.object->matrix();
    // The group starts again from the identity, so that it adds nothing to the members' new
    // places.
    tempGroup->setMatrix({});
    tempGroup->group(true);
}

void CommandAlign::place(QTransform Move::* matrix)
{
    for (const Move& move : _moves) {
        move.object->setMatrix(move.*matrix);
        if (const auto responder = move.object.as<IRespondToTransformChanges>())
            responder->respondToTransformChanges();
        if (const auto layer = move.object->smartObjectsLayerRef())
            layer->stageObjectContentChanged(move.object);
    }
}

} // namespace vistrel
