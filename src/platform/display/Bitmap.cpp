/*
 * Shows a BitmapData and keeps itself entered in that data's list of viewers, moving the entry
 * when the data is exchanged.
 */
#include "platform/display/Bitmap.h"

#include "platform/render/PaintContext.h"

namespace vistrel {

Bitmap::Bitmap(const Ref<BitmapData>& pixels)
{
    setBitmapData(pixels);
}

void Bitmap::setBitmapData(const Ref<BitmapData>& pixels)
{
    if (pixels == _pixels)
        return;
    // Announced while _pixels still holds the old picture, so that the report is made with the old
    // bounds.
    contentWillChange();
    if (_pixels)
        std::erase(_pixels->_viewers, this);
    _pixels = pixels;
    if (_pixels) {
        std::erase(_pixels->_viewers, nullptr);
        _pixels->_viewers.emplace_back(this);
    }
}

std::optional<QRectF> Bitmap::contentBounds(bool) const
{
    return _pixels ? std::optional<QRectF>(_pixels->rect()) : std::nullopt;
}

void Bitmap::paintContent(PaintContext& context) const
{
    if (_pixels)
        context.drawImage(_pixels->rect(), _pixels->imageForScale(context.scale()));
}

} // namespace vistrel
