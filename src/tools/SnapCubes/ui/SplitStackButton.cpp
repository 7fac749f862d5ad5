/*
 * Draws a round joint button, yellow under the pointer and blue otherwise, and passes its
 * splitIndex to onClick in doUp.
 */
#include "tools/SnapCubes/ui/SplitStackButton.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

namespace {

constexpr double RADIUS = 20;
constexpr double MIDDLE = 20;

} // namespace

SplitStackButton::SplitStackButton()
{
    draw(false);
}

void SplitStackButton::draw(bool over)
{
    Graphics& g = graphics();
    g.clear();
    g.beginFill(over ? BaseStyles::colorYellow : BaseStyles::colorBlue);
    g.drawCircle(0, MIDDLE, RADIUS);
    g.endFill();
    // Two arrowheads pointing apart.
    g.beginFill(BaseStyles::colorWhite);
    // The sign mirrors one triangle: -1 gives a tip at x -14 with its base at -8, and 1 gives the
    // tip at 14.
    for (const double side : {-1.0, 1.0}) {
        g.moveTo(side * 8, MIDDLE - 8);
        g.lineTo(side * 14, MIDDLE);
        g.lineTo(side * 8, MIDDLE + 8);
        g.lineTo(side * 8, MIDDLE - 8);
    }
    g.endFill();
}

void SplitStackButton::doUp()
{
    if (onClick)
        onClick(splitIndex);
}

void SplitStackButton::destroy()
{
    onClick = nullptr;
    removeFromParent();
}

} // namespace vistrel
