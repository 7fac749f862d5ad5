/*
 * Draws grids, pie charts and bar charts straight onto a graphics surface and keeps no state of
 * its own. Pies and bars colour their values by index from one table, so a value has the same
 * colour in both. The order of calls matters for outlines: bars use the line style in force, so
 * bars drawn right after a grid get its thick lines.
 */
#include "widgets/draw/DrawCharts.h"

#include "core/style/BaseStyles.h"
#include "widgets/draw/DrawLine.h"
#include "widgets/draw/DrawWedge.h"

#include <algorithm>
#include <numeric>

namespace vistrel {

namespace {

constexpr double MAX_COLUMN_TICK = 6;
constexpr double MAX_ROW_TICK = 10;

Rgb chartColor(std::size_t index)
{
    // The colours repeat from the first when there are more values than colours.
    return BaseStyles::eenhedenRainbowColors[index % BaseStyles::eenhedenRainbowColors.size()];
}

} // namespace

void DrawGrid::doDraw(Graphics& graphics, const Grid& grid)
{
    const double width = grid.size.width();
    // The sign carries the direction into the row height, so the line drawing below needs no
    // separate case for an upward grid.
    const double height = grid.inversedY ? -grid.size.height() : grid.size.height();
    // A count of 0 is divided as 1, which avoids a division by zero.
    const double columnWidth = width / std::max(1, grid.columns);
    const double rowHeight = height / std::max(1, grid.rows);
    const auto drawUprights = [&](double top, double bottom) {
        // Includes both edges: 4 columns over a width of 200 give 5 lines, 50 apart.
        for (int column = 0; column <= grid.columns; ++column)
            DrawLine::doDraw(graphics, {column * columnWidth, top}, {column * columnWidth, bottom});
    };
    const auto drawLevels = [&](double left, double right) {
        for (int row = 0; row <= grid.rows; ++row)
            DrawLine::doDraw(graphics, {left, row * rowHeight}, {right, row * rowHeight});
    };

    BaseStyles::setThinLineStyle(graphics);
    if (grid.background)
        graphics.fillRect(QRectF(0, 0, width, height).normalized(), BaseStyles::colorBlueMenuTools, grid.backAlpha);
    drawUprights(0, height);
    drawLevels(0, width);

    // Set before the early return, so the thick style is left in force with or without axis marks.
    BaseStyles::setThickLineStyle(graphics);
    if (!grid.axisMarks)
        return;
    // The base line is the grid's lower edge: y 0 when it grows upwards, else the full height, as
    // y runs downwards.
    const double base = grid.inversedY ? 0 : height;
    // A quarter of the column up to the maximum: a width of 16 gives 4, a width of 50 gives 6.
    const double columnTick = std::min(columnWidth / 4, MAX_COLUMN_TICK);
    const double rowTick = std::min(rowHeight / 4, MAX_ROW_TICK);
    drawUprights(base + columnTick, base - columnTick);
    // The upright axis stands on the left edge, with the ticks of the rows, beside which charts write their scale.
    DrawLine::doDraw(graphics, {0, 0}, {0, height});
    drawLevels(-rowTick, rowTick);
    DrawLine::doDraw(graphics, {0, base}, {width, base});
}

void DrawPieChart::doDraw(Graphics& graphics, const std::vector<double>& values, QPointF center, double radius)
{
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    // Angles start at the top. Values 1, 1 and 2 give wedges from -90 to 0, 0 to 90 and 90 to 270.
    double angle = -90;
    for (std::size_t index = 0; sum != 0 && index < values.size(); ++index) {
        const double end = angle + 360 * values[index] / sum;
        DrawWedge::doDraw(graphics, {center, radius, angle, end, chartColor(index)});
        angle = end;
    }
    // The rim comes last so that it lies over the wedges' outer edges.
    BaseStyles::setThickLineStyle(graphics);
    graphics.drawCircle(center.x(), center.y(), radius);
}

void DrawBars::doDraw(Graphics& graphics, const std::vector<double>& values, double maxValue, QSizeF gridSize)
{
    for (std::size_t index = 0; index < values.size(); ++index) {
        const double width = gridSize.width() / double(values.size());
        // The share is capped at 1, so 15 of a maximum of 10 fills the grid's height and no more.
        // A maximum of 0 gives flat bars.
        const double height = maxValue != 0 ? std::min(values[index] / maxValue, 1.0) * gridSize.height() : 0;
        // The negative height makes the bar rise from the bottom edge, and normalized() turns it
        // into a rectangle of positive size.
        graphics.fillRect(QRectF(double(index) * width, gridSize.height(), width, -height).normalized(),
                          chartColor(index));
    }
}

} // namespace vistrel
