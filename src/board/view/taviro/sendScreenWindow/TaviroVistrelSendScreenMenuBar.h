#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"
#include "toolFramework/taviro/ITaviroMenuContent.h"

#include <QRectF>

#include <map>
#include <set>
#include <vector>

namespace vistrel {

class ITaviroMenu;
class ITaviroVistrelLogic;
class TaviroMenuBarModel;
class TaviroUserModel;
class TaviroVistrelSendScreenLogic;
class TaviroVistrelSendScreenMasterUI;
class TaviroVistrelSendScreenMenuBarFlyOut;
class Vistrel;
class ZdButton;
class ZdButtonRightText;
class ZdLabelSizeColor;
class ZdSimpleMessage;
class ZdThrowScroll;

/// The send-screen activity's content of the classroom slide-out bar: sending the page and showing the screens that
/// came back in its first two rows, which are all that the collapsed bar shows; below them retrieving, saving to the
/// page, the wait screen and live mode, and the pupils, each with the number of screens received.
///
/// In live mode a press on a pupil follows that pupil live, up to MAX_LIVE pupils; otherwise it opens the list of the
/// pupil's screens beside the button.
class TaviroVistrelSendScreenMenuBar final : public Sprite, public ITaviroMenuContent, public IContainsLanguage {
public:
    static constexpr double COLLAPSED_HEIGHT = 108;
    static constexpr int MAX_LIVE = 4;
    static constexpr double HINT_WIDTH = 160;
    static constexpr Duration HINT_TIME = 3s, HINT_FADE = 600ms;

    TaviroVistrelSendScreenMenuBar(Vistrel& mainApp, TaviroVistrelSendScreenMasterUI& window,
                                   TaviroVistrelSendScreenLogic& logic, ITaviroVistrelLogic& connection);

    /// Opens the bar collapsed, before the first send.
    void open();
    void close();
    /// After a send and at the close: the wait screen and live mode end, and the counts read "(00)".
    void clearViews();
    void animateToMovableBar();
    void animateToFullScreen();
    /// Slides out while a card is enlarged, and back in expanded afterwards.
    void hide();
    void show();
    void usersUpdated();
    void userScreenShotsUpdated(int total);
    /// The page was sent: the button offers to share it again, and the screens can be shown.
    void firstSendDone();
    /// Ends live mode as the live button does.
    void stopLiveMode();
    /// In the coordinates of the bar's parent.
    QRectF menuBounds() const;

    bool waitScreenOn() const { return _waitScreenOn; }
    bool liveModeOn() const { return _liveModeOn; }
    const std::vector<Ref<TaviroUserModel>>& livePupils() const { return _livePupils; }
    /// The pupil's button, once the pupil was listed.
    Ref<ZdButtonRightText> pupilButton(const QString& sessionID) const;
    const Ref<ZdSimpleMessage>& hint() const { return _hint; }
    const Ref<TaviroVistrelSendScreenMenuBarFlyOut>& pupilFlyOut() const { return _flyOut; }

    void resetLanguage() override;
    void activateListeners(bool state) override;
    /// The content lives for the whole run.
    void destroy() override {}

    /// "(07)", "(12)", "(123)".
    static QString count(int number);

private:
    void build();
    Ref<ZdButton> addButton(double y, const char* key, const char* icon, const Callback<void()>& onClick);
    void onSendButton();
    void onWaitScreenButton();
    void resetWaitButton();
    void setWaitLabel();
    void onLiveButton();
    void startLiveMode();
    void updateLiveCounter();
    void showHint();
    void removeHint();
    void onFoldButton();
    void onUserSelected(int place);
    void flyOutClosed();
    void sizeList();
    void resized();
    void resizeComplete();
    std::vector<Ref<TaviroUserModel>> listedPupils() const;
    Ref<ITaviroMenu> menu() const;

    Vistrel& _mainApp;
    Weak<TaviroVistrelSendScreenMasterUI> _window;
    Weak<TaviroVistrelSendScreenLogic> _logic;
    Weak<ITaviroVistrelLogic> _connection;
    Ref<TaviroMenuBarModel> _model;

    Ref<ZdButton> _send, _reShare, _groupCode, _back, _retrieve, _save, _waitScreen;
    Ref<ZdButtonRightText> _received, _live;
    Ref<Sprite> _header;
    Ref<ZdLabelSizeColor> _headerLabel;
    Ref<ZdButton> _fold;
    Ref<Sprite> _list;
    Ref<ZdThrowScroll> _scroll;

    bool _sent = false;
    bool _fullScreen = false;
    bool _waitScreenOn = false;
    bool _usersShown = true;
    bool _liveModeOn = false;
    std::vector<Ref<TaviroUserModel>> _livePupils;
    Ref<ZdSimpleMessage> _hint;
    bool _hintShown = false;
    Weak<ZdButtonRightText> _selected;
    Ref<TaviroVistrelSendScreenMenuBarFlyOut> _flyOut;
    std::map<QString, Ref<ZdButtonRightText>> _buttons;
    std::vector<Ref<TaviroUserModel>> _listed;
};

} // namespace vistrel
