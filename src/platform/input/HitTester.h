#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace vistrel {

/// Finds what lies at a stage point, by real shape. Alpha does not count; visibility, masks and scroll rectangles do.
class HitTester {
public:
    /// The object that pointer events at that point go to; empty if there is none under the root.
    static Ref<InteractiveObject> targetAt(DisplayObjectContainer& root, QPointF stagePoint);
    static std::vector<Ref<DisplayObject>> objectsAt(const DisplayObjectContainer& root, QPointF stagePoint);
    /// Whether the object, visible or not, or one of its visible descendants covers the point.
    static bool liesOn(const DisplayObject& object, QPointF stagePoint);

private:
    struct Hit {
        /// Something covers the point; without a target yet, the nearest enabled ancestor becomes it.
        bool covered = false;
        InteractiveObject* target = nullptr;
    };

    // Points are in the coordinates of the object.
    static Hit pick(DisplayObject& object, QPointF point);
    /// What the holder's lifted descendants give at the point, the last lifted first.
    static Hit pickLifted(const DisplayObjectContainer& holder, QPointF point);
    /// With byHitArea, what has a hit area covers by that area alone, as it does for the pointer.
    static bool covers(const DisplayObject& object, QPointF point, int maskDepth = 0, bool byHitArea = false);
    static bool coversArea(const DisplayObject& object, const DisplayObject& area, QPointF point);
    static bool isClippedAway(const DisplayObject& object, QPointF point, int maskDepth = 0);
    static void collect(const DisplayObjectContainer& container, QPointF point, std::vector<Ref<DisplayObject>>& found);
    /// The parent's point in the child's coordinates; none if the child cannot be hit there.
    static std::optional<QPointF> pointIn(const DisplayObject& child, QPointF parentPoint);
};

} // namespace vistrel
