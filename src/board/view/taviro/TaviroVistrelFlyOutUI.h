#pragma once

#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "core/interfaces/lifecycle/IResettable.h"

namespace vistrel {

class ITaviroVistrelLogic;
class Sprite;
class Vistrel;
class YColumn;
class ZdButton;
class ZdLabel;
class ZdWizardSlideShow;

/// The column behind the classroom button: whether a group is active and its code, the buttons that start and stop
/// the group, and those that open pupil management, voting, sending the screen, the classroom tools and the
/// getting-started wizard. Without a group only starting it, the tools and the wizard can be pressed.
class TaviroVistrelFlyOutUI final : public ITaviroFlyOutContent, public IContainsLanguage, public IResettable {
public:
    static constexpr double BUTTON_WIDTH = 200;

    TaviroVistrelFlyOutUI(ITaviroVistrelLogic& logic, Vistrel& mainApp);

    Ref<Sprite> getWidget() override { return _container; }
    void setFlyOut(const Ref<ZdFlyoutArea>& flyOut) override { _flyOut = flyOut; }
    void openWelcomePage() override;
    void onClose() override;
    /// Closes the flyout that shows the column.
    void close();
    bool roomIsActive() const { return _roomIsActive; }
    void setRoomIsActive(bool active) override;
    void setCurrentRoomID(const QString& code) override;
    void showWelcomeWizard(const Callback<void()>& onComplete) override;

    /// Opens pupil management; the connection dialog's participants button comes here too.
    void buttonUserManagementHandler();
    void buttonVoteHandler();
    void buttonScreenHandler();

    /// At logout: ends a running group, as the stop button does.
    void reset() override;
    void resetLanguage() override;
    void destroy() override;

private:
    void setupPageIntro();
    Ref<ZdButton> addButton(const char* icon, const Callback<void()>& onClick, double iconHeight = 0);
    Ref<ZdLabel> addLabel();
    void addDivider();
    void disconnectedMode();
    void toConnectedMode();
    void layOut();
    void armButtons(bool state);
    void requestRoom();
    void onStopTaviro();
    void openTools();
    void buttonWizard(bool mustFinish = false);
    void wizardClosed();

    Weak<ITaviroVistrelLogic> _logic;
    Vistrel& _mainApp;
    Weak<ZdFlyoutArea> _flyOut;
    QString _currentRoomID;
    bool _roomIsActive = false;
    double _width = BUTTON_WIDTH;

    Ref<ZdWizardSlideShow> _wizard;
    Callback<void()> _wizardCompletion;

    Ref<Sprite> _container;
    Ref<YColumn> _column;
    Ref<ZdLabel> _title, _activities, _help;
    Ref<Sprite> _groupRow;
    Ref<ZdButton> _group, _stop, _users, _vote, _screen, _tools, _gettingStarted;
    std::vector<Ref<Sprite>> _dividers;
};

} // namespace vistrel
