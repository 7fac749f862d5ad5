#pragma once

#include "platform/graphics/Graphics.h"

#include <QSizeF>
#include <vector>

namespace vistrel {

namespace DrawGrid {

struct Grid {
    int columns = 1;
    int rows = 1;
    QSizeF size;
    /// Ticks, a base line and an upright axis.
    bool axisMarks = false;
    bool background = false;
    double backAlpha = 1;
    /// The grid grows upwards from the origin.
    bool inversedY = false;
};

/// Leaves the thick line style in force.
void doDraw(Graphics& graphics, const Grid& grid);

} // namespace DrawGrid

namespace DrawPieChart {
/// Wedges in the chart colours, clockwise from the top, with a thick rim. Values that sum to 0 give only the rim.
void doDraw(Graphics& graphics, const std::vector<double>& values, QPointF center, double radius);
} // namespace DrawPieChart

namespace DrawBars {
/// Bars in the chart colours that stand side by side on the grid's bottom edge, outlined in the surface's line style.
void doDraw(Graphics& graphics, const std::vector<double>& values, double maxValue, QSizeF gridSize);
} // namespace DrawBars

} // namespace vistrel
