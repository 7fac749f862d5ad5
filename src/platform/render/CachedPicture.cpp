/*
 * Keeps painted siblings as an image, so that later paints can copy it. Pixels noted as missing
 * are painted just before they are shown, and invalidate() notes pixels as missing again. Pictures
 * that hold an image stand in one shared list, ordered by last use, and reset() drops them from
 * its front until the new image fits the budget. A dropped picture ignores invalidate() and
 * paint() until its next reset().
 */
#include "platform/render/CachedPicture.h"

#include "platform/graphics/Geometry.h"
#include "platform/render/Damage.h"
#include "platform/render/TreePainter.h"

#include <QPainter>

namespace vistrel {

namespace {

constexpr int SCREENS_IN_BUDGET = 6;
/// Pictures are filled in by whole cells, so that a pen that moves on finds most of its way ready.
constexpr int CELL = 32;

qsizetype budget = 0;

/// The one used longest ago comes first. Never destructed, because a stage may be freed last of all.
std::vector<CachedPicture*>& pictures()
{
    static auto* all = new std::vector<CachedPicture*>;
    return *all;
}

QRect cellsOf(const QRect& area)
{
    if (area.isEmpty())
        return {};
    // Pixels 40 to 70 become 32 to 95. Division rounds towards zero, so the coordinates must not
    // be negative. The result may reach past the picture's edge, and the callers cut it.
    return {QPoint(area.left() / CELL * CELL, area.top() / CELL * CELL),
            QPoint((area.right() / CELL + 1) * CELL - 1, (area.bottom() / CELL + 1) * CELL - 1)};
}

} // namespace

CachedPicture::~CachedPicture()
{
    drop();
}

void CachedPicture::setScreenSize(QSize pixels)
{
    // The budget never shrinks. A screen of 1920 by 1080 pixels gives 49,766,400 bytes.
    budget = std::max(budget, qsizetype(pixels.width()) * pixels.height() * 4 * SCREENS_IN_BUDGET);
}

qsizetype CachedPicture::bytesInUse()
{
    qsizetype bytes = 0;
    for (const CachedPicture* picture : pictures())
        bytes += picture->_image.sizeInBytes();
    return bytes;
}

void CachedPicture::drop()
{
    _image = {};
    std::erase(pictures(), this);
}

void CachedPicture::reset(QSize size, const QTransform& transform)
{
    if (_image.size() != size) {
        // Leaves the list first, so that the old image does not count against the budget. A
        // picture larger than the whole budget empties the list and is created all the same.
        drop();
        while (!pictures().empty() && bytesInUse() + qsizetype(size.width()) * size.height() * 4 > budget)
            pictures().front()->drop();
        _image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        pictures().push_back(this);
    }
    _transform = transform;
    // An image of the same size is reused with its old pixels, which paint() clears patch by
    // patch.
    _missing = _image.rect();
}

void CachedPicture::invalidate(const QRectF& area)
{
    if (exists())
        _missing += cellsOf(pixelsOf(grown(_transform.mapRect(area), Damage::FRINGE * _pixelRatio), rect())) & rect();
}

void CachedPicture::paint(std::span<const Ref<DisplayObject>> siblings, const PaintContext& context)
{
    if (!exists())
        return;
    std::erase(pictures(), this);
    pictures().push_back(this);
    _pixelRatio = context.pixelRatio;

    const bool exact = context.transform == _transform;
    const QTransform toScreen = exact ? QTransform() : _transform.inverted() * context.transform;
    const QRect needed = pixelsOf(grown(toScreen.inverted().mapRect(context.deviceClip), exact ? 0 : 2), rect());
    const QRegion missing = _missing & cellsOf(needed);
    if (!missing.isEmpty()) {
        QPainter painter(&_image);
        painter.setRenderHints(context.painter.renderHints());
        for (const QRect& patch : patchesOf(missing)) {
            painter.setTransform({});
            // Without the clip, children that reach beyond the patch would be blended a second
            // time over pixels that are ready.
            painter.setClipRect(patch);
            // Source replaces the old pixels with transparency, where SourceOver would leave them
            // as they are.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(patch, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            TreePainter().paintChildren(siblings, {painter, _transform, {}, patch, _pixelRatio});
            _missing -= patch;
        }
    }

    // A picture in motion is shown for a moment only: speed counts, not smoothness.
    context.painter.setTransform(toScreen);
    context.painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, false);
    context.painter.drawImage(needed.topLeft(), _image, needed);
    context.painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
}

} // namespace vistrel
