#pragma once

#include "tools/clock/lessons/ClockLesson.h"

namespace vistrel {

class ZdFlyoutArea;
class ZdRadioButton;

/// Six clocks with random times for pupils to read, each with its answer hidden beneath it.
class ClockSums final : public ClockLesson {
public:
    struct Variant {
        /// Within a cell of the grid.
        ClockComponent::Layout layout;
        /// Whether choosing the present step again gives new times.
        bool sameStepGenerates = false;
    };

    ClockSums(const ClockContext& context, const Variant& variant);

    void save(QJsonObject& state) const override;
    void load(const QJsonObject& state) override;

private:
    void buildMenu();
    void stepPressed(int index);
    void selectStep(int index);
    void generate();
    void showAnswers(bool shown);
    void noteAnswersShown(bool shown);

    std::vector<Ref<ClockComponent>> _clocks;
    std::vector<Ref<ZdRadioButton>> _stepButtons;
    Ref<ZdButton> _showAll;
    Ref<ZdFlyoutArea> _settings;
    bool _sameStepGenerates;
    bool _answersShown = false;
    int _stepIndex = 0;
};

} // namespace vistrel
