/*
 * Runs a jigsaw on one field, with a layout model that knows where pieces lie and which are
 * joined, and sprites that show it. build() checks the options, fills the layout from a saved
 * state or by scattering, makes the sprites and leaves their drawing to a job. Mouse and fingers
 * share one path, grab(), moveHeld() and release(), under a pointer id that keys the maps of held
 * things and grab offsets. A dragged chunk moves in the layout first and then, through place(), on
 * the screen. Completion is latched, ends the dragging of pieces and brings in the whole picture.
 */
#include "tools/puzzle/Puzzle.h"

#include "core/util/time/AsyncUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "tools/puzzle/PuzzleReward.h"
#include "tools/puzzle/models/PuzzleEnum.h"
#include "tools/puzzle/models/PuzzleRules.h"
#include "tools/puzzle/pieces/Piece.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

using namespace PuzzleEnum;

constexpr auto GLIDE = 0.3s;
// How far inside the field the finished picture comes to rest after it was dropped across an edge.
constexpr double PICTURE_MARGIN = 14;
// The mouse's key in _held. Finger keys are decimal numbers, so the two cannot collide.
const QString MOUSE = QStringLiteral("mouse");
const QPointF REWARD_PLACE{425, 235};

bool coinFlip()
{
    return PuzzleRules::randomRange(0, 1, Random::next()) >= 1;
}

} // namespace

// The scale goes on the bitmap and not on this sprite, so the sprite's own position stays in field
// units. It starts hidden and is shown by complete().
CompletedPuzzleImage::CompletedPuzzleImage(const Ref<BitmapData>& image, double scale)
{
    addChild(make<Bitmap>(image))->setScale(scale);
    setVisible(false);
}

Puzzle::Puzzle(Options options) : _options(std::move(options))
{
    setScrollRect(QRectF(QPointF(), _options.field));
}

// Takes effect once. When an option is refused it returns with _built still false, and layout(),
// piecesAmount() and saveState() then answer as for an empty puzzle.
void Puzzle::build()
{
    if (_built || !_options.image || _options.image->width() <= 0)
        return;
    const auto grid = gridFor(_options.amount);
    // An empty offered list refuses each amount, and curved pieces are refused here as well.
    if (!grid || std::ranges::find(_options.offered, _options.amount) == _options.offered.end() ||
        (_options.type != SQUARE && _options.type != CLASSIC))
        return;
    const QSizeF cell(PUZZLE_SIZE / grid->columns, PUZZLE_SIZE / grid->rows);
    _layout = PuzzleLayout(grid->rows, grid->columns, cell);
    // Set before the listeners are switched on below, because activateListeners() stays off while
    // this is false.
    _built = true;
    const int side = _options.image->width();
    // Whole-number division drops the remainder: a picture 1000 pixels wide in 3 columns gives
    // 333. The width serves for both directions, so the picture has to be square.
    _notchModel = make<NotchModel>(unsigned(side / grid->columns), unsigned(side / grid->rows));
    // readSaved() changes the layout and records only when it succeeds, so a refused arrangement
    // simply falls through to a fresh scatter.
    _restoring = _options.saved && readSaved(*_options.saved);
    if (!_restoring) {
        makeRecords();
        const bool classic = _options.type == CLASSIC;
        for (int piece = 0; piece < _layout.count(); ++piece)
            _layout.setPosition(
                piece, PuzzleRules::scatter(
                           {.field = _options.field, .piece = cell, .classic = classic, .miniMap = _options.miniMap},
                           [] { return Random::next(); }));
    }
    // Sprites are appended in layout order, so one index addresses the layout, _records and
    // _pieces alike. Classic pieces take their record here, which is why the records must be
    // filled first.
    for (int piece = 0; piece < _layout.count(); ++piece) {
        const int row = _layout.row(piece);
        const int column = _layout.column(piece);
        _pieces.push_back(
            addChild(_options.type == CLASSIC
                         ? Ref<Piece>(make<ClassicPiece>(row, column, _notchModel, _records.at(std::size_t(piece))))
                         : Ref<Piece>(make<SquarePiece>(row, column))));
        _pieces.back()->setPosition(_layout.position(piece));
    }
    // Needs all the sprites in place, since it reorders existing children.
    if (_restoring)
        restack(*_options.saved);
    _job = make<AsyncUtil>();
    _job->createGreenThread({.process = {this, &Puzzle::drawPiece},
                             .itemCount = _layout.count(),
                             .budget = 100ms,
                             .onComplete = {this, &Puzzle::piecesDrawn}});
    // Listening begins while the pieces are still being drawn; grab() turns away those that are
    // not drawn yet.
    activateListeners(true);
}

