#include "tools/getallen/NumberLine.h"

#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

/// Keeps a tick only where it stands at least one pixel right of the last one kept.
void keepApart(std::vector<double>& ticks, double x)
{
    if (ticks.empty() || std::floor(x) > std::floor(ticks.back()))
        ticks.push_back(x);
}

int bounded(const QJsonValue& value, int low, int high)
{
    const double number = std::trunc(toNumber(value));
    return int(std::clamp(std::isfinite(number) ? number : low, double(low), double(high)));
}

} // namespace

void NumberLine::addColumns(int by)
{
    columns = std::clamp(columns + by, 1, MAX_COLUMNS);
    width = COLUMN_WIDTH * columns;
}

void NumberLine::addSteps(int by)
{
    steps = std::clamp(steps + by, 0, MAX_STEPS);
}

std::optional<NumberLine> NumberLine::fromState(const QJsonObject& state)
{
    const bool hasColumns = state.contains("kolommen"), hasWidth = state.contains("width");
    if (!hasColumns && !hasWidth && !state.contains("tussenStappen"))
        return std::nullopt;
    // A key the state lost takes its value from the start, so that the others are not lost with it; a width
    // that is lost or no width follows the columns, as the arrows make it.
    NumberLine line;
    if (hasColumns)
        line.columns = bounded(state["kolommen"], 1, MAX_COLUMNS);
    if (state.contains("tussenStappen"))
        line.steps = bounded(state["tussenStappen"], 0, MAX_STEPS);
    const double width = hasWidth ? toNumber(state["width"]) : NAN;
    if (std::isfinite(width) && width > 0)
        line.width = std::min(width, MAX_WIDTH);
    else if (hasColumns || hasWidth)
        line.width = COLUMN_WIDTH * line.columns;
    return line;
}

QJsonObject NumberLine::toState(QJsonObject others) const
{
    others["kolommen"] = columns;
    others["width"] = width;
    others["tussenStappen"] = steps;
    return others;
}

std::vector<double> NumberLine::tallTicks() const
{
    std::vector<double> ticks;
    for (int column = 0; column <= columns; ++column)
        keepApart(ticks, column * width / columns);
    return ticks;
}

std::vector<double> NumberLine::shortTicks() const
{
    std::vector<double> ticks;
    if (steps <= 1)
        return ticks;
    const double column = width / columns;
    for (int index = 0; index < columns; ++index) {
        const double start = index * column;
        double last = start;
        for (int step = 1; step < steps; ++step) {
            const double x = start + step * (column / steps);
            if (std::floor(x) > std::floor(last) && std::floor(x) < std::floor(start + column)) {
                ticks.push_back(x);
                last = x;
            }
        }
    }
    return ticks;
}

} // namespace vistrel
