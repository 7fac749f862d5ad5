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
/// The cells of the dotted zone.
constexpr int ZONE_COLUMNS = 10, ZONE_ROWS = 3;
/// Bounds of what a saved board may bring: enough tiles for every cell several times over. A tile stays in any cell
/// that a drop on the board can reach, one around the dotted zone; one saved further off comes back in the zone's
/// nearest cell, not over the palette below it or outside the tool.
constexpr std::size_t MAX_TILES = 400;
constexpr qsizetype MAX_TEXT = 40;

/// The digits and signs, unless the language gives its own, joined by "|".
QStringList characters(const std::optional<QString>& given);
/// The place in the cell under a tile's position.
QPointF snap(QPointF position);
/// Where a tile saved at a position comes back: in its own cell when a drop can reach it, else in the zone.
QPointF restored(QPointF position);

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
