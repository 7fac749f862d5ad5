/*
 * Tracks whether the main window is active and gives out its bounds, from which the drawing window
 * works out its own place; the host reports changes through the overridden callbacks.
 */
#pragma once

#include "core/interfaces/startUp/DesktopHost.h"

namespace vistrel {

class Vistrel;

/// Follows the program's main window on a desktop.
class VistrelDesktopWindowController final : public IDesktopWindowContent {
public:
    VistrelDesktopWindowController(Vistrel& mainApp, const Ref<IVistrelHostBridge>& hostBridge)
        : _mainApp(mainApp), _window(hostBridge->getVistrelWindow(this))
    {}

    /// Brings the window to the front.
    void open() { _window->open(true); }
    bool active() const { return _active; }
    QRect bounds() const { return _window->windowBounds(); }

    void windowActivated() override;
    void windowDeactivated() override { _active = false; }
    void windowClosed() override { _active = false; }
    void endResize(const QRect& bounds) override;

private:
    Vistrel& _mainApp;
    Ref<IDesktopWindow> _window;
    // Starts true, so the window counts as active until the host reports otherwise.
    bool _active = true;
};

} // namespace vistrel
