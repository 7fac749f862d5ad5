/*
 * Makes random handwriting-like paths and draws a given path as a line on a new Shape.
 */
#include "support/InkPage.h"

#include "platform/time/Clock.h"

namespace vistrel {

QPainterPath randomScribble(const QRectF& area, int curves)
{
    QPointF point(area.x() + Random::next() * area.width(), area.y() + Random::next() * area.height());
    QPainterPath path(point);
    double heading = Random::next() * 7;
    for (int curve = 0; curve < curves; ++curve) {
        heading += Random::next() * 2 - 1;
        const QPointF next = point + QPointF(std::cos(heading), std::sin(heading)) * 6;
        // Each curve ends halfway to the next point and bends towards the current one, so
        // neighbouring curves meet in the same direction, without a corner.
        path.quadTo(point, (point + next) / 2);
        point = next;
    }
    return path;
}

Ref<Shape> strokeShape(const QPainterPath& path, double thickness, Rgb color, double alpha)
{
    auto shape = make<Shape>();
    shape->graphics().lineStyle(thickness, color, alpha);
    shape->graphics().drawPath(path);
    return shape;
}

} // namespace vistrel
