/*
 * Draws the ground and logo of a draggable bar and decides where the bar stands. Two points are
 * kept apart: the place where the bar belongs, and the spot where it was last shown after being
 * fitted to the stage. Fitting changes only the second, so a bar found away from that spot is
 * taken to have been put somewhere new. A drag ends in a release listener on the stage, which
 * makes the resting position the new place.
 */
#include "board/view/toolbars/FloatingBar.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"

#include <limits>

namespace vistrel {

FloatingBar::FloatingBar(Vistrel& mainApp)
    : _mainApp(mainApp), _logo(_back->addChild(mainApp.getIcon(Icons::ICONZENDRIKEYE, BaseStyles::defaultColorBlue)))
{
    _back->setButtonMode(true);
    _back->setMouseChildren(false);
}

void FloatingBar::drawGround(QSizeF size, Qt::Orientation orientation, double scale)
{
    const bool standing = orientation == Qt::Vertical;
    const double across = standing ? size.width() : size.height();
    const double round = across / 2, square = BaseStyles::cornerStyle2;
    _back->graphics().clear();
    DrawRoundedBox::drawComplexContentBox(_back->graphics(), {{}, size},
                                          {.topLeft = standing ? square : round,
                                           .topRight = square,
                                           .bottomLeft = round,
                                           .bottomRight = standing ? round : square});
    _logo->setScale(scale);
    const double margin = (across - _logo->width()) / 2;
    _logo->setPosition(margin, size.height() - _logo->height() - margin);
}

void FloatingBar::keepOnStage(double bottomMargin)
{
    // Before the first fitting _keptAt is empty and equals no position, so the bar's current
    // position becomes its place.
    if (position() != _keptAt)
        _place = position();
    showAtPlace(bottomMargin);
}

void FloatingBar::keepInLowerRightCorner()
{
    // On a stage 1000 wide, a ground 200 wide ends up at 1000 - 200 - 10 = 790. _place itself
    // stays infinite, so after growth to 1200 the next fitting gives 990.
    constexpr double FAR = std::numeric_limits<double>::infinity();
    _place = {FAR, FAR};
    showAtPlace(bottomRoom());
}

void FloatingBar::showAtPlace(double bottomMargin)
{
    const Ref<Stage> stage = _mainApp.stage();
    // The outer max decides when the stage is too small for the bar: the left and top margins are
    // kept and the far side sticks out.
    setPosition(std::max(std::min(_place.x(), stage->stageWidth() - _back->width() - STAGE_MARGIN), STAGE_MARGIN),
                std::max(std::min(_place.y(), stage->stageHeight() - _back->height() - bottomMargin), STAGE_MARGIN));
    _keptAt = position();
}

void FloatingBar::beginDrag()
{
    startDrag();
    listenForRelease(true);
}

void FloatingBar::endDrag()
{
    stopDrag();
    listenForRelease(false);
    // Where it comes to stand is where the teacher has put it.
    if (comesBackWhenLetGo())
        keepOnStage();
    _place = position();
}

void FloatingBar::listenForRelease(bool state)
{
    constexpr int AHEAD_OF_ALL = 100;
    // Over the bare stage there is no capture phase.
    for (const bool capture : {true, false})
        _mainApp.stage()->setEventListener(state, MouseEvent::MOUSE_UP, {this, &FloatingBar::endDrag},
                                           {.capture = capture, .priority = AHEAD_OF_ALL});
}

void FloatingBar::selectTool(const QString& tool, const QString& subTool)
{
    _mainApp.myToolManager->setActiveToolTo(tool, subTool);
}

} // namespace vistrel
