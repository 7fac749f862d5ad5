/*
 * Shows a scrolling window of the score and lets the mouse paint on it. A press picks the value
 * for the whole stroke, and the moves and the release that follow, heard on the stage, write that
 * value into the cells they meet. Cell changes go through `paint`, which keeps the score and the
 * drawn squares in step. Scrolling moves the sheet with its notes and playhead, while the
 * background only slides within one measure.
 */
#include "tools/stepSequencer/view/ScoreView.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

ScoreView::ScoreView(const Ref<BitmapData>& measure) : _measure(measure)
{
    _background = addChild(make<Shape>());
    // One measure more than the window, so that the pattern can slide by up to a measure.
    _background->graphics().beginBitmapFill(_measure);
    _background->graphics().drawRect(0, 0, VISIBLE_WIDTH + MEASURE_WIDTH, HEIGHT);
    _background->graphics().endFill();
    _sheet = addChild(make<Sprite>());
    _notes = _sheet->addChild(make<Sprite>());
    _notes->setMouseEnabled(false);
    _notes->setMouseChildren(false);
    _playheadShape = _sheet->addChild(make<Shape>());
    _playheadShape->graphics().lineStyle(4, PLAYHEAD_COLOUR);
    _playheadShape->graphics().drawRect(2, 2, CELL - 4, HEIGHT - 4);
    setScrollRect(QRectF(0, 0, VISIBLE_WIDTH, HEIGHT));
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &ScoreView::press});
}

void ScoreView::load(const MusicScore& score)
{
    _score = score;
    _paintValue = true;
    for (const auto& [cell, square] : _squares)
        _notes->removeChild(square);
    _squares.clear();
    for (int column = 0; column < MusicScore::COLUMNS; ++column)
        for (int row = 0; row < MusicScore::ROWS; ++row)
            if (score.on(column, row))
                paint(column, row, true);
}

void ScoreView::paint(int column, int row, bool on)
{
    _score.set(column, row, on);
    // One number per cell: the row is below ROWS, so two cells never share a key.
    const int key = column * MusicScore::ROWS + row;
    const auto found = _squares.find(key);
    // Painting a cell with the value it already has changes nothing, so a stroke may cross a cell
    // many times without stacking squares.
    if (!on && found != _squares.end()) {
        _notes->removeChild(found->second);
        _squares.erase(found);
    } else if (on && found == _squares.end()) {
        const auto square = _notes->addChild(make<Shape>());
        square->graphics().beginFill(NOTE_COLOUR, NOTE_ALPHA);
        square->graphics().drawRect(column * CELL, row * CELL, CELL, CELL);
        square->graphics().endFill();
        _squares.emplace(key, square);
    }
}

void ScoreView::setPlayhead(int column)
{
    _playhead = std::clamp(column, 0, MusicScore::COLUMNS - 1);
    _playheadShape->setX(_playhead * CELL);
}

void ScoreView::setOffset(double offset)
{
    // An offset that is no finite number becomes 0; `std::clamp` alone would let NaN through.
    _offset = std::isfinite(offset) ? std::clamp(offset, 0.0, MAX_OFFSET) : 0;
    _sheet->setX(-_offset);
    // The pattern repeats at each measure, so only the remainder counts: an offset of two and a
    // half measures shifts the background by half a measure.
    _background->setX(-std::fmod(_offset, MEASURE_WIDTH));
}

std::optional<std::pair<int, int>> ScoreView::cellAt(QPointF stagePoint) const
{
    const QPointF local = globalToLocal(stagePoint);
    if (local.x() < 0 || local.y() < 0 || local.x() >= VISIBLE_WIDTH || local.y() >= HEIGHT)
        return std::nullopt;
    // With an offset of 50, a point at x 35 and y 45 gives (35 + 50) / 20 = column 4 and 45 / 20 =
    // row 2. The right and bottom edges are excluded above, which keeps the result inside the
    // score even at MAX_OFFSET.
    return std::pair{static_cast<int>((local.x() + _offset) / CELL), static_cast<int>(local.y() / CELL)};
}

void ScoreView::press(MouseEvent& event)
{
    event.stopPropagation();
    const auto cell = cellAt(event.stagePoint());
    if (!cell)
        return;
    // The first cell decides: starting on an empty cell paints, starting on a note erases.
    _paintValue = !_score.on(cell->first, cell->second);
    paint(cell->first, cell->second, _paintValue);
    // Drops the listeners of a stroke whose mouse-up never arrived, before new ones are added.
    endStroke();
    _strokeStage = stage();
    if (!_strokeStage)
        return;
    _strokeStage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &ScoreView::move});
    _strokeStage->addEventListener(Event::MOUSE_LEAVE, {this, &ScoreView::endStroke});
    for (const bool capture : {true, false})
        _strokeStage->addEventListener(MouseEvent::MOUSE_UP, {this, &ScoreView::release}, {capture});
}

void ScoreView::move(MouseEvent& event)
{
    const auto cell = cellAt(event.stagePoint());
    // Leaving the window ends the stroke; coming back with the button still down paints nothing
    // until a new press.
    if (!cell) {
        endStroke();
        return;
    }
    paint(cell->first, cell->second, _paintValue);
}

void ScoreView::release(MouseEvent& event)
{
    if (const auto cell = cellAt(event.stagePoint()))
        paint(cell->first, cell->second, _paintValue);
    endStroke();
}

void ScoreView::endStroke()
{
    if (const auto strokeStage = std::exchange(_strokeStage, {}))
        strokeStage->removeEventListeners(this);
}

void ScoreView::destroy()
{
    // The stroke's listeners sit on the stage, not on this view, so removing the view's own
    // listeners would leave them behind.
    endStroke();
    removeEventListeners(this);
    _squares.clear();
    removeChildren();
    _measure.reset();
}

} // namespace vistrel
