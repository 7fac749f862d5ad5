#include "tools/taviroRace/views/RaceSettingsFlyOutView.h"

#include "core/util/text/LanguageObject.h"
#include "tools/taviroRace/RaceRules.h"
#include "tools/taviroRace/models/RaceSettingsModel.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"

namespace vistrel {

namespace {
constexpr double LABEL_WIDTH = 200;
constexpr int START_CHOICE = 1;
} // namespace

RaceSettingsFlyOutView::RaceSettingsFlyOutView(const Ref<RaceSettingsModel>& settingsModel,
                                               const Ref<ZdButton>& settingsButton, const Ref<LanguageObject>& language,
                                               double borderOffset)
    : settingsModel(settingsModel), _borderOffset(borderOffset), _button(settingsButton), _language(language)
{}

void RaceSettingsFlyOutView::setup(const Ref<ZdButton>& settingsButton, const Ref<LanguageObject>& language)
{
    _numberOfSumsLabel = _settingsSprite->addChild(
        make<ZdLabel>(ZdLabel::Options{.text = language->get("numberOfSums"), .width = LABEL_WIDTH}));
    _radioButtonGroup = make<ZdRadioGroup>(Callback<void()>{this, &RaceSettingsFlyOutView::setNumberOfCalculations});
    const char* keys[] = {"tenCalculations", "twentyCalculations", "fourtyCalculations", "fiftyCalculations"};
    Ref<ZdRadioButton>* slots[] = {&_10Calculations, &_20Calculations, &_40Calculations, &_50Calculations};
    double y = _numberOfSumsLabel->height() + _buttonMargin;
    for (std::size_t index = 0; index < COUNTS.size(); ++index) {
        auto radio = _settingsSprite->addChild(make<ZdRadioButton>(language->get(keys[index])));
        radio->setName(keys[index]);
        radio->setY(y);
        y += radio->height() + _buttonMargin;
        _radioButtonGroup->addItem(radio);
        *slots[index] = radio;
    }
    _radioButtonGroup->selectItem(START_CHOICE);

    settingsFlyOut = addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _settingsSprite,
                                                                       .direction = ZdFlyoutArea::Direction::Up,
                                                                       .titleBar = true,
                                                                       .title = language->get("settings"),
                                                                       .closeButton = true}));
    settingsFlyOut->setName("settingsFlyout");
    if (settingsButton)
        settingsFlyOut->getRectangleFrom(settingsButton);
    settingsFlyOut->setScreenBorderOffset(_borderOffset);
    settingsFlyOut->close();
    setNumberOfCalculations();
}

double RaceSettingsFlyOutView::bottomOfChoices() const
{
    return _50Calculations->y() + _50Calculations->height();
}

std::vector<Ref<ZdRadioButton>> RaceSettingsFlyOutView::countChoices() const
{
    return {_10Calculations, _20Calculations, _40Calculations, _50Calculations};
}

void RaceSettingsFlyOutView::setNumberOfCalculations()
{
    if (!_radioButtonGroup || !settingsModel)
        return;
    const int selected = _radioButtonGroup->selectedId();
    if (selected < 0 || selected >= int(COUNTS.size()))
        return;
    const int count = COUNTS.at(std::size_t(selected));
    settingsModel->calculationsAmount = count;
    settingsModel->questionCorrectIncrement = RaceRules::correctIncrement(count);
}

void RaceSettingsFlyOutView::show(bool show)
{
    if (!settingsFlyOut)
        return;
    if (show) {
        if (const Ref<ZdButton> button = _button)
            settingsFlyOut->getRectangleFrom(button);
        settingsFlyOut->open();
    } else {
        settingsFlyOut->close();
    }
}

void RaceSettingsFlyOutView::toggleVisibility(bool hideOthers)
{
    if (!settingsFlyOut)
        return;
    if (const Ref<ZdButton> button = _button; button && !settingsFlyOut->visible())
        settingsFlyOut->getRectangleFrom(button);
    settingsFlyOut->toggleVisibility(hideOthers);
}

void RaceSettingsFlyOutView::destroy()
{
    if (_radioButtonGroup)
        _radioButtonGroup->destroy();
    if (settingsFlyOut)
        settingsFlyOut->destroy();
    removeChildren();
    _radioButtonGroup.reset();
    settingsFlyOut.reset();
    settingsModel.reset();
    _language.reset();
}

} // namespace vistrel
