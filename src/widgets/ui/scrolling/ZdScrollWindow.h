#pragma once

#include "widgets/ui/scrolling/ClassicScrollWindow.h"

namespace vistrel {

/// The classic scroll window with its bar at the right.
class ZdScrollWindow final : public ClassicScrollWindow {
public:
    explicit ZdScrollWindow(const Options& options) : ClassicScrollWindow(Y_AXIS, options) {}

    /// The content's y.
    double yValue() const { return contentPosition(); }
    /// Glides to a fraction of the overflow in 0.3 s.
    void setYvalue(double fraction) { glideToFraction(fraction); }
    /// Glides to a y of the content, 0 or less, in 1 s.
    void setAbsoluteY(double y) { glideToPosition(y); }
    /// Moves the content and leaves the ruler.
    void setAdjustY(double delta) { shiftContent(delta); }
};

/// The classic scroll window for a strip, with its bar below.
class ZdScrollWindowHorizontal final : public ClassicScrollWindow {
public:
    explicit ZdScrollWindowHorizontal(const Options& options) : ClassicScrollWindow(X_AXIS, options) {}
};

} // namespace vistrel
