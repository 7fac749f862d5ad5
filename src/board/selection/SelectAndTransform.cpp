/*
 * Keeps three frames, one for text, one for moving and one for the full transform, and turns their
 * finished drags into undo commands. transformToolSetTarget() drops the old selection and hands
 * the new target to the moving frame in the arrow mode, else to the full one. When a control is
 * let go, record() compares the target's matrix with the one the drag started from and queues the
 * difference. In the arrow mode an unchanged matrix means a click, which goes to processClick().
 * _tempGroup holds a temporary group while it is selected, so that deselecting can dissolve it.
 */
#include "board/selection/SelectAndTransform.h"

#include "board/Vistrel.h"
#include "board/buildingBlocks/IBuildingBlock.h"
#include "board/commands/CommandTransform.h"
#include "board/commands/objects/SelectionCommands.h"
#include "board/logic/Document.h"
#include "board/logic/LinkManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/FrameButtons.h"
#include "board/selection/Replicator.h"
#include "board/selection/RubberBand.h"
#include "board/selection/SelectionActions.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/tools/StageObjectTool.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace vistrel {

namespace {

constexpr TransformTool::Options FREE_FRAME{.moveEnabled = true, .scaleEnabled = true};
constexpr TransformTool::Options LOCKED_FRAME{.outlineEnabled = true};
constexpr double WOBBLE = 5;

} // namespace

SelectAndTransform::SelectAndTransform(Vistrel& mainApp)
    : _mainApp(mainApp),
      _textTool(mainApp.addChild(make<TransformTool>({}))),
      _moveTool(mainApp.addChild(make<TransformTool>({.moveEnabled = true}))),
      _moveScaleRotateTool(mainApp.addChild(make<TransformTool>(FREE_FRAME))),
      _buttons{make<TextButtons>(mainApp, _textTool), make<SelectionButtons>(mainApp, _moveScaleRotateTool)},
      _rubberBand(make<RubberBand>())
{
    for (const auto& tool : {_textTool, _moveTool, _moveScaleRotateTool}) {
        tool->setCoveredBelow({this, [this] { return _mainApp.getMenuBarHeight(); }});
        // A tool's row of controls stays above the bar, and above the band that dims what lies below the page where
        // the page ends higher, as on a screen of another shape: the row counts as that much lower.
        tool->setKeptAboveBar({this, [this](const DisplayObject& target) -> std::optional<double> {
                                   const auto host = dynamic_cast<const StageObjectTool*>(&target);
                                   const auto controls = host ? host->controlsOnStage() : std::nullopt;
                                   const auto root = _mainApp.stage();
                                   if (!controls || !root)
                                       return {};
                                   const double barTop = root->stageHeight() - _mainApp.getMenuBarHeight();
                                   // On a stage 800 high with a bar of 60, the bar's top is at
                                   // 740. With a plain foot of 700, controls that end at 650 are
                                   // reported as ending at 690; if the foot is at the bar's top,
                                   // the true 650 is reported.
                                   return controls->bottom() + barTop - _mainApp.plainFoot();
                               }});
        tool->setKeptOnPage({this, [this](const DisplayObject& target) -> std::optional<TransformTool::KeptOnPage> {
                                 const auto host = dynamic_cast<const StageObjectTool*>(&target);
                                 const auto controls = host ? host->controlsOnStage() : std::nullopt;
                                 // ZoomPan is made after this object, so it is looked up at each
                                 // call and may still be absent.
                                 const auto page =
                                     _mainApp.myZoomPan ? _mainApp.myZoomPan->pageOnStage() : std::optional<QRectF>();
                                 if (!controls || !page)
                                     return {};
                                 return TransformTool::KeptOnPage{.part = *controls, .page = *page};
                             }});
        tool->setCoveredAside({this, [this] {
                                   return _mainApp.myZoomPan ? _mainApp.myZoomPan->standingToolbar()
                                                             : std::optional<QRectF>();
                               }});
    }
    _rubberBand->onDragged = {this, &SelectAndTransform::selectInRectangle};
    _rubberBand->onClicked = {this, &SelectAndTransform::selectClicked};
    _textTool->addEventListener(TransformTool::CONTROL_UP, {this, [this] { record(*_textTool); }});
    _moveTool->addEventListener(TransformTool::CONTROL_UP, {this, &SelectAndTransform::moveEnded});
    _moveScaleRotateTool->addEventListener(TransformTool::SCALE, {this, &SelectAndTransform::selectionScaled});
    _moveScaleRotateTool->addEventListener(TransformTool::CONTROL_UP,
                                           {this, &SelectAndTransform::selectionChangeEnded});
}

