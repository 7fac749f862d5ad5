/*
 * Draws the two pictures a step slider is put together from, both in their constructors and with
 * nothing to redraw later. Shapes are laid out in fixed coordinates; the handle is then scaled to
 * the wanted width, while the arrow stretches only in height.
 */
#include "widgets/ui/sliders/StepSliderParts.h"

#include "core/style/BaseStyles.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vistrel {

namespace {

// Expects a fill to have been begun and ends it, so each polygon needs a begin call of its own.
void fillPolygon(Graphics& graphics, const QPolygonF& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    graphics.drawPath(path);
    graphics.endFill();
}

} // namespace

ZdStepSliderHandle::ZdStepSliderHandle(QSizeF size)
{
    constexpr double FINGER = 27;
    setButtonMode(true);
    setMouseChildren(false);
    // A handle under 27 in either direction gets a transparent square to press on, reaching from
    // 14 left of its origin to 13 right.
    if (size.width() < FINGER || size.height() < FINGER)
        graphics().fillRect({-14, 0, FINGER, FINGER}, 0, 0);

    const auto pointer = addChild(make<Shape>());
    Graphics& drawing = pointer->graphics();
    drawing.fillRect({0, 0, 23, 18}, 0, 0);
    drawing.lineStyle(2, BaseStyles::colorWhite);
    drawing.beginFill(BaseStyles::defaultColorYellow);
    drawing.moveTo(4.6, 0);
    drawing.curveTo(0, 0, 2.3, 3.6);
    drawing.lineTo(9.2, 14.4);
    drawing.curveTo(11.5, 18, 13.8, 14.4);
    drawing.lineTo(20.7, 3.6);
    drawing.curveTo(23, 0, 18.4, 0);
    drawing.endFill();
    // Width alone sets the scale, so the height keeps the drawn proportions.
    pointer->setScale(size.width() / pointer->width());
    pointer->setX(-std::floor(size.width() / 2));
}

MargeItem::MargeItem(double height)
{
    const double middle = std::floor(height / 2);
    graphics().beginFill(BaseStyles::colorBlue_50);
    fillPolygon(graphics(), {{2, 0}, {47, 0}, {50, middle}, {47, height}, {2, height}});
    graphics().beginFill(BaseStyles::colorBlue_50);
    fillPolygon(graphics(), {{48, 0}, {49, 0}, {WIDTH, middle}, {49, height}, {48, height}, {51, middle}});
    graphics().beginGradientFill(
        {.stops = {{BaseStyles::colorWhite, 1, 50}, {BaseStyles::colorBlue, 1, 200}}, .box = {0, 0, WIDTH, height}});
    // Lies one inside the first polygon, whose colour stays visible as a rim.
    fillPolygon(graphics(), {{2, 1}, {47, 1}, {49, middle}, {47, height - 1}, {2, height - 1}});
}

} // namespace vistrel
