/*
 * Builds the classroom screens on the one running program held in _mainApp and hands them out
 * through their interfaces. Each call makes a new object and keeps no reference here, so its
 * lifetime rests with the caller. The send-screen and vote methods also make the logic behind the
 * window.
 */
#include "board/view/taviro/TaviroScreens.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/plugins/PluginManager.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/taviro/logic/TaviroVistrelSendScreenLogic.h"
#include "board/taviro/logic/TaviroVistrelVoteMasterLogic.h"
#include "board/view/taviro/TaviroMenuBar.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "board/view/taviro/TaviroVistrelFlyOutUI.h"
#include "board/view/taviro/TaviroVistrelUserManagementView.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMasterUI.h"
#include "board/view/taviro/vote/TaviroVistrelVoteMasterUI.h"
#include "platform/display/Stage.h"

namespace vistrel {

Ref<ITaviroFlyOutContent> TaviroScreens::makeFlyOutContent(ITaviroVistrelLogic& logic)
{
    return make<TaviroVistrelFlyOutUI>(logic, _mainApp);
}

Ref<ITaviroConnectionDialog> TaviroScreens::makeConnectionDialog(const Ref<ITaviroFlyOutContent>& content,
                                                                 const ITaviroConnectionDialog::Callbacks& callbacks)
{
    // The content has to be the kind that makeFlyOutContent() returns, because the dialog's button
    // for the pupils calls a method of TaviroVistrelFlyOutUI itself.
    return make<TaviroVistrelConnectionDialog>({.stage = _mainApp.stage(),
                                                .icons = &_mainApp,
                                                .content = content.as<TaviroVistrelFlyOutUI>(),
                                                .callbacks = callbacks});
}

Ref<ITaviroMenu> TaviroScreens::makeMenuBar()
{
    // No title or icon is given here, so the bar starts with both empty.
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

Ref<ITaviroSendScreenWindow> TaviroScreens::makeSendScreen(ITaviroVistrelLogic& logic)
{
    Vistrel& app = _mainApp;
    // The current page is passed as a function, so the logic gets the page shown when it asks, not
    // the one shown when the window was made.
    auto sendScreen = make<TaviroVistrelSendScreenLogic>(TaviroVistrelSendScreenLogic::Options{
        .host = app.myPluginManager,
        .bridge = logic.taviroToolsBridge(),
        .currentPage = {app.myPluginManager, [&app] { return app.currentPage(); }},
    });
    // Window and logic need each other: the window takes the logic when it is made, so the logic
    // can get its view only afterwards.
    auto window = make<TaviroVistrelSendScreenMasterUI>(app, logic, sendScreen);
    sendScreen->setView(window);
    return window;
}

Ref<ITaviroVote> TaviroScreens::makeVote(ITaviroVistrelLogic& logic)
{
    auto vote = make<TaviroVistrelVoteMasterLogic>(_mainApp, _mainApp.myPluginManager, logic.taviroToolsBridge());
    return make<TaviroVistrelVoteMasterUI>(vote, _mainApp, logic);
}

} // namespace vistrel
