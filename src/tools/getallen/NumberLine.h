#pragma once

#include <QJsonObject>
#include <vector>

namespace vistrel {

/// An empty number line: tall ticks that divide it into columns, and short ticks that divide every column into steps.
/// Its numbers stay within what a page can show, whatever a saved state says.
struct NumberLine {
    static constexpr int MAX_COLUMNS = 500;
    static constexpr int MAX_STEPS = 100;
    static constexpr double COLUMN_WIDTH = 40;
    static constexpr double MAX_WIDTH = MAX_COLUMNS * COLUMN_WIDTH;

    int columns = 11;
    int steps = 1;
    double width = 413.65;

    /// One column more or less, at least one; the width follows the columns.
    void addColumns(int by);
    /// One step more or less, at least none; the width stays.
    void addSteps(int by);

    /// The line of a saved state, its numbers bounded and a missing key as at the start; nothing when all three
    /// are missing.
    static std::optional<NumberLine> fromState(const QJsonObject& state);
    /// The state, over what else a loaded state held.
    QJsonObject toState(QJsonObject others = {}) const;

    /// Where the tall and the short ticks stand, from the left end. No two stand on one pixel.
    std::vector<double> tallTicks() const;
    std::vector<double> shortTicks() const;
};

} // namespace vistrel
