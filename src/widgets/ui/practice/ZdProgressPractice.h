#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace vistrel {

/// An upright bar that fills from the bottom in green, with marks at every fifth: the share of right answers beside
/// an exercise. `make<ZdProgressPractice>()` has the size that the exercises use.
class ZdProgressPractice : public Sprite, public virtual IDestroyableComponent {
public:
    explicit ZdProgressPractice(double startPercentage = 0, double barWidth = 25, double barHeight = 444,
                                double padding = 8, double rounding = 25);

    /// The share set last, from 0 to 1.
    double progress() const { return _value; }
    /// The share that the fill shows now, which lags behind while it rises.
    double shownProgress() const { return _shown; }
    /// Below 0 counts as 0, above 1 as 1. A tween to a full bar always takes 0.3 s.
    void setProgress(double value, bool doTween = true, Duration time = 0.3s);

    /// Also leaves its parent.
    void destroy() override;

private:
    void show(double value);

    double _innerWidth;
    double _innerHeight;
    double _value = 0;
    double _shown = 0;
    Ref<Shape> _fill = addChild(make<Shape>());
    Ref<Shape> _marks = addChild(make<Shape>());
};

} // namespace vistrel
