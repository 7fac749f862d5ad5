#pragma once

#include "core/constants/PluginTypes.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/object/Callback.h"

#include <QString>
#include <optional>
#include <vector>

namespace vistrel {

class DisplayObject;
class IPluginInterface;
class MediaBrowserPluginSettings;
class ZdFlyoutArea;

/// How the main menu shows a window plug-in.
struct PluginWindowSettings {
    /// A button of the load and save flyout, with the id "open", "save", "saveAs" or "share".
    struct Button {
        QString id;
        QString title;
        int order = 0;
        QString icon;
    };

    double windowWidth = 0;
    double windowHeight = 0;
    bool alignRight = false;
    bool closeButton = false;
    bool closeOnClickOutside = true;
    Callback<void()> windowOnFocus;
    Callback<void()> windowOnBlur;
    /// Called whenever the window is asked for, with the caller's request if there is one.
    Callback<void(const Ref<Object>& request)> onOpen;
    /// Gets the window once it is made.
    Callback<void(const Ref<ZdFlyoutArea>&)> setFlyout;
    /// Whether the window attaches to the load and save button; it does so too when it asks for buttons.
    bool addToGeneralFlyOutArray = false;
    std::vector<Button> buttons;
};

/// The main object of a plug-in. destroy() may be called more than once.
class IPlugin : public virtual IActivateListeners {
public:
    /// Comes before any other call.
    virtual void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) = 0;
    /// False for a plug-in that needs initPlugin(), which calls back exactly once, also when the start fails.
    virtual bool initialized() const = 0;
    virtual void initPlugin(const Callback<void()>& onReady) = 0;
    virtual QString pluginVersion() const = 0;
    virtual QString pluginID() const = 0;
    virtual PluginTypes pluginType() const = 0;
    /// Built on the first request.
    virtual Ref<DisplayObject> container() = 0;
    virtual std::optional<PluginWindowSettings> windowSettings() { return {}; }
    virtual Ref<MediaBrowserPluginSettings> mediaBrowserSettings() { return {}; }
    /// The program is about to end: what waits for the user's word is settled as that word would, at once.
    virtual void programEnds() {}
    /// For image sources: what is called with a chosen picture.
    virtual void setOnSelected(const Callback<void(const QString& url, const QString& title)>& onSelected) {}
};

} // namespace vistrel
