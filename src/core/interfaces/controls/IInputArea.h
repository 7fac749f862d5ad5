#pragma once

#include "platform/object/Object.h"

#include <QRectF>

namespace vistrel {

/// A part of the screen, such as a form on a panel, whose text fields keep what stands beside them, such as the
/// on-screen keyboard's icon, within its area.
class IInputArea : public virtual Object {
public:
    /// In the implementer's own coordinates. A field outside it does not count as its.
    virtual QRectF inputArea() const = 0;
};

} // namespace vistrel
