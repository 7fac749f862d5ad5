/*
 * Adjusts the options before the base constructor sees them, and draws the tab's own outline as
 * the button's background.
 */
#include "widgets/ui/buttons/ZdButtonTab.h"

namespace vistrel {

namespace {

ZdButton::Options tabOptions(ZdButton::Options options, ZdButtonTab::Type type)
{
    options.multiLine = false;
    // The picture is moved out of leftImage, so it is not shown twice; it replaces any icon the
    // caller gave.
    if (type == ZdButtonTab::Type::NormalIcon && options.label.isEmpty() && options.leftImage)
        options.icon = std::exchange(options.leftImage, {});
    return options;
}

} // namespace

ZdButtonTab::ZdButtonTab(const Options& options, Type type) : ZdButton(tabOptions(options, type)), _type(type) {}

void ZdButtonTab::drawBackground(Graphics& graphics, Rgb color)
{
    constexpr double CORNER = 4;
    const double slope = _type == Type::Taped ? 7 : 0;
    const double right = buttonWidth();
    // The sideways run of the slanted side over the corner's height. At height 28 a slope of 7
    // gives 1, so the curve starts at x 6, still in line with the side.
    const double step = slope * CORNER / buttonHeight();
    graphics.beginFill(color);
    graphics.moveTo(0, buttonHeight());
    graphics.lineTo(slope - step, CORNER);
    graphics.curveTo(slope, 0, slope + CORNER, 0);
    graphics.lineTo(right - slope - CORNER, 0);
    graphics.curveTo(right - slope, 0, right - slope + step, CORNER);
    graphics.lineTo(right, buttonHeight());
    graphics.endFill();
}

} // namespace vistrel
