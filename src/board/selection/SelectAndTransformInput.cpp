// How presses on the stage become a selection.
#include "board/Vistrel.h"
#include "board/buildingBlocks/IBuildingBlock.h"
#include "board/logic/ToolManager.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/RubberBand.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/transformTool/TransformTool.h"
#include "board/view/MainSystemHolder.h"
#include "core/config/Config.h"
#include "core/input/ListenAnywhere.h"
#include "core/interfaces/input/IMouseInputControlable.h"
#include "platform/graphics/Geometry.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

/// The page object that this is, or is a part of.
Ref<StageObject> objectAround(Ref<DisplayObject> part)
{
    // Climbs until an object is found or the parents run out; in the latter case the result is
    // null.
    while (part && !part.is<StageObject>())
        part = part->parent();
    return part.as<StageObject>();
}

} // namespace

void SelectAndTransform::setupStageMouseDown()
{
    // Clears this object's earlier stage listeners first, so that repeated calls do not handle one
    // press several times.
    Stage::main()->removeEventListeners(this);
    listenAnywhere(*Stage::main(), MouseEvent::MOUSE_DOWN, {this, &SelectAndTransform::stagePressed});
}

void SelectAndTransform::removeStageMouseDown()
{
    ungroupNow();
    Stage::main()->removeEventListeners(this);
}

void SelectAndTransform::clearDragSelect()
{
    _rubberBand->stop();
}

void SelectAndTransform::stagePressed(MouseEvent& event)
{
    const auto pressed = event.targetAs<DisplayObject>();
    const bool arrow = modeIs(ToolManager::TOOLARROW);
    // In the arrow mode such controls handle their own presses, and the selection stays untouched.
    if (arrow && pressed.is<IMouseInputControlable>())
        return;
    if (!arrow && !modeIs(ToolManager::TOOLTRANSFORM))
        return transformToolSetTarget(nullptr);
    if (pressed.is<Stage>() || pressed.is<BackgroundLayer>() || pressed->parent() == _mainApp.mainSystemHolder)
        return deselectAndStartRectangle();

    const Ref<StageObject> candidate = candidateFor(pressed, event.stagePoint());
    // No candidate leaves the selection alone, as when the frame itself is pressed and nothing
    // lies above its target.
    if (!candidate)
        return;
    if (arrow && Config::SUPPORTSTOUCHPOINTS && candidate.is<IStageObjectMultiTouch>())
        transformToolSetTarget(nullptr);
    else if (!arrow && candidate->highestStageObject()->locked())
        deselectAndStartRectangle();
    else
        transformToolSetTarget(candidate->highestStageObject(), true, &event);
}

Ref<StageObject> SelectAndTransform::candidateFor(const Ref<DisplayObject>& pressed, QPointF stagePoint) const
{
    if (pressed == _moveScaleRotateTool->moveControl()) {
        // The frame covers its target, but must not hide the objects that lie above that.
        const Ref<SmartObjectsLayer> layer = _mainApp.currentPage()->smartObjectsLayer();
        const auto parts = layer->getObjectsUnderPoint(stagePoint);
        const Ref<StageObject> inner = parts.empty() ? nullptr : objectAround(parts.back());
        const Ref<StageObject> top = inner ? inner->highestStageObject() : nullptr;
        // With the target at child index 3, an object at 5 under the pointer is chosen; one at 1,
        // or the target itself, gives null and the frame keeps the press.
        return layer->getChildIndex(top) > layer->getChildIndex(_moveScaleRotateTool->target()) ? top : nullptr;
    }
    if (const auto block = pressed.as<IBuildingBlock>())
        return block->mainItem().as<StageObject>();
    // The transform mode accepts a press on any part of an object, the arrow mode only one whose
    // target is the object itself.
    return modeIs(ToolManager::TOOLTRANSFORM) ? objectAround(pressed) : pressed.as<StageObject>();
}

void SelectAndTransform::transformSelectObjectTransformTool(MouseEvent& event)
{
    if (!modeIs(ToolManager::TOOLTRANSFORM))
        return;
    event.stopPropagation();
    // The current target is the host that listens, whichever of its parts was pressed.
    transformToolSetTarget(event.currentTargetAs<StageObject>()->highestStageObject());
}

void SelectAndTransform::deselectAndStartRectangle()
{
    transformToolSetTarget(nullptr);
    ZdFlyoutArea::hideAll();
    if (modeIs(ToolManager::TOOLTRANSFORM))
        _rubberBand->start(*_mainApp.mainSystemHolder);
}

void SelectAndTransform::selectClicked(const Ref<DisplayObject>& clicked)
{
    if (const auto object = objectAround(clicked))
        transformToolSetTarget(object->highestStageObject(), false);
}

void SelectAndTransform::selectInRectangle(const QRectF& rectangle)
{
    std::vector<Ref<StageObject>> joined;
    Ref<StageObject> topmostLocked;
    for (const auto& object : _mainApp.currentPage()->smartObjectsLayer()->listObjects()) {
        // Measured in the holder's coordinates, as the rectangle is, since the band was started on
        // that container.
        const QRectF bounds = object->getBounds(_mainApp.mainSystemHolder);
        if (object.is<IUnselectable>() || !object->visible() || !touches(bounds, rectangle))
            continue;
        if (object->locked())
            topmostLocked = object;
        else if (rectangle.contains(bounds.center()))
            joined.push_back(object);
    }
    if (joined.size() > 1)
        selectTogether(joined);
    else
        transformToolSetTarget(joined.empty() ? topmostLocked : joined.front(), false);
}

} // namespace vistrel
