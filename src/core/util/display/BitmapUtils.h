#pragma once

#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"

/// Turns display objects into pixels. Where there is nothing to show, the result is one transparent pixel.
namespace vistrel::BitmapUtils {

/// That rectangle of the object's own coordinates.
Ref<Bitmap> crop(const QRectF& rect, const Ref<DisplayObject>& object);
/// Scaled down in proportion; the same pixels if they fit already.
Ref<BitmapData> resizeMaxSize(const Ref<BitmapData>& pixels, double maxWidth, double maxHeight);
/// Where the object draws anything, counted from the corner of its own bounds. Empty if it draws nothing.
QRect getVisibleBounds(const Ref<DisplayObject>& object, bool stripTransparent = true);
/// The object from its origin on, unscaled. Without a background colour the picture is transparent.
Ref<Bitmap> objectToBitmap(const Ref<DisplayObject>& object, std::optional<Rgb> background = {});
/// The object at its size on the stage, at most 3000 a side, with empty margins at the right and the bottom.
Ref<BitmapData> objectToBitmapScaled(const Ref<DisplayObject>& object, int marginX = 0, int marginY = 0);
/// Without its fully transparent edges.
Ref<BitmapData> trimAlpha(const Ref<BitmapData>& pixels);

} // namespace vistrel::BitmapUtils
