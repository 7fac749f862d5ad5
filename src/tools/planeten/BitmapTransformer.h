#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Graphics.h"

#include <QPointF>

#include <vector>

namespace vistrel {

/// Draws a picture onto any four-cornered shape: the picture is cut into a grid, and each cell becomes two
/// picture-filled triangles whose corners follow the shape bilinearly.
class BitmapTransformer final : public virtual IDestroyableComponent {
public:
    /// The picture's rectangle starts at `origin`: a picture with a margin of its neighbours' pixels around it lets
    /// the triangles reach a little over their edges, so that no seam shows between them.
    BitmapTransformer(double width, double height, int horizontalDivisions = 5, int verticalDivisions = 5,
                      QPointF origin = {}, double overlap = 0);

    /// Adds the triangles, smoothed, to what the drawing already holds; the caller clears it.
    void mapBitmapData(const Ref<BitmapData>& picture, QPointF topLeft, QPointF topRight, QPointF bottomRight,
                       QPointF bottomLeft, Graphics& target);
    void destroy() override;

    bool smoothOn = false;

private:
    QPointF& destination(int row, int column);
    QPointF source(int row, int column) const;

    double _width, _height;
    QPointF _origin;
    double _overlap;
    int _columns, _rows;
    std::vector<QPointF> _source, _destination;
};

} // namespace vistrel
