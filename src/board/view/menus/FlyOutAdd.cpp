/*
 * Turns a fixed table of media into a column of buttons inside one flyout; a click closes that
 * flyout and runs the row's function on the main menu bar. Table rows and column children share
 * one index, which resetLanguage() relies on to relabel the buttons in place.
 */
#include "board/view/menus/FlyOutAdd.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "toevoegen";
constexpr double BUTTON_WIDTH = 230;

struct Medium {
    const char* textKey;
    const char* icon;
    void (*open)(MainMenuBar&);
};

// The order here is the order of the buttons. The lambdas capture nothing and so convert to the
// plain function pointer in Medium.
constexpr Medium MEDIA[]{
    {"afbeelding_zoeken", "mcIconImages", [](MainMenuBar& bar) { bar.openFlyoutImage(); }},
    {"illustraties_en_symbolen", "mcIconIllustrations", [](MainMenuBar& bar) { bar.openIllustrationsFlyOut(); }},
    {"achtergronden", "mcIconBackgrounds", [](MainMenuBar& bar) { bar.openBackgroundsFlyOut(); }},
    {"video", "mcIconVideos", [](MainMenuBar& bar) { bar.openVideoFlyOut(); }},
    {"audio", "mcIconAudio", [](MainMenuBar& bar) { bar.openAudioFlyOut(); }},
};

} // namespace

FlyOutAdd::FlyOutAdd(Vistrel& mainApp) : _mainApp(mainApp), _column(make<YColumn>(0, Config::menuYcolumnSpacing))
{
    Config::containsLanguageClasses.emplace_back(this);
    for (const Medium& medium : MEDIA) {
        const auto choose = [this, open = medium.open] {
            _flyout->close();
            // The menu bar is looked up at the click and not during construction, which takes
            // place while the bar is still building its left half.
            open(*_mainApp.menubar);
        };
        _column->addMC(
            MenuParts::menuButton(mainApp, Config::text(medium.textKey), medium.icon, BUTTON_WIDTH, {this, choose}),
            {.constrainHeight = MenuParts::ROW_HEIGHT});
    }
    _flyout = MenuParts::titledFlyout(mainApp, _column, TITLE, Icons::ICONIMAGEVIDEO);
    _flyout->onOpenCallFunction({this, [this] { _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW); }});
    MenuParts::fitFlyout(*_flyout, {BUTTON_WIDTH, _column->height()});
}

void FlyOutAdd::resetLanguage()
{
    _flyout->setTitle(Config::text(TITLE));
    // Expects the column to hold these buttons and nothing before or between them: child 3 gets
    // the text of "video".
    for (int index = 0; index < std::ssize(MEDIA); ++index)
        _column->getChildAt(index).as<ZdButton>()->setText(Config::text(MEDIA[index].textKey));
}

} // namespace vistrel
