#include "platform/display/Shape.h"

#include "platform/graphics/Geometry.h"

namespace vistrel {

std::optional<QRectF> Shape::contentBounds(bool withLines) const
{
    return _graphics.bounds(withLines);
}

void Shape::paintContent(PaintContext& context) const
{
    _graphics.paint(context);
}

bool Shape::hitsContent(QPointF point) const
{
    return _graphics.contains(point, scaleOf(concatenatedMatrix()));
}

QPainterPath Shape::contentArea() const
{
    return _graphics.filledArea();
}

int Shape::contentWeight() const
{
    return _graphics.weight();
}

} // namespace vistrel
