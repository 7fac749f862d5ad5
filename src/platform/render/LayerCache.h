#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/CachedPicture.h"

namespace vistrel {

class Renderer;

/// Pictures of the still children of a container that is dear to paint, such as a page of ink.
///
/// A child that keeps changing is painted live, between a picture of the siblings below it and one of those above.
/// While the container itself pans or zooms, the pictures are stretched along with it, and an overview of the whole
/// container fills in what they do not reach; when the motion stops they are painted sharp again.
class LayerCache {
public:
    static constexpr std::int8_t NO_SLOT = -1;

    /// Paints the container's children, or gives false if they are not worth caching.
    static bool paint(DisplayObjectContainer& container, const PaintContext& context, Renderer& renderer);
    /// The area is in the parent's coordinates.
    static void childChanged(DisplayObject& child, const QRectF& area, std::int64_t paintCount);
    /// Off the stage no damage is collected: the pictures that a change of the object would spoil are let go at the
    /// next paint. Not at once, since the change may come from an object that is being painted ahead.
    static void forgetAbove(DisplayObject& object);

private:
    /// The children below, or above, those that are painted live.
    struct Slot {
        std::size_t begin = 0, end = 0;
        bool cached = false;
        int weight = 0;
        std::optional<QRectF> area;
        CachedPicture sharp;
        CachedPicture overview;

        void invalidate(const QRectF& part);
    };

    void assignSlots(const DisplayObjectContainer& container, const PaintContext& context);
    void paintSlot(Slot& slot, std::span<const Ref<DisplayObject>> children, const PaintContext& context,
                   Renderer& renderer);

    std::array<Slot, 2> _slots;
    std::int64_t _assignedInPaint = -1;
    /// With no child painted live, the slots hold until a child changes, arrives or leaves.
    bool _allStill = false;
    bool _childChanged = true;
    bool _forgotten = false;
    std::size_t _assignedChildren = 0;
    QTransform _lastTransform;
};

} // namespace vistrel
