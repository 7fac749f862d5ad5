#pragma once

#include "platform/graphics/Color.h"

#include <QRectF>
#include <QTransform>

class QPainter;

namespace vistrel {

class NineSlice;

/// What a display object paints its own content with. The painter's transform is already the object's. The object
/// applies `colors`, which holds the alpha, and leaves the painter's clip, opacity and composition as it found them.
struct PaintContext {
    QPainter& painter;
    /// From the object's coordinates to pixels.
    QTransform transform;
    ColorTransform colors;
    /// The pixels being painted; whatever lies outside may be skipped.
    QRectF deviceClip;
    /// Pixels per stage unit.
    double pixelRatio = 1;
    const NineSlice* slice = nullptr;
    /// Whether an edge of the clip is soft: a picture of the children would then blend differently there.
    bool softClip = false;

    /// `deviceClip` in the object's coordinates.
    QRectF localClip() const { return transform.inverted().mapRect(deviceClip); }
    /// Pixels per unit of the object.
    double scale() const;
    /// Draws a picture through `colors`.
    void drawImage(const QRectF& target, const QImage& image) const;
};

} // namespace vistrel
