#include "platform/render/PaintContext.h"

#include "platform/graphics/Geometry.h"

#include <QPainter>

namespace vistrel {

double PaintContext::scale() const
{
    return scaleOf(transform);
}

void PaintContext::drawImage(const QRectF& target, const QImage& image) const
{
    if (colors.changesColor()) {
        painter.drawImage(target, colors.apply(image));
        return;
    }
    painter.setOpacity(colors.alphaMultiplier);
    painter.drawImage(target, image);
    painter.setOpacity(1);
}

} // namespace vistrel
