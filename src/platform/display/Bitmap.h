#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/BitmapData.h"

namespace vistrel {

/// Shows pixel data, one unit to a pixel and always smoothed. Its whole rectangle is hit.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(const Ref<BitmapData>& pixels = {});

    Ref<BitmapData> bitmapData() const { return _pixels; }
    void setBitmapData(const Ref<BitmapData>& pixels);

protected:
    std::optional<QRectF> contentBounds(bool withLines) const override;
    void paintContent(PaintContext& context) const override;

private:
    friend class BitmapData;

    Ref<BitmapData> _pixels;
};

} // namespace vistrel
