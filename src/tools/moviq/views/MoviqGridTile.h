#pragma once

#include "platform/display/Sprite.h"
#include "tools/moviq/logic/MoviqOrders.h"
#include "tools/moviq/models/MoviqGridModel.h"

#include <QJsonObject>

namespace vistrel {

class MoviqGridView;
class MoviqMarkItem;

/// One tile of the grid: its picture by kind, a star that a run takes, and the arrow that the class may lay on it.
class MoviqGridTile final : public Sprite {
public:
    /// The view ids of the configuration's "views" by kind; the star and the marks lie over a grass tile.
    static constexpr int VIEW_GRASS = 1, VIEW_TREE = 2, VIEW_WATER = 3, VIEW_START = 4, VIEW_GOAL = 5, VIEW_STAR = 6;

    MoviqGridTile(const Weak<MoviqGridView>& grid, double width, double height, MoviqTileKind kind, QPoint location);

    QPoint gridLocation() const { return _location; }
    MoviqTileKind kind() const { return _kind; }
    std::optional<MoviqOrder> mark() const;
    /// Lays an arrow on the tile, or takes it off; a tile that the character cannot stand on takes none.
    void setMark(std::optional<MoviqOrder> order);
    void showStar(bool shown);
    bool starShown() const;

    /// {"kind": its cell, "mark": an order's name or ""}.
    QJsonObject saveState() const;
    /// Takes the mark; the kind comes from the level.
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    Weak<MoviqGridView> _grid;
    double _width;
    double _height;
    MoviqTileKind _kind;
    QPoint _location;
    Ref<DisplayObject> _star;
    Ref<MoviqMarkItem> _mark;
};

} // namespace vistrel