bool SelectAndTransform::modeIs(const char* tool) const
{
    // The tool manager is made later than this object; until then no mode is active and each test
    // gives false.
    return _mainApp.myToolManager && _mainApp.myToolManager->getActiveTool() == tool;
}

void SelectAndTransform::transformToolSetTarget(const Ref<StageObject>& myTarget, bool moveNewTarget, Event* press)
{
    // Returns before anything is touched, so a press on such an object leaves the present
    // selection as it was.
    if (myTarget.is<IUnselectable>())
        return;
    // An object that may already be destroyed counts as no target, which makes the call a plain
    // deselect.
    const Ref<StageObject> target = myTarget && !myTarget->allowedToDestroy() ? myTarget : nullptr;
    const bool arrow = modeIs(ToolManager::TOOLARROW);
    if (target && arrow && target->locked()) {
        processClick(target, press);
        return deselectAll();
    }

    // Deselecting dissolves and destroys the temporary group, so it is skipped when that very
    // group is pressed again; otherwise the new target would be gone before the frame got it.
    if (!target || target != _tempGroup)
        deselectAll();
    if (target && !arrow) {
        // Gives null for anything but a temporary group, so the member never refers to a single
        // object or a lasting group.
        _tempGroup = SelectionActions::asTempGroup(target);
        _moveScaleRotateTool->setOptions(target->locked() ? LOCKED_FRAME : FREE_FRAME);
        _moveScaleRotateTool->setTarget(target, moveNewTarget);
    } else if (target && moveNewTarget) {
        _moveTool->setTarget(target, true);
        // No control in hand means that no drag has begun. The frame is then emptied at once,
        // because moveEnded(), which does it otherwise, waits for a control to be released.
        if (!_moveTool->currentControl())
            _moveTool->setTarget(nullptr);
    }
    EventCentral::dispatchEvent(SelectAndTransformEvent());
}

void SelectAndTransform::deselectAll()
{
    for (const auto& tool : {_textTool, _moveTool, _moveScaleRotateTool})
        tool->setTarget(nullptr);
    ungroupNow();
    // A text field keeps the focus, so that deselecting does not interrupt typing.
    if (!Stage::main()->focus().is<TextField>())
        Stage::main()->setFocus(nullptr);
}

Ref<TransformTool> SelectAndTransform::getCurrentTool() const
{
    // The moving frame is left out: its target lasts only for a drag, so an object dragged in the
    // arrow mode is not reported as selected.
    return _textTool->target() ? _textTool : _moveScaleRotateTool->target() ? _moveScaleRotateTool : nullptr;
}

Ref<StageObject> SelectAndTransform::getCurrentTarget() const
{
    const auto tool = getCurrentTool();
    return tool ? tool->target().as<StageObject>() : nullptr;
}

void SelectAndTransform::redrawTools()
{
    _moveScaleRotateTool->draw();
    _textTool->draw();
}

// The first matching case wins: replicating, then the link, then the building block. The first two
// need the arrow mode, the block works in any. A group is asked for its own link or block before
// the click passes to the member under the pointer, and the recursion takes it on through nested
// groups.
void SelectAndTransform::processClick(const Ref<StageObject>& item, Event* press)
{
    const bool arrow = modeIs(ToolManager::TOOLARROW);
    if (const auto stamp = item.as<IReplicateable>(); arrow && stamp && stamp->replicate()) {
        _mainApp.myReplicator->replicateObjectMouseDown(item);
    } else if (const auto linkable = item.as<ILinkable>(); arrow && linkable && linkable->hasLink()) {
        _mainApp.myLinkManager->activateLink(linkable);
    } else if (const auto carrier = item.as<IBuildingBlockable>(); carrier && carrier->buildingBlock()) {
        carrier->buildingBlock()->processClick();
        if (press)
            press->stopPropagation();
    } else if (const auto group = item.as<StageObjectGroup>()) {
        processClick(group->getFirstInteractiveStageObjectUnderMouse(), press);
    }
}

