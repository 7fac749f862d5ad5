/*
 * Puts buttons round the frame of a transform tool, one set for selected objects and one for a
 * text being edited. Both sets act on the tool's current target, looked up at the time of each
 * event, and are kept up to date by the tool's events: a new target resets the selection buttons,
 * and a transformation moves the text's width button. Deleting and locking are passed on to the
 * program's selection instead.
 */
#include "board/selection/FrameButtons.h"

#include "board/Vistrel.h"
#include "board/selection/SelectAndTransform.h"
#include "board/selection/SelectLock.h"
#include "board/selection/SelectionActions.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/objectFlyouts/FlyoutAdjust.h"
#include "board/view/objectFlyouts/FlyoutAttach.h"
#include "platform/text/TextField.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

using Cursor = TransformToolControl::Cursor;

constexpr double WIDTH_BUTTON_DISTANCE = 20;
// Keeps the field from shrinking to nothing, or below, when the pointer is dragged past its left
// edge.
constexpr double MIN_TEXT_WIDTH = 10;

void addDeleteButton(CustomControlPositionController& row, Vistrel& mainApp)
{
    row.add({.icon = "mcIconTrashCan", .warning = true, .onClick = {&mainApp, [&mainApp] {
                                                                        SelectionActions::deleteSelection(mainApp);
                                                                    }}});
}

} // namespace

// The rotate button gets no action here, as followTarget() sets or clears it for each target. The
// delete button is not kept, since nothing about it changes later.
SelectionButtons::SelectionButtons(Vistrel& mainApp, const Ref<TransformTool>& tool)
    : _mainApp(mainApp), _tool(tool), _row(make<CustomControlPositionController>(mainApp, tool))
{
    _adjust = _row->add({.icon = "mcIconAdjust", .onClick = {this, &SelectionButtons::toggleAdjustFlyout}});
    _attach = _row->add({.icon = "mcIconAttach", .onClick = {this, &SelectionButtons::toggleAttachFlyout}});
    _lock = _row->add(
        {.icon = "mcIconUnlock", .checkedIcon = "mcIconLock", .onClick = {this, &SelectionButtons::toggleLock}});
    _rotate = _row->add({.icon = "mcIconRotate"});
    addDeleteButton(*_row, mainApp);
    tool->addEventListener(TransformTool::NEW_TARGET, {this, &SelectionButtons::followTarget});
    tool->addEventListener(TransformTool::CONTROL_MOVE, {this, &SelectionButtons::closeFlyouts});
}

void SelectionButtons::followTarget()
{
    // An open flyout was opened for the previous target.
    closeFlyouts();
    const auto object = _tool->target().as<StageObject>();
    const bool turnable = object && !object->locked();
    // The target may be missing or no StageObject, which leaves `object` null and turns attaching
    // and rotating off. A locked object can still be attached to and, above all, unlocked.
    _attach->btn()->setButtonEnabled(object.is<StageObjectExtended>());
    _lock->btn()->setChecked(object && object->locked());
    _rotate->btn()->setButtonEnabled(turnable);
    _rotate->cursor = turnable ? Cursor::Rotate : Cursor::None;
    // For a locked object the drag action goes too, along with the cursor and the enabled state.
    _rotate->onDrag = turnable ? Callback<void()>(_tool, &TransformTool::rotationInteraction) : nullptr;
}

void SelectionButtons::toggleAdjustFlyout()
{
    MenuParts::placeOnStage(_mainApp.menubar->flyoutAdjust()->flyoutWindow(), _adjust)->toggleVisibility();
}

void SelectionButtons::toggleAttachFlyout()
{
    // Made at the first click and then used again, so closeFlyouts() has to allow for there being
    // none.
    if (!_attachFlyout)
        _attachFlyout = make<FlyoutAttach>(_mainApp);
    MenuParts::placeOnStage(_attachFlyout->getFlyOut(), _attach)->toggleVisibility();
}

void SelectionButtons::closeFlyouts()
{
    if (const auto adjust = _mainApp.menubar->flyoutAdjust())
        adjust->flyoutWindow()->close();
    if (_attachFlyout)
        _attachFlyout->close();
}

void SelectionButtons::toggleLock()
{
    // Held here because locking can change the tool's target, and the same object is to be
    // selected afterwards.
    const auto object = _tool->target().as<StageObject>();
    object->locked() ? _mainApp.myLock->unlock() : _mainApp.myLock->lock();
    // Locking has dissolved a multiple selection, which then selects nothing.
    _mainApp.mySat->transformToolSetTarget(object, false);
}

TextButtons::TextButtons(Vistrel& mainApp, const Ref<TransformTool>& tool)
    : _mainApp(mainApp),
      _tool(tool),
      _row(make<CustomControlPositionController>(mainApp, tool)),
      _width(make<CustomControl>(mainApp, tool, CustomControl::Options{.icon = "mcIconTextWidth"}))
{
    const auto move = _row->add({.icon = "mcIconMove"});
    move->cursor = Cursor::Move;
    move->onDrag = {tool, &TransformTool::moveInteraction};
    addDeleteButton(*_row, mainApp);

    _width->cursor = Cursor::Scale;
    _width->onDragStart = {this, &TextButtons::startWidthDrag};
    _width->onDrag = {this, &TextButtons::dragWidth};
    tool->addEventListener(TransformTool::TRANSFORM_TOOL, {this, &TextButtons::placeWidthButton});
}

// The button's middle goes half its scaled size plus the fixed distance to the right of the frame,
// with its top level with the frame's. Were SIZE 40 and the scale 1.5, `half` would be 30 and the
// middle 50 beyond the right edge.
void TextButtons::placeWidthButton()
{
    const double scale = _mainApp.getMenuScalingFactor(), half = CustomControl::SIZE * scale / 2;
    _width->setScale(scale);
    _width->setPosition(_tool->boundsPoint({1, 0.5}).x() + half + WIDTH_BUTTON_DISTANCE,
                        _tool->boundsPoint({0.5, 0}).y() + half);
}

void TextButtons::startWidthDrag()
{
    const Ref<TextField> field = _tool->target().as<StageObjectText>()->textRef();
    // Keeps the width from jumping at the press: with a width of 200 and the pointer at 195 the
    // offset is 5, so dragging to 245 gives 250.
    _grabOffset = field->width() - field->mouseX();
}

void TextButtons::dragWidth()
{
    // A pointer at -50 with an offset of 5 would give -45, so the width stops at 10. A text
    // without a field is passed over.
    if (const Ref<TextField> field = _tool->target().as<StageObjectText>()->textRef())
        field->setWidth(std::max(field->mouseX() + _grabOffset, MIN_TEXT_WIDTH));
}

} // namespace vistrel
