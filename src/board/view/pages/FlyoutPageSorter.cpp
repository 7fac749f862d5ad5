/*
 * Puts the page sorter into a titled flyout and ties its listeners to the flyout's opening and
 * closing, so that the sorter follows page changes only while it can be seen.
 */
#include "board/view/pages/FlyoutPageSorter.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/pages/PageSorterView.h"
#include "core/config/Config.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "pages";
constexpr double LIST_HEIGHT = 430, TABLET_LIST_HEIGHT = 400;
constexpr double SHIFT = 85;

} // namespace

FlyoutPageSorter::FlyoutPageSorter(Vistrel& mainApp)
    : _sorter(make<PageSorterView>(mainApp, Config::tabletVersion ? TABLET_LIST_HEIGHT : LIST_HEIGHT)),
      _flyout(MenuParts::titledFlyout(mainApp, _sorter, TITLE, Icons::ICONPAGES))
{
    Config::containsLanguageClasses.emplace_back(this);
    // The sorter needs its window later, to keep it open while it asks whether a page may be
    // deleted.
    _sorter->setFoPageSorter(_flyout);
    _flyout->setShiftBackX(SHIFT);
    MenuParts::fitFlyout(*_flyout, _sorter->size());
    // The arrow tool is made active before the sorter starts to listen. Closing the flyout doesn't
    // bring the earlier tool back.
    _flyout->onOpenCallFunction({this, [this, &mainApp] {
                                     mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
                                     _sorter->activateListeners(true);
                                 }});
    _flyout->onCloseCallFunction({this, [this] { _sorter->activateListeners(false); }});
}

void FlyoutPageSorter::resetLanguage()
{
    _flyout->setTitle(Config::text(TITLE));
}

} // namespace vistrel
