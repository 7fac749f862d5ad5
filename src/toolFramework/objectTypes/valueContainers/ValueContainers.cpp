/*
 * Keeps an ordered list of value items whose sum may not pass a maximum, and lays them out as a
 * row or as wedges of a disc. addItemAt() decides on the sum, moves an accepted item into
 * _itemLayer, reports the outcome and then calls the subclass's updateDisplay(). The list and the
 * layer are changed separately: removeItem() only shortens the list, so the caller has to move the
 * item to another parent. The row can be stretched over the bar for a while and shrunk back
 * afterwards.
 */
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"

#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace vistrel {

namespace {

constexpr Duration STRETCH_TIME = 0.5s, TURN_TIME = 0.2s;
/// A little more than one, for the rounding of sums such as twelve twelfths.
constexpr double WHOLE = 1.0001;

// Leads from the value side of an item to its display side. The callers use the result unchecked,
// so an item must be a display object.
Ref<DisplayObject> viewOf(const Ref<IValueItem>& item)
{
    return item.as<DisplayObject>();
}

} // namespace

bool ZdValueContainerBase::addItemAt(const Ref<IValueItem>& item, std::size_t index)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the item while the list changes
    const Ref<IValueItem> held = item;
    // An item that is already here is taken out first, so that moving it within the container does
    // not count its value twice. The index therefore refers to the list without it.
    std::erase(_items, held);
    const bool fits = held->value() <= _maximum - currentValue();
    if (fits) {
        _itemLayer->addChild(viewOf(held))->setPosition(0, 0);
        _items.insert(_items.begin() + std::ptrdiff_t(std::min(index, _items.size())), held);
    }
    (fits ? onDropSucces : onDropFailed)(held);
    // The callback has run by now, so it sees an accepted item in the list but still at (0, 0).
    updateDisplay();
    return fits;
}

void ZdValueContainerBase::removeItem(const Ref<IValueItem>& item)
{
    // The copy matters: the argument may be an element of _items itself, which std::erase would
    // overwrite while it still compares against it.
    if (std::erase(_items, Ref<IValueItem>(item)) > 0)
        updateDisplay();
}

void ZdValueContainerBase::reset()
{
    for (const auto& item : std::exchange(_items, {}))
        viewOf(item)->removeFromParent();
}

double ZdValueContainerBase::currentValue() const
{
    double sum = 0;
    for (const auto& item : _items)
        sum += item->value();
    return sum;
}

void ZdValueContainerBase::setShowLabel(bool show)
{
    for (const auto& item : _items)
        item->setShowLabel(show);
}

void ZdValueContainerBase::destroyItems()
{
    // The list is emptied before the first destroy(), so a callback that calls removeItem() finds
    // nothing and starts no layout.
    const auto items = std::exchange(_items, {});
    for (const auto& item : items | std::views::reverse)
        item->destroy();
}

ZdValueContainerRectangle::ZdValueContainerRectangle(QSizeF size, double maximum)
    : ZdValueContainerBase(maximum), _width(size.width())
{
    const QRectF box(QPointF(-size.width() / 2, -size.height() / 2), size);
    DrawRoundedBox::doDraw(
        graphics(), box,
        {.color = 0xB0D3F4, .borderWidth = 1, .fillColor = 0xECF4FE, .rounding = BaseStyles::cornerStyle2});
    // The layer begins at the bar's top left corner, so the items' x is measured from the left
    // edge.
    addChild(_itemLayer)->setPosition(box.topLeft());
}

void ZdValueContainerRectangle::updateDisplay()
{
    double left = 0;
    for (const auto& item : currentItems()) {
        const auto view = viewOf(item);
        // Views stand on their middles. Widths of 51 and 31 give x = 25 for the first, then left =
        // 50 and x = 65 for the second.
        view->setPosition(left + std::floor(view->width() / 2), std::floor(view->height() / 2));
        left += view->width() - 1; // Neighbours share their border.
    }
}