// Works on local copies and stores them only after the last check, so that returning false leaves
// this puzzle as it was.
bool Puzzle::readSaved(const QJsonObject& saved)
{
    // A piece whose place was lost lies scattered as in a new puzzle; the others come back where they were.
    const PuzzleRules::ScatterArea area{.field = _options.field,
                                        .piece = _layout.cell(),
                                        .classic = _options.type == CLASSIC,
                                        .miniMap = _options.miniMap};
    const auto read =
        PuzzleLayout::load(saved.value("piecePositions").toArray(), _layout.rows(), _layout.columns(), _layout.cell(),
                           [&] { return PuzzleRules::scatter(area, [] { return Random::next(); }); });
    if (!read)
        return false;
    PuzzleLayout restored = *read;
    // Only classic pieces have outlines to restore. Other types get empty records, one per piece,
    // to keep the indices matching.
    if (_options.type == CLASSIC) {
        const QJsonArray rows = saved.value("piecePositions").toArray();
        std::vector<PieceNotchModel> records;
        for (int piece = 0; piece < restored.count(); ++piece) {
            const QJsonObject entry = rows.at(restored.row(piece)).toArray().at(restored.column(piece)).toObject();
            if (!entry.value("pieceNotchModel").isObject())
                return false;
            records.emplace_back().loadState(entry.value("pieceNotchModel").toObject());
        }
        // Every inner edge a tab against a blank of the same outline, every border side straight.
        for (int piece = 0; piece < restored.count(); ++piece)
            for (unsigned side = 0; side < 4; ++side) {
                const PieceNotchModel::Side& own = records.at(std::size_t(piece)).sides.at(side);
                const int other = restored.neighbour(piece, side);
                if (other < 0 ? own.shape != NONE : own.shape != CLASSIC)
                    return false;
                if (other >= 0) {
                    // Facing sides must agree in shape and variation but differ in type: two sides
                    // that both have type true could not interlock and refuse the whole state.
                    // Each inner edge is met twice, once from either piece.
                    const PieceNotchModel::Side& facing = records.at(std::size_t(other)).sides.at(opposite(side));
                    if (facing.shape != own.shape || facing.variation != own.variation || facing.type == own.type)
                        return false;
                }
            }
        _records = std::move(records);
    } else {
        _records.assign(std::size_t(restored.count()), {});
    }
    // Joined pieces lie one cell apart, and every chunk within the field.
    std::vector<bool> settled(std::size_t(restored.count()));
    // The lowest piece of a chunk is its anchor. If 0 and 1 are joined, 0 places both and 1 is
    // then skipped, so it cannot move the chunk again.
    for (int piece = 0; piece < restored.count(); ++piece) {
        if (settled.at(std::size_t(piece)))
            continue;
        restored.lineUp(piece);
        // This moves the anchor alone; the second lineUp() brings the rest of the chunk after it.
        restored.setPosition(piece, restored.keptInside(piece, _options.field));
        restored.lineUp(piece);
        for (const int member : restored.chunk(piece))
            settled.at(std::size_t(member)) = true;
    }
    _layout = std::move(restored);
    return true;
}

