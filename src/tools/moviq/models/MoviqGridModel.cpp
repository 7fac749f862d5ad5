/*
 * Turns one level of JSON into a grid of tile kinds and answers questions about that grid. One
 * table ties each kind to its cell character and is searched in both directions. The read step
 * checks every row and cell before it makes a model, so a failure returns an empty reference and a
 * reason, not a half-filled level. The grid is stored row by row, while points carry the column in
 * x and the row in y.
 */
#include "tools/moviq/models/MoviqGridModel.h"

#include "tools/moviq/logic/MoviqOrders.h"

#include <QJsonObject>

#include <array>

namespace vistrel {

namespace {

constexpr std::array<std::pair<MoviqTileKind, const char*>, 6> CELLS{{{MoviqTileKind::Grass, "."},
                                                                      {MoviqTileKind::Tree, "#"},
                                                                      {MoviqTileKind::Water, "~"},
                                                                      {MoviqTileKind::Start, "S"},
                                                                      {MoviqTileKind::Goal, "G"},
                                                                      {MoviqTileKind::Star, "*"}}};
/// More would make tiles too small to see from the back of the class.
constexpr int MOST_CELLS = 16;

} // namespace

QString moviqCell(MoviqTileKind kind)
{
    for (const auto& [each, cell] : CELLS)
        if (each == kind)
            return cell;
    // Every kind of the enum has an entry in the table, so only a value outside the enum gets
    // here.
    return ".";
}

std::optional<MoviqTileKind> moviqTileKind(const QString& cell)
{
    for (const auto& [kind, each] : CELLS)
        if (cell == each)
            return kind;
    return std::nullopt;
}

bool moviqWalkable(MoviqTileKind kind)
{
    return kind != MoviqTileKind::Tree && kind != MoviqTileKind::Water;
}

bool MoviqGridModel::contains(QPoint cell) const
{
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < columns() && cell.y() < rows();
}

// The row comes first: the point (3, 1) reads the fourth cell of the second row. A cell outside
// the grid makes at() throw, so the point must pass contains() or come from a loop within rows and
// columns.
MoviqTileKind MoviqGridModel::kind(QPoint cell) const
{
    return _gridData.at(std::size_t(cell.y())).at(std::size_t(cell.x()));
}

QPoint MoviqGridModel::start() const
{
    for (int row = 0; row < rows(); ++row)
        for (int column = 0; column < columns(); ++column)
            if (kind({column, row}) == MoviqTileKind::Start)
                return {column, row};
    // Five rows give min(1, 4) = 1, and a single row gives min(1, 0) = 0.
    return {0, std::min(1, rows() - 1)};
}

int MoviqGridModel::stars() const
{
    int count = 0;
    for (const auto& row : _gridData)
        count += int(std::ranges::count(row, MoviqTileKind::Star));
    return count;
}

Ref<MoviqGridModel> MoviqGridModel::read(const QJsonValue& level, int id, QString& fault)
{
    const QJsonObject data = level.toObject();
    const QJsonArray grid = data.value("grid").toArray();
    // A missing grid, or one that is no array, becomes an empty array and fails here as well.
    if (grid.isEmpty() || grid.size() > MOST_CELLS) {
        fault = QString("level %1 has no grid of 1 to %2 rows").arg(id).arg(MOST_CELLS);
        return {};
    }
    std::vector<std::vector<MoviqTileKind>> rows;
    for (const auto& row : grid) {
        const QJsonArray cells = row.toArray();
        // The first row sets the length for the rest. The test for empty rows must come before
        // front(), which needs an element.
        if (cells.isEmpty() || cells.size() > MOST_CELLS ||
            (!rows.empty() && cells.size() != qsizetype(rows.front().size()))) {
            fault = QString("level %1 has rows of other lengths").arg(id);
            return {};
        }
        std::vector<MoviqTileKind> kinds;
        for (const auto& cell : cells) {
            const std::optional<MoviqTileKind> kind = moviqTileKind(cell.toString());
            if (!kind) {
                fault = QString("level %1 has a cell that is no tile").arg(id);
                return {};
            }
            kinds.push_back(*kind);
        }
        rows.push_back(std::move(kinds));
    }
    const auto model = make<MoviqGridModel>();
    model->setId(id);
    model->setGridData(std::move(rows));
    // The mask keeps the low 24 bits, so 0x1FF8800 becomes 0xFF8800. A missing colour becomes 0.
    model->setBackgroundColor(Rgb(data.value("backgroundColor").toInteger() & 0xFFFFFF));
    model->setBackgroundSpriteName(data.value("backgroundSprite").toString());
    QStringList cards;
    // An unknown card name is left out and the level still loads, unlike an unknown cell, which
    // fails it. Repeated names stay.
    for (const auto& card : data.value("inventoryTiles").toArray())
        if (moviqOrder(card.toString()))
            cards.append(card.toString());
    model->setInventoryTiles(cards);
    return model;
}

void MoviqGridModel::destroy()
{
    _inventoryTiles.clear();
    _gridData.clear();
}

} // namespace vistrel
