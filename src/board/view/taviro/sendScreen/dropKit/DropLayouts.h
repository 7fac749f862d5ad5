#pragma once

#include "board/view/taviro/sendScreen/dropKit/DropContracts.h"

#include <chrono>

namespace vistrel {

/// Up to four items large: one alone, two side by side, three with the third centred in the second row, four two by
/// two. Each is centred in its box; a fifth keeps the place it had.
class ZdLayoutFourView final : public ILayout {
public:
    ZdLayoutFourView(double width = 512, double height = 512, bool scaleUp = false,
                     std::chrono::milliseconds time = std::chrono::milliseconds(300));

    void setLayoutWidth(double width) { _width = width; }
    void setLayoutHeight(double height) { _height = height; }
    double layoutWidth() const { return _width; }
    double layoutHeight() const { return _height; }

    void position(bool animate) override;
    /// Never before the first item: a centre left of or above the area counts as the first place.
    void reorderItemBasedOnPosition(const Ref<ZdDraggableListSprite>& item) override;
    /// Every item stops where it is.
    void onItemPickup() override;

private:
    double _width, _height;
    bool _scaleUp;
    std::chrono::milliseconds _time;
    int _columns = 0, _rows = 0;
};

/// A row of cells of one size, each item at one scale.
class ZdLayoutHorizontalVertical final : public ILayout {
public:
    ZdLayoutHorizontalVertical(double cellWidth, double cellHeight, double itemScale, std::chrono::milliseconds time,
                               Callback<void()> onLayout);

    void position(bool animate) override;
    void reorderItemBasedOnPosition(const Ref<ZdDraggableListSprite>& item) override;
    void onItemPickup() override;
    /// From the first cell's left edge to the last one's right edge.
    double rowWidth() const;

private:
    double _cellWidth, _cellHeight, _itemScale;
    std::chrono::milliseconds _time;
    Callback<void()> _onLayout;
};

/// Swallows what is dropped on it: the item shrinks to nothing in its middle, and then the step runs with it.
class ZdLayoutTrashCan final : public ILayout {
public:
    ZdLayoutTrashCan(double itemWidth, double itemHeight, Callback<void(const Ref<ZdDraggableListSprite>&)> onAdded);

    void position(bool /*animate*/) override {}
    void reorderItem(const Ref<ZdDraggableListSprite>& /*item*/, int /*targetIndex*/) override {}
    void reorderItemBasedOnPosition(const Ref<ZdDraggableListSprite>& item) override;

private:
    void swallowed(const Ref<ZdDraggableListSprite>& item);

    double _itemWidth, _itemHeight;
    Callback<void(const Ref<ZdDraggableListSprite>&)> _onAdded;
};

/// Sends the item to its target transform, with a tween or at once; the target's completion runs at the end.
void moveToTarget(const Ref<ZdDraggableListSprite>& item, bool animate, std::chrono::milliseconds time);

} // namespace vistrel
