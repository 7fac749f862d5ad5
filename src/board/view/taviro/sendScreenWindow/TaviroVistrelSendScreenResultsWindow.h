#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

#include <optional>

namespace vistrel {

class ISendScreenResultsInbox;
class ITaviroScreenShot;
class TaviroUserModel;
class TaviroVistrelSendScreenMasterUI;
class TaviroVistrelSendScreenMenuBar;
class Vistrel;

/// The teacher's full-height view of the screens that came back: the screen results inbox, with its drawing bar, its
/// enlarge button and the trash, left of the slide-out bar. It slides in from the left and out again, and while a
/// card is enlarged the bar gives it the whole stage.
class TaviroVistrelSendScreenResultsWindow final : public Sprite, public virtual IActivateListeners {
public:
    static constexpr double EDGE = 5;
    static constexpr Duration SLIDE_IN = 500ms, SLIDE_OUT = 600ms;

    TaviroVistrelSendScreenResultsWindow(Vistrel& mainApp, TaviroVistrelSendScreenMasterUI& sendScreenView,
                                         TaviroVistrelSendScreenMenuBar& menuSection);

    /// On top of the stage, sliding in from the left.
    void show();
    /// Slides out to the left and leaves the stage; an enlarged inbox becomes normal first.
    void hide();
    /// Follows the program's scale, the stage and the bar's left edge.
    void resize();
    void toggleLiveScreenUI(bool on);
    void activateLiveSendingItem(bool on, const Ref<ITaviroScreenShot>& card);
    Ref<ITaviroScreenShot> addInboxItem(const Ref<TaviroUserModel>& user, const QString& data);
    bool droppedOnView(const Ref<DisplayObject>& object) const;
    void moveItemToView(const Ref<ITaviroScreenShot>& card);
    void setBackground(const QString& base64);
    /// "169" or "43": builds the inbox.
    void setMode(const QString& mode);
    /// The results as saved, with the current time; none while the inbox is not built.
    std::optional<QString> saveResults(int buttonYOffset);
    void removeScreenshot(const Ref<ITaviroScreenShot>& card);
    void clearViews();
    /// The trash shows or hides.
    void activateListeners(bool state) override;
    /// The stage less its margins, in the window's units.
    QRectF onGetFullScreenSize() const;

    bool enlarged() const { return _enlarged; }
    bool liveScreen() const { return _liveScreen; }
    /// Empty while the program has no inbox.
    const Ref<ISendScreenResultsInbox>& inbox() const { return _inbox; }

    void destroy() override;

private:
    void itemRemoved(const Ref<ITaviroScreenShot>& card);
    void enlarge();
    void enlargeClosed();
    void leaveEnlarged();
    void place();
    double scale() const;
    /// From the window's left edge to 10 short of the bar.
    double normalWidth() const;

    Vistrel& _mainApp;
    Weak<TaviroVistrelSendScreenMasterUI> _sendScreenView;
    Weak<TaviroVistrelSendScreenMenuBar> _menuSection;
    Ref<ISendScreenResultsInbox> _inbox;
    bool _enlarged = false;
    bool _liveScreen = false;
};

} // namespace vistrel
