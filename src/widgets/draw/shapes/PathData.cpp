/*
 * Stores a path as two flat lists, command codes and coordinates, and reads them back as steps.
 * The lists have no links between them: a reader must walk both from the start, as each command's
 * code tells how many numbers to skip.
 */
#include "widgets/draw/shapes/PathData.h"

#include <cmath>

namespace vistrel {

void PathData::moveTo(QPointF point)
{
    append({MOVE_TO, point, point});
}

void PathData::lineTo(QPointF point)
{
    append({LINE_TO, point, point});
}

void PathData::curveTo(QPointF control, QPointF point)
{
    append({CURVE_TO, control, point});
}

void PathData::append(const Step& step)
{
    commands.push_back(step.command);
    if (step.command == CURVE_TO)
        paths.insert(paths.end(), {step.control.x(), step.control.y()});
    paths.insert(paths.end(), {step.point.x(), step.point.y()});
}

std::vector<PathData::Step> PathData::steps() const
{
    std::vector<Step> result;
    result.reserve(commands.size());
    std::size_t next = 0;
    for (const int command : commands) {
        // An unknown command uses up no numbers, so the steps after it still find theirs.
        if (command < MOVE_TO || command > CURVE_TO)
            continue;
        const std::size_t first = next;
        next += command == CURVE_TO ? 4 : 2;
        if (next > paths.size())
            break;
        // One sum tests all the numbers, as an infinity or NaN among them makes it not finite. For
        // a move or line, `first` equals `next - 2`, so control and end are the same point.
        if (std::isfinite(paths[first] + paths[first + 1] + paths[next - 2] + paths[next - 1]))
            result.push_back({command, {paths[first], paths[first + 1]}, {paths[next - 2], paths[next - 1]}});
    }
    return result;
}

std::vector<QPointF> PathData::points() const
{
    std::vector<QPointF> result;
    for (std::size_t index = 1; index < paths.size(); index += 2)
        result.emplace_back(paths[index - 1], paths[index]);
    return result;
}

std::size_t PathData::keepPoints(std::size_t budget)
{
    std::size_t numbers = 0, kept = 0;
    for (; kept < commands.size(); ++kept) {
        const int command = commands[kept];
        // Counts numbers, two to a point: a move, a line and a curve use 2 + 2 + 4 = 8 and just
        // fit a budget of 4.
        const std::size_t used = command == CURVE_TO ? 4 : command == MOVE_TO || command == LINE_TO ? 2 : 0;
        if (numbers + used > 2 * budget)
            break;
        numbers += used;
    }
    commands.resize(kept);
    // `paths` may hold fewer numbers than the kept commands ask for, and must not be padded with
    // zeros.
    paths.resize(std::min(paths.size(), numbers));
    return paths.size() / 2;
}

} // namespace vistrel
