#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IResettable.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

#include <vector>

namespace vistrel {

class TaviroUserModel;
class TaviroVistrelSendScreenLogic;
class TaviroVistrelSendScreenMasterUI;
class TaviroVistrelSendScreenMenuBarFlyOutItem;
class Vistrel;
class ZdButton;
class ZdButtonRightText;
class ZdFlyoutArea;
class ZdThrowScroll;

/// The screens of one pupil, beside that pupil's button in the send-screen bar: a flyout titled with the pupil's name
/// and count, over a column of rows with the newest on top, each of which throws its screen away.
class TaviroVistrelSendScreenMenuBarFlyOut final : public Sprite,
                                                   public virtual IActivateListeners,
                                                   public IResettable {
public:
    static constexpr double COLUMN_WIDTH = 165, COLUMN_HEIGHT = 281, ROW_GAP = 5;
    static constexpr Duration MOVE_TIME = 400ms;

    TaviroVistrelSendScreenMenuBarFlyOut(Vistrel& mainApp, TaviroVistrelSendScreenMasterUI& window,
                                         TaviroVistrelSendScreenLogic& logic, Callback<void()> onClosed);

    /// Shows the pupil's screens beside the button.
    void activateUserFlyOut(const Ref<ZdButtonRightText>& button, const Ref<TaviroUserModel>& user);
    void deactivateUserFlyOut();
    /// Attaches the flyout to its button again, after the bar moved.
    void repositionFlyOut();
    /// Screens came or went: the rows are built again.
    void onScreensUpdated();
    bool active() const { return _active; }

    const Ref<ZdFlyoutArea>& flyout() const { return _flyout; }
    const std::vector<Ref<TaviroVistrelSendScreenMenuBarFlyOutItem>>& rows() const { return _rows; }

    void reset() override;
    void activateListeners(bool state) override {}
    void destroy() override;

private:
    void buildUserScreens(bool animate);
    void destroyRows();
    void updateTitleTexts(int count);
    void onRemoveScreenShot(int index);
    void removalEnded();
    void closed();
    double rowY(int index, int count) const;

    Vistrel& _mainApp;
    Weak<TaviroVistrelSendScreenMasterUI> _window;
    Weak<TaviroVistrelSendScreenLogic> _logic;
    Callback<void()> _onClosed;
    Ref<ZdFlyoutArea> _flyout;
    Ref<Sprite> _content;
    Ref<Sprite> _column;
    Ref<ZdThrowScroll> _scroll;
    std::vector<Ref<TaviroVistrelSendScreenMenuBarFlyOutItem>> _rows;
    Ref<TaviroUserModel> _user;
    Weak<ZdButtonRightText> _button;
    bool _removing = false;
    bool _active = false;
};

} // namespace vistrel
