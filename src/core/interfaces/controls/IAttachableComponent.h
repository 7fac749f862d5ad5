#pragma once

#include "platform/object/Object.h"

#include <QRectF>

namespace vistrel {

/// Something that places itself beside a rectangle, as a flyout does.
class IAttachableComponent : public virtual Object {
public:
    /// The rectangle is in the coordinates of the component's parent. The component moves at once.
    virtual void setAttachToRectangle(const QRectF& rect) = 0;
};

} // namespace vistrel
