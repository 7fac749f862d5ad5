/*
 * Shows the current character's orders as cards that wrap into rows, and turns drags on those
 * cards into changes of the order list. The order block stays the source: update() rebuilds the
 * cards from it, while a drop calls its remove() or move() and leaves the cards as they are.
 * Placing, framing and drop positions share one cell geometry through perRow(), so a new width has
 * to go through draw() to keep them in step. A card takes presses when both the editing flag from
 * update() and the listening flag from activateListeners() are set.
 */
#include "tools/moviq/views/MoviqOrderView.h"

#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "tools/moviq/MoviqDocClass_601.h"
#include "tools/moviq/logic/MoviqCharacter.h"
#include "tools/moviq/views/MoviqDragger.h"
#include "tools/moviq/views/MoviqGridView.h"
#include "tools/moviq/views/MoviqViewController.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double TOP = 42;
constexpr double SIDE = 8;
/// The working area's right margin.
constexpr double AREA_RIGHT = 839;
constexpr Rgb FRAME_COLOR = 0xFCC300;

} // namespace

MoviqOrderView::MoviqOrderView(const Weak<MoviqViewController>& controller, double width, double height)
    : _controller(controller), _width(width), _height(height)
{
    // The controller must be alive here, as it is used unchecked. Its own constructor builds this
    // panel, so it can be asked for the document but not yet for views that it makes later.
    const Ref<MoviqViewController> view = _controller;
    const auto doc = view->doc();
    _btExpandView = addChild(
        make<ZdButton>({.width = 27,
                        .icon = ToolAppBase::toolBridge->getIcon(Icons::ICONDOUBLEARROWLEFT, BaseStyles::colorWhite),
                        .onClick = {this, [this] {
                                        if (const Ref<MoviqViewController> view = _controller)
                                            view->onExpandViewClick();
                                    }}}));
    _btExpandView->setName("expandView");
    _btExpandView->setPosition(6, 6);
    _title = addChild(make<ZdLabelSizeColor>(doc->language()->get("program"), 16, BaseStyles::colorBlue));
    _title->setPosition(40, 8);
    _btTrash =
        addChild(make<ZdButton>({.width = 27,
                                 .icon = ToolAppBase::toolBridge->getIcon(Icons::ICONTRASHCAN, BaseStyles::colorWhite),
                                 .onClick = {this, [this] {
                                                 if (const Ref<MoviqViewController> view = _controller)
                                                     if (const auto character = view->gridView()->currentCharacter())
                                                         character->orderBlock().destroyAllOrders();
                                             }}}));
    _btTrash->setName("trash");
    _btTrashDrop = addChild(make<Sprite>());
    _btTrashDrop->setName("trashDrop");
    _btTrashDrop->addChild(doc->assetLibrary->instanceSprite("MoviqTrashDrop"));
    _btTrashDrop->setVisible(false);
    _btTrashDrop->setMouseChildren(false);
    // Stays off the display until highlight() adds it. At -2 and 36 wide it surrounds a card of 32
    // with 2 to spare on each side.
    _frame = make<Shape>();
    _frame->graphics().lineStyle(3, FRAME_COLOR);
    _frame->graphics().drawRoundRect(-2, -2, CARD + 4, CARD + 4, 6, 6);
    // Comes last because it places the trash button and measures the drop picture, which must both
    // exist.
    draw();
}

void MoviqOrderView::draw()
{
    _back->graphics().clear();
    DrawRoundedBox::drawContentBox(_back->graphics(), {0, 0, _width, _height},
                                   {.outlineColor = BaseStyles::defaultColorBlue, .rounding = 2});
    _back->graphics().beginFill(BaseStyles::colorBlue_15);
    _back->graphics().drawRect(1, 1, _width - 2, TOP - 4);
    _back->graphics().endFill();
    _btTrash->setPosition(_width - 33, 6);
    _btTrashDrop->setPosition(_width - 6 - _btTrashDrop->width(), 4);
    layOut();
}

// At the width of 223 this gives (223 - 16) / 38 = 5.4, so 5 cards; at 379 it gives 9. The minimum
// of 1 keeps layOut() from dividing by zero in a very narrow panel.
int MoviqOrderView::perRow() const
{
    return std::max(1, int((_width - 2 * SIDE) / CELL));
}

void MoviqOrderView::moveToFront()
{
    if (const auto parent = this->parent())
        parent->addChild(Ref<DisplayObject>(this));
    if (const Ref<MoviqViewController> view = _controller)
        view->keepBlockOnTop();
}

