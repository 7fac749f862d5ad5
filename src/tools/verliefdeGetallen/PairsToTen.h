#pragma once

#include <QPointF>
#include <array>

/// What the pairs-to-ten exercise is made of, apart from its view: the tiles, their home places and the rows of two
/// places with a heart between them.
namespace vistrel::PairsToTen {

constexpr int PAIRS = 5;
constexpr int TILES = 2 * PAIRS;
constexpr std::array<int, TILES> VALUES{1, 2, 3, 4, 5, 5, 6, 7, 8, 9};
constexpr double ROW_TOP = 70, ROW_STEP = 85, LEFT_PLACE = 312;
constexpr double PLACE = 72, HEART = 80, GAP = 1;

/// Where the tiles rest between turns: a column of five on each side of the hearts.
std::array<QPointF, TILES> homePlaces();
/// The left place of a row, its heart and its right place.
QPointF leftPlace(int row);
QPointF heartPlace(int row);
QPointF rightPlace(int row);

/// Whether a full pair makes ten.
constexpr bool makesTen(int left, int right)
{
    return left + right == 10;
}

} // namespace vistrel::PairsToTen
