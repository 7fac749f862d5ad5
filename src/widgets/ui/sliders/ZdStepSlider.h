#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "widgets/ui/sliders/StepSliderParts.h"

namespace vistrel {

class MouseEvent;

/// Chooses one of a few labelled steps, or with two handles a range of them. It is armed when made, and calls back
/// once at every release of a handle.
class ZdStepSlider final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    struct Step {
        double value = 0;
        /// Unless set, the value.
        std::optional<QString> label;
    };

    struct Options {
        /// The bar is 25 shorter, which leaves room for the arrow.
        double barWidth = 200;
        double barHeight = 10;
        QSizeF handleSize{15, 15};
        /// An arrow at the end, for a last step such as "17+".
        bool addMargeItem = false;
        bool show2Handles = false;
        Rgb stepTextColor = BaseStyles::colorTextInactive;
        std::vector<Step> steps;
        Callback<void()> onChange;
    };

    explicit ZdStepSlider(const Options& options);

    /// Selects the first step, or the whole range.
    void setSteps(const std::vector<Step>& steps);
    void setOnChangeCallback(Callback<void()> onChange) { _options.onChange = std::move(onChange); }
    /// Puts each handle on the step of that value, if there is one.
    void setRange(double first, double second);
    /// Puts the first handle on the step at that index, if there is one.
    void setSliderOnePosition(int index);
    /// Leaves the slider without a value, until one is set or chosen.
    void reset();

    bool hasValue() const { return _hasValue; }
    /// The lower and the higher of the chosen steps, whichever handle holds them.
    Step minValue() const;
    Step maxValue() const;
    /// The value of the first handle's step.
    double currentValue() const { return stepAt(_handles.front()->selectedStep).value; }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    Step stepAt(std::size_t index) const { return index < _options.steps.size() ? _options.steps[index] : Step{}; }
    std::size_t lastStep() const { return std::max<std::size_t>(_options.steps.size(), 1) - 1; }
    double stepX(std::size_t index) const;
    void drawFill();
    void settle();
    void press(MouseEvent& event);
    void snap();
    void release();
    void endDrag();

    Options _options;
    double _length;
    Ref<Shape> _fill;
    Ref<Sprite> _labels;
    std::vector<Ref<ZdStepSliderHandle>> _handles;
    Weak<ZdStepSliderHandle> _held;
    Weak<Stage> _dragStage;
    bool _hasValue = false;
};

} // namespace vistrel
