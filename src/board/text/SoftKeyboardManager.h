#pragma once

#include "platform/object/Object.h"

#include <optional>

namespace vistrel {

class FocusEvent;
class Vistrel;

/// Slides the canvas up while a tablet's own keyboard would cover the field that is typed in.
class SoftKeyboardManager final : public virtual Object {
public:
    explicit SoftKeyboardManager(Vistrel& mainApp);

private:
    void keyboardShown();
    void keyboardHidden();
    void probeHeight();
    void focusArrived(FocusEvent& event);
    void snapBack();

    Vistrel& _mainApp;
    /// Measured once, with a margin.
    std::optional<double> _keyboardHeight;
    std::optional<double> _restingY;
    int _probes = 0;
};

} // namespace vistrel
