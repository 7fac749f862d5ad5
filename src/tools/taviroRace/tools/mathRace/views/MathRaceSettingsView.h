/*
 * Declares a settings page that keeps the current choice in its own fields, a maximum and four
 * operator flags, next to the buttons and the shared settings model. The private press handlers
 * take the button's value or position and its new on state.
 */
#pragma once

#include "tools/taviroRace/interfaces/IRaceViews.h"

#include <QJsonObject>

#include <array>
#include <map>

namespace vistrel {

class AssetLibraryLoader;
class LanguageObject;
class MathRaceSettingsButton;
class RaceSettingsModel;

/// The math race's settings page: how large the numbers get (20, 50, 100 or 250) and which operations are asked.
class MathRaceSettingsView final : public IRaceSettingsView {
public:
    // The first entry doubles as the starting maximum through _maxPossible, so reordering this
    // list changes the default from 20.
    static constexpr std::array<int, 4> NUMBERS{20, 50, 100, 250};
    static constexpr std::array<double, 4> COLUMNS{150, 300, 450, 600};
    static constexpr double NUMBER_Y = 130;
    static constexpr double OPERATOR_Y = 300;

    MathRaceSettingsView(const Ref<LanguageObject>& language, const QJsonObject& config,
                         const Ref<RaceSettingsModel>& settingsModel, const Ref<AssetLibraryLoader>& library);

    void setupSettingsPage();
    // Does nothing on purpose of the interface: switching listeners on or off leaves this page as
    // it is.
    void activateListeners(bool) override {}
    const std::array<Ref<MathRaceSettingsButton>, 4>& numberButtons() const { return _numberButtons; }
    const std::array<Ref<MathRaceSettingsButton>, 4>& operatorButtons() const { return _operatorButtons; }
    void destroy() override;

private:
    void numberPressed(int number, bool on);
    void operatorPressed(int index, bool on);
    void update();

    Ref<LanguageObject> _language;
    Ref<RaceSettingsModel> _settingsModel;
    Ref<AssetLibraryLoader> _library;
    int _maxPossible = NUMBERS.front();
    // The empty braces start all four flags at false.
    std::array<bool, 4> _operatorBooleanArray{};
    QString _divideSign = QStringLiteral(":");
    std::array<Ref<MathRaceSettingsButton>, 4> _numberButtons;
    std::array<Ref<MathRaceSettingsButton>, 4> _operatorButtons;
    std::map<int, Ref<MathRaceSettingsButton>> _buttonByNumber;
};

} // namespace vistrel
