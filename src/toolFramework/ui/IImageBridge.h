#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class GetImageModel;
class SelectMediaModel;

/// The part of the tools bridge through which pictures are chosen and loaded. Derive from it virtually.
class IImageBridge : public virtual Object {
public:
    /// Both answer through the request's own callbacks, perhaps before they return.
    virtual void showMediaBrowser(const Ref<SelectMediaModel>& request) = 0;
    virtual void loadImage(const Ref<GetImageModel>& request) = 0;
};

} // namespace vistrel
