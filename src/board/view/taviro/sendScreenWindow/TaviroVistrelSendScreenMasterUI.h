#pragma once

#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "board/taviro/_interfaces/ITaviroSendScreenView.h"
#include "core/interfaces/lifecycle/IResettable.h"
#include "platform/time/Clock.h"

namespace vistrel {

struct AlertPair;

class ITaviroVistrelLogic;
class Sprite;
class TaviroVistrelSendScreenLogic;
class TaviroVistrelSendScreenMenuBar;
class TaviroVistrelSendScreenResultsWindow;
class Vistrel;

/// The teacher's screen of the send-screen activity: the activity's content of the slide-out bar, the results window
/// with the screens that came back, and, while that shows, a white cover over the board. It is the view of the
/// send-screen logic, and lives for the whole run.
class TaviroVistrelSendScreenMasterUI final : public ITaviroSendScreenWindow,
                                              public ITaviroSendScreenView,
                                              public IResettable {
public:
    static constexpr Duration COVER_FADE = 300ms;

    TaviroVistrelSendScreenMasterUI(Vistrel& mainApp, ITaviroVistrelLogic& connection,
                                    const Ref<TaviroVistrelSendScreenLogic>& logic);

    void openWindow() override;
    /// Forgets the screens there were and sends the page.
    void sendScreen();
    /// Asks first, since the screens there are will be lost.
    void checkBeforeSendScreen();
    /// Full screen: the bar beside the results window, over a white cover.
    void showResults();
    /// Back to the board with the bar collapsed.
    void hideResults();
    /// The teacher confirmed the close: the activity ends and its screens are forgotten.
    void onCloseAccepted();
    /// Places the results on the current page, and says so.
    void saveResults();

    Ref<ITaviroScreenShot> onDataRecieved(const QString& kind, const QString& base64,
                                          const Ref<TaviroUserModel>& user) override;
    void onScreenShotCountUpdated(int total) override;
    void toggleLiveSendingItem(bool on, const Ref<ITaviroScreenShot>& card) override;
    void removeScreenshot(const Ref<ITaviroScreenShot>& card) override;
    void usersUpdated() override;

    /// The teacher threw a card away.
    void onScreenShotRemoved(const Ref<ITaviroScreenShot>& card);
    void toggleLiveScreenUI(bool on);
    void enableLiveSending(const Ref<TaviroUserModel>& user);
    void disableLiveSending(const Ref<TaviroUserModel>& user);
    /// The inbox ended live sending: live mode ends as by the live button.
    void liveSendingClosed();

    const Ref<TaviroVistrelSendScreenLogic>& logic() const { return _logic; }
    const Ref<TaviroVistrelSendScreenResultsWindow>& results() const { return _results; }
    const Ref<TaviroVistrelSendScreenMenuBar>& menuBar() const { return _menuBar; }
    const Ref<Sprite>& cover() const { return _cover; }

    /// Closes the bar and hides the results; sending goes on and the screens stay.
    void reset() override;
    void destroy() override;

private:
    void stageScaled();
    void sizeCover();
    void listenToStage(bool on);

    Vistrel& _mainApp;
    Weak<ITaviroVistrelLogic> _connection;
    Ref<TaviroVistrelSendScreenLogic> _logic;
    Ref<Sprite> _cover;
    Ref<TaviroVistrelSendScreenMenuBar> _menuBar;
    Ref<TaviroVistrelSendScreenResultsWindow> _results;
    /// The notice of the last save, which a save that follows it replaces.
    Weak<AlertPair> _savedNotice;
    bool _listening = false;
};

} // namespace vistrel
