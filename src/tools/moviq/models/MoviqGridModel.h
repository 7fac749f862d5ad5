#pragma once

#include "core/style/BaseStyles.h"

#include <QJsonArray>
#include <QPoint>
#include <QStringList>

#include <vector>

namespace vistrel {

/// What a cell of a level is. A cell of the configuration is one character: "." grass, "#" a tree, "~" water,
/// "S" the start, "G" the flag and "*" a star on grass.
enum class MoviqTileKind { Grass, Tree, Water, Start, Goal, Star };

/// The cell's character for a kind, and the kind of a cell; no kind for an unknown cell.
QString moviqCell(MoviqTileKind kind);
std::optional<MoviqTileKind> moviqTileKind(const QString& cell);
/// Whether the character may stand on a tile of that kind.
bool moviqWalkable(MoviqTileKind kind);

/// One level of the coding game, as the configuration describes it.
class MoviqGridModel final : public virtual Object {
public:
    int id() const { return _id; }
    void setId(int id) { _id = id; }
    Rgb backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Rgb color) { _backgroundColor = color; }
    QString backgroundSpriteName() const { return _backgroundSpriteName; }
    void setBackgroundSpriteName(const QString& name) { _backgroundSpriteName = name; }
    /// The card types of the inventory.
    const QStringList& inventoryTiles() const { return _inventoryTiles; }
    void setInventoryTiles(const QStringList& tiles) { _inventoryTiles = tiles; }
    /// Rows of cells, all of one length.
    const std::vector<std::vector<MoviqTileKind>>& gridData() const { return _gridData; }
    void setGridData(std::vector<std::vector<MoviqTileKind>> rows) { _gridData = std::move(rows); }

    int columns() const { return _gridData.empty() ? 0 : int(_gridData.front().size()); }
    int rows() const { return int(_gridData.size()); }
    bool contains(QPoint cell) const;
    /// The kind at a cell inside the grid.
    MoviqTileKind kind(QPoint cell) const;
    /// The start tile, or column 0 of row 1 (row 0 in a grid of one row) when the level has none.
    QPoint start() const;
    int stars() const;

    /// Reads one level of the configuration. Empty, with the reason in `fault`, when it has no grid, rows of other
    /// lengths or cells that are no kind.
    static Ref<MoviqGridModel> read(const QJsonValue& level, int id, QString& fault);

    void destroy() override;

private:
    int _id = 0;
    Rgb _backgroundColor = 0;
    QString _backgroundSpriteName;
    QStringList _inventoryTiles;
    std::vector<std::vector<MoviqTileKind>> _gridData;
};

} // namespace vistrel
