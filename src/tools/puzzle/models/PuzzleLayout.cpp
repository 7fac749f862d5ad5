/*
 * Tracks where the pieces of a puzzle lie and which are joined, and decides when a dropped piece
 * joins its neighbours. The links are the shared state: chunk walks them, and setDragId,
 * chunkBounds and lineUp act on the group it finds, so a link has to be set before the group is
 * marked or moved. A drop goes through snapIfCorrect, which finds candidates by position, checks
 * them against the grid and pulls the group into line. save and load carry positions and links
 * through JSON and leave drag ids out.
 */
#include "tools/puzzle/models/PuzzleLayout.h"

#include "platform/data/Values.h"
#include "tools/puzzle/models/PuzzleEnum.h"

#include <QJsonObject>

#include <cmath>

namespace vistrel {

namespace {

using namespace PuzzleEnum;

// Indexed by side number, so the order must follow the numbering of the sides. save and load share
// these keys; changing one would lose the links of boards already stored.
const std::array<const char*, 4> LINK_KEYS{"topPiece", "rightPiece", "bottomPiece", "leftPiece"};

bool near(double value, double target)
{
    return value >= target - PuzzleLayout::SNAP_ACCURACY && value <= target + PuzzleLayout::SNAP_ACCURACY;
}

} // namespace

// At least one column is kept because row() and column() divide by it. The piece list is sized
// from the clamped values, which works because _rows and _columns are declared before it.
PuzzleLayout::PuzzleLayout(int rows, int columns, QSizeF cell)
    : _rows(std::max(rows, 0)), _columns(std::max(columns, 1)), _cell(cell), _pieces(std::size_t(_rows * _columns))
{}

// Row and column are tested apart, since an index alone would wrap: in a grid of 3 columns, the
// place right of piece 2 would come out as 3, the start of the next row, instead of -1.
int PuzzleLayout::neighbour(int piece, unsigned side) const
{
    const auto [down, right] = step(side);
    const int r = row(piece) + down;
    const int c = column(piece) + right;
    return r >= 0 && r < _rows && c >= 0 && c < _columns ? index(r, c) : -1;
}

void PuzzleLayout::link(int piece, unsigned side)
{
    const int other = neighbour(piece, side);
    if (other < 0)
        return;
    // Both ends are marked together, so that chunk finds the same group from either piece.
    // Positions stay as they are.
    _pieces.at(std::size_t(piece)).links.at(side) = true;
    _pieces.at(std::size_t(other)).links.at(opposite(side)) = true;
}

void PuzzleLayout::setDragId(int piece, const QString& id)
{
    for (const int member : chunk(piece))
        _pieces.at(std::size_t(member)).dragId = id;
}

std::vector<int> PuzzleLayout::chunk(int piece) const
{
    std::vector<int> members{piece};
    std::vector<bool> seen(_pieces.size());
    seen.at(std::size_t(piece)) = true;
    // The list is also the queue and grows while it is walked, so it is read by index; push_back
    // could invalidate an iterator. The seen flags end the walk when links form a ring, such as
    // four pieces joined in a square.
    for (std::size_t at = 0; at < members.size(); ++at)
        for (unsigned side = 0; side < 4; ++side)
            if (linked(members[at], side)) {
                const int other = neighbour(members[at], side);
                if (!seen.at(std::size_t(other))) {
                    seen.at(std::size_t(other)) = true;
                    members.push_back(other);
                }
            }
    return members;
}

PuzzleLayout::ChunkBounds PuzzleLayout::chunkBounds(int piece) const
{
    // Bounds are grid rows and columns, not distances, and both ends are included: a single piece
    // has top equal to bottom and left equal to right.
    ChunkBounds bounds{.top = row(piece), .right = column(piece), .bottom = row(piece), .left = column(piece)};
    bounds.members = chunk(piece);
    for (const int member : bounds.members) {
        bounds.top = std::min(bounds.top, row(member));
        bounds.bottom = std::max(bounds.bottom, row(member));
        bounds.left = std::min(bounds.left, column(member));
        bounds.right = std::max(bounds.right, column(member));
    }
    return bounds;
}

std::vector<PuzzleLayout::Candidate> PuzzleLayout::checkBounds(int piece) const
{
    std::vector<Candidate> found;
    const QPointF own = position(piece);
    const double w = _cell.width();
    const double h = _cell.height();
    for (int other = 0; other < count(); ++other) {
        if (other == piece)
            continue;
        const QPointF at = position(other);
        // With cells 100 high, a piece at (0, 0) matches another at (5, 110): 0 + 100 is within 20
        // of 110 and 0 is within 20 of 5, so this piece lies at the other's TOP.
        if (near(own.x(), at.x()) && near(own.y() + h, at.y()))
            found.push_back({other, TOP});
        if (near(own.x(), at.x()) && near(own.y() - h, at.y()))
            found.push_back({other, BOTTOM});
        if (near(own.x(), at.x() - w) && near(own.y(), at.y()))
            found.push_back({other, LEFT});
        if (near(own.x(), at.x() + w) && near(own.y(), at.y()))
            found.push_back({other, RIGHT});
    }
    return found;
}

bool PuzzleLayout::snapIfCorrect(int piece, std::vector<int>* joined)
{
    std::vector<bool> visited(_pieces.size());
    return snapFrom(piece, -1, visited, joined);
}

// Joins one piece, then walks on through its links, those just made included, with visited shared
// by the whole walk so that no piece is tried twice. Missing links inside a chunk are filled in as
// well: in a 2 by 2 grid linked 0-1, 1-3 and 3-2, pieces 0 and 2 already lie one cell apart and
// get the link that isComplete asks for.
bool PuzzleLayout::snapFrom(int piece, int source, std::vector<bool>& visited, std::vector<int>* joined)
{
    visited.at(std::size_t(piece)) = true;
    bool any = false;
    for (const Candidate& candidate : checkBounds(piece)) {
        // The candidate lies on the opposite side of this piece from where this piece lies of it.
        const unsigned side = opposite(candidate.relation);
        if (neighbour(piece, side) != candidate.piece || linked(piece, side))
            continue;
        const QString dragging = dragId(candidate.piece);
        // The link comes first so that setDragId and lineUp reach the merged chunk. The piece is
        // then set exactly beside the candidate before lineUp measures from it, which brings its
        // old chunk along.
        link(piece, side);
        setPosition(piece, besideFrom(candidate.piece, candidate.relation));
        // A piece dropped against a chunk that another pointer drags joins that drag.
        setDragId(piece, dragging);
        lineUp(piece);
        if (joined)
            joined->push_back(candidate.piece);
        any = true;
    }
    for (unsigned side = 0; side < 4; ++side) {
        const int other = linked(piece, side) ? neighbour(piece, side) : -1;
        // The call stands before "any" because the other order would skip the rest of the walk
        // once a join was made.
        if (other >= 0 && other != source && !visited.at(std::size_t(other)))
            any = snapFrom(other, piece, visited, joined) || any;
    }
    return any;
}

QPointF PuzzleLayout::besideFrom(int source, unsigned side) const
{
    const QPointF at = position(source);
    switch (side) {
    case TOP:
        return {at.x(), at.y() - _cell.height()};
    case RIGHT:
        return {at.x() + _cell.width(), at.y()};
    case BOTTOM:
        return {at.x(), at.y() + _cell.height()};
    default:
        return {at.x() - _cell.width(), at.y()};
    }
}

void PuzzleLayout::lineUp(int piece)
{
    const QPointF origin = position(piece);
    for (const int member : chunk(piece))
        setPosition(member, origin + QPointF((column(member) - column(piece)) * _cell.width(),
                                             (row(member) - row(piece)) * _cell.height()));
}

QPointF PuzzleLayout::keptInside(int piece, QSizeF field) const
{
    const ChunkBounds bounds = chunkBounds(piece);
    const double w = _cell.width();
    const double h = _cell.height();
    const double left = (column(piece) - bounds.left) * w;
    const double right = (bounds.right - column(piece)) * w;
    const double top = (row(piece) - bounds.top) * h;
    const double bottom = (bounds.bottom - row(piece)) * h;
    // A cell 105 wide gives 31, then a margin of 15. In a field 800 wide, a single such piece at x
    // = 750 would end at 855, so it is put at 800 - 105 - 15 = 680. The left and top edges are
    // tested first and win when a chunk is larger than the field.
    const double marginX = std::floor(std::floor(0.3 * w) / 2);
    const double marginY = std::floor(std::floor(0.3 * h) / 2);
    QPointF at = position(piece);
    if (at.x() - left < 0)
        at.setX(left + marginX);
    else if (at.x() + right + w > field.width())
        at.setX(field.width() - right - w - marginX);
    if (at.y() - top < 0)
        at.setY(top + marginY);
    else if (at.y() + bottom + h > field.height())
        at.setY(field.height() - bottom - h - marginY);
    return at;
}

bool PuzzleLayout::isComplete() const
{
    // An empty grid has no side left to fail the test below, so it is ruled out here.
    if (count() == 0)
        return false;
    for (int piece = 0; piece < count(); ++piece)
        for (unsigned side = 0; side < 4; ++side)
            if (neighbour(piece, side) >= 0 && !linked(piece, side))
                return false;
    return true;
}

QJsonArray PuzzleLayout::save() const
{
    QJsonArray rows;
    for (int r = 0; r < _rows; ++r) {
        QJsonArray entries;
        for (int c = 0; c < _columns; ++c) {
            const int piece = index(r, c);
            QJsonObject entry{{"x", position(piece).x()}, {"y", position(piece).y()}};
            for (unsigned side = 0; side < 4; ++side)
                if (linked(piece, side)) {
                    const int other = neighbour(piece, side);
                    entry[LINK_KEYS.at(side)] = QJsonArray{row(other), column(other)};
                }
            entries.append(entry);
        }
        rows.append(entries);
    }
    return rows;
}

std::optional<PuzzleLayout> PuzzleLayout::load(const QJsonArray& rows, int rowCount, int columnCount, QSizeF cell,
                                               const std::function<QPointF()>& unplaced)
{
    PuzzleLayout layout(rowCount, columnCount, cell);
    if (rows.size() < rowCount)
        return std::nullopt;
    const auto entry = [&](int piece) {
        return rows.at(layout.row(piece)).toArray().at(layout.column(piece)).toObject();
    };
    const auto names = [&](const QJsonObject& from, unsigned side, int target) {
        const QJsonArray place = from.value(LINK_KEYS.at(side)).toArray();
        return place.size() == 2 && place.at(0).isDouble() && place.at(1).isDouble() &&
               place.at(0).toDouble() == layout.row(target) && place.at(1).toDouble() == layout.column(target);
    };
    for (int r = 0; r < rowCount; ++r)
        if (rows.at(r).toArray().size() < columnCount)
            return std::nullopt;
    std::vector<bool> placed(std::size_t(layout.count()), false);
    for (int piece = 0; piece < layout.count(); ++piece) {
        const QJsonObject own = entry(piece);
        const double x = toNumber(own.value("x"));
        const double y = toNumber(own.value("y"));
        if (own.contains("x") && own.contains("y") && std::isfinite(x) && std::isfinite(y)) {
            layout.setPosition(piece, {x, y});
            placed.at(std::size_t(piece)) = true;
        } else if (!unplaced) {
            return std::nullopt;
        }
        for (unsigned side = 0; side < 4; ++side) {
            const int other = layout.neighbour(piece, side);
            if (other >= 0 && names(own, side, other) && names(entry(other), opposite(side), piece))
                layout.link(piece, side);
        }
    }
    // A piece that lost its place but is joined to a neighbour lies beside it, as a join holds them; one joined to no
    // placed piece lies scattered, and the pieces joined to it beside it.
    const auto placeBesideJoined = [&] {
        // Passes repeat until one places nothing, since places can spread against the piece order.
        // With 0-1-2 joined in a row and just 2 placed, the first pass places 1, the second 0, and
        // the third ends the loop.
        for (bool moved = true; moved;) {
            moved = false;
            for (int piece = 0; piece < layout.count(); ++piece)
                for (unsigned side = 0; side < 4 && !placed.at(std::size_t(piece)); ++side) {
                    const int other = layout.neighbour(piece, side);
                    if (other >= 0 && layout.linked(piece, side) && placed.at(std::size_t(other))) {
                        layout.setPosition(piece, layout.besideFrom(other, opposite(side)));
                        placed.at(std::size_t(piece)) = moved = true;
                    }
                }
        }
    };
    placeBesideJoined();
    for (int piece = 0; piece < layout.count(); ++piece)
        if (!placed.at(std::size_t(piece))) {
            // An empty function cannot be called here, as a missing place has then already ended
            // the load. Spreading at once from this piece keeps its joined pieces from being
            // scattered on their own.
            layout.setPosition(piece, unplaced());
            placed.at(std::size_t(piece)) = true;
            placeBesideJoined();
        }
    return layout;
}

} // namespace vistrel
