/*
 * Works out where the items of a drop container belong and sends them there. The two arranging
 * layouts write each place into the item's targetTransform, and moveToTarget() carries it out at
 * once or with a tween. On a drop the order of calls counts: reorderItemBasedOnPosition() turns
 * the item's present x and y into a list index, then position() derives the places from the list
 * order. The third layout ignores the order and shrinks the item away.
 */
#include "board/view/taviro/sendScreen/dropKit/DropLayouts.h"

#include "board/view/taviro/sendScreen/dropKit/ZdDraggableListSprite.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

/// Columns and rows for one to four items.
std::pair<int, int> gridFor(int count)
{
    switch (count) {
    case 1:
        return {1, 1};
    case 2:
        return {2, 1};
    // Three items use the same grid as four; position() shifts the third to the middle of its row.
    default:
        return {2, 2};
    }
}

} // namespace

void moveToTarget(const Ref<ZdDraggableListSprite>& item, bool animate, std::chrono::milliseconds time)
{
    const ZdTransformData& target = item->targetTransform;
    if (!animate || time.count() == 0) {
        // A tween still running would go on writing its old goal over the values set here.
        Tween::killTweensOf(item);
        item->setPosition(target.x, target.y);
        item->setScaleX(target.scaleX);
        item->setScaleY(target.scaleY);
        item->setRotation(target.rotation);
        if (target.onComplete)
            target.onComplete();
        return;
    }
    Tween::to(item, time,
              {.x = target.x,
               .y = target.y,
               .scaleX = target.scaleX,
               .scaleY = target.scaleY,
               .rotation = target.rotation,
               .onComplete = target.onComplete});
}

ZdLayoutFourView::ZdLayoutFourView(double width, double height, bool scaleUp, std::chrono::milliseconds time)
    : _width(width), _height(height), _scaleUp(scaleUp), _time(time)
{}

void ZdLayoutFourView::position(bool animate)
{
    DropItems* list = items();
    if (!list || list->empty())
        return;
    const int count = std::min(int(list->size()), 4);
    std::tie(_columns, _rows) = gridFor(count);
    // Padding is paid once per column and row. With 512 by 512, padding 10 on all sides and two
    // items, a box is (512 - 40) / 2 = 236 wide and 492 high.
    const double boxWidth = (_width - (padding.left + padding.right) * _columns) / _columns;
    const double boxHeight = (_height - (padding.top + padding.bottom) * _rows) / _rows;
    const double paddedWidth = boxWidth + padding.left + padding.right;
    const double paddedHeight = boxHeight + padding.top + padding.bottom;
    for (int i = 0; i < count; ++i) {
        const Ref<ZdDraggableListSprite>& item = list->at(i);
        item->orderID = i;
        const int column = i % _columns, row = i / _columns;
        // Width divided by scale gives the unscaled size: 200 at scale 0.5 counts as 400. If
        // either size is 0, the scale below falls back to 1.
        const double plainWidth = item->scaleX() != 0 ? item->width() / item->scaleX() : 0;
        const double plainHeight = item->scaleY() != 0 ? item->height() / item->scaleY() : 0;
        double scale = plainWidth > 0 && plainHeight > 0 ? std::min(boxWidth / plainWidth, boxHeight / plainHeight) : 1;
        if (!_scaleUp)
            scale = std::min(scale, 1.0);
        // An item may answer with another unscaled size for this scale, so the fit is worked out
        // again: in a box 236 wide, an answer of 472 allows at most 0.5.
        const QSizeF shown = item->applyNewScale(scale);
        if (shown.width() > 0 && shown.height() > 0)
            scale = std::min(boxWidth / shown.width(), boxHeight / shown.height());
        if (!_scaleUp)
            scale = std::min(scale, 1.0);
        ZdTransformData& target = item->targetTransform;
        target.scaleX = target.scaleY = scale;
        target.x = (paddedWidth - shown.width() * scale) / 2;
        target.y = (paddedHeight - shown.height() * scale) / 2;
        // A third of three starts at (512 - 256) / 2 = 128 instead of at column 0.
        target.x += count == 3 && i == 2 ? (_width - paddedWidth) / 2 : column * paddedWidth;
        target.y += row * paddedHeight;
    }
    for (const auto& item : *list)
        moveToTarget(item, animate, _time);
}

