#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/input/Drags.h"

namespace vistrel {

/// One reading of a pointer.
struct PointerSample {
    QPointF position;
    PointerDevice device = PointerDevice::Mouse;
    double pressure = 1;
    Qt::KeyboardModifiers modifiers;
};

/// Turns what the window or the test driver reports into events on the display tree, and keeps hover and focus.
class StageInput {
public:
    explicit StageInput(Stage& stage) : _stage(stage) {}

    void mouseMove(const PointerSample& sample);
    void mouseDown(const PointerSample& sample);
    void mouseUp(const PointerSample& sample);
    void rightClick(const PointerSample& sample);
    void wheel(const PointerSample& sample, int lines);
    void mouseLeave();
    /// `finger` is the system's number for it, which may be used again later.
    void touchBegin(int finger, const PointerSample& sample);
    void touchMove(int finger, const PointerSample& sample);
    void touchEnd(int finger, const PointerSample& sample);
    /// Ends every touch and press, because the system has taken them away.
    void cancelPointers();

    /// `text` is what the key types, if anything.
    void keyDown(int keyCode, const QString& text, Qt::KeyboardModifiers modifiers);
    void keyUp(int keyCode, const QString& text, Qt::KeyboardModifiers modifiers);
    void textInput(const QString& text);

    /// Brings the hover state up to date after things have moved under a still mouse.
    void refreshHover();
    QPointF mousePosition() const { return _mouse.position; }
    Drags& drags() { return _drags; }
    void forceCursor(std::optional<Qt::CursorShape> shape);

    Ref<InteractiveObject> focus() const { return _focus; }
    void setFocus(const Ref<InteractiveObject>& object);
    void objectIsLeaving(const Ref<DisplayObject>& object);

    /// Whether the mouse button, the pen or the first finger is down.
    bool buttonDown() const { return _buttonDown; }

private:
    /// An object under a pointer with its ancestors, innermost first.
    using Chain = std::vector<Weak<InteractiveObject>>;
    struct Touch {
        int id = 0;
        bool primary = false;
        QPointF position;
        Weak<InteractiveObject> pressed;
        Chain hovered;
    };

    Ref<InteractiveObject> targetAt(QPointF point) const;
    Ref<InteractiveObject> trackMouse(const PointerSample& sample);
    Ref<InteractiveObject> trackTouch(int finger, const PointerSample& sample, EventName type);
    MouseEvent mouseEvent(EventName type) const;
    template <class E>
    void hover(Chain& chain, const Ref<InteractiveObject>& target, E event, const std::array<EventName, 4>& types);
    bool send(const Ref<InteractiveObject>& target, Event& event);
    bool send(const Ref<InteractiveObject>& target, Event&& event) { return send(target, event); }
    void moveFocus(const Ref<InteractiveObject>& object, EventName reason);
    void tab(bool backwards);
    void showCursor();
    void finishInput();

    Stage& _stage;
    Drags _drags;
    PointerSample _mouse;
    bool _mouseInside = false;
    bool _buttonDown = false;
    bool _wantsUpdate = false;
    Chain _hovered;
    Weak<InteractiveObject> _pressed;
    Weak<InteractiveObject> _lastClicked;
    std::int64_t _lastClickTime = 0;
    QPointF _lastClickPoint;
    std::map<int, Touch> _touches;
    int _lastTouchId = 0;
    Weak<InteractiveObject> _focus;
    std::optional<Qt::CursorShape> _forcedCursor;
};

} // namespace vistrel
