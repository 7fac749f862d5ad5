#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;
class MoviqViewController;
class ZdButton;
class ZdLabelSizeColor;

/// The character's program: its orders as cards in reading order, the one that runs framed. Cards are dragged to
/// another place in the program or onto the trash; the trash button empties the program.
class MoviqOrderView final : public Sprite, public virtual IActivateListeners {
public:
    static constexpr double CELL = 38;
    static constexpr double CARD = 32;

    MoviqOrderView(const Weak<MoviqViewController>& controller, double width, double height);

    void moveToFront();
    /// Shows the program again: with false for a run, in which the cards take no presses.
    void update(std::optional<bool> editing = std::nullopt);
    /// Frames the order that runs; -1 for none.
    void highlight(int order);
    int highlighted() const { return _highlighted; }
    /// Where an order let go at that point goes in the program.
    int indexAt(QPointF stagePoint) const;
    bool overTrash(QPointF stagePoint) const;
    /// To x, and as wide as the area leaves it.
    void doAnimation(double x, bool animated);
    /// While something is dragged the trash takes drops in place of the button.
    void showTrashDrop(bool shown);

    const Ref<ZdButton>& btExpandView() const { return _btExpandView; }
    const Ref<ZdButton>& btTrash() const { return _btTrash; }
    const Ref<Sprite>& btTrashDrop() const { return _btTrashDrop; }
    const std::vector<Ref<Sprite>>& cards() const { return _cards; }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void draw();
    void layOut();
    void cardPressed(int index, MouseEvent& event);
    void cardReleased(int index, QPointF stagePoint, bool dragged);
    int perRow() const;

    Weak<MoviqViewController> _controller;
    double _width;
    double _height;
    Ref<Shape> _back = addChild(make<Shape>());
    Ref<ZdLabelSizeColor> _title;
    Ref<ZdButton> _btExpandView;
    Ref<ZdButton> _btTrash;
    Ref<Sprite> _btTrashDrop;
    Ref<Sprite> _cardHolder = addChild(make<Sprite>());
    std::vector<Ref<Sprite>> _cards;
    Ref<Shape> _frame;
    int _highlighted = -1;
    bool _editing = true;
    bool _listening = true;
};

} // namespace vistrel
