/*
 * Builds the math race's settings page and turns button presses into race settings. A press on a
 * number or an operator reaches numberPressed() or operatorPressed(), which records it in the
 * page's own fields, and update() then copies both choices to the shared RaceSettingsModel. One
 * number is on at a time, while operators switch independently. Until a first change the page
 * writes just the number of questions, so the largest number and the operators stay as the model
 * had them.
 */
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsView.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "tools/taviroRace/models/RaceSettingsModel.h"
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsButton.h"

namespace vistrel {

MathRaceSettingsView::MathRaceSettingsView(const Ref<LanguageObject>& language, const QJsonObject& config,
                                           const Ref<RaceSettingsModel>& settingsModel,
                                           const Ref<AssetLibraryLoader>& library)
    : _language(language), _settingsModel(settingsModel), _library(library)
{
    // Settled before the page is built, because the sign becomes a button's label. An empty text
    // in the config keeps the member's own sign.
    if (const QString sign = toText(config.value("_divideSign")); !sign.isEmpty())
        _divideSign = sign;
    setupSettingsPage();
}

void MathRaceSettingsView::setupSettingsPage()
{
    constexpr double TITLE_SIZE = 25, TITLE_WIDTH = 800, TITLE_X = 150, TITLE_Y = 80;
    const auto title = addChild(make<TextField>(TextField::Options{
        .text = _language->get("settingsPageTitle"),
        .format = {.font = BaseStyles::defaultFont, .size = TITLE_SIZE, .color = BaseStyles::colorWhite, .bold = true},
        .width = TITLE_WIDTH,
        .height = 36,
        .selectable = false,
        .mouseEnabled = false}));
    title->setName("settingsPageTitle");
    title->setPosition(TITLE_X, TITLE_Y);

    // NUMBERS, COLUMNS and _numberButtons share one index. The map finds a button by its number,
    // which is what a press reports.
    for (std::size_t index = 0; index < NUMBERS.size(); ++index) {
        const int number = NUMBERS.at(index);
        auto button = addChild(make<MathRaceSettingsButton>(
            _library, MathRaceSettingsButton::Options{.id = number,
                                                      .label = QString::number(number),
                                                      .onPress = {this, &MathRaceSettingsView::numberPressed}}));
        button->setPosition(COLUMNS.at(index), NUMBER_Y);
        _numberButtons.at(index) = button;
        _buttonByNumber[number] = button;
    }
    // The preset number must be one of NUMBERS, or it has no button here.
    _buttonByNumber.at(_maxPossible)->setState(true);
    _buttonByNumber.at(_maxPossible)->doOver();
    _settingsModel->calculationsAmount = 20;

    const QString signs[] = {"+", "-", "x", _divideSign};
    // The index serves as the button's id and as its place in _operatorBooleanArray, so the signs
    // must stand in the same order here and in update().
    for (std::size_t index = 0; index < _operatorButtons.size(); ++index) {
        auto button = addChild(make<MathRaceSettingsButton>(
            _library, MathRaceSettingsButton::Options{.id = int(index),
                                                      .label = signs[index],
                                                      .onPress = {this, &MathRaceSettingsView::operatorPressed},
                                                      .toggles = true}));
        button->setPosition(COLUMNS.at(index), OPERATOR_Y);
        _operatorButtons.at(index) = button;
    }
}

void MathRaceSettingsView::numberPressed(int number, bool)
{
    // The current number's button keeps itself on when pressed again, so nothing has changed.
    if (number == _maxPossible)
        return;
    // The old button is looked up before _maxPossible changes. Going from 20 to 50, the button 50
    // has already switched itself on and 20 is switched off here.
    _buttonByNumber.at(_maxPossible)->setState(false);
    _maxPossible = number;
    update();
}

void MathRaceSettingsView::operatorPressed(int index, bool on)
{
    _operatorBooleanArray.at(std::size_t(index)) = on;
    update();
}

void MathRaceSettingsView::update()
{
    _settingsModel->max = _maxPossible;
    QStringList operators;
    const QString signs[] = {"+", "-", "x", _divideSign};
    // Rebuilds the list in the order of the signs, whatever the order of the presses: "x" and then
    // "+" gives "+", "x". With all switched off the list is empty, and
    // MathRaceDocClass_582::generateQuestions() then takes all four operators.
    for (std::size_t index = 0; index < _operatorBooleanArray.size(); ++index) {
        if (_operatorBooleanArray.at(index))
            operators.append(signs[index]);
    }
    _settingsModel->operators = operators;
}

void MathRaceSettingsView::destroy()
{
    // The buttons drop their listeners before the page lets go of the model, which a press would
    // write to through update().
    for (const auto& button : _numberButtons) {
        if (button)
            button->destroy();
    }
    for (const auto& button : _operatorButtons) {
        if (button)
            button->destroy();
    }
    removeChildren();
    _buttonByNumber.clear();
    _settingsModel.reset();
}

} // namespace vistrel
