/*
 * Draws a figure from its record, from scratch on each call. Points in grid units are turned into
 * pixels, then drawn as a dot or a path, with optional labels. The shapes live in the sprite's
 * graphics and the labels are child objects, so both have to be cleared. A change to the record
 * shows only after the next render.
 */
#include "tools/xySimple/view/xySimpleObjectData.h"

#include "tools/xySimple/rules/XYSettings.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double LABEL_SIZE = 12;
constexpr Rgb LABEL_COLOR = 0x686868;
constexpr double LABEL_RISE = 20;
constexpr double OUTLINE_ALPHA = 0.8;

} // namespace

void xySimpleObjectData::renderFromCenter(double scale, double centerX, double centerY, double assetAdjust,
                                          bool coordOn)
{
    Graphics& graphics = this->graphics();
    graphics.clear();
    // Drops every child, not just labels, so nothing else can be kept inside the figure.
    removeChildren();
    const std::vector<QPointF> points = record.points();
    if (points.empty())
        return;
    // The y axis is flipped because the page's y grows downward: at scale 20 and centre (200,
    // 150), the point (2, 3) lands at (240, 90).
    const auto pixel = [&](QPointF point) { return QPointF(centerX + scale * point.x(), centerY - scale * point.y()); };
    const auto label = [&](QPointF point) {
        if (coordOn)
            drawText(XYSettings::coordinateLabel(point, assetAdjust), pixel(point).x(), pixel(point).y());
    };
    if (points.size() == 1) {
        graphics.lineStyle(1, record.lineColor);
        graphics.beginFill(record.lineColor);
        // The brush size is the dot's diameter; dividing by 2.0 keeps the half, so size 5 gives
        // radius 2.5.
        graphics.drawCircle(pixel(points.front()).x(), pixel(points.front()).y(), record.brushSize / 2.0);
        graphics.endFill();
        label(points.front());
        return;
    }
    graphics.lineStyle(record.brushSize, record.lineColor, OUTLINE_ALPHA);
    if (record.fillOn)
        graphics.beginFill(record.fillColor, record.fillAlpha);
    graphics.moveTo(pixel(points.front()));
    label(points.front());
    for (std::size_t index = 1; index < points.size(); ++index) {
        graphics.lineTo(pixel(points[index]));
        label(points[index]);
    }
    if (record.fillOn) {
        // The outline closes with the fill.
        graphics.lineTo(pixel(points.front()));
        graphics.endFill();
    }
}

void xySimpleObjectData::drawText(const QString& text, double xx, double yy)
{
    const auto label = addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = text, .size = LABEL_SIZE, .color = LABEL_COLOR, .width = 20}));
    // The label lets the pointer through to whatever lies beneath it.
    label->setMouseEnabled(false);
    label->setMouseChildren(false);
    label->setPosition(xx, yy - LABEL_RISE);
}

void xySimpleObjectData::destroy()
{
    graphics().clear();
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel
