/*
 * Gives tiles a common face and title, and fits pictures into a rectangle. The TileLook functions
 * keep no state, so the caller holds the sizes and passes matching ones to each. PictureArea does
 * keep state: its rectangle, and the shown picture as its child.
 */
#include "widgets/ui/tiles/TileParts.h"

#include "core/style/BaseStyles.h"
#include "core/util/display/DisplayUtil.h"
#include "platform/graphics/Geometry.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

void TileLook::draw(Graphics& graphics, QSizeF tile, QSizeF box, bool highlighted)
{
    DrawRoundedBox::drawContentBox(graphics, {{}, tile},
                                   {.color = highlighted ? BaseStyles::defaultColorYellow : BaseStyles::colorBlue_15,
                                    .outlineColor = BaseStyles::colorBlue_25});
    // True as well for a negative width or height, which a small tile can produce.
    if (box.isEmpty())
        return;
    const QRectF white({MARGIN, MARGIN}, box);
    // Painted before the white box and larger than it, so that a thin frame remains visible.
    graphics.fillRect(grown(white, 1), BaseStyles::colorBlue_25);
    graphics.fillRect(white, BaseStyles::colorWhite);
}

Ref<ZdLabelSizeColor> TileLook::makeTitle(const QString& text, double tileWidth)
{
    return make<ZdLabelSizeColor>({.text = text,
                                   .size = BaseStyles::fontSize12,
                                   .width = tileWidth - 2 * TITLE_MARGIN,
                                   .multiline = true,
                                   .align = TextAlign::Center});
}

void TileLook::placeTitle(DisplayObject& title, double top, double bottom)
{
    // Between 30 and 76, a title 21 high lands at 30 + 12 = 42. One higher than the gap starts
    // above `top`.
    title.setPosition(TITLE_MARGIN, top + std::floor((bottom - top - title.height()) / 2));
}

PictureArea::PictureArea(const QRectF& area, Centring centring) : _area(area), _centring(centring)
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void PictureArea::show(const Ref<DisplayObject>& picture)
{
    // Keeps a side that fills the area from being pushed a pixel out by a rounding error.
    constexpr double SLACK = 1e-6;
    removeChildren();
    DisplayUtil::fitToRectangle(addChild(picture), _area);
    // A fitted x of 4.5 becomes 4, and 3.9999999 becomes 4 instead of 3.
    if (_centring == Centring::OnPixel)
        picture->setPosition(std::floor(picture->x() + SLACK), std::floor(picture->y() + SLACK));
}

} // namespace vistrel
