#pragma once

namespace vistrel {

/// Whether fingers arrive as touch events. In every mode the first finger is also the mouse.
class Multitouch {
public:
    enum class InputMode { None, Gesture, TouchPoint };
    static constexpr int MAX_TOUCH_POINTS = 32;

    static InputMode inputMode();
    static void setInputMode(InputMode mode);
    /// Whether this machine has a touch screen.
    static bool supportsTouchEvents();
    /// Overrules what the system says, for tests.
    static void setSupportsTouchEvents(bool supported);
};

} // namespace vistrel
