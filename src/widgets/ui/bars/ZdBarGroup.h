#pragma once

#include "core/style/BaseStyles.h"
#include "widgets/ui/bars/ZdBarItem.h"

namespace vistrel {

class XRow;

/// A row of bar items on a coloured ground, with one callback for all and an optional caption. It starts disarmed.
class ZdBarGroup final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// The cell width of groups that are made from now on.
    static inline double minimalIconWidth = 27;

    struct Options {
        std::vector<ZdBarItem::Options> buttons;
        /// Makes the group 40 high.
        QString title;
        Callback<void(int index)> callBack;
        /// None leaves the ground out.
        std::optional<Rgb> buttonColor = BaseStyles::colorBlue;
        /// The room before every item.
        double extraOffset = 0;
        double height = 31;
    };

    explicit ZdBarGroup(const Options& options);

    const std::vector<Ref<ZdBarItem>>& buttonRefs() const { return _items; }
    /// Empty for an index outside the list, for which the next two do nothing.
    Ref<ZdBarItem> getButtonRef(int index) const;
    void setBarItemVisibility(int index, bool shown);
    void setIcon(const Ref<DisplayObject>& icon, int index);
    void setButtonY(double y);
    void positionObjects();

    double visibleWidth() const { return _size.width(); }
    /// The width with all items shown.
    double getMaxWidth() const;
    /// Presses the item at that x of the stage, for a tap that arrives from another window.
    void onExternalClick(double stageX);

    void activateListeners(bool state) override;
    void destroy() override;

private:
    Ref<XRow> _row;
    Ref<TextField> _caption;
    std::vector<Ref<ZdBarItem>> _items;
    std::optional<Rgb> _color;
    QSizeF _size;
    double _cellWidth = minimalIconWidth;
    double _captionWidth = 0;
};

} // namespace vistrel
