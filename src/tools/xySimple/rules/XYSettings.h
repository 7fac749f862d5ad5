#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

// The settings of the coordinate plane, its geometry on the tool, and how taps become grid points.
namespace vistrel::XYSettings {

/// A large cell is this many grid units; taps snap to the corners of the small cells, a tenth of that.
inline constexpr int CELL = 100;
inline constexpr int SMALL_CELL = 10;
inline constexpr int MAX_WIDTH = 8;
inline constexpr int MAX_HEIGHT = 6;
/// The steps in the order of the radio group's selection.
inline constexpr std::array<int, 5> STEPS{5, 10, 20, 100, 1};

struct Extents {
    int right = 4;
    int left = 4;
    int up = 2;
    int down = 2;

    /// Each within 0 and its maximum.
    Extents bounded() const;
};

struct Settings {
    bool background = true;
    bool millimeter = true;
    bool centimeter = true;
    bool numbers = true;
    /// Into STEPS.
    int stepIndex = 0;
    bool ticks = true;
    /// 0 to 3, for the styles 1 to 4.
    int tickStyle = 0;
    Extents extents;
    bool coord = false;

    /// Nineteen fields joined by blanks.
    QString toText() const;
    /// A text of the tool's own form; a field that is missing or unreadable reads as off or 0, an extent is kept
    /// within its range, and "coord" is taken only from a text that reaches it.
    static Settings fromText(const QString& text, bool coordOnScreen);
};

/// Where the grid lies in the tool's 850 by 535: centred, filling 90 % of the side that limits it.
struct Geometry {
    Extents extents;
    /// Pixels per grid unit.
    double scale = 1;
    /// The grid's top-left corner, in grid units from the tool's corner.
    double shiftX = 0;
    double shiftY = 0;

    static Geometry of(const Extents& extents);
    double width() const { return CELL * (extents.left + extents.right); }
    double height() const { return CELL * (extents.up + extents.down); }
    QPointF corner() const { return {shiftX * scale, shiftY * scale}; }
    QPointF origin() const;
    QPointF pixel(QPointF point) const;
    /// The grid point that a tap at that pixel adds, if it lies inside the grid.
    std::optional<QPoint> tap(QPointF pixel) const;
};

/// The nearest multiple of 10, halves upward.
int snap(double units);
/// What the grid units are divided by for the numbers written along the axes.
double divisor(int step);
/// Such as "(5,2.5)"; where the locale (the user's unless given) writes a decimal comma, "(5;2,5)".
QString coordinateLabel(QPointF point, double divisor, const QString& locale = {});
/// The size of the axis numbers.
double numberSize(int step, double scale);

} // namespace vistrel::XYSettings
