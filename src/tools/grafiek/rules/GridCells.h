#pragma once

#include <QJsonObject>
#include <QSizeF>
#include <optional>

namespace vistrel {

/// The cells of the simple grid: 40 units square, one to a hundred each way.
struct GridCells {
    static constexpr double CELL = 40;
    static constexpr int MAX_COUNT = 100;

    int columns = 11;
    int rows = 11;

    /// Grows or shrinks by a column or row, within the limits.
    void step(int columnChange, int rowChange);
    QSizeF size() const { return {columns * CELL, rows * CELL}; }
    QJsonObject toState() const { return {{"x", columns}, {"y", rows}}; }
    /// Only a state with both counts; each is kept within the limits.
    static std::optional<GridCells> fromState(const QJsonObject& state);
};

} // namespace vistrel
