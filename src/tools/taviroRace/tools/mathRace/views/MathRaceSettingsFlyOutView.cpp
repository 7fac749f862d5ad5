/*
 * Adds the choice of positive, negative or mixed numbers to the race flyout and keeps it in
 * settingsModel->resultsPolarity. setup() places the radio buttons below the base class's choices
 * and groups them; polarityChosen() turns the group's selected index into a setting. The order in
 * registerList() and that of POLARITIES must stay the same.
 */
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsFlyOutView.h"

#include "core/util/text/LanguageObject.h"
#include "tools/taviroRace/models/RaceSettingsModel.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"

namespace vistrel {

void MathRaceSettingsFlyOutView::setup(const Ref<ZdButton>& settingsButton, const Ref<LanguageObject>& language)
{
    // Runs first, since the new rows are placed downwards from the bottom of the base class's
    // choices.
    RaceSettingsFlyOutView::setup(settingsButton, language);
    constexpr double LABEL_WIDTH = 200;
    _numbersLabel = _settingsSprite->addChild(
        make<ZdLabel>(ZdLabel::Options{.text = language->get("numbers"), .width = LABEL_WIDTH}));
    double y = bottomOfChoices() + 2 * _buttonMargin;
    _numbersLabel->setY(y);
    y += _numbersLabel->height() + _buttonMargin;
    // The order on the page, top to bottom, which differs from the group's order. Each entry
    // points to the member that the loop fills.
    const std::pair<const char*, Ref<ZdRadioButton>*> choices[] = {
        {"positiveNumbers", &_positive}, {"negativeNumbers", &_negative}, {"positiveAndNegativeNumbers", &_both}};
    for (const auto& [key, slot] : choices) {
        auto radio = _settingsSprite->addChild(make<ZdRadioButton>(language->get(key)));
        radio->setName(key);
        radio->setY(y);
        y += radio->height() + _buttonMargin;
        *slot = radio;
    }
    settingsModel->resultsPolarity = RaceSettingsModel::RACERESULTNUMBERPOSITIVE;
    _numberTypesRadioGroup = make<ZdRadioGroup>(Callback<void()>{this, &MathRaceSettingsFlyOutView::polarityChosen});
    _numberTypesRadioGroup->registerList({_both, _negative, _positive});
    // Index 2 is _positive in the list above, matching the polarity just written to the model.
    _numberTypesRadioGroup->selectItem(2);
    settingsFlyOut->replaceContentArea(_settingsSprite);
}

void MathRaceSettingsFlyOutView::polarityChosen()
{
    static const QString POLARITIES[] = {RaceSettingsModel::RACERESULTNUMBERPOSITIVENEGATIVE,
                                         RaceSettingsModel::RACERESULTNUMBERNEGATIVE,
                                         RaceSettingsModel::RACERESULTNUMBERPOSITIVE};
    // Without a group, as before its assignment in setup() or after destroy(), the index is -1 and
    // the setting stays unchanged.
    const int selected = _numberTypesRadioGroup ? _numberTypesRadioGroup->selectedId() : -1;
    if (settingsModel && selected >= 0 && selected < 3)
        settingsModel->resultsPolarity = POLARITIES[selected];
}

void MathRaceSettingsFlyOutView::destroy()
{
    if (_numberTypesRadioGroup)
        _numberTypesRadioGroup->destroy();
    _numberTypesRadioGroup.reset();
    RaceSettingsFlyOutView::destroy();
}

} // namespace vistrel
