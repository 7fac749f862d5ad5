#pragma once

#include "board/Vistrel.h"

namespace vistrel {

/// How the board fills its window: the mode, the scale of the menus, full screen, and whether menus take the pointer.
class Screen final : public virtual Object {
public:
    explicit Screen(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Starts following the stage.
    void attach();
    void destroy() override;

    AppMode mode() const { return _mode; }
    void setMode(AppMode mode);
    double reservedHeight() const { return _mode == AppMode::Design ? _menuBarHeight : 0; }
    void setMenuBarHeight(double height) { _menuBarHeight = height; }

    /// The scale of the menus on a stage of that size. A tab bar of height 0 is none.
    static double scaleFor(QSizeF stageSize, double tabBarHeight, bool tablet);
    double scale() const { return _scale; }
    /// Works the scale out anew and tells everything that follows it.
    void applyScale();
    void layOut();

    void toggleFullScreen();
    /// The page around the web variant may have switched already; then the stage is left as it is.
    void enterFullScreen(bool byThePage = false);
    void leaveFullScreen(bool byThePage = false);

    void disableMenus(bool autoEnable);
    void enableMenus();

private:
    void resized();
    void displayStateChanged();
    void activationChanged(Event& event);
    void fullScreenSwitched(bool on);
    void switchMenus(bool on);
    void pressed(MouseEvent& event);
    void released(MouseEvent& event);
    bool onTheBars(const Event& event) const;

    Vistrel& _mainApp;
    AppMode _mode = AppMode::Design;
    double _menuBarHeight = 42;
    double _scale = 1;
    bool _menusEnabled = true;
    bool _pressedOffTheBars = false;
};

} // namespace vistrel
