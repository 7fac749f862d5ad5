#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/object/Callback.h"

namespace vistrel {

class ProfileAdjustWindow;
class Vistrel;
class YColumn;
class ZdButton;
class ZdButtonToggle;
class ZdFlyoutArea;

/// The user's name, logout and profile, and the settings of the board. A change shows and is saved at once.
class FlyoutUserSettings final : public IContainsLanguage {
public:
    explicit FlyoutUserSettings(Vistrel& mainApp);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    /// Applies the signed-in user's choice of the canvas border.
    void reloadPreferences();
    void resetLanguage() override;

private:
    /// Two buttons of which one is marked.
    struct Pair {
        Ref<ZdButton> first, second;
    };

    void addLabel(const QString& text, double extraOffset = 0);
    void addButton(const char* key, const char* icon, const Callback<void()>& onClick);
    Pair addPair(const QString& first, const QString& second, void (FlyoutUserSettings::*choose)(bool second));
    Ref<ZdButtonToggle> addToggle(const char* key, const char* icon, const Callback<void()>& onChange);
    void addDivider();

    void showChoices();
    void openProfile();
    void chooseToolbar(bool horizontal);
    void chooseRatio(bool wide);
    void borderFlipped();
    void linksFlipped();

    Vistrel& _mainApp;
    Ref<YColumn> _column;
    Ref<ZdFlyoutArea> _flyout;
    double _width = 0;
    Pair _toolbar, _ratio;
    Ref<ZdButtonToggle> _border, _links;
    Ref<ProfileAdjustWindow> _profile;
};

} // namespace vistrel
