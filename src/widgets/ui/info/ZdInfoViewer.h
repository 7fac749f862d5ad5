#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "platform/data/Xml.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/windows/PageKeeper.h"

namespace vistrel {

class TextEvent;
class ZdThrowScroll;
class ZdYoutubeLoader;

/// A tool's information window: a title, a scrolling explanation and perhaps a video. It grows out of the point where
/// the pointer was when it first opened, and shrinks back there.
class ZdInfoViewer final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    struct Options {
        Weak<IVideoBridge> toolsBridge;
        /// The root of the tool's information file.
        Xml xmlData;
        double width = 850;
        double height = 500;
        /// When it has gone.
        Callback<void()> onClose;
    };

    explicit ZdInfoViewer(const Options& options);

    /// Add the viewer to its tool first.
    void openWindow();
    void closeWindow(bool animate = true);
    bool windowOpen() const { return visible(); }

    void activateListeners(bool state) override;
    /// Also leaves its parent.
    void destroy() override;

private:
    Xml entry(const char* id) const;
    void build();
    void addTitle();
    void addExplanation(bool besideVideo);
    void followLink(TextEvent& event);
    void hide();
    /// The window of a tool on the page stays whole on it, also where the tool has been dragged partly over the edge.
    void keepOnPage();

    Options _options;
    Ref<Sprite> _box;
    Ref<ZdThrowScroll> _scroll;
    Ref<ZdYoutubeLoader> _video;
    PageKeeper _onPage;
    QPointF _startPoint;
    bool _destroyed = false;
};

} // namespace vistrel
