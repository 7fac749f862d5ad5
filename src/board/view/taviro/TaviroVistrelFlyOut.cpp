#include "board/view/taviro/TaviroVistrelFlyOut.h"

#include "board/Vistrel.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "platform/display/Sprite.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "connectTaviro";

} // namespace

TaviroVistrelFlyOut::TaviroVistrelFlyOut(Vistrel& mainApp)
    : _logic(mainApp.taviroLogic),
      _flyout(MenuParts::titledFlyout(mainApp, _logic->getMainMenuUI(), TITLE, Icons::ICONTAVIRO))
{
    Config::containsLanguageClasses.emplace_back(this);
    _flyout->onOpenCallFunction({this, [this] { _logic->onOpenWidget(); }});
    _flyout->onCloseCallFunction({this, [this] { _logic->onCloseWidget(); }});
    _logic->setMainMenuFlyOut(_flyout);
}

void TaviroVistrelFlyOut::resetLanguage()
{
    _flyout->setTitle(Config::text(TITLE));
}

} // namespace vistrel
