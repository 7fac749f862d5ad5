#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

class MomentDocClass_476;

namespace moment {

class BalanceKnobView;
class ToolPlayFieldView;
class WeightView;

/// Where a let-go weight hangs, how weights stack, their unit, and the force and moment label of a knob.
class WeightController final : public virtual Object {
public:
    static constexpr double SNAP_ACCURACY = 20;
    static constexpr int WEIGHTS_PER_KNOB = 3;
    static constexpr double FADE_SECONDS = 0.2, REMOVE_SECONDS = 0.25;

    explicit WeightController(const Ref<MomentDocClass_476>& tool);

    void setWeightPostfix(const QString& postfix);
    QString weightPostfix() const { return _weightPostfix; }
    Ref<ToolPlayFieldView> playField() const;

    void weightReleased(const Ref<WeightView>& weight);
    /// An empty knob, or the weight's own, whose reach holds the weight's hook.
    Ref<BalanceKnobView> isOnKnob(const Ref<WeightView>& weight) const;
    /// The bottom weight of a stack that the weight overlaps most.
    Ref<WeightView> isOnWeight(const Ref<WeightView>& weight) const;
    static int childWeights(const Ref<WeightView>& weight);
    /// Shrinks and fades the weight and all below it away.
    void removeWeight(const Ref<WeightView>& weight);

    /// A click on a knob or on its weights, in the secondary variant while formulas are shown.
    void showInfoIfOffered(int knob);
    void showInfo(int knob);
    void removeAllStaticInfoLabels();
    static void removeStaticInfoLabel(const Ref<BalanceKnobView>& knob);
    /// Outside a practice run the arm tilts to the new moments.
    void rebalance();

    void destroy() override {}

private:
    void createStaticInfoLabel(const Ref<BalanceKnobView>& knob, const QString& text);
    bool practice() const;

    Weak<MomentDocClass_476> _tool;
    QString _weightPostfix = "kg";
};

} // namespace moment
} // namespace vistrel
