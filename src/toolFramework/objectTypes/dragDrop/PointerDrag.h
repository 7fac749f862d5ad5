#pragma once

#include "platform/display/Stage.h"

namespace vistrel {

class MouseEvent;

/// Follows the pointer from a press to its release, wherever that happens, and reports the release once.
class PointerDrag final : public virtual Object {
public:
    /// A drag that is still under way is released first.
    void begin(const Ref<Stage>& stage, Callback<void()> onMove, Callback<void()> onRelease);
    /// Ends it without a report.
    void cancel();
    /// No more moves are reported; the release still is.
    void freeze() { _onMove = nullptr; }
    bool active() const { return bool(_stage); }
    void destroy() override { cancel(); }

private:
    void moved(MouseEvent& event);
    void release();

    Weak<Stage> _stage;
    Callback<void()> _onMove, _onRelease;
};

void raiseToTop(DisplayObject& object);
/// The pointer, in the coordinates of the object's parent, which it must have.
QPointF pointerBeside(const DisplayObject& object);
/// From the object's origin to that pointer.
QPointF gripOn(const DisplayObject& object);

} // namespace vistrel
