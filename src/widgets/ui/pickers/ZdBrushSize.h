#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "widgets/ui/pickers/PickerSlot.h"

namespace vistrel {

/// Chooses a line width. It is not shown itself: its owner puts the swatch on a button and the chooser into a flyout.
class ZdBrushSize : public virtual IDestroyableComponent {
public:
    struct Options {
        Callback<void(int size)> onBrushChanged;
        QSizeF swatchSize{27, 27};
        QSizeF slotSize{51, 51};
        double slotPadding = 4;
        std::vector<int> brushSizes{1, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 28, 32};
    };

    explicit ZdBrushSize(const Options& options);

    Ref<Sprite> brushChooser() const { return _chooser; }
    /// Empty until there is a size.
    Ref<Sprite> brushSwatch() const { return _swatch; }
    /// The height to give a flyout that holds the slots.
    double contentHeight() const { return _contentHeight; }

    int brushSize() const { return _size; }
    /// Does not call back. A size that is not in the list marks no slot.
    void setBrushSizeTo(int size);

    void destroy() override;

private:
    QPointF slotPosition(int index) const;
    void choose(int size);

    Options _options;
    Ref<Sprite> _chooser = make<Sprite>();
    Ref<Sprite> _swatch = make<Sprite>();
    Ref<Shape> _frame = make<Shape>();
    double _contentHeight = 0;
    int _size = 0;
};

} // namespace vistrel
