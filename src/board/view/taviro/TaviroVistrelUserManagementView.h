#pragma once

#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"

#include <map>

namespace vistrel {

class ITaviroToolsBridge;
class ITaviroVistrelLogic;
class Sprite;
class TaviroUserEvent;
class TaviroVistrelUserManagementButton;
class Timer;
class Vistrel;
class ZdButton;
class ZdCheckboxGroup;
class ZdFlyoutArea;
class ZdLabelSizeColor;
class ZdThrowScroll;

/// Every pupil of the group, in order of name, in a flyout in the middle of the screen. The teacher selects one and
/// pauses, resumes or disconnects it. While the link to the broker is down nothing can be sent, so Pause and Stop
/// wait, and a line says why.
class TaviroVistrelUserManagementView final : public ITaviroUserManagement,
                                              public virtual IActivateListeners,
                                              public IContainsLanguage {
public:
    static constexpr QSizeF PANEL{569, 400};
    static constexpr double COLUMN_PITCH = 177, ROW_PITCH = 32, FIRST_ROW = 20;

    TaviroVistrelUserManagementView(Vistrel& mainApp, ITaviroVistrelLogic& logic,
                                    const Ref<ITaviroToolsBridge>& bridge);

    void open() override;
    /// The flyout has closed itself.
    void close();
    void clear() override;
    void activateListeners(bool state) override;
    void resetLanguage() override;
    void destroy() override;

    /// In order of name.
    std::vector<Ref<TaviroVistrelUserManagementButton>> buttons() const;
    Ref<ZdFlyoutArea> flyout() const { return _flyout; }

private:
    void build();
    void onUserUpdate();
    void onUserStatus(TaviroUserEvent& event);
    void positionUserButtons();
    void onUserSelected();
    /// Enables Pause and Stop for the selection; `relabel` labels Pause for it as well, which a rebuild of the list
    /// does not, so that Pause keeps what it said until the next selection.
    void updateActions(bool relabel);
    void onPauseButton();
    void onDisconnectButton();
    void stageScaled();
    void centre();
    void watchConnection();
    Ref<TaviroVistrelUserManagementButton> selectedButton() const;
    bool connected() const;

    Vistrel& _mainApp;
    Weak<ITaviroVistrelLogic> _logic;
    Weak<ITaviroToolsBridge> _bridge;
    bool _built = false;
    bool _listening = false;
    bool _wasConnected = true;

    Ref<Sprite> _panel;
    Ref<ZdFlyoutArea> _flyout;
    Ref<Sprite> _veil;
    Ref<ZdButton> _pause, _stop;
    Ref<ZdLabelSizeColor> _offline, _heading;
    Ref<Sprite> _list;
    Ref<ZdThrowScroll> _scroll;
    Ref<Timer> _connectionWatch;

    std::vector<QString> _order;
    std::map<QString, Ref<TaviroVistrelUserManagementButton>> _buttons;
    Ref<ZdCheckboxGroup> _group;
};

} // namespace vistrel
