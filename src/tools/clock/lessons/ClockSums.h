#pragma once

#include "tools/clock/lessons/ClockLesson.h"

namespace vistrel {

class XRow;
class ZdDropDown;
class ZdFlyoutArea;
class ZdRadioGroup;

/// Six clocks with random times for pupils to read, each with its answer hidden beneath it.
class ClockSums final : public ClockLesson {
public:
    /// Only the drop-down gives new times when the present step is chosen again.
    enum class StepControl { RadioButtons, DropDown };

    struct Variant {
        /// Within a cell of the grid.
        ClockComponent::Layout layout;
        StepControl stepControl = StepControl::RadioButtons;
    };

    ClockSums(const ClockContext& context, const Variant& variant);

    void save(QJsonObject& state) const override;
    void load(const QJsonObject& state) override;

private:
    void buildMenu(StepControl control);
    void addDropDown(XRow& row, const QString& title, const QStringList& labels);
    void addRadioButtons(XRow& row, const QString& title, const QStringList& labels);
    /// As the user would.
    void chooseStep(int index);
    void stepChosen(int index);
    void generate();
    void showAnswers(bool shown);
    void noteAnswersShown(bool shown);

    std::vector<Ref<ClockComponent>> _clocks;
    Ref<ZdDropDown> _dropDown;
    Ref<ZdRadioGroup> _radioGroup;
    Ref<ZdButton> _showAll;
    Ref<ZdFlyoutArea> _settings;
    bool _answersShown = false;
    int _stepIndex = 0;
};

} // namespace vistrel
