#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

/// The one way in which controls get the pointer. It listens on the stage ahead of everything else, and calls the
/// IMouseInputControlable that is the target. A release activates the control under it, wherever the press began.
/// Hover follows the mouse, or a finger while one moves.
class MouseInputControler final : public virtual IActivateListeners {
    struct Key {};

public:
    /// The first request binds the router to that stage, or to the main one, and switches it on.
    static Ref<MouseInputControler> getInstance(const Ref<Stage>& stage = {});
    MouseInputControler(Key, const Ref<Stage>& stage);

    /// While on, as at first, presses and releases on a control that asks for it go no further than the stage.
    bool preventModeActive() const { return _preventMode; }
    void setPreventModeActive(bool active) { _preventMode = active; }
    void activateListeners(bool state) override;
    /// The release under way reaches no control: its owner knows that it ends a drag which must work no button.
    /// Asked before the router meets the release; the next press forgets it.
    void passRelease() { _passRelease = true; }

private:
    void press(MouseEvent& event);
    void release(MouseEvent& event);
    void hoverIn(PointerEvent& event);
    void hoverOut(PointerEvent& event);
    void touchMoved();
    void touchEnded(TouchEvent& event);
    void mouseReturned();
    void swallowIfAsked(Event& event) const;
    void followMouse(bool state);
    void followTouch(bool state);
    void awaitMouse(bool state);
    void awaitTouch(bool state);

    Weak<Stage> _stage;
    Weak<IMouseInputControlable> _lastTarget;
    bool _preventMode = true;
    bool _passRelease = false;
};

} // namespace vistrel
