#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "tools/moviq/logic/MoviqOrders.h"

namespace vistrel {

class MouseEvent;
class MoviqInventoryView;
class MoviqViewController;
class ZdGridLayout;

/// One card of the inventory. A tap adds its order at the end of the program; dragged, it goes into the program where
/// it is let go, or, an arrow, onto a tile of the grid as a mark.
class MoviqInventoryCardView final : public Sprite, public virtual IActivateListeners {
public:
    MoviqInventoryCardView(const Weak<MoviqInventoryView>& inventory, MoviqOrder type, double width, double height);

    MoviqOrder type() const { return _type; }
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void released(QPointF stagePoint, bool dragged);

    Weak<MoviqInventoryView> _inventory;
    MoviqOrder _type;
};

/// The cards that the level offers, nine to a row.
class MoviqInventoryView final : public Sprite, public virtual IActivateListeners {
public:
    MoviqInventoryView(const Weak<MoviqViewController>& controller, double width, double height);

    /// One card a type, in the order given.
    void fillInventory(const QStringList& types);
    Ref<MoviqViewController> viewController() const { return _controller; }
    const std::vector<Ref<MoviqInventoryCardView>>& cards() const { return _cards; }
    void activateListeners(bool state) override;
    void destroy() override;

private:
    Weak<MoviqViewController> _controller;
    Ref<Shape> _back = addChild(make<Shape>());
    Ref<ZdGridLayout> _layout;
    std::vector<Ref<MoviqInventoryCardView>> _cards;
    bool _listening = true;
};

} // namespace vistrel
