#pragma once

#include "platform/display/Bitmap.h"

namespace vistrel::ZdVectorToBitmap {

/// A picture to show in the drawing's place: of its natural size, with `scaleFactor` times as many pixels each way, and
/// placed where the drawing lies about its own origin, so that parts left of or above the origin are kept. The
/// drawing's own placement and tint are not applied, and its scale is set back to 1.
Ref<Bitmap> createBitmap(const Ref<DisplayObject>& vectorClip, double scaleFactor, const ColorTransform& colors = {});

} // namespace vistrel::ZdVectorToBitmap
