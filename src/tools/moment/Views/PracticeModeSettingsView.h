#pragma once

#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MomentDocClass_476;
class ZdCheckboxBlock;
class ZdRadioButtonBlock;
class ZdRadioGroup;

namespace moment {

struct ExerciseChoice;

/// The screen before a practice run: how the arm is shown during it, and what the exercises hold.
class PracticeModeSettingsView final : public Sprite {
public:
    static constexpr int NUMBER_CHOICES = 5;

    explicit PracticeModeSettingsView(const Ref<MomentDocClass_476>& tool);

    Ref<ZdRadioGroup> labelsRadioGroup() const { return _labels.group; }
    Ref<ZdCheckboxBlock> weightCheckboxBlock() const { return _weight; }
    /// None for primary education.
    Ref<ZdCheckboxBlock> forceCheckboxBlock() const { return _force; }
    Ref<ZdCheckboxBlock> formulaCheckboxBlock() const { return _formula; }
    /// None for primary education.
    Ref<ZdRadioGroup> weightUnitRadioGroup() const { return _units.group; }
    Ref<ZdRadioGroup> modeRadioGroup() const { return _mode.group; }
    Ref<ZdRadioGroup> numberOfExercisesRadioGroup() const { return _exercises.group; }
    const std::vector<Ref<ZdCheckboxBlock>>& numberOfCounterWeightsCheckboxes() const { return _numbers; }
    /// Kinds 1, 2 and 5.
    const std::vector<Ref<ZdCheckboxBlock>>& weightTypeCheckboxBlocks() const { return _kinds; }

    /// Relabels the weight and kind blocks; `parenthesised` as "1 (kg)", else "1 kg".
    void setUnit(const QString& unit, bool parenthesised = true);
    /// The counts and kinds that are on.
    ExerciseChoice exerciseChoice() const;
    int numberOfExercises() const;
    /// Turns "1" on again where no count, or no kind, is on.
    void keepOneOn();
    /// Shows the groups' choices on their blocks.
    void markChoices();

    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    struct Choices {
        Ref<ZdRadioGroup> group;
        std::vector<Ref<ZdRadioButtonBlock>> blocks;
    };

    Ref<Sprite> heading(const QString& key, QPointF at);
    Choices choices(const QStringList& texts, const QString& name, QPointF at, double width, Callback<void()> onUpdate);
    Ref<ZdCheckboxBlock> block(const QString& text, const QString& name, QPointF at, double width,
                               Callback<void()> onClick);

    Weak<MomentDocClass_476> _tool;
    Choices _labels, _units, _mode, _exercises;
    Ref<ZdCheckboxBlock> _weight, _force, _formula;
    std::vector<Ref<ZdCheckboxBlock>> _numbers;
    std::vector<Ref<ZdCheckboxBlock>> _kinds;
};

} // namespace moment
} // namespace vistrel
