#pragma once

#include "platform/display/Sprite.h"
#include "widgets/draw/TransformCursors.h"

namespace vistrel {

/// A part of a transform frame that can be pressed: its move area, a handle or a button.
class TransformToolControl : public Sprite {
public:
    using Cursor = TransformCursor;

    /// The icon that follows the pointer over the control, and while it is dragged.
    Cursor cursor = Cursor::None;
    /// Where the scale cursor points, along the target's own axes.
    QPointF cursorDirection{1, 0};
    Callback<void()> onDragStart;
    /// At each pointer move of a drag: the place for one of the frame's steps.
    Callback<void()> onDrag;
};

/// The small black icon beside the pointer.
class TransformToolCursor final : public Sprite {
public:
    TransformToolCursor();

    void show(TransformToolControl::Cursor kind, QPointF pointer, double degrees = 0);

private:
    TransformToolControl::Cursor _kind = TransformToolControl::Cursor::None;
};

} // namespace vistrel
