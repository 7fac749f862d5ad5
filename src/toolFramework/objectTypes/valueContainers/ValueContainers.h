#pragma once

#include "toolFramework/objectTypes/valueContainers/ValueItems.h"

namespace vistrel {

/// The part of a drop target that collects items up to a maximum sum. The tool decides where a drop lands, and what
/// becomes of an item that is refused.
class ZdValueContainerBase : public virtual IDestroyableComponent {
public:
    /// Takes the item from its parent if it fits.
    bool addItem(const Ref<IValueItem>& item) { return addItemAt(item, _items.size()); }
    /// An index beyond the end means the end.
    bool addItemAt(const Ref<IValueItem>& item, std::size_t index);
    /// The item stays where it is on the screen.
    void removeItem(const Ref<IValueItem>& item);
    /// Takes all items off the screen, without destroying them.
    void reset();
    double currentValue() const;
    /// In the order of the layout.
    const std::vector<Ref<IValueItem>>& currentItems() const { return _items; }
    void setShowLabel(bool show);
    virtual void updateDisplay() = 0;

    Callback<void(const Ref<IValueItem>&)> onDropSucces, onDropFailed;

protected:
    explicit ZdValueContainerBase(double maximum) : _maximum(maximum) {}
    void destroyItems();

    Ref<Sprite> _itemLayer = make<Sprite>();

private:
    double _maximum;
    std::vector<Ref<IValueItem>> _items;
};

/// A bar, centred on its origin, whose items stand side by side from the left.
class ZdValueContainerRectangle final : public DragItem, public ZdValueContainerBase {
public:
    ZdValueContainerRectangle(QSizeF size, double maximum);

    void updateDisplay() override;
    /// Stretches the items over the whole bar. They cannot be picked up until shrinkContainerItems().
    void fillContainerWithCurrentItems();
    void shrinkContainerItems();
    void destroy() override;

private:
    double _width;
};

/// A disc that holds wedges up to one whole, clockwise from twelve o'clock.
class ZdValueContainerCircle final : public ICloneAble, public ZdValueContainerBase {
public:
    /// Where a wedge would go in the order, and the angle at which it would begin.
    struct Placement {
        std::size_t index = 0;
        double angle = 0;
        bool operator==(const Placement&) const = default;
    };

    explicit ZdValueContainerCircle(double diameter = 0);

    double diameter() const { return _diameter; }
    void setDiameter(double diameter);
    /// From the centre to the rim.
    void setGradient(const std::vector<GradientStop>& stops);
    /// Opens a gap for a wedge that is held at that angle, clockwise from twelve. updateDisplay() closes it.
    Placement proposePlaceMent(double angle, double value);
    void updateDisplay() override;

    /// An empty one in the default colours.
    Ref<ICloneAble> clone() const override;
    void destroy() override;

    Callback<void(const Ref<ZdValueContainerCircle>&)> onDestroyed;

private:
    double _diameter = 0;
    std::vector<GradientStop> _stops{{0xF6F9FD, 1, 0}, {0xD7E7FD, 1, 255}};
};

} // namespace vistrel
