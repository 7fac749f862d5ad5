/*
 * Keeps the number of columns and rows of a grid between 1 and MAX_COUNT, whether a step changes
 * them or a saved state supplies them.
 */
#include "tools/grafiek/rules/GridCells.h"

#include "platform/data/Values.h"

#include <algorithm>

namespace vistrel {

void GridCells::step(int columnChange, int rowChange)
{
    columns = std::clamp(columns + columnChange, 1, MAX_COUNT);
    rows = std::clamp(rows + rowChange, 1, MAX_COUNT);
}

std::optional<GridCells> GridCells::fromState(const QJsonObject& state)
{
    if (!state.contains("x") || !state.contains("y"))
        return std::nullopt;
    // Limited while still a double, because a huge number would not fit the int.
    const auto bounded = [&](const char* key) { return int(std::clamp(toNumber(state[key]), 1.0, double(MAX_COUNT))); };
    return GridCells{.columns = bounded("x"), .rows = bounded("y")};
}

} // namespace vistrel
