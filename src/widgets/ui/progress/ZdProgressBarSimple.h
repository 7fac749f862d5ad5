#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace vistrel {

class TextField;

/// A thin yellow bar with its percentage written behind it. It takes no pointer input.
class ZdProgressBarSimple final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit ZdProgressBarSimple(double barWidth = 280, double barHeight = 12);

    /// 0 to 100.
    int progress() const { return _progress; }
    void setProgress(int percentage) { animateToProgress(percentage, {}); }
    /// The text changes at once.
    void animateToProgress(int percentage, Duration time);
    const Ref<TextField>& textfield() const { return _text; }

    void destroy() override;

private:
    Ref<Shape> _bar = addChild(make<Shape>());
    Ref<TextField> _text;
    int _progress = 0;
};

} // namespace vistrel
