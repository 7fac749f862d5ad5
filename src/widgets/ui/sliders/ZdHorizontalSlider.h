#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;

/// Sets a fraction from 0 to 1 with a knob on a background, both the owner's pictures. It starts disarmed.
class ZdHorizontalSlider final : public Sprite,
                                 public virtual IActivateListeners,
                                 public virtual IDestroyableComponent {
public:
    struct Options {
        /// The knob's travel.
        double xSize = 100;
        /// The knob's x at fraction 0, and its y while it is dragged.
        double xStartPos = 0;
        double yStartPos = 0;
        /// Called at every move, and once more at the release.
        Callback<void(double fraction)> onChange;
    };

    explicit ZdHorizontalSlider(const Options& options) : _options(options) {}

    void setupBar(const Ref<DisplayObject>& knob, const Ref<DisplayObject>& background);
    /// Lets the knob glide there, without calling back.
    void setXvalue(double fraction);

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void moveKnob(const MouseEvent& event);
    void report();
    void press(MouseEvent& event);
    void drag(MouseEvent& event);
    void release();
    void endDrag();

    Options _options;
    Ref<DisplayObject> _knob;
    Weak<Stage> _dragStage;
};

} // namespace vistrel
