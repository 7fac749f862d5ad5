#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/library/Library.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// One white icon of a menu bar, which turns amber under the pointer and while it is checked. It starts disarmed.
class ZdBarItem final : public ZdBaseButton, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    struct Options {
        /// As getIconClass() gives it.
        LibrarySymbol icon;
        /// Drawn over the icon: a swatch, a page number.
        Ref<DisplayObject> frontIcon;
        /// From the icon's left edge and the cell's top. Unless set, the front icon keeps its place.
        std::optional<QPointF> frontIconPosition;
        std::optional<QSizeF> iconSize;
        /// Reports at the press in place of the release.
        bool listenOnMouseDown = false;
    };

    explicit ZdBarItem(const Options& options, Callback<void(int index)> callBack = {});

    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    bool checked() const { return _checked; }
    void setChecked(bool checked);
    bool listenOnMouseDown() const { return _options.listenOnMouseDown; }
    /// Replaces what shows at rest; the highlight stays the first icon.
    void setIcon(const Ref<DisplayObject>& icon);
    /// Sizes the cell that takes the pointer, which is never narrower than the icon, and centres the icon in it.
    void setDimensions(double minWidth, double height);

    void doOver() override;
    void doOut() override;
    void doDown() override;
    void doUp() override;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void highlight(bool on);
    void layoutButton();

    Options _options;
    Callback<void(int)> _callBack;
    Ref<DisplayObject> _offIcon;
    Ref<DisplayObject> _onIcon;
    QSizeF _cell;
    int _index = 0;
    bool _checked = false;
    bool _armed = false;
};

} // namespace vistrel
