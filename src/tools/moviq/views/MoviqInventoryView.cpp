/*
 * Fills the inventory with cards and turns a press on one into an order in the program or a mark
 * on the grid. The card stays where it is while the controller's dragger carries a fresh picture
 * and calls back with the release point. The release then decides by place: a tap or a drop on the
 * order view inserts into the current character's program, and a drop on a tile sets its mark. A
 * drop elsewhere changes nothing.
 */
#include "tools/moviq/views/MoviqInventoryView.h"

#include "platform/events/InputEvents.h"
#include "tools/moviq/MoviqDocClass_601.h"
#include "tools/moviq/logic/MoviqCharacter.h"
#include "tools/moviq/views/MoviqDragger.h"
#include "tools/moviq/views/MoviqGridTile.h"
#include "tools/moviq/views/MoviqGridView.h"
#include "tools/moviq/views/MoviqOrderView.h"
#include "tools/moviq/views/MoviqViewController.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/layout/ZdGridLayout.h"

namespace vistrel {

MoviqInventoryCardView::MoviqInventoryCardView(const Weak<MoviqInventoryView>& inventory, MoviqOrder type, double width,
                                               double height)
    : _inventory(inventory), _type(type)
{
    const Ref<MoviqInventoryView> view = _inventory;
    const auto picture = addChild(view->viewController()->doc()->cardPicture(type));
    // The card picture is scaled on a base of 27, so a width of 27 gives 1 and 54 would give 2.
    picture->setScale(width / 27);
    setMouseChildren(false);
    setName(QString("card ") + moviqOrderName(type));
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &MoviqInventoryCardView::pressed});
    activateListeners(true);
    (void)height;
}

void MoviqInventoryCardView::activateListeners(bool state)
{
    setMouseEnabled(state);
    setButtonMode(state);
}

void MoviqInventoryCardView::pressed(MouseEvent& event)
{
    // Keeps the press from going on to listeners on the card's parents.
    event.stopPropagation();
    const Ref<MoviqInventoryView> view = _inventory;
    if (!view)
        return;
    const auto controller = view->viewController();
    const auto picture = controller->doc()->cardPicture(_type);
    picture->setScale(1.3);
    controller->dragger()->press(event, picture, {this, &MoviqInventoryCardView::released});
}

void MoviqInventoryCardView::released(QPointF stagePoint, bool dragged)
{
    const Ref<MoviqInventoryView> view = _inventory;
    if (!view)
        return;
    const auto controller = view->viewController();
    const auto character = controller->gridView()->currentCharacter();
    if (!character)
        return;
    // A tap has no drop place, so it passes -1 instead of an index worked out from the point.
    if (!dragged)
        return void(character->orderBlock().insert(-1, _type));
    const auto orders = controller->orderView();
    // The order view is asked before the grid, so it takes the drop wherever both lie under the
    // point.
    if (orders->hitTestPoint(stagePoint))
        return void(character->orderBlock().insert(orders->indexAt(stagePoint), _type));
    const auto grid = controller->gridView();
    // Repeat cards refer to the order before them, which a lone tile does not have, so they are
    // never laid as marks. The stage point is converted to the grid holder, whose coordinates the
    // tile lookup expects.
    if (grid->hitTestPoint(stagePoint) && _type != MoviqOrder::Repeat2 && _type != MoviqOrder::Repeat3)
        if (const auto tile = grid->getGridTileWithCoords(grid->gridHolder()->globalToLocal(stagePoint)))
            tile->setMark(_type);
}

void MoviqInventoryCardView::destroy()
{
    _inventory.reset();
    removeChildren();
}

MoviqInventoryView::MoviqInventoryView(const Weak<MoviqViewController>& controller, double width, double height)
    : _controller(controller)
{
    DrawRoundedBox::drawContentBox(
        _back->graphics(), {0, 0, width, height},
        {.color = BaseStyles::colorBlue_15, .outlineColor = BaseStyles::defaultColorBlue, .rounding = 2});
    _layout = addChild(make<ZdGridLayout>(ZdGridLayout::Options{.size = width - 10, .snapToPixel = true}));
    _layout->setMargin(0, 5, 5, 0);
    _layout->setPosition(7, 6);
}

void MoviqInventoryView::fillInventory(const QStringList& types)
{
    // The cards are held both in this list and in the layout, so a refill has to empty both, or
    // old cards would stay beside the new.
    for (const auto& card : _cards)
        card->destroy();
    _cards.clear();
    _layout->removeAndDestroyChildren(false);
    for (const QString& name : types) {
        if (const std::optional<MoviqOrder> type = moviqOrder(name)) {
            const auto card =
                _layout->addChild(make<MoviqInventoryCardView>(Weak<MoviqInventoryView>(this), *type, 27, 27));
            // A card switches itself on when it is made, so the inventory's state is applied
            // afterwards; otherwise a refill while listening is off would bring live cards.
            card->activateListeners(_listening);
            _cards.push_back(card);
        }
    }
    // Laid out once, after all cards are in.
    _layout->positionItems();
}

void MoviqInventoryView::activateListeners(bool state)
{
    _listening = state;
    for (const auto& card : _cards)
        card->activateListeners(state);
}

void MoviqInventoryView::destroy()
{
    for (const auto& card : _cards)
        card->destroy();
    _cards.clear();
    if (_layout)
        _layout->destroy();
    removeChildren();
}

} // namespace vistrel
