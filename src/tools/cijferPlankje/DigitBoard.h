#pragma once

#include "platform/data/Xml.h"

#include <QPointF>
#include <QStringList>
#include <vector>

/// The rules of the digit board apart from its view: the palette's characters, the cells that tiles snap into, and the
/// board as it is saved.
namespace vistrel::DigitBoard {

constexpr double CELL_WIDTH = 75, CELL_HEIGHT = 90;
/// Where a tile stands in its cell.
constexpr double TILE_X = 37, TILE_Y = 38;
/// Bounds of what a saved board may bring: enough tiles for every cell several times over, and the cells that a tile
/// dropped on the board can reach, one around the dotted zone, all of them at least partly within the tool.
constexpr std::size_t MAX_TILES = 400;
constexpr qsizetype MAX_TEXT = 40;
constexpr double MIN_X = -CELL_WIDTH, MAX_X = 10 * CELL_WIDTH, MIN_Y = -CELL_HEIGHT, MAX_Y = 4 * CELL_HEIGHT;

/// The digits and signs, unless the language gives its own, joined by "|".
QStringList characters(const std::optional<QString>& given);
/// The place in the cell under a tile's position.
QPointF snap(QPointF position);

struct Tile {
    QPointF position;
    QString text;
    bool operator==(const Tile&) const = default;
};
/// The board as XML of its own. A text may hold anything, "]]>" too.
QString write(const std::vector<Tile>& tiles);
/// The tiles of a saved board, snapped, with their numbers and texts bounded.
std::vector<Tile> read(const Xml& root);

} // namespace vistrel::DigitBoard
