#pragma once

#include "platform/object/Object.h"

#include <QJsonObject>

namespace vistrel {

class MomentDocClass_476;

namespace moment {

class WeightView;

/// Applies the settings panel's choices to the scene, and empties the balance.
class SettingsController final : public virtual Object {
public:
    explicit SettingsController(const Ref<MomentDocClass_476>& tool);

    /// Takes every weight off the arm at once and sets it level.
    void clearBalance();
    /// At once, from the bottom of its stack up.
    void removeWeight(const Ref<WeightView>& weight);

    void measurementChanged();
    void weightCheckboxChanged();
    void forceCheckboxChanged();
    void formulaCheckboxChanged();
    void weightUnitChanged();
    void openSettingsMenu();

    /// -1 while no scale was chosen, then 0 none, 1 ruler, 2 markers.
    int labelIndex() const;
    bool weightLabelsShown() const;
    bool formulasShown() const;

    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override {}

private:
    Weak<MomentDocClass_476> _tool;
};

} // namespace moment
} // namespace vistrel
