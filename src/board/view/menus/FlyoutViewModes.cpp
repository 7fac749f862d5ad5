/*
 * Puts two commands, the full screen toggle and the presentation mode, into a column inside a
 * flyout. The constructor makes the buttons without a final width, and resetLanguage() then sets
 * texts, widths and the size of the flyout, both at the start and after a change of language.
 * setFullScreen() switches the toggle's text and icon to the opposite command.
 */
#include "board/view/menus/FlyoutViewModes.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/logic/ToolManager.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "viewModi";
constexpr auto OPEN_FULL_SCREEN = "fullscreen", CLOSE_FULL_SCREEN = "closeFullscreen", PRESENT = "presentationMode";
constexpr double BUTTON_GAP = 5;

} // namespace

FlyoutViewModes::FlyoutViewModes(Vistrel& mainApp)
    : _mainApp(mainApp),
      _column(make<YColumn>(0, BUTTON_GAP)),
      _flyout(MenuParts::titledFlyout(mainApp, _column, TITLE, Icons::ICONVIEWSETTINGS))
{
    Config::containsLanguageClasses.emplace_back(this);
    // Width 0 is provisional; resetLanguage() at the end of the constructor sets the real one. The
    // action is a member function of the UI controller without arguments.
    const auto add = [&](const char* key, const char* icon, void (UIController::*action)()) {
        return _column->addMC(
            MenuParts::menuButton(mainApp, Config::text(key), icon, 0, {mainApp.myUIcontroller, action}),
            {.constrainHeight = ZdButton::DEFAULT_HEIGHT});
    };
    _fullScreenButton = add(OPEN_FULL_SCREEN, Icons::ICONVIEWVISTRELFULLSCREEN, &UIController::toggleFullscreenMode);
    _presentButton = add(PRESENT, Icons::ICONVIEWPRESENTATIONMODE, &UIController::modeIsPresentMode);
    _flyout->onOpenCallFunction({this, [this] { _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW); }});
    resetLanguage();
}

void FlyoutViewModes::setFullScreen(bool fullScreen)
{
    _fullScreenButton->setText(Config::text(fullScreen ? CLOSE_FULL_SCREEN : OPEN_FULL_SCREEN));
    MenuParts::setButtonIcon(_mainApp, *_fullScreenButton,
                             fullScreen ? Icons::ICONVIEWVISTRELFULLSCREENCLOSE : Icons::ICONVIEWVISTRELFULLSCREEN);
    // The button moves away from under the pointer.
    _fullScreenButton->doOut();
}

void FlyoutViewModes::resetLanguage()
{
    // Measures both texts of the toggle, so that its width holds whichever of them is shown.
    const double width = MenuParts::menuButtonWidth(
        {Config::text(OPEN_FULL_SCREEN), Config::text(CLOSE_FULL_SCREEN), Config::text(PRESENT)});
    _fullScreenButton->setButtonWidth(width);
    _presentButton->setButtonWidth(width);
    // Restores the text for the current state, as a change of language may come while full screen
    // is on.
    setFullScreen(Config::fullScreen);
    _presentButton->setText(Config::text(PRESENT));
    _flyout->setTitle(Config::text(TITLE));
    // The factor 2 stands for the two buttons, with one gap between them; another button needs the
    // sum extended.
    MenuParts::fitFlyout(*_flyout, {width, 2 * ZdButton::DEFAULT_HEIGHT + BUTTON_GAP});
}

} // namespace vistrel