// Relies on the neighbours above and to the left having lower indices, so that their right and
// bottom sides are already decided when a piece copies them.
void Puzzle::makeRecords()
{
    _records.assign(std::size_t(_layout.count()), {});
    if (_options.type != CLASSIC)
        return;
    // Each inner edge is decided once, by the piece above it or to its left.
    for (int piece = 0; piece < _layout.count(); ++piece) {
        auto& sides = _records.at(std::size_t(piece)).sides;
        for (const unsigned side : {TOP, LEFT}) {
            const int other = _layout.neighbour(piece, side);
            if (other < 0)
                continue;
            const PieceNotchModel::Side& facing = _records.at(std::size_t(other)).sides.at(opposite(side));
            // The copy turns the type round: a left neighbour whose right side has type true gives
            // this piece a left side with type false. readSaved() demands the same match when the
            // puzzle is opened again.
            sides.at(side) = {.shape = facing.shape, .type = !facing.type, .variation = facing.variation};
        }
        // Border sides are skipped and keep their default value.
        for (const unsigned side : {RIGHT, BOTTOM})
            if (_layout.neighbour(piece, side) >= 0)
                sides.at(side) = {.shape = CLASSIC, .type = coinFlip(), .variation = MIDDLE};
    }
}

// Reads the picture through _options, so the job must be stopped before destroy() lets go of the
// image.
void Puzzle::drawPiece(int index)
{
    _pieces.at(std::size_t(index))->draw(*_options.image, _layout.rows(), _layout.columns());
}

bool Puzzle::drawing() const
{
    return _job && _job->running();
}

// Makes the whole picture once the pieces are drawn. A restored puzzle that was already finished
// is completed here, because no drop will come to do it.
void Puzzle::piecesDrawn()
{
    // Brings the picture to the size of the laid-out puzzle: one twice as wide as PUZZLE_SIZE gets
    // a scale of 0.5.
    const double scale = PUZZLE_SIZE / _options.image->width();
    _completed = addChild(make<CompletedPuzzleImage>(_options.image, scale));
    if (_restoring && isComplete())
        complete();
}

// Latches the answer. Once the layout has been found complete the flag stays set, and grab() reads
// it to refuse further piece drags.
bool Puzzle::isComplete()
{
    if (!_completeFlag && _built && _layout.isComplete())
        _completeFlag = true;
    return _completeFlag;
}

// Does nothing before piecesDrawn() has made the picture, and nothing a second time, since _reward
// then exists.
void Puzzle::complete()
{
    if (!_completed || _reward)
        return;
    _reward = addChild(make<PuzzleReward>(_options.assets));
    _reward->setPosition(REWARD_PLACE);
    // All pieces are joined by now, so the first one's place is the corner of the whole picture,
    // and the change happens on the spot.
    _completed->setPosition(_layout.position(0));
    _completed->setVisible(true);
    // Directly below the reward, which was added last. With 12 children the reward has index 11
    // and the picture goes to 10, above pieces and mini map.
    setChildIndex(_completed, numChildren() - 2);
    for (const auto& piece : _pieces)
        piece->setVisible(false);
}

// Brings one sprite to where the layout already has its piece; the layout itself is not changed
// here.
void Puzzle::place(int piece, bool glide)
{
    const Ref<Piece>& view = _pieces.at(std::size_t(piece));
    const QPointF target = _layout.position(piece);
    // A glide still running would go on writing x and y and pull the sprite away from the new
    // target.
    Tween::killTweensOf(view);
    if (glide) {
        Tween::to(view, GLIDE, {.x = target.x(), .y = target.y()});
        return;
    }
    // A piece that moves right, or only down, comes to the front once in a drag.
    if (target.x() > view->x() || (target.y() > view->y() && !view->raised())) {
        addChild(view);
        view->setRaised(true);
    }
    view->setPosition(target);
}

