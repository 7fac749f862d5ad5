#pragma once

#include "platform/graphics/BitmapData.h"

namespace vistrel {

/// What the event hub tells of a page. The board itself works with Page.
class IPage : public virtual Object {
public:
    virtual bool active() const = 0;
    virtual bool destroyed() const = 0;
    /// An up-to-date small picture of the page; empty only for a destroyed page.
    virtual Ref<BitmapData> thumbnail() = 0;
};

} // namespace vistrel
