#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace vistrel {

/// Something that the enlarge view can show.
class IEnlargeItem : public virtual Object {
public:
    /// The container that the view covers, usually the stage.
    virtual Ref<DisplayObjectContainer> enlargeStage() const = 0;
    /// What is shown enlarged. The view takes it as a child until it has closed.
    virtual Ref<DisplayObjectContainer> content() const = 0;
    /// The content has been placed in the view.
    virtual void openItem() = 0;
    /// The view closes, or shows another item.
    virtual void closeItem() = 0;
    /// The stage has changed its size.
    virtual void resize() = 0;
};

} // namespace vistrel
