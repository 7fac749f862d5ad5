#pragma once

#include "board/taviro/_interfaces/ITaviroScreens.h"

namespace vistrel {

class Vistrel;

/// Makes the teacher's classroom screens of the running program: the flyout's content, the connection dialog, the
/// slide-out bar on the classroom layer and pupil management.
class TaviroScreens final : public ITaviroScreens {
public:
    explicit TaviroScreens(Vistrel& mainApp) : _mainApp(mainApp) {}

    Ref<ITaviroFlyOutContent> makeFlyOutContent(ITaviroVistrelLogic& logic) override;
    Ref<ITaviroConnectionDialog> makeConnectionDialog(const Ref<ITaviroFlyOutContent>& content,
                                                      const ITaviroConnectionDialog::Callbacks& callbacks) override;
    Ref<ITaviroMenu> makeMenuBar() override;
    Ref<ITaviroUserManagement> makeUserManagement(ITaviroVistrelLogic& logic) override;
    Ref<ITaviroSendScreenWindow> makeSendScreen(ITaviroVistrelLogic& logic) override;
    Ref<ITaviroVote> makeVote(ITaviroVistrelLogic& logic) override;

private:
    Vistrel& _mainApp;
};

} // namespace vistrel
