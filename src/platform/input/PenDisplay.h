#pragma once

#include "platform/events/EventDispatcher.h"

namespace vistrel {

/// A control of the pen has been pressed. Preventing the default keeps the eraser end from also pressing the pointer.
struct TouchPenEvent final : Event {
    static constexpr EventType<TouchPenEvent> PRESS{"TouchPen"};
    enum class Control { Eraser, UpButton, DownButton };

    explicit TouchPenEvent(Control control) : Event(PRESS), control(control) {}

    Control control;
};

/// The pen of an interactive display, whichever window it is over. Its position and pressure come with the pointer's
/// events. It dispatches TouchPenEvents, and Event::CHANGE when a pen is first seen.
class PenDisplay final : public EventDispatcher {
public:
    static Ref<PenDisplay> getInstance();

    PenDisplay();

    bool hasPen() const { return _hasPen; }

    // For the windows, or a test in their place.
    void penSeen();
    /// False if a listener has taken the press for itself.
    bool press(TouchPenEvent::Control control);

private:
    bool _hasPen;
};

} // namespace vistrel