void ZdLayoutFourView::reorderItemBasedOnPosition(const Ref<ZdDraggableListSprite>& item)
{
    int index = 0;
    if (_columns > 0 && _rows > 0 && item->parent()) {
        const QRectF box = item->getBounds(item->parent());
        const QPointF centre(item->x() + box.width() / 2, item->y() + box.height() / 2);
        // The grid is that of the last position() pass, so an item just dropped in is measured by
        // the grid from before it joined. With two columns in 512, a centre at 300 gives column 1.
        // The row has no upper limit here, because reorderItem() clamps the index to the list's
        // end.
        const int column = std::clamp(int(std::floor(centre.x() / (_width / _columns))), 0, _columns - 1);
        const int row = std::max(0, int(std::floor(centre.y() / (_height / _rows))));
        index = std::max(0, row * _columns + column);
    }
    reorderItem(item, index);
}

// A tween left running would pull the item away from the pointer while it is dragged.
void ZdLayoutFourView::onItemPickup()
{
    if (DropItems* list = items())
        for (const auto& item : *list)
            Tween::killTweensOf(item);
}

ZdLayoutHorizontalVertical::ZdLayoutHorizontalVertical(double cellWidth, double cellHeight, double itemScale,
                                                       std::chrono::milliseconds time, Callback<void()> onLayout)
    : _cellWidth(cellWidth), _cellHeight(cellHeight), _itemScale(itemScale), _time(time), _onLayout(std::move(onLayout))
{}

void ZdLayoutHorizontalVertical::position(bool animate)
{
    if (DropItems* list = items()) {
        for (int i = 0; i < int(list->size()); ++i) {
            const Ref<ZdDraggableListSprite>& item = list->at(i);
            item->orderID = i;
            ZdTransformData& target = item->targetTransform;
            target.scaleX = target.scaleY = _itemScale;
            target.rotation = 0;
            // With cells 100 wide, left padding 10 and right padding 5, the third item starts at
            // 10 + 2 * 105 = 220.
            target.x = padding.left + i * (_cellWidth + padding.right);
            // A picture lower than the cell sits in its middle.
            const double plainHeight = item->scaleY() != 0 ? item->height() / item->scaleY() : 0;
            target.y = padding.top + std::max(0.0, (_cellHeight - plainHeight * _itemScale) / 2);
            moveToTarget(item, animate, _time);
        }
    }
    // Runs for an empty row as well, and does not wait for the tweens to end.
    if (_onLayout)
        _onLayout();
}

void ZdLayoutHorizontalVertical::reorderItemBasedOnPosition(const Ref<ZdDraggableListSprite>& item)
{
    // The inverse of position(), using half a cell and not the item's own width: with the same
    // numbers x = 220 gives (220 + 50 - 10) / 105 = 2.47, so index 2.
    const double step = _cellWidth + padding.right;
    const double centre = item->x() + _cellWidth / 2 - padding.left;
    reorderItem(item, step > 0 ? std::max(0, int(std::floor(centre / step))) : 0);
}

void ZdLayoutHorizontalVertical::onItemPickup()
{
    if (DropItems* list = items())
        for (const auto& item : *list)
            Tween::killTweensOf(item);
}

double ZdLayoutHorizontalVertical::rowWidth() const
{
    const DropItems* list = items();
    const int count = list ? int(list->size()) : 0;
    return count == 0 ? 0 : padding.left + count * _cellWidth + (count - 1) * padding.right;
}

ZdLayoutTrashCan::ZdLayoutTrashCan(double itemWidth, double itemHeight,
                                   Callback<void(const Ref<ZdDraggableListSprite>&)> onAdded)
    : _itemWidth(itemWidth), _itemHeight(itemHeight), _onAdded(std::move(onAdded))
{}

// Starts the shrinking instead of sorting. position() does nothing in this layout, so the pass
// that follows a drop leaves the tween alone. The captured reference keeps the item for the step
// at the end.
void ZdLayoutTrashCan::reorderItemBasedOnPosition(const Ref<ZdDraggableListSprite>& item)
{
    Tween::killTweensOf(item);
    Tween::to(item, std::chrono::milliseconds(500),
              {.x = _itemWidth / 2, .y = _itemHeight / 2, .scaleX = 0, .scaleY = 0, .onComplete = {this, [this, item] {
                                                                                                       swallowed(item);
                                                                                                   }}});
}

void ZdLayoutTrashCan::swallowed(const Ref<ZdDraggableListSprite>& item)
{
    if (_onAdded)
        _onAdded(item);
}

} // namespace vistrel
