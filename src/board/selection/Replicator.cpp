/*
 * Turns a marked object into a stamp: pressing it creates a copy that follows the pointer until it
 * is dropped. The copy is made through the document's XML, as in copying and pasting.
 * `_replicatedObject` is set only during such a drag, and drop() is its one way out, whether by
 * release, by leaving the stage or by the next press.
 */
#include "board/selection/Replicator.h"

#include "board/Vistrel.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/Decorations.h"
#include "board/stageObjects/StageObject.h"
#include "core/input/ListenAnywhere.h"

namespace vistrel {

void Replicator::mark(const Ref<StageObject>& object, bool replicates)
{
    if (const auto stamp = (object ? object : _mainApp.mySat->getCurrentTarget()).as<IReplicateable>())
        stamp->setReplicate(replicates);
}

void Replicator::replicateObjectMouseDown(const Ref<StageObject>& stamp)
{
    if (const auto marked = stamp.as<IReplicateable>(); !marked || !marked->replicate())
        return;
    // A copy still being dragged is let go first, before its reference is overwritten.
    drop();
    const Ref<LoadSaveDocument> files = stamp->document()->loadSaveDocumentXML();
    _replicatedObject = files->renderXMLFromCopy(files->getXMLForCopyAction(stamp));
    if (!_replicatedObject)
        return;
    // Whatever state the XML brings along, the copy is unlocked and visible before the drag
    // starts.
    removeReplicator(_replicatedObject);
    _replicatedObject->setLocked(false);
    _replicatedObject->setVisible(true);
    _replicatedObject->startDrag();
    listenAnywhere(*Stage::main(), MouseEvent::MOUSE_MOVE, {this, &Replicator::pointerMoved});
    listenAnywhere(*Stage::main(), MouseEvent::MOUSE_UP, {this, &Replicator::drop});
}

void Replicator::pointerMoved(MouseEvent& event)
{
    event.updateAfterEvent();
    // Leaving the stage counts as a release. The edges still belong to it.
    if (!QRectF(0, 0, Stage::main()->stageWidth(), Stage::main()->stageHeight()).contains(event.stagePoint()))
        drop();
}

void Replicator::drop()
{
    // Emptied first, so that a further call finds nothing to do.
    const auto copy = std::exchange(_replicatedObject, nullptr);
    if (!copy)
        return;
    Stage::main()->removeEventListeners(this);
    copy->stopDrag();
    if (const auto touchable = copy.as<IStageObjectMultiTouch>())
        touchable->multiTouchTransformActive(true);
    // Reported after the drag has stopped, when the copy has its final place.
    if (const auto layer = copy->smartObjectsLayerRef())
        layer->stageObjectContentChanged(copy);
}

} // namespace vistrel
