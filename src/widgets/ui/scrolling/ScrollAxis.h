#pragma once

#include "platform/display/DisplayObject.h"

namespace vistrel {

/// Lets one piece of scrolling code serve both directions.
struct ScrollAxis {
    bool vertical;

    double of(QPointF point) const { return vertical ? point.y() : point.x(); }
    double of(QSizeF size) const { return vertical ? size.height() : size.width(); }
    double positionOf(const DisplayObject& object) const { return of(object.position()); }
    double lengthOf(const DisplayObject& object) const { return vertical ? object.height() : object.width(); }
    void move(DisplayObject& object, double position) const
    {
        vertical ? object.setY(position) : object.setX(position);
    }
    /// A rectangle that is given as it lies on a vertical bar.
    QRectF rect(double across, double along, double thickness, double length) const
    {
        return vertical ? QRectF(across, along, thickness, length) : QRectF(along, across, length, thickness);
    }
};

inline constexpr ScrollAxis X_AXIS{false}, Y_AXIS{true};

/// The share that a part is of a whole which may be nothing.
inline double shareOf(double part, double whole)
{
    return whole > 0 ? part / whole : 0;
}

} // namespace vistrel
