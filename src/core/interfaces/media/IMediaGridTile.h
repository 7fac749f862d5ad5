#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// A tile whose grid decides when it holds its thumbnail.
class IMediaGridTile : public virtual Object {
public:
    virtual void load() = 0;
    /// Frees the thumbnail until the next load().
    virtual void destroyThumb() = 0;
};

} // namespace vistrel
