#pragma once

#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MomentDocClass_476;
class ZdCheckbox;
class ZdRadioButton;
class ZdRadioGroup;
class ZdSlideout;

namespace moment {

/// The settings panel that slides in from the right of the play field: the scale on the arm, what is shown, and the
/// unit. Its controls are the tool's record of these settings.
class SettingsMenuView final : public Sprite {
public:
    static constexpr double WIDTH = 170, HEIGHT = 450;

    explicit SettingsMenuView(const Ref<MomentDocClass_476>& tool);

    Ref<ZdRadioGroup> settingsMenuLabelRadioGroup() const { return _labels; }
    Ref<ZdCheckbox> weightCheckbox() const { return _weight; }
    /// None for primary education.
    Ref<ZdCheckbox> forceCheckbox() const { return _force; }
    Ref<ZdCheckbox> formulaCheckbox() const { return _formula; }
    /// None for primary education.
    Ref<ZdRadioGroup> settingsMenuWeightUnitRadioGroup() const { return _units; }
    Ref<ZdSlideout> settingsSlideOut() const { return _slideOut; }
    /// Shows the choices that the groups hold; with none recorded, the scale shows "none".
    void markChoices();
    void setWeightText(const QString& unit);

    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    Ref<ZdRadioGroup> _labels;
    std::vector<Ref<ZdRadioButton>> _labelButtons;
    Ref<ZdCheckbox> _weight, _force, _formula;
    Ref<ZdRadioGroup> _units;
    std::vector<Ref<ZdRadioButton>> _unitButtons;
    Ref<ZdSlideout> _slideOut;
    Weak<MomentDocClass_476> _tool;
};

} // namespace moment
} // namespace vistrel