void ZdValueContainerRectangle::fillContainerWithCurrentItems()
{
    // The row's outer edges. Items stand on their middles, rounded down, and neighbours share a border, so the row
    // can reach half a pixel past its start: the stretch centres it on the bar.
    double left = 0;
    double right = 0;
    // The loop runs over a copy, so it stays valid if ending a tween changes the list.
    for (const auto& item : std::vector(currentItems())) {
        Tween::killTweensOf(item, true);
        const auto view = viewOf(item);
        left = std::min(left, view->x() - view->width() / 2);
        right = std::max(right, view->x() + view->width() / 2);
    }
    // An empty bar has nothing to stretch and would lead to a division by zero below.
    if (left + right <= 0)
        return;
    _itemLayer->setMouseChildren(false);
    // One item 51 wide stands at 25 and reaches from -0.5 to 50.5, which adds up to 50. On a bar
    // of 200 the factor is 4, and the item reaches from -2 to 202, with its middle at 100.
    const double factor = _width / (left + right);
    for (const auto& item : currentItems()) {
        const auto view = viewOf(item);
        Tween::to(view, STRETCH_TIME, {.x = view->x() * factor, .scaleX = view->scaleX() * factor});
    }
}

void ZdValueContainerRectangle::shrinkContainerItems()
{
    _itemLayer->setMouseChildren(true);
    for (const auto& item : currentItems()) {
        const auto view = viewOf(item);
        // The stretch multiplied x and a scale of 1 by the same factor, so their quotient is the
        // old place: 100 at scale 4 goes back to 25.
        Tween::to(view, STRETCH_TIME, {.x = view->x() / view->scaleX(), .scaleX = 1});
    }
}

void ZdValueContainerRectangle::destroy()
{
    destroyItems();
    DragItem::destroy();
}

ZdValueContainerCircle::ZdValueContainerCircle(double diameter) : ZdValueContainerBase(WHOLE)
{
    addChild(_itemLayer);
    setDiameter(diameter);
}

void ZdValueContainerCircle::setDiameter(double diameter)
{
    _diameter = diameter;
    graphics().clear();
    if (diameter == 0)
        return;
    const double radius = diameter / 2;
    graphics().lineStyle(2, 0xA9C2E2);
    graphics().beginGradientFill({Gradient::Type::Radial, _stops, {-radius, -radius, diameter, diameter}});
    graphics().drawCircle(0, 0, radius);
    graphics().endFill();
}

void ZdValueContainerCircle::setGradient(const std::vector<GradientStop>& stops)
{
    _stops = stops;
    setDiameter(_diameter);
}

ZdValueContainerCircle::Placement ZdValueContainerCircle::proposePlaceMent(double angle, double value)
{
    // Brings angles from above -360 into 0 to 360: -90 becomes 270.
    angle = std::fmod(angle + 360, 360);
    Placement place{currentItems().size(), 360 * currentValue()};
    double start = 0;
    std::size_t index = 0;
    for (const auto& wedge : currentItems()) {
        const double span = 360 * wedge->value();
        // With two quarter wedges and a third held at 100 degrees, the second spans 90 to 180 and
        // is hit: the result is index 1 at 90, and that wedge moves on to 180. The wedges after it
        // start beyond the angle, so just one gap opens. An angle past the last wedge keeps the
        // default, the end of the order.
        if (start <= angle && angle < start + span) {
            place = {index, start};
            start += 360 * value;
        }
        Tween::to(wedge, TURN_TIME, {.shortRotation = start});
        start += span;
        ++index;
    }
    return place;
}

void ZdValueContainerCircle::updateDisplay()
{
    // A gap of no width leaves the wedges end to end from twelve o'clock.
    proposePlaceMent(0, 0);
}

Ref<ICloneAble> ZdValueContainerCircle::clone() const
{
    const auto copy = make<ZdValueContainerCircle>(_diameter);
    copy->setPosition(position());
    return copy;
}

void ZdValueContainerCircle::destroy()
{
    // The callback is taken out before it is called, so a second destroy() does not repeat it. It
    // runs while the wedges are still in the list.
    std::exchange(onDestroyed, {})(this);
    destroyItems();
}

} // namespace vistrel
