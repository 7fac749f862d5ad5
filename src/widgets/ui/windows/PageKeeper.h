#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>

namespace vistrel {

/// Keeps a panel that something on the page shows, such as a tool's window, settings or loading panel, whole on the
/// page while its owner lies partly beyond the page's edge, as a tool that the teacher has dragged aside, and puts it
/// back where its owner placed it once there is room there again. Of a panel larger than the page, the top left corner
/// stays on it. Moved out of its place it shows above everything else on the page. Panels that do not lie on the page,
/// such as those of the bars, are left where they are.
///
///     addEventListener(Event::ENTER_FRAME, {this, [this] { _onPage.keep(*this, _box->getBounds(this)); }});
class PageKeeper {
public:
    /// Moves the panel as little as it takes for `area`, in the panel's own coordinates, to lie on the page. It only
    /// moves when that place changes, so a panel at rest is not painted again. A move by someone else since the last
    /// call is taken as the owner's new place for it.
    void keep(DisplayObject& panel, const QRectF& area);
    /// Puts the panel back where its owner placed it, as when it closes.
    void release(DisplayObject& panel);

private:
    /// Where the owner put the panel, and where it was moved to last; none before the first call.
    std::optional<QPointF> _home;
    QPointF _placed;
    /// Whether it was lifted here, to show above its owner while it is moved out of its place.
    bool _lifted = false;
};

} // namespace vistrel
