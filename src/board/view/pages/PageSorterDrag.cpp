/*
 * Carries a page's entry through a drag in the sorter. itemPickup moves the entry out of the
 * scrolling list, followDrag scrolls the list and looks for the drop target at each frame, and
 * itemDropped passes the outcome to swapPage. The state lives in _drag, which is set from pickup
 * until endDrag.
 */
#include "board/view/pages/PageSorterItemView.h"
#include "board/view/pages/PageSorterView.h"
#include "core/input/ListenAnywhere.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

/// How far the entry must have gone in a direction before the list scrolls that way.
constexpr double ARMING_DISTANCE = 10;
/// Round the middle of the list nothing scrolls.
constexpr double STILL_ZONE = 50;
constexpr double SCROLL_STEP = 5;
constexpr double HALF_ITEM = PageSorterItemView::HEIGHT / 2;

} // namespace

void PageSorterView::itemPickup(const Item& item)
{
    _scroll->activateListeners(false);
    addChild(_dropMarker);
    // The entry moves from the list to this view, so its y is converted: with the list scrolled to
    // -160, an entry at 240 is now at 80.
    item->setY(item->y() + _list->y());
    addChild(item);
    // The bounds have no width, so the entry moves only up and down.
    item->startDrag(false, QRectF(item->x(), 0, 0, _listHeight));
    _drag = Drag{.item = item, .startY = item->y()};
    addEventListener(Event::ENTER_FRAME, {this, &PageSorterView::followDrag});
    listenAnywhere(*stage(), MouseEvent::MOUSE_UP, {this, &PageSorterView::itemDropped});
    findDropTarget();
}

void PageSorterView::followDrag()
{
    autoScroll();
    findDropTarget();
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): these run only while a page is dragged
void PageSorterView::autoScroll()
{
    const double travelled = _drag->item->y() - _drag->startY;
    // Once set, a direction stays set for the rest of the drag. An entry lifted near an end of the
    // list thus doesn't scroll it until it has really been moved that way.
    _drag->scrollsDown |= travelled > ARMING_DISTANCE;
    _drag->scrollsUp |= travelled < -ARMING_DISTANCE;

    const double overflow = _list->height() - _listHeight;
    const double fromMiddle = mouseY() - _listHeight / 2;
    const bool up = _drag->scrollsUp && fromMiddle < -STILL_ZONE;
    const bool down = _drag->scrollsDown && fromMiddle > STILL_ZONE;
    // A list 600 high in a window of 430 has an overflow of 170, so its y stays between -170 and
    // 0.
    if (overflow > 0 && (up || down))
        _scroll->setContentY(std::clamp(_list->y() + (up ? SCROLL_STEP : -SCROLL_STEP), -overflow, 0.0));
}

void PageSorterView::findDropTarget()
{
    const double centre = _drag->item->y() + HALF_ITEM - _list->y();
    const Item target = std::ranges::min(_items, {}, [&](const Item& item) {
        // The infinite distance keeps the entry from being its own target. There is another to
        // find, as a lone entry can't be lifted.
        return item == _drag->item ? std::numeric_limits<double>::infinity() : std::abs(item->y() - centre);
    });
    _drag->target = target;
    _drag->above = centre <= target->y() + HALF_ITEM;

    const double edge = _drag->above ? std::max(target->y() - 1, 0.0) : target->y() + PageSorterItemView::HEIGHT + 1;
    _dropMarker->setY(edge + _list->y());
    // The marker belongs to this view and not to the scrolled list, so it has to be hidden when
    // the target's edge is out of sight.
    _dropMarker->setVisible(_dropMarker->y() >= 0 && _dropMarker->y() < _listHeight);
}

void PageSorterView::itemDropped()
{
    findDropTarget();
    // A copy is needed because endDrag empties _drag.
    const Drag drag = *_drag;
    endDrag();
    swapPage(drag.item, drag.target, drag.above);
}
// NOLINTEND(bugprone-unchecked-optional-access)

void PageSorterView::endDrag()
{
    if (!_drag)
        return;
    const Item item = std::exchange(_drag, {})->item; // NOLINT(bugprone-unchecked-optional-access): checked above
    removeEventListeners(this);
    Stage::main()->removeEventListeners(this);
    _dropMarker->removeFromParent();
    // The drag may be ending because the sorter closes, and then the scrolling has to stay off.
    _scroll->activateListeners(_active);
    item->stopDrag();
    item->cancelPickup();
    // The entry's y still counts from this view; positionPages gives it a place in the list at the
    // next refresh.
    _list->addChild(item);
}

} // namespace vistrel
