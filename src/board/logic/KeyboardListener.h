#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

class Vistrel;

/// The keyboard shortcuts. None acts while an alert or a flyout is open or a text field has the focus.
class KeyboardListener final : public virtual IActivateListeners {
public:
    explicit KeyboardListener(Vistrel& mainApp) : _mainApp(mainApp) {}

    void activateListeners(bool state) override;

private:
    void keyDown(KeyboardEvent& event);
    /// Those that need the control key, and those that act whatever else is held.
    void runControlKey(int keyCode, bool shift);
    void runKey(int keyCode);

    Vistrel& _mainApp;
};

} // namespace vistrel