void SelectAndTransform::selectTogether(const std::vector<Ref<StageObject>>& objects)
{
    // It selects itself, and is kept by its layer.
    make<StageObjectGroup>(_mainApp, _mainApp.currentPage()->smartObjectsLayer(), objects);
}

Ref<StageObjectGroup> SelectAndTransform::getTempGroupFromDragSelection() const
{
    return SelectionActions::asTempGroup(getCurrentTarget());
}

void SelectAndTransform::ungroupNow()
{
    cancelTempGroupAndGetObjectsForRealGroup();
}

std::vector<Ref<StageObject>> SelectAndTransform::cancelTempGroupAndGetObjectsForRealGroup()
{
    // The member is cleared before anything else happens, so a call that comes back here, for
    // instance from a listener of the event below, finds no group and returns an empty list.
    const auto group = SelectionActions::asTempGroup(std::exchange(_tempGroup, nullptr));
    if (!group)
        return {};
    _moveScaleRotateTool->setTarget(nullptr);
    // The members are taken out before the group is destroyed, and the frame has let go of it by
    // then.
    auto objects = group->ungroup();
    group->destroy();
    EventCentral::dispatchEvent(SelectAndTransformEvent());
    return objects;
}

void SelectAndTransform::deleteTempGroupTriggered()
{
    if (!_tempGroup)
        return;
    // The new type must be set before deselecting. asTempGroup() then no longer recognizes the
    // group, so the deselecting forgets it without taking it apart.
    _tempGroup->setObjectType(StageObjectTypes::GROUP_OBJECT);
    transformToolSetTarget(nullptr);
}

bool SelectAndTransform::isWobble(const QTransform& start, const QTransform& end)
{
    const auto form = [](const QTransform& m) { return std::tuple(m.m11(), m.m12(), m.m21(), m.m22()); };
    // Scale and rotation must be exactly equal, and each shift strictly below the limit: (4, -4)
    // is a wobble, (5, 0) is not. No shift at all counts as one too.
    return form(start) == form(end) && std::abs(end.dx() - start.dx()) < WOBBLE &&
           std::abs(end.dy() - start.dy()) < WOBBLE;
}

void SelectAndTransform::moveEnded()
{
    // Kept in a local, because the frame has been emptied by the time the click is handled.
    const auto object = _moveTool->target().as<StageObject>();
    // Putting the start matrix back makes record() find no change, so a slightly shaky tap still
    // works as a click.
    if (Config::SUPPORTSTOUCHPOINTS && isWobble(_moveTool->startMatrix(), object->matrix()))
        object->setMatrix(_moveTool->startMatrix());
    const bool moved = record(*_moveTool);
    _moveTool->setTarget(nullptr);
    Stage::main()->setFocus(nullptr);
    if (!moved)
        processClick(object);
}

void SelectAndTransform::selectionScaled()
{
    if (const auto responder = _moveScaleRotateTool->target().as<IRespondToTransformChanges>())
        responder->respondToTransformChanges();
}

void SelectAndTransform::selectionChangeEnded()
{
    // A pressed text has taken the focus, which would keep the shortcuts from the selection.
    if (_moveScaleRotateTool->target().as<DisplayObjectContainer>()->contains(Stage::main()->focus()))
        Stage::main()->setFocus(nullptr);
    if (!record(*_moveScaleRotateTool))
        return;
    // Runs for each recorded change, so a responder is also told after a pure move, and before it
    // hears that the transform is complete.
    selectionScaled();
    if (const auto responder = _moveScaleRotateTool->target().as<IRespondToTransformComplete>())
        responder->respondToTransformComplete();
}

bool SelectAndTransform::record(const TransformTool& tool)
{
    const auto object = tool.target().as<StageObject>();
    // Without a document there is no undo queue to write to, so that case reports false as well.
    if (object->matrix() == tool.startMatrix() || !object->document())
        return false;
    const Ref<UndoQueue> queue = object->document()->undoQueue();
    // A temporary group is destroyed when its selection ends, while the undo step stays; its
    // change therefore goes into a command of its own, made while the group still exists.
    if (const auto group = SelectionActions::asTempGroup(object))
        queue->addCommand(make<CommandTransformMembers>(*group, tool.startMatrix()));
    else
        queue->addCommand(make<CommandTransform>(_mainApp, object, tool.startMatrix(), object->matrix()));
    object->smartObjectsLayerRef()->stageObjectContentChanged(object);
    return true;
}

} // namespace vistrel