// A piece's "stack" is its place from the bottom among the pieces. A lesson that lacks it, or whose places are no
// order of all pieces, keeps the pieces stacked row by row.
void Puzzle::restack(const QJsonObject& saved)
{
    const QJsonArray rows = saved.value("piecePositions").toArray();
    // Holds the piece for each place, with -1 for a place not yet taken.
    std::vector<int> byPlace(std::size_t(_layout.count()), -1);
    for (int piece = 0; piece < _layout.count(); ++piece) {
        const QJsonValue place =
            rows.at(_layout.row(piece)).toArray().at(_layout.column(piece)).toObject().value("stack");
        // Anything but a whole number within the count is refused, and so is a place named twice:
        // 0, 1, 1, 3 fails at the second 1. As many distinct places as pieces leave no -1 behind
        // for the loop below. Returning early is harmless because no sprite has been moved yet.
        const double number = place.toDouble(-1);
        if (!place.isDouble() || number != std::floor(number) || number < 0 || number >= _layout.count() ||
            byPlace.at(std::size_t(number)) >= 0)
            return;
        byPlace.at(std::size_t(number)) = piece;
    }
    for (const int piece : byPlace)
        addChild(_pieces.at(std::size_t(piece)));
}

// An unbuilt puzzle writes an empty list of positions.
QJsonObject Puzzle::saveState() const
{
    if (!_built)
        return {{"piecePositions", QJsonArray()}};
    QJsonArray rows = _layout.save();
    std::vector<std::pair<int, int>> depths;
    depths.reserve(std::size_t(_layout.count()));
    for (int piece = 0; piece < _layout.count(); ++piece)
        depths.emplace_back(getChildIndex(_pieces.at(std::size_t(piece))), piece);
    // Child indices may have gaps, as other children can lie between pieces, so they are turned
    // into places without gaps. Pieces 0, 1, 2 at child indices 4, 0, 2 sort to the order 1, 2, 0
    // and are saved with the stacks 2, 0, 1.
    std::ranges::sort(depths);
    std::vector<int> stack(depths.size());
    for (std::size_t place = 0; place < depths.size(); ++place)
        stack.at(std::size_t(depths.at(place).second)) = int(place);
    for (int r = 0; r < _layout.rows(); ++r) {
        // Qt's JSON arrays and objects are values, so row and entry are copies; without the two
        // replace() calls the additions would be lost.
        QJsonArray row = rows.at(r).toArray();
        for (int c = 0; c < _layout.columns(); ++c) {
            QJsonObject entry = row.at(c).toObject();
            const auto piece = std::size_t(_layout.index(r, c));
            if (_options.type == CLASSIC)
                entry["pieceNotchModel"] = _records.at(piece).saveState();
            entry["stack"] = stack.at(piece);
            row.replace(c, entry);
        }
        rows.replace(r, row);
    }
    return {{"piecePositions", rows}};
}

// Governs only the start of a drag. The move and release listeners sit on the stage and are added
// and removed by the handlers themselves.
void Puzzle::activateListeners(bool state)
{
    _listening = state && _built;
    setEventListener(_listening, MouseEvent::MOUSE_DOWN, {this, &Puzzle::onMouseDown});
    setEventListener(_listening, TouchEvent::TOUCH_BEGIN, {this, &Puzzle::touchBegin});
}

void Puzzle::onMouseDown(MouseEvent& event)
{
    if (!grab(event.targetAs<DisplayObject>(), event.stagePoint(), MOUSE))
        return;
    // The page would take the press for moving the tool.
    event.stopPropagation();
    // Kept so that the listeners are later taken off the same stage, even if this sprite has left
    // it by then. They sit on the stage so that a drag goes on outside the field.
    _listenedStage = stage();
    stage()->addEventListener(MouseEvent::MOUSE_MOVE, {this, &Puzzle::onMouseMove});
    stage()->addEventListener(MouseEvent::MOUSE_UP, {this, &Puzzle::onMouseUp});
}

void Puzzle::onMouseMove(MouseEvent& event)
{
    moveHeld(MOUSE, event.stagePoint());
}

