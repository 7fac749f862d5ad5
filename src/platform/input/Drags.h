#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

namespace vistrel {

/// Where the pointers are, and the objects that follow them.
class Drags {
public:
    /// The pointer number of the mouse; fingers have their touch point id.
    static constexpr int MOUSE = 0;

    void start(int pointer, const Ref<DisplayObject>& object, bool lockCenter, std::optional<QRectF> bounds);
    void stop(int pointer) { _drags.erase(pointer); }
    void pointerMoved(int pointer, QPointF stagePoint);
    void pointerGone(int pointer);
    QPointF positionOf(int pointer) const;

private:
    struct Drag {
        Weak<DisplayObject> object;
        /// From the pointer to the object's origin, on the stage, so that it holds under any parent.
        QPointF offset;
        std::optional<QRectF> bounds;
    };

    std::map<int, Drag> _drags;
    std::map<int, QPointF> _positions;
};

} // namespace vistrel
