/*
 * Keeps a list of items and a matching list of places, paired by index. Adding or removing a child
 * raises an event that updates the items and spreads all places anew, which discards the turn so
 * far. Each frame while active, the pointer's position gives two small angles, the places are
 * rotated by them, and `show` writes position, alpha and stacking order to the items.
 */
#include "widgets/anim/Sphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace vistrel {

namespace {

/// The pointer's distance from the centre that turns the ball one radian a frame, at speed 1.
constexpr double POINTER_PER_RADIAN = 2000;
/// The width of view over which the items are seen in perspective, from straight in front of the centre.
constexpr double VIEW_WIDTH = 850;

} // namespace

Sphere::Sphere(unsigned radius, double speed, double minAlpha, double maxAlpha)
    : _radius(radius), _speed(speed), _minAlpha(minAlpha), _maxAlpha(maxAlpha)
{
    setPerspectiveProjection(PerspectiveProjection::forView({}, VIEW_WIDTH));
    // Both bubble up from the child; an object added inside an item arrives with another target.
    addEventListener(Event::ADDED, {this, &Sphere::childArrived});
    addEventListener(Event::REMOVED, {this, &Sphere::childLeaving});
}

std::vector<Sphere::Place> Sphere::distribution(int count, double radius)
{
    std::vector<Place> places;
    places.reserve(std::size_t(std::max(count, 0)));
    // Only used inside the loop, which does not run for a count of zero or less.
    const double spiral = std::sqrt(count * std::numbers::pi);
    for (int k = 1; k <= count; ++k) {
        // Spaces the cosines, and so the depths, evenly, which gives each item an equal share of
        // the surface. Four items at radius 130 get z -97.5, -32.5, 32.5 and 97.5, while theta
        // winds them round in a spiral.
        const double phi = std::acos(-1 + double(2 * k - 1) / count);
        const double theta = spiral * phi;
        places.push_back({.x = radius * std::cos(theta) * std::sin(phi),
                          .y = radius * std::sin(theta) * std::sin(phi),
                          .z = radius * std::cos(phi)});
    }
    return places;
}

std::pair<double, double> Sphere::turnFor(QPointF pointer, double speed)
{
    const double x = std::clamp(pointer.x(), -POINTER_REACH, POINTER_REACH);
    const double y = std::clamp(pointer.y(), -POINTER_REACH, POINTER_REACH);
    // A pointer at x 400 is clamped to 250 and at speed 0.5 turns the ball 250 / 2000 * 0.5 =
    // 0.0625 radians about the vertical axis.
    return {-y / POINTER_PER_RADIAN * speed, x / POINTER_PER_RADIAN * speed};
}

Sphere::Place Sphere::placeOf(const Ref<DisplayObject>& item) const
{
    const auto found = std::ranges::find(_items, item);
    return found == _items.end() ? Place{} : _places.at(std::size_t(found - _items.begin()));
}

void Sphere::childArrived(Event& event)
{
    const auto child = event.targetAs<DisplayObject>();
    // The parent check lets in direct children only, and the search keeps a child from being
    // listed twice.
    if (_destroyed || !child || child->parent().get() != this || std::ranges::find(_items, child) != _items.end())
        return;
    _items.push_back(child);
    spread();
}

void Sphere::childLeaving(Event& event)
{
    const auto child = event.targetAs<DisplayObject>();
    if (!child || child->parent().get() != this)
        return;
    const auto found = std::ranges::find(_items, child);
    if (found == _items.end())
        return;
    // Told before it goes: it is still a child while the others are stacked, below them or above.
    _items.erase(found);
    spread();
}

void Sphere::spread()
{
    // The places must match the items in number before `show` reads them by index.
    _places = distribution(int(_items.size()), _radius);
    show();
}

void Sphere::turn()
{
    if (_items.empty())
        return;
    const auto [a, b] = turnFor(mousePosition(), _speed);
    // With the pointer exactly at the centre nothing moves, so placing and sorting are skipped.
    if (a == 0 && b == 0)
        return;
    const double cosA = std::cos(a), sinA = std::sin(a), cosB = std::cos(b), sinB = std::sin(b);
    for (Place& place : _places) {
        // First about x, then about y, with z1 feeding the second turn. The old place is replaced
        // only once all values are worked out. Rotation keeps the distance from the centre, so z
        // stays within the radius.
        const double y1 = place.y * cosA - place.z * sinA;
        const double z1 = place.y * sinA + place.z * cosA;
        const double x2 = place.x * cosB + z1 * sinB;
        const double z2 = -place.x * sinB + z1 * cosB;
        place = {.x = x2, .y = y1, .z = z2};
    }
    show();
}

void Sphere::show()
{
    std::vector<std::size_t> order(_items.size());
    std::iota(order.begin(), order.end(), 0);
    for (const std::size_t index : order) {
        DisplayObject& item = *_items.at(index);
        const Place& place = _places.at(index);
        item.setX(place.x);
        item.setY(place.y);
        item.setZ(place.z);
        // Runs from 0 at the back to 1 at the front. With the default alphas, an item at z 0 has
        // nearness 0.5 and alpha 0.75.
        const double nearness = (1 - place.z / _radius) / 2;
        item.setAlpha(_minAlpha + (_maxAlpha - _minAlpha) * nearness);
    }
    // The farthest is drawn first.
    std::ranges::stable_sort(order, [this](std::size_t a, std::size_t b) { return _places.at(a).z > _places.at(b).z; });
    int depth = 0;
    for (const std::size_t index : order) {
        const auto& item = _items.at(index);
        // Counts up only for items that are still children here, so the indices run from 0 without
        // gaps.
        if (item->parent().get() == this)
            setChildIndex(item, depth++);
    }
}

void Sphere::activateListeners(bool on)
{
    // Repeated calls change nothing, and a destroyed sphere can be switched off but not on.
    if (on == _turning || (on && _destroyed))
        return;
    _turning = on;
    setEventListener(on, Event::ENTER_FRAME, {this, &Sphere::frame});
}

void Sphere::destroy()
{
    activateListeners(false);
    // From here on, arriving children are ignored.
    _destroyed = true;
    _items.clear();
    _places.clear();
}

} // namespace vistrel