void Puzzle::onMouseUp(MouseEvent& event)
{
    if (const Ref<Stage> listened = _listenedStage) {
        listened->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &Puzzle::onMouseMove});
        listened->removeEventListener(MouseEvent::MOUSE_UP, {this, &Puzzle::onMouseUp});
    }
    release(MOUSE, event.stagePoint());
}

// The first finger comes as the mouse too, and drags through that.
void Puzzle::touchBegin(TouchEvent& event)
{
    if (event.isPrimaryTouchPoint)
        return;
    const QString id = QString::number(event.touchPointID);
    // A finger that already holds something is ignored here, so it cannot be counted twice.
    if (_held.contains(id) || !grab(event.targetAs<DisplayObject>(), event.stagePoint(), id))
        return;
    event.stopPropagation();
    // Counts the fingers that hold something. The first one adds the stage listeners and the last
    // one removes them: with two fingers the count goes 1, 2, 1, 0, and only the 0 ends listening.
    if (_touches++ == 0) {
        _listenedStage = stage();
        stage()->addEventListener(TouchEvent::TOUCH_MOVE, {this, &Puzzle::touchMove});
        stage()->addEventListener(TouchEvent::TOUCH_END, {this, &Puzzle::touchEnd});
    }
}

void Puzzle::touchMove(TouchEvent& event)
{
    moveHeld(QString::number(event.touchPointID), event.stagePoint());
}

void Puzzle::touchEnd(TouchEvent& event)
{
    const QString id = QString::number(event.touchPointID);
    // A finger that grabbed nothing was never counted and must not count down. The first finger
    // stops here too, since its drag is held under the mouse's key.
    if (!_held.contains(id))
        return;
    release(id, event.stagePoint());
    if (--_touches <= 0) {
        _touches = 0;
        if (const Ref<Stage> listened = _listenedStage) {
            listened->removeEventListener(TouchEvent::TOUCH_MOVE, {this, &Puzzle::touchMove});
            listened->removeEventListener(TouchEvent::TOUCH_END, {this, &Puzzle::touchEnd});
        }
    }
}

// Climbs from the touched object to this sprite until it meets the finished picture or a piece.
// False means nothing was taken, and the caller lets the event pass on.
bool Puzzle::grab(const Ref<DisplayObject>& target, QPointF stagePoint, const QString& id)
{

    const QPointF point = globalToLocal(stagePoint);
    for (Ref<DisplayObject> at = target; at && at.get() != this; at = at->parent()) {
        if (const auto image = at.as<CompletedPuzzleImage>()) {
            // Two pointers cannot hold the picture at once.
            if (!image->visible() || !image->dragId.isEmpty())
                return false;
            Tween::killTweensOf(image);
            image->dragId = id;
            _held[id] = -1;
            // Keeps the grabbed spot under the pointer: a picture at (100, 80) pressed at (130,
            // 100) gives (-30, -20), so a move to (200, 150) puts it at (170, 130).
            _grabOffsets[id] = image->position() - point;
            return true;
        }
        if (const auto view = at.as<Piece>()) {
            const int piece = _layout.index(view->row(), view->column());
            if (_completeFlag || !view->drawn() || !_layout.dragId(piece).isEmpty())
                return false;
            // A chunk still gliding is taken where it is now.
            _layout.setPosition(piece, view->position());
            _layout.lineUp(piece);
            for (const int member : _layout.chunk(piece))
                Tween::killTweensOf(_pieces.at(std::size_t(member)));
            _layout.setDragId(piece, id);
            _held[id] = piece;
            _grabOffsets[id] = view->position() - point;
            return true;
        }
    }
    return false;
}

// An id that holds nothing is ignored, so the callers need not check first.
void Puzzle::moveHeld(const QString& id, QPointF stagePoint)
{
    const auto held = _held.find(id);
    if (held == _held.end())
        return;
    const QPointF to = globalToLocal(stagePoint) + _grabOffsets[id];
    if (held->second < 0) {
        if (_completed && _completed->dragId == id)
            _completed->setPosition(to);
        return;
    }
    const int piece = held->second;
    if (_layout.dragId(piece) != id)
        return;
    // The held piece leads; lineUp() sets the rest of its chunk by it, and then the sprites
    // follow.
    _layout.setPosition(piece, to);
    _layout.lineUp(piece);
    for (const int member : _layout.chunk(piece))
        place(member, false);
}

