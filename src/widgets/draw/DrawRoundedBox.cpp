/*
 * Draws rounded boxes in two ways: doDraw() strokes a border with a line style, while the content
 * boxes lay a smaller fill over a larger one, so that the uncovered rim looks like a border.
 */
#include "widgets/draw/DrawRoundedBox.h"

#include "platform/graphics/Geometry.h"

#include <algorithm>

namespace vistrel::DrawRoundedBox {

void doDraw(Graphics& graphics, const QRectF& box, const Outlined& look)
{
    if (look.borderWidth > 0)
        graphics.lineStyle(look.borderWidth, look.color, look.alpha);
    if (look.fillColor)
        graphics.beginFill(*look.fillColor, look.fillAlpha);
    graphics.drawRoundRect(box.x(), box.y(), box.width(), box.height(), look.rounding);
    if (look.fillColor)
        graphics.endFill();
}

void drawContentBox(Graphics& graphics, const QRectF& box, const Content& look)
{
    const auto fill = [&](Rgb color, double inset) {
        // A border width of 0 makes doDraw() set no line style of its own. The rounding shrinks
        // with the inset and stops at 0, so a border wider than the rounding gives square inner
        // corners.
        doDraw(graphics, grown(box, -inset),
               {.borderWidth = 0,
                .fillColor = color,
                .rounding = std::max(0.0, look.rounding - inset),
                .fillAlpha = look.alpha});
    };
    if (look.borderWidth != 0)
        fill(look.outlineColor, 0);
    fill(look.color, look.borderWidth);
}

void drawComplexContentBox(Graphics& graphics, const QRectF& box, const ComplexContent& look)
{
    const auto fill = [&](Rgb color, const QRectF& area) {
        graphics.beginFill(color, look.alpha);
        graphics.drawRoundRectComplex(area.x(), area.y(), area.width(), area.height(), look.topLeft, look.topRight,
                                      look.bottomLeft, look.bottomRight);
        graphics.endFill();
    };
    if (look.borderWidth != 0)
        fill(look.outlineColor, box);
    // Both fills use the same four radii; unlike in drawContentBox(), the inset does not reduce
    // them.
    fill(look.color, grown(box, -look.borderWidth));
}

} // namespace vistrel::DrawRoundedBox
