#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace vistrel {

/// Lays its children out evenly on the surface of a ball and, while active, turns the ball a little every frame in
/// the direction of the pointer. Nearer children are stacked over farther ones and fade by their depth. Its children
/// are its items: add and remove them as with any container, and every change spreads them out anew. It draws nothing
/// and takes no pointer input of its own.
class Sphere final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// The pointer counts only this far from the centre on either axis.
    static constexpr double POINTER_REACH = 250;

    /// `minAlpha` is that of an item at the back of the ball, `maxAlpha` that of one at the front.
    /// A place relative to the centre, z growing away from the viewer.
    struct Place {
        double x = 0, y = 0, z = 0;
    };

    explicit Sphere(unsigned radius = 130, double speed = 0.5, double minAlpha = 0.5, double maxAlpha = 1);

    /// Turns every frame while on.
    void activateListeners(bool on) override;
    /// Stops turning and forgets the items; the children stay with whoever added them.
    void destroy() override;

    /// In the order in which they were added.
    const std::vector<Ref<DisplayObject>>& items() const { return _items; }
    /// The item's place now; the centre for an object that is no item.
    Place placeOf(const Ref<DisplayObject>& item) const;
    bool turning() const { return _turning; }
    /// Where `count` items stand on a ball of that radius, the first near the front, z growing away from the viewer.
    static std::vector<Place> distribution(int count, double radius);
    /// The turns in radians about the horizontal and the vertical axis for a pointer at that place from the centre.
    static std::pair<double, double> turnFor(QPointF pointer, double speed);
    /// Turns the ball once towards the pointer, as each frame does while it is active.
    void turn();

private:
    void childArrived(Event& event);
    void childLeaving(Event& event);
    void spread();
    void frame(Event&) { turn(); }
    /// Puts each item at its place, fades it by its depth and stacks the items back to front.
    void show();

    double _radius;
    double _speed;
    double _minAlpha;
    double _maxAlpha;
    std::vector<Ref<DisplayObject>> _items;
    /// One for each item, in the same order.
    std::vector<Place> _places;
    bool _turning = false;
    bool _destroyed = false;
};

} // namespace vistrel
