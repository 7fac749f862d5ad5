#pragma once

#include "platform/events/Event.h"

#include <QPointF>
#include <QStringList>

namespace vistrel {

class InteractiveObject;

/// What pointer and key events share.
class InputEvent : public Event {
public:
    using Event::Event;

    /// Puts what has changed on the screen right after this event, without waiting for the next frame.
    void updateAfterEvent() { wantsUpdate = true; }

    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
    bool wantsUpdate = false;
};

enum class PointerDevice { Mouse, Finger, Pen, PenEraser };

/// What mouse and touch events share, so that one listener can take both.
class PointerEvent : public InputEvent {
public:
    using InputEvent::InputEvent;

    QPointF stagePoint() const { return {stageX, stageY}; }
    QPointF localPoint() const { return {localX, localY}; }

    double stageX = 0;
    double stageY = 0;
    /// In the target's coordinates.
    double localX = 0;
    double localY = 0;
    PointerDevice device = PointerDevice::Mouse;
    /// 0 to 1 for a pen, else 1.
    double pressure = 1;
    /// For over and out events: where the pointer came from or goes to.
    Ref<InteractiveObject> relatedObject;
};

/// The mouse, the pen, and the first finger on the screen.
class MouseEvent : public PointerEvent {
public:
    static constexpr EventType<MouseEvent> CLICK{"click"};
    /// In place of the second click, on objects with doubleClickEnabled.
    static constexpr EventType<MouseEvent> DOUBLE_CLICK{"doubleClick"};
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut"};
    static constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver"};
    /// A release outside the window has the stage as its target.
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};
    /// Goes to the pressed object when the release is not over it.
    static constexpr EventType<MouseEvent> RELEASE_OUTSIDE{"releaseOutside"};
    static constexpr EventType<MouseEvent> RIGHT_CLICK{"rightClick"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};

    explicit MouseEvent(EventName type, bool bubbles = true) : PointerEvent(type, bubbles) {}

    bool buttonDown = false;
    /// Lines that the wheel turned; positive is away from the user.
    int delta = 0;
};

/// A finger, while Multitouch's input mode is TouchPoint. It precedes the first finger's mouse event.
class TouchEvent : public PointerEvent {
public:
    static constexpr EventType<TouchEvent> TOUCH_BEGIN{"touchBegin"};
    static constexpr EventType<TouchEvent> TOUCH_END{"touchEnd"};
    static constexpr EventType<TouchEvent> TOUCH_MOVE{"touchMove"};
    static constexpr EventType<TouchEvent> TOUCH_OUT{"touchOut"};
    static constexpr EventType<TouchEvent> TOUCH_OVER{"touchOver"};
    static constexpr EventType<TouchEvent> TOUCH_ROLL_OUT{"touchRollOut"};
    static constexpr EventType<TouchEvent> TOUCH_ROLL_OVER{"touchRollOver"};
    static constexpr EventType<TouchEvent> TOUCH_TAP{"touchTap"};

    explicit TouchEvent(EventName type, bool bubbles = true) : PointerEvent(type, bubbles) {}

    /// Above 0, and never used twice.
    int touchPointID = 0;
    bool isPrimaryTouchPoint = false;
};

/// Virtual-key codes. Letters and digits have the code of their upper-case character: 'Z', '7'.
namespace Keyboard {
inline constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALTERNATE = 18, CAPS_LOCK = 20,
                     ESCAPE = 27, SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34, END = 35, HOME = 36, LEFT = 37, UP = 38,
                     RIGHT = 39, DOWN = 40, INSERT = 45, DELETE = 46, NUMPAD_0 = 96, NUMPAD_MULTIPLY = 106,
                     NUMPAD_ADD = 107, NUMPAD_SUBTRACT = 109, NUMPAD_DECIMAL = 110, NUMPAD_DIVIDE = 111, F1 = 112,
                     SEMICOLON = 186, EQUAL = 187, COMMA = 188, MINUS = 189, PERIOD = 190, SLASH = 191;
/// A tablet's back key.
inline constexpr int BACK = 16777238;
} // namespace Keyboard

/// Goes to the focused object, or to the stage.
class KeyboardEvent : public InputEvent {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    explicit KeyboardEvent(EventName type, int keyCode = 0, int charCode = 0)
        : InputEvent(type, true), keyCode(keyCode), charCode(charCode)
    {}

    int keyCode;
    int charCode;
};

class TextEvent : public Event {
public:
    /// Typed or composed text is about to enter the focused field; preventDefault() refuses it.
    static constexpr EventType<TextEvent> TEXT_INPUT{"textInput"};
    /// An "event:" link was clicked; the text is what follows the colon.
    static constexpr EventType<TextEvent> LINK{"link"};

    TextEvent(EventName type, QString text) : Event(type, true), text(std::move(text)) {}

    QString text;
};

class FocusEvent : public Event {
public:
    static constexpr EventType<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr EventType<FocusEvent> FOCUS_OUT{"focusOut"};
    /// A press or the tab key is about to move the focus to relatedObject; preventDefault() keeps it where it is.
    static constexpr EventType<FocusEvent> MOUSE_FOCUS_CHANGE{"mouseFocusChange"};
    static constexpr EventType<FocusEvent> KEY_FOCUS_CHANGE{"keyFocusChange"};

    explicit FocusEvent(EventName type, Ref<InteractiveObject> relatedObject = {})
        : Event(type, true), relatedObject(std::move(relatedObject))
    {}

    Ref<InteractiveObject> relatedObject;
};

/// Files dragged from another program, dispatched on the stage. A listener of DRAG_ENTER takes them with accept().
class FileDropEvent : public Event {
public:
    static constexpr EventType<FileDropEvent> DRAG_ENTER{"fileDragEnter"};
    static constexpr EventType<FileDropEvent> DRAG_EXIT{"fileDragExit"};
    static constexpr EventType<FileDropEvent> DROP{"fileDrop"};

    FileDropEvent(EventName type, QStringList paths, QPointF stagePoint)
        : Event(type), paths(std::move(paths)), stagePoint(stagePoint)
    {}
    void accept() { accepted = true; }

    QStringList paths;
    QPointF stagePoint;
    bool accepted = false;
};

} // namespace vistrel
