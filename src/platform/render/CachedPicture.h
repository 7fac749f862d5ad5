#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/PaintContext.h"

#include <QImage>
#include <QRegion>

#include <span>

namespace vistrel {

/// A picture of some siblings that is filled in only where it is needed. All pictures share one memory budget, and the
/// one that was used longest ago gives way.
class CachedPicture {
public:
    CachedPicture() = default;
    CachedPicture(const CachedPicture&) = delete;
    ~CachedPicture();

    /// Starts anew, with nothing filled in. `transform` leads from the siblings' parent to the picture's pixels.
    void reset(QSize size, const QTransform& transform);
    void drop();
    bool exists() const { return !_image.isNull(); }
    const QTransform& transform() const { return _transform; }
    QRect rect() const { return _image.rect(); }
    /// The area is in the parent's coordinates.
    void invalidate(const QRectF& area);
    /// Paints the picture where it belongs under the context's transform, filling in what is missing there first.
    void paint(std::span<const Ref<DisplayObject>> siblings, const PaintContext& context);

    /// Sets the budget for a screen of that many pixels.
    static void setScreenSize(QSize pixels);
    static qsizetype bytesInUse();

private:
    QImage _image;
    QTransform _transform;
    QRegion _missing;
    double _pixelRatio = 1;
};

} // namespace vistrel
