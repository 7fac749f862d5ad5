#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <array>

namespace vistrel {

class LanguageObject;
class RaceSettingsModel;
class ZdButton;
class ZdFlyoutArea;
class ZdLabel;
class ZdRadioButton;
class ZdRadioGroup;

/// The flyout of the settings button, in which the teacher chooses the number of questions of a race. Races that
/// offer more add their controls below the last choice in setup().
class RaceSettingsFlyOutView : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr std::array<int, 4> COUNTS{10, 20, 40, 50};

    RaceSettingsFlyOutView(const Ref<RaceSettingsModel>& settingsModel, const Ref<ZdButton>& settingsButton,
                           const Ref<LanguageObject>& language, double borderOffset = 0);

    void show(bool show);
    void toggleVisibility(bool hideOthers = false);
    Ref<ZdFlyoutArea> flyout() const { return settingsFlyOut; }
    /// The count choices, in the order 10, 20, 40, 50.
    std::vector<Ref<ZdRadioButton>> countChoices() const;
    void destroy() override;

protected:
    void onConstructed() override { setup(_button, _language); }
    virtual void setup(const Ref<ZdButton>& settingsButton, const Ref<LanguageObject>& language);
    /// Places a column of controls under the last count choice and fits the panel to them.
    double bottomOfChoices() const;

    Ref<RaceSettingsModel> settingsModel;
    Ref<ZdFlyoutArea> settingsFlyOut;
    Ref<Sprite> _settingsSprite = make<Sprite>();
    int _buttonMargin = 5;
    Ref<ZdRadioButton> _50Calculations;

private:
    void setNumberOfCalculations();

    Ref<ZdRadioButton> _10Calculations, _20Calculations, _40Calculations;
    Ref<ZdRadioGroup> _radioButtonGroup;
    Ref<ZdLabel> _numberOfSumsLabel;
    double _borderOffset = 0;
    Weak<ZdButton> _button;
    Ref<LanguageObject> _language;
};

} // namespace vistrel
