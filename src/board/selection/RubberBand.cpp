/*
 * Shows the rectangle while it is dragged out and turns the release into one report. Being on a
 * container is the sign that a drag is under way: start() sets that up together with the stage
 * listeners, and stop() takes both down. Each move stores and redraws the box, and whether one was
 * stored decides which callback the release runs.
 */
#include "board/selection/RubberBand.h"

#include "core/input/ListenAnywhere.h"
#include "core/input/MouseInputControler.h"
#include "core/style/BaseStyles.h"
#include "widgets/draw/DrawLine.h"

namespace vistrel {

namespace {

constexpr double FILL_ALPHA = 0.1, THICKNESS = 2, DASH_LENGTH = 4;

} // namespace

void RubberBand::start(DisplayObjectContainer& container)
{
    stop();
    setMouseEnabled(false);
    container.addChild(this);
    _start = mousePosition();
    listenAnywhere(*stage(), MouseEvent::MOUSE_MOVE, {this, &RubberBand::moved});
    listenAnywhere(*stage(), MouseEvent::MOUSE_UP, {this, &RubberBand::released});
    stage()->addEventListener(MouseEvent::ROLL_OVER,
                              {this, [](MouseEvent& event) { event.stopImmediatePropagation(); }}, {.capture = true});
    MouseInputControler::getInstance()->activateListeners(false);
}

void RubberBand::stop()
{
    // Leaving early here also keeps a stray stop() from switching the controls' listeners on when
    // no start() had switched them off.
    if (!parent())
        return;
    Stage::main()->removeEventListeners(this);
    MouseInputControler::getInstance()->activateListeners(true);
    _rectangle.reset();
    graphics().clear();
    removeFromParent();
}

void RubberBand::moved(MouseEvent& event)
{
    // Normalized because the drag may go up or left: from (50, 40) to (10, 90) gives a box at (10,
    // 40), 40 wide and 50 high.
    const QRectF box = QRectF(_start, mousePosition()).normalized();
    _rectangle = box;
    graphics().clear();
    graphics().fillRect(box, BaseStyles::colorBlue_50, FILL_ALPHA);
    graphics().lineStyle(THICKNESS, BaseStyles::colorBlue);
    DrawDashedLine::doDraw(
        graphics(), {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft()}, DASH_LENGTH);
    event.updateAfterEvent();
}

void RubberBand::released(MouseEvent& event)
{
    // Copied first, since stop() resets the member. The callbacks run last, so they find the band
    // already off the stage.
    const auto rectangle = _rectangle;
    stop();
    rectangle ? onDragged(*rectangle) : onClicked(event.targetAs<DisplayObject>());
}

} // namespace vistrel
