/*
 * Builds each pointer icon as a path around 0, 0 and draws it in black with a white line. A kind
 * without a branch in iconOf() gives an empty path, so that drawing it just clears the surface.
 */
#include "widgets/draw/TransformCursors.h"

#include "platform/graphics/Graphics.h"

#include <QPainterPath>

namespace vistrel {

namespace {

QPainterPath iconOf(TransformCursor kind)
{
    QPainterPath icon;
    if (kind == TransformCursor::Move) {
        icon.addPolygon({{{1, 1},  {1, -2}, {-1, -2}, {2, -6}, {5, -2}, {3, -2}, {3, 1},   {6, 1},
                          {6, -1}, {10, 2}, {6, 5},   {6, 3},  {3, 3},  {3, 6},  {5, 6},   {2, 10},
                          {-1, 6}, {1, 6},  {1, 3},   {-2, 3}, {-2, 5}, {-6, 2}, {-2, -1}, {-2, 1}}});
    } else if (kind == TransformCursor::Scale) {
        icon.addPolygon({{{4.5, -0.5},
                          {4.5, -2.5},
                          {8.5, 0.5},
                          {4.5, 3.5},
                          {4.5, 1.5},
                          {-3.5, 1.5},
                          {-3.5, 3.5},
                          {-7.5, 0.5},
                          {-3.5, -2.5},
                          {-3.5, -0.5}}});
    } else if (kind == TransformCursor::Rotate) {
        // The inner arc runs clockwise from the left over the top to the bottom. The outer one
        // returns the opposite way, since arcTo() counts positive angles counterclockwise, and the
        // arrowhead closes the band on the left.
        icon.moveTo(-4, 0);
        icon.arcTo(-4, -4, 8, 8, 180, -270);
        icon.arcTo(-6, -6, 12, 12, -90, 270);
        for (const QPointF corner : {QPointF(-8, 0), QPointF(-5, 4), QPointF(-2, 0)})
            icon.lineTo(corner);
    } else if (kind == TransformCursor::Registration) {
        // A path fills by the odd-even rule unless told otherwise, which makes the inner circle a
        // hole.
        icon.addEllipse(QPointF(), 2, 2);
        icon.addEllipse(QPointF(), 4, 4);
    } else if (kind == TransformCursor::Skew) {
        icon.addPolygon({{{-6, -1}, {6, -1}, {6, -4}, {10, 1}, {-6, 1}, {-6, -1}}});
        // The first half arrow turned by 180 degrees about 2, 2: its tip at 10, 1 becomes -6, 3.
        icon.addPolygon({{{10, 5}, {-2, 5}, {-2, 8}, {-6, 3}, {10, 3}, {10, 5}}});
    }
    return icon;
}

} // namespace

void drawTransformCursor(Graphics& graphics, TransformCursor kind)
{
    graphics.clear();
    graphics.lineStyle(1, 0xFFFFFF);
    graphics.beginFill(0x000000);
    graphics.drawPath(iconOf(kind));
    graphics.endFill();
}

} // namespace vistrel
