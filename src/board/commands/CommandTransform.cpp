/*
 * Moves an object to one of two stored matrices and then brings up to date what depends on its
 * shape: the object itself, its smart objects layer and the selection tools.
 */
#include "board/commands/CommandTransform.h"

#include "board/Vistrel.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/Decorations.h"
#include "board/stageObjects/StageObject.h"

namespace vistrel {

CommandTransform::CommandTransform(Vistrel& mainApp, const Ref<DisplayObject>& object, const QTransform& startMatrix,
                                   const QTransform& endMatrix, bool executeNow)
    : _mainApp(mainApp), _object(object), _startMatrix(startMatrix), _endMatrix(endMatrix)
{
    // Without executeNow the constructor only stores the matrices and leaves the object as it is.
    if (executeNow)
        apply();
}

void CommandTransform::transformTo(const QTransform& matrix)
{
    _object->setMatrix(matrix);
    if (const auto responder = _object.as<IRespondToTransformChanges>())
        responder->respondToTransformChanges();
    if (const auto object = _object.as<StageObject>(); object && object->smartObjectsLayerRef())
        object->smartObjectsLayerRef()->stageObjectContentChanged(object);
    // Comes last, so that the tools are drawn around the object after it has responded to its new
    // matrix.
    _mainApp.mySat->redrawTools();
}

} // namespace vistrel
