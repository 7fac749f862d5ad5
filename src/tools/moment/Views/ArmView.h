#pragma once

#include "platform/display/Sprite.h"
#include "tools/moment/Models/MomentRules.h"

namespace vistrel {

class MomentDocClass_476;
class ZdLabelSizeColor;

namespace moment {

class WeightView;

/// A hook of the arm, which carries one stack of weights.
class BalanceKnobView final : public Sprite {
public:
    BalanceKnobView(int index, Callback<void(int)> onClick);

    int index() const { return _index; }
    int virtualDistance() const { return positionOf(_index); }
    /// In centimetres.
    double realDistance() const { return virtualDistance() * 25.0; }
    /// Only on an empty knob.
    void addWeight(const Ref<WeightView>& weight);
    int getTotalWeight() const;
    std::vector<int> saveState() const;

    Ref<WeightView> childWeight;
    Ref<ZdLabelSizeColor> staticInfoLabel;

    void destroy() override;

private:
    int _index;
    Callback<void(int)> _onClick;
};

/// The arm of the balance: a bar with eight knobs either side of the pivot at its origin.
class ArmView final : public Sprite {
public:
    ArmView(int knobCount, double width, double height, const Ref<MomentDocClass_476>& tool);

    /// Left knobs, then right ones: a knob's place is its index.
    std::vector<Ref<BalanceKnobView>> knobs() const;
    double armWidth() const { return _width; }
    double armHeight() const { return _height; }

    KnobLists lists() const;
    QJsonObject saveState() const;
    /// Hangs the lists' weights on the knobs, which are empty; then the arm tilts, or its moments are only computed.
    void loadState(const KnobLists& lists, bool animate = true, bool canBeMoved = true);
    int getTotalWeightsOnRightSide() const;

    void destroy() override;

private:
    void knobClicked(int index);

    double _width;
    double _height;
    Weak<MomentDocClass_476> _tool;
    std::vector<Ref<BalanceKnobView>> _left;
    std::vector<Ref<BalanceKnobView>> _right;
};

} // namespace moment
} // namespace vistrel
