#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"

namespace vistrel {

/// A source of media with a view of its own, listed as one category of a media window. It is active while it is shown
/// in the open window, and accepts repeated calls with the same state.
class IMediaBrowserPlugin : public virtual IActivateListeners {
public:
    using OnSelected = Callback<void(const QString& url, const QString& title)>;

    virtual Ref<Category> category() const = 0;
    virtual Ref<MediaBrowserPluginSettings> settings() const = 0;
    virtual Ref<DisplayObject> container() = 0;
    /// Where a chosen picture goes. Sources that place their choices themselves ignore it.
    virtual void setOnSelected(const OnSelected& onSelected) {}
};

} // namespace vistrel