void Puzzle::release(const QString& id, QPointF stagePoint)
{
    const auto held = _held.find(id);
    if (held == _held.end())
        return;
    const int piece = held->second;
    // Must come before the erasing, because it looks the id up in both maps. It takes in the last
    // stretch up to the point of release.
    moveHeld(id, stagePoint);
    _held.erase(held);
    _grabOffsets.erase(id);
    if (piece >= 0) {
        releasePiece(piece, id, stagePoint);
        return;
    }
    if (!_completed)
        return;
    _completed->dragId.clear();
    // Only a crossed edge moves the picture. In a field 850 wide, one dropped at x -20 goes to 14,
    // one dropped at x 5 stays, and one reaching past the right edge ends at 836.
    const QSizeF size(PUZZLE_SIZE, PUZZLE_SIZE);
    QPointF at = _completed->position();
    if (at.x() < 0)
        at.setX(PICTURE_MARGIN);
    else if (at.x() + size.width() > _options.field.width())
        at.setX(_options.field.width() - size.width() - PICTURE_MARGIN);
    if (at.y() < 0)
        at.setY(PICTURE_MARGIN);
    else if (at.y() + size.height() > _options.field.height())
        at.setY(_options.field.height() - size.height() - PICTURE_MARGIN);
    if (at != _completed->position())
        Tween::to(_completed, GLIDE, {.x = at.x(), .y = at.y()});
}

void Puzzle::releasePiece(int piece, const QString& id, QPointF)
{
    if (_layout.dragId(piece) == id)
        _layout.setDragId(piece, {});
    // Lets the chunk come to the front again in its next drag.
    for (const int member : _layout.chunk(piece))
        _pieces.at(std::size_t(member))->setRaised(false);
    std::vector<int> joined;
    // Joining is tried at the place of the drop, before the chunk is pulled into the field.
    if (!_layout.checkBounds(piece).empty() && _layout.snapIfCorrect(piece, &joined)) {
        for (const int other : joined)
            addChild(_pieces.at(std::size_t(other)));
        for (const int member : _layout.chunk(piece))
            place(member, false);
        // Returns before the correction below, so the picture appears just where the last piece
        // joined.
        if (isComplete()) {
            complete();
            return;
        }
    }
    const QPointF inside = _layout.keptInside(piece, _options.field);
    // A chunk that was dropped wholly inside is already in place and needs no glide. The layout
    // takes the final place at once while the sprites still travel, which is why grab() reads the
    // sprite's position.
    const bool glide = inside != _layout.position(piece);
    _layout.setPosition(piece, inside);
    _layout.lineUp(piece);
    for (const int member : _layout.chunk(piece))
        place(member, glide);
}

void Puzzle::destroy()
{
    // The job goes first, since its steps use the pieces and the picture that are released below.
    if (_job)
        _job->destroy();
    // Also ends a drag that is still going on, whose listeners sit on the stage and not on this
    // sprite.
    if (const Ref<Stage> listened = std::exchange(_listenedStage, {}))
        listened->removeEventListeners(this);
    activateListeners(false);
    for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece) {
        Tween::killTweensOf(*piece);
        (*piece)->destroy();
    }
    _pieces.clear();
    _held.clear();
    _grabOffsets.clear();
    if (_completed)
        Tween::killTweensOf(_completed);
    _completed = nullptr;
    if (_reward)
        _reward->destroy();
    _reward = nullptr;
    // Comes after the pieces, because the classic ones were built with this model.
    if (_notchModel)
        _notchModel->destroy();
    _options.image = nullptr;
    removeChildren();
    removeFromParent();
    Sprite::destroy();
}

} // namespace vistrel
