#include "tools/verliefdeGetallen/PairsToTen.h"

namespace vistrel::PairsToTen {

namespace {

/// The columns of home places, each as far from its row of places as the other.
constexpr double HOME_LEFT = 160;
constexpr double HOME_RIGHT = 850 - HOME_LEFT - PLACE;

double rowY(int row)
{
    return ROW_TOP + row * ROW_STEP;
}

} // namespace

std::array<QPointF, TILES> homePlaces()
{
    std::array<QPointF, TILES> places;
    for (int row = 0; row < PAIRS; ++row) {
        places.at(std::size_t(row)) = {HOME_LEFT, rowY(row)};
        places.at(std::size_t(PAIRS) + std::size_t(row)) = {HOME_RIGHT, rowY(row)};
    }
    return places;
}

QPointF leftPlace(int row)
{
    return {LEFT_PLACE, rowY(row)};
}

QPointF heartPlace(int row)
{
    return {LEFT_PLACE + PLACE + GAP, rowY(row)};
}

QPointF rightPlace(int row)
{
    return {LEFT_PLACE + PLACE + GAP + HEART + GAP, rowY(row)};
}

} // namespace vistrel::PairsToTen
