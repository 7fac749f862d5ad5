#pragma once

#include "platform/graphics/BitmapData.h"

namespace vistrel {

/// What background events tell of a page's background. The board itself works with BackgroundLayer.
class IBackgroundLayer : public virtual Object {
public:
    /// The image that is repeated over the canvas, if any.
    virtual Ref<BitmapData> bmpData() const = 0;
    /// A small picture of all nine sectors, if one has been asked for since the last change.
    virtual Ref<BitmapData> bmpThumb() const = 0;
};

} // namespace vistrel
