/*
 * Arranges one rotating button per program of a category in rows of five, inside a scroll area
 * centred on the stage. The buttons are made once, and layOut() must run before the grid has its
 * real size and can be run again for each new stage size or scale. Scrolling pauses the rotation
 * of all buttons and its end resumes it. A grid too tall for the stage is cut to a share of its
 * height and gets shadows at both edges.
 */
#include "board/view/touchtabletools/TTTProgramGrid.h"

#include "board/Vistrel.h"
#include "board/view/touchtabletools/TTTRotatingButton.h"
#include "board/view/touchtabletools/TouchTablePrograms.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

constexpr int COLUMNS = 5;
constexpr double RADIUS = 45, GAP = 30, MARGIN = 50;
constexpr double CELL = 2 * (RADIUS + TTTRotatingButton::CAPTION_ROOM);
constexpr double MAX_SHARE_OF_HEIGHT = 0.8;

} // namespace

TTTProgramGrid::TTTProgramGrid(Vistrel& mainApp, const TouchTableCategory& category,
                               const Callback<void(const TouchTableProgram&)>& onChosen)
{
    for (const TouchTableProgram& program : category.programs) {
        const QString picture = "ttt_" + program.icon;
        _buttons.push_back(_holder->addChild(
            make<TTTRotatingButton>({.radius = RADIUS,
                                     .color = category.innerColor,
                                     .icon = ClassSpace::has(picture) ? ClassSpace::get(picture).create() : nullptr,
                                     .iconSize = RADIUS + 5,
                                     .text = program.title,
                                     .rotation = 90,
                                     .rating = program.rating,
                                     .icons = &mainApp,
                                     .onClick = {this, [onChosen, program] { onChosen(program); }}})));
    }
    // One cell is only a starting size for the scroll area; layOut() replaces it.
    _scroll =
        addChild(make<ZdThrowScroll>({.content = _holder, .bounds = {0, 0, CELL, CELL}, .drawBackground = false}));
    _scroll->setOnScrollStartCallback({this, [this] { setTurning(false); }});
    _scroll->setOnScrollEndCallback({this, [this] { setTurning(true); }});
    _scroll->activateListeners(true);
}

void TTTProgramGrid::layOut(QSizeF stageSize, double scale)
{
    const auto centerOf = [](int cell) { return MARGIN + cell * (CELL + GAP) + CELL / 2; };
    const int count = int(_buttons.size());
    for (int index = 0; index < count; ++index) {
        _buttons[index]->setScale(scale);
        // Index 7 lands in column 2 of row 1, counted from 0. The holder is not scaled itself, so
        // button size and distances are multiplied separately.
        _buttons[index]->setPosition(QPointF(centerOf(index % COLUMNS), centerOf(index / COLUMNS)) * scale);
    }
    const auto extentOf = [&](int cells) { return (centerOf(cells - 1) + CELL / 2 + MARGIN) * scale; };
    // The row count is rounded up: 7 buttons give (7 + 4) / 5 = 2 rows, while the width stops
    // growing at five columns. With no buttons both extents come to 70 times the scale.
    const QSizeF whole(extentOf(std::min(count, COLUMNS)), extentOf((count + COLUMNS - 1) / COLUMNS));
    _holder->graphics().clear();
    // The fill covers the outer margins as well, so the content measures the whole grid and not
    // just the outlines of its buttons.
    _holder->graphics().fillRect({{}, whole}, 0, 0);

    // Only the height is limited: on a stage 1000 high the area is at most 800. The two sizes
    // therefore differ, and shadows are drawn, exactly when rows are cut off.
    const QSizeF area(whole.width(), std::min(whole.height(), stageSize.height() * MAX_SHARE_OF_HEIGHT));
    _scroll->updateDimensions({{}, area});
    _scroll->positionContent();
    setPosition(std::floor((stageSize.width() - area.width()) / 2),
                std::floor((stageSize.height() - area.height()) / 2));
    graphics().clear();
    if (area != whole)
        drawShadows(area);
}

void TTTProgramGrid::drawShadows(QSizeF area)
{
    constexpr double HEIGHT = 6, ALPHA = 0.2;
    // Both bands use the same stops; the half turn between 90 and 270 makes them fade in opposite
    // directions.
    for (const auto& [top, rotation] : {std::pair{0.0, 90.0}, {area.height() - HEIGHT, 270.0}}) {
        const QRectF band(0, top, area.width(), HEIGHT);
        graphics().beginGradientFill({.stops = {{0, ALPHA, 0}, {0, 0, 255}}, .box = band, .rotation = rotation});
        graphics().drawRect(band);
        graphics().endFill();
    }
}

void TTTProgramGrid::setTurning(bool turning)
{
    for (const auto& button : _buttons)
        turning ? button->startRotating() : button->stopRotating();
}

void TTTProgramGrid::destroy()
{
    _scroll->destroy();
    // The member is already empty while the buttons are destroyed, so a setTurning() call in the
    // meantime reaches none of them.
    for (const auto& button : std::exchange(_buttons, {}))
        button->destroy();
    removeFromParent();
}

} // namespace vistrel
