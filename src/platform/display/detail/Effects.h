#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace vistrel {

/// The rarer properties of a display object, kept apart so that a plain one stays small.
struct DisplayObject::Effects {
    /// Without the alpha multiplier, which is the object's alpha.
    ColorTransform colors;
    std::vector<Filter> filters;
    double filterReach = 0;
    Ref<DisplayObject> mask;
    Weak<DisplayObject> masked;
    bool maskBoundsSize = false;
    std::optional<QRectF> scrollRect;
    std::optional<QRectF> scale9Grid;

    /// The filtered picture, and the transform from the object into it.
    QImage filtered;
    QTransform filteredTransform;
};

} // namespace vistrel
