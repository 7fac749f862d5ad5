/*
 * Keeps a figure's tile and program in step with a history of both. An edit of the program calls
 * back into the character, which first records a moment and then reports the change. Undo, redo,
 * reset and loading use set() instead, which makes no report, so they don't record themselves as
 * edits. _historyIndex marks the present moment, and what lies behind it is there for redo.
 */
#include "tools/moviq/logic/MoviqCharacter.h"

#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "tools/moviq/logic/MoviqActionController.h"
#include "tools/moviq/models/MoviqGridModel.h"
#include "tools/moviq/views/MoviqGridView.h"

#include <QJsonArray>

namespace vistrel {

namespace {

/// The pictures stand this high in their library.
constexpr double PICTURE_HEIGHT = 80;
// The present moment counts too, so at most 99 steps can be undone.
constexpr int MOST_MOMENTS = 100;

} // namespace

bool MoviqOrderBlock::insert(int index, MoviqOrder order)
{
    if (int(_orders.size()) >= MOVIQ_MOST_ORDERS)
        return false;
    const int at = index < 0 || index > int(_orders.size()) ? int(_orders.size()) : index;
    _orders.insert(_orders.begin() + at, order);
    _onChanged();
    return true;
}

void MoviqOrderBlock::move(int from, int to)
{
    if (from < 0 || from >= int(_orders.size()))
        return;
    const MoviqOrder order = _orders.at(std::size_t(from));
    _orders.erase(_orders.begin() + from);
    // The target is a gap counted before the order was taken out, so gaps further on shift down by
    // one. In A, B, C, moving 0 to 2 gives B, A, C.
    const int at = std::clamp(to > from ? to - 1 : to, 0, int(_orders.size()));
    _orders.insert(_orders.begin() + at, order);
    // Reported even if the order lands where it was, which adds a moment to the history.
    _onChanged();
}

void MoviqOrderBlock::remove(int index)
{
    if (index < 0 || index >= int(_orders.size()))
        return;
    _orders.erase(_orders.begin() + index);
    _onChanged();
}

void MoviqOrderBlock::destroyAllOrders()
{
    // Clearing an empty program makes no report, so undo gets no step that changes nothing.
    if (_orders.empty())
        return;
    _orders.clear();
    _onChanged();
}

MoviqCharacter::MoviqCharacter(const Weak<MoviqGridView>& grid, int skinId, const Ref<MovieClip>& picture)
    : _grid(grid), _skinId(skinId), _picture(picture)
{
    _picture->gotoAndStop(1);
    _holder->addChild(_picture);
    _holder->setMouseEnabled(false);
    _holder->setMouseChildren(false);
    _actions = make<MoviqActionController>(Weak<MoviqCharacter>(this));
    // Recorded before it is reported, so that a listener asking canUndo gets the new answer.
    _orders.setOnChanged({this, [this] {
                              saveCurrentStateInHistory();
                              changed();
                          }});
}

void MoviqCharacter::setToTile(QPoint cell)
{
    _cell = cell;
    // A tween still running would pull the figure away from the tile again.
    Tween::killTweensOf(_holder);
    if (const auto grid = Ref<MoviqGridView>(_grid))
        _holder->setPosition(grid->footOf(cell));
}

void MoviqCharacter::reset(QPoint cell)
{
    _orders.set({});
    setToTile(cell);
    _history.clear();
    // With -1 the next save cuts the list to nothing and stores moment 0, from which canUndo is
    // false.
    _historyIndex = -1;
    saveCurrentStateInHistory();
    changed();
}

void MoviqCharacter::fitTo(double tileWidth, double tileHeight)
{
    // The figure takes nine tenths of the shorter side: a tile of 60 by 50 gives 45 / 80 = 0.5625.
    _picture->setScale(0.9 * std::min(tileWidth, tileHeight) / PICTURE_HEIGHT);
}

void MoviqCharacter::saveCurrentStateInHistory()
{
    // A new edit drops the moments kept for redo. At index 2 of 5 moments, three stay, the new one
    // becomes the fourth and the index 3.
    _history.resize(std::size_t(_historyIndex) + 1);
    _history.push_back({_cell, _orders.orders()});
    // The oldest moment goes first, and the index is taken from the size afterwards.
    if (int(_history.size()) > MOST_MOMENTS)
        _history.erase(_history.begin());
    _historyIndex = int(_history.size()) - 1;
}

void MoviqCharacter::undo()
{
    if (!canUndo())
        return;
    restore(_history.at(std::size_t(--_historyIndex)));
}

void MoviqCharacter::redo()
{
    if (!canRedo())
        return;
    restore(_history.at(std::size_t(++_historyIndex)));
}

void MoviqCharacter::restore(const Moment& moment)
{
    _orders.set(moment.orders);
    setToTile(moment.cell);
    changed();
}

void MoviqCharacter::changed()
{
    _onChanged();
}

QJsonObject MoviqCharacter::saveState() const
{
    QJsonArray orders;
    for (const MoviqOrder order : _orders.orders())
        orders.append(moviqOrderName(order));
    return {{"skinId", _skinId}, {"position", QJsonArray{_cell.x(), _cell.y()}}, {"orders", orders}};
}

void MoviqCharacter::loadState(const QJsonObject& data)
{
    std::vector<MoviqOrder> orders;
    // Unknown names are skipped, and orders beyond the limit are dropped.
    for (const auto& name : data.value("orders").toArray())
        if (const std::optional<MoviqOrder> order = moviqOrder(name.toString());
            order && int(orders.size()) < MOVIQ_MOST_ORDERS)
            orders.push_back(*order);
    _orders.set(orders);
    const QJsonArray position = data.value("position").toArray();
    // A missing or unfit number becomes -1. If the cell is not on the grid, the figure stays where
    // it is, so the level must be set before this call.
    const QPoint cell(position.at(0).toInt(-1), position.at(1).toInt(-1));
    const auto grid = Ref<MoviqGridView>(_grid);
    if (grid && grid->gridModel() && grid->gridModel()->contains(cell))
        setToTile(cell);
    _history.clear();
    _historyIndex = -1;
    saveCurrentStateInHistory();
    changed();
}

void MoviqCharacter::destroy()
{
    if (_actions) {
        // Ends the delayed call and the tweens of a run while the holder is still in place.
        _actions->destroy();
        _actions.reset();
    }
    Tween::killTweensOf(_holder);
    _holder->removeFromParent();
    _holder->removeChildren();
    _orders.setOnChanged({});
    _onChanged = {};
    _history.clear();
}

} // namespace vistrel
