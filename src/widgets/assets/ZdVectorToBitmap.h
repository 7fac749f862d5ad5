#pragma once

#include "platform/display/Bitmap.h"

namespace vistrel::ZdVectorToBitmap {

/// A picture to show in the drawing's place: of its natural size, with `scaleFactor` times as many pixels each way.
/// The drawing's own placement and tint are not applied, what lies left of or above its origin is lost, and its scale
/// is set back to 1.
Ref<Bitmap> createBitmap(const Ref<DisplayObject>& vectorClip, double scaleFactor, const ColorTransform& colors = {});

} // namespace vistrel::ZdVectorToBitmap
