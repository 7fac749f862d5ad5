#pragma once

#include "core/interfaces/controls/IComponent.h"

namespace vistrel {

/// The bar of a scroll area. It reports positions as a fraction from 0 to 1.
class IScrollBar : public virtual IComponent {
public:
    virtual void drawScrollBar() = 0;
    /// Moves the handle by a wheel step, and reports.
    virtual void updateWithDeltaValue(int delta) = 0;
    /// Places the handle at a fraction of its travel, without reporting.
    virtual void setScrollPosition(double fraction) = 0;
    /// Takes a new content length during a drag of the handle, which goes on.
    virtual void updateLengthWhileScrolling(double contentLength) = 0;
    virtual void setContentLength(double length) = 0;
    /// Takes a new visible length, which is the length of the track.
    virtual void updateLength(double length) = 0;
    /// Whether the content is longer than what is visible. An inactive bar is unseen and deaf.
    virtual bool active() const = 0;
    /// The handle's offset along the track, in pixels.
    virtual int barPosition() const = 0;
};

} // namespace vistrel