// Each listener captures its card's index, so the cards must be rebuilt whenever the order list
// changes. Called without an argument, it means editing.
void MoviqOrderView::update(std::optional<bool> editing)
{
    _editing = editing.value_or(true);
    const Ref<MoviqViewController> view = _controller;
    for (const auto& card : _cards)
        card->removeFromParent();
    _cards.clear();
    const auto character = view ? view->gridView()->currentCharacter() : nullptr;
    if (!character)
        return;
    const std::vector<MoviqOrder>& orders = character->orderBlock().orders();
    for (int index = 0; index < int(orders.size()); ++index) {
        const auto card = _cardHolder->addChild(make<Sprite>());
        const auto picture = card->addChild(view->doc()->cardPicture(orders.at(std::size_t(index))));
        picture->setScale(CARD / 27);
        card->setMouseChildren(false);
        card->setName(QString("order %1").arg(index));
        card->addEventListener(MouseEvent::MOUSE_DOWN,
                               {this, [this, index](MouseEvent& event) { cardPressed(index, event); }});
        _cards.push_back(card);
    }
    layOut();
    activateListeners(_listening);
}

// With 5 to a row, card 7 lands in column 2 of row 1, at x = 8 + 76 = 84 and y = 42 + 38 = 80.
void MoviqOrderView::layOut()
{
    for (std::size_t index = 0; index < _cards.size(); ++index)
        _cards.at(index)->setPosition(SIDE + double(int(index) % perRow()) * CELL,
                                      TOP + std::floor(double(index) / perRow()) * CELL);
    highlight(_highlighted);
}

// The number is kept even when no such card exists, so that a later layOut() can frame it once the
// list is long enough. Adding the frame again lifts it above cards created since.
void MoviqOrderView::highlight(int order)
{
    _highlighted = order;
    if (order < 0 || order >= int(_cards.size())) {
        _frame->removeFromParent();
        return;
    }
    _frame->setPosition(_cards.at(std::size_t(order))->position());
    _cardHolder->addChild(_frame);
}

// Rounding x picks the nearest gap between cards: the left half of a card means before it, the
// right half after it. With 5 to a row, a point 60 right and 45 down from the first card gives row
// 1, column 2 and index 7. The card count caps the result and means the end of the program.
int MoviqOrderView::indexAt(QPointF stagePoint) const
{
    const QPointF local = globalToLocal(stagePoint) - QPointF(SIDE, TOP);
    if (local.y() < 0)
        return 0;
    const int row = int(local.y() / CELL);
    const int column = std::clamp(int(std::round(local.x() / CELL)), 0, perRow());
    return std::min(row * perRow() + column, int(_cards.size()));
}

bool MoviqOrderView::overTrash(QPointF stagePoint) const
{
    return _btTrashDrop->visible() && _btTrashDrop->hitTestPoint(stagePoint);
}

void MoviqOrderView::cardPressed(int index, MouseEvent& event)
{
    event.stopPropagation();
    const Ref<MoviqViewController> view = _controller;
    if (!view || !_editing)
        return;
    const auto character = view->gridView()->currentCharacter();
    if (!character || index >= int(character->orderBlock().orders().size()))
        return;
    // The dragger gets a picture of its own, so the card stays in its place during the drag.
    const auto picture = view->doc()->cardPicture(character->orderBlock().orders().at(std::size_t(index)));
    picture->setScale(1.3);
    view->dragger()->press(event, picture,
                           {this, [this, index](QPointF point, bool dragged) { cardReleased(index, point, dragged); }});
}

void MoviqOrderView::cardReleased(int index, QPointF stagePoint, bool dragged)
{
    const Ref<MoviqViewController> view = _controller;
    if (!view || !dragged)
        return;
    const auto character = view->gridView()->currentCharacter();
    if (!character)
        return;
    // The trash lies inside this panel, so it is tested first; otherwise a drop on it would count
    // as a move.
    if (overTrash(stagePoint))
        character->orderBlock().remove(index);
    else if (hitTestPoint(stagePoint))
        character->orderBlock().move(index, indexAt(stagePoint));
}

void MoviqOrderView::doAnimation(double x, bool animated)
{
    const double width = AREA_RIGHT - x;
    // Also drops the pending onComplete, which would otherwise set the width of the earlier
    // target.
    Tween::killTweensOf(this);
    if (!animated) {
        setX(x);
        _width = width;
        draw();
        return;
    }
    // The cards flow into the new width once the panel is there.
    if (width > _width) {
        // Widening draws at once: sliding from 616 to 460 at the old 223 would bare the right
        // side. Narrowing keeps the 379 until the slide ends, for the same reason.
        _width = width;
        draw();
    }
    Tween::to(this, 0.4s, {.x = x, .onComplete = {this, [this, width] {
                                                      _width = width;
                                                      draw();
                                                  }}});
}

void MoviqOrderView::showTrashDrop(bool shown)
{
    _btTrashDrop->setVisible(shown);
    _btTrash->setVisible(!shown);
}

void MoviqOrderView::activateListeners(bool state)
{
    // Remembered for the cards that a later update() creates.
    _listening = state;
    for (const auto& card : _cards) {
        card->setMouseEnabled(state && _editing);
        card->setButtonMode(state && _editing);
    }
}

void MoviqOrderView::destroy()
{
    Tween::killTweensOf(this);
    for (const auto& button : {_btExpandView, _btTrash})
        if (button)
            button->destroy();
    _cards.clear();
    removeChildren();
}

} // namespace vistrel
