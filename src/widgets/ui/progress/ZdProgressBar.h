#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace vistrel {

/// A blue bar on a lighter ground that shows a fraction from 0 to 1.
class ZdProgressBar : public Sprite, public virtual IDestroyableComponent {
public:
    explicit ZdProgressBar(double fraction = 0, double barWidth = 200, double barHeight = 15);

    double progress() const { return _progress; }
    /// A tween to the very end always takes 0.3 s.
    void setProgress(double fraction, bool doTween = false, Duration time = {});
    void setDimensions(double barWidth, double barHeight);
    /// The fill, whose horizontal scale is the fraction shown.
    Ref<Sprite> bar() const { return _bar; }

    /// Also leaves its parent.
    void destroy() override;

private:
    Ref<Sprite> _bar = addChild(make<Sprite>());
    Ref<Shape> _mask = addChild(make<Shape>());
    double _progress = 0;
};

} // namespace vistrel
