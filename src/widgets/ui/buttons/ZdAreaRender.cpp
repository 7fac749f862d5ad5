/*
 * Draws button backgrounds into new sprites by stacking shapes, so that only a rim of the lower
 * one stays in sight: a bevel all round, or light at two sides.
 */
#include "widgets/ui/buttons/ZdAreaRender.h"

#include "platform/graphics/Geometry.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel::ZdAreaRender {

Ref<Sprite> renderEmbossed(QSizeF size, const Embossed& look)
{
    auto area = make<Sprite>();
    Graphics& graphics = area->graphics();
    const QRectF box({}, size);
    // The bevel is what shows of a larger gradient under the face.
    graphics.beginGradientFill(
        {.stops = {{.color = look.topLeftColor, .ratio = 124}, {.color = look.bottomRightColor, .ratio = 132}},
         .box = box,
         .rotation = look.rotation});
    // With a bevel of 1.4 this shape reaches 0.7 beyond the box, and the face stops 0.7 inside it.
    // Rounding is twice a radius, so it changes by the full 1.4: for corners of 7 it is 8.4
    // outside and 5.6 inside.
    DrawRoundedBox::doDraw(graphics, grown(box, look.bevelThickness / 2),
                           {.borderWidth = 0, .rounding = look.cornerRadius + look.bevelThickness});
    graphics.endFill();
    DrawRoundedBox::drawContentBox(
        graphics, grown(box, -look.bevelThickness / 2),
        {.color = look.bgColor, .rounding = look.cornerRadius - look.bevelThickness, .borderWidth = 0});
    return area;
}

Ref<Sprite> renderBorderAndOuterLight(QSizeF size, const Bordered& look)
{
    auto area = make<Sprite>();
    const QRectF box({}, size);
    // The light has to be drawn first: the outlined area then covers all of it but a strip as wide
    // as the line.
    if (look.bottomRightColor)
        DrawRoundedBox::drawContentBox(
            area->graphics(), box.translated(look.lineThickness, look.lineThickness),
            {.color = *look.bottomRightColor, .rounding = look.cornerRadius, .borderWidth = 0});
    DrawRoundedBox::doDraw(area->graphics(), box,
                           {.color = look.lineColor,
                            .borderWidth = look.lineThickness,
                            .fillColor = look.bgColor,
                            .rounding = look.cornerRadius});
    return area;
}

} // namespace vistrel::ZdAreaRender
