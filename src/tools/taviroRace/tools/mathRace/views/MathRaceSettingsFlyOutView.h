#pragma once

#include "tools/taviroRace/views/RaceSettingsFlyOutView.h"

namespace vistrel {

/// The math race's flyout: beside the number of questions, whether the numbers are positive, negative or both.
class MathRaceSettingsFlyOutView final : public RaceSettingsFlyOutView {
public:
    using RaceSettingsFlyOutView::RaceSettingsFlyOutView;

    /// Positive, negative, positive and negative.
    std::vector<Ref<ZdRadioButton>> numberChoices() const { return {_positive, _negative, _both}; }
    void destroy() override;

protected:
    void setup(const Ref<ZdButton>& settingsButton, const Ref<LanguageObject>& language) override;

private:
    void polarityChosen();

    Ref<ZdLabel> _numbersLabel;
    Ref<ZdRadioButton> _positive, _negative, _both;
    Ref<ZdRadioGroup> _numberTypesRadioGroup;
};

} // namespace vistrel
