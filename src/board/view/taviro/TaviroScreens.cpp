#include "board/view/taviro/TaviroScreens.h"

#include "board/Vistrel.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/view/taviro/TaviroMenuBar.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "board/view/taviro/TaviroVistrelFlyOutUI.h"
#include "board/view/taviro/TaviroVistrelUserManagementView.h"
#include "platform/display/Stage.h"

namespace vistrel {

Ref<ITaviroFlyOutContent> TaviroScreens::makeFlyOutContent(ITaviroVistrelLogic& logic)
{
    return make<TaviroVistrelFlyOutUI>(logic, _mainApp);
}

Ref<ITaviroConnectionDialog> TaviroScreens::makeConnectionDialog(const Ref<ITaviroFlyOutContent>& content,
                                                                 const ITaviroConnectionDialog::Callbacks& callbacks)
{
    return make<TaviroVistrelConnectionDialog>({.stage = _mainApp.stage(),
                                                .icons = &_mainApp,
                                                .content = content.as<TaviroVistrelFlyOutUI>(),
                                                .callbacks = callbacks});
}

Ref<ITaviroMenu> TaviroScreens::makeMenuBar()
{
    return make<TaviroMenuBar>({.holder = _mainApp.taviroHolder,
                                .stage = _mainApp.stage(),
                                .icons = &_mainApp,
                                .collapsedHeight = 108,
                                .expandOverMenuBar = false});
}

Ref<ITaviroUserManagement> TaviroScreens::makeUserManagement(ITaviroVistrelLogic& logic)
{
    return make<TaviroVistrelUserManagementView>(_mainApp, logic, logic.taviroToolsBridge());
}

} // namespace vistrel
