#pragma once

#include <QJsonArray>
#include <QPoint>
#include <QString>
#include <vector>

// Where a press on the coordinate grid puts its point, how the point is labelled, and how points are stored.
namespace vistrel::CoordinateMarks {

/// Pixels to a grid unit. The grid runs from 0 to 10 each way, with y = 10 at the top.
inline constexpr int UNIT = 40;
inline constexpr int UNITS = 10;
inline constexpr int COLOR_COUNT = 10;

struct Mark {
    QPoint pixel;
    int color = 0;
};

/// The grid point nearest to a press in the grid's pixels, halves rounded up, and kept on the grid.
QPoint snap(QPointF press);
/// Such as "(3, 7)" for the pixel position (120, 120).
QString label(QPoint pixel);
/// The colour turn after this one.
int nextColor(int color);
/// Any number as a colour index, 0 to 9.
int boundedColor(double color);
/// The stored points that lie on the grid, each at its grid point and with a colour index.
std::vector<Mark> readMarks(const QJsonArray& coords);
QJsonArray writeMarks(const std::vector<Mark>& marks);

} // namespace vistrel::CoordinateMarks
