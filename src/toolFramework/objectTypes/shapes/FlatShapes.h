#pragma once

#include "platform/graphics/Color.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace vistrel {
class Graphics;
}

/// The flat shapes, 40 pixels across, that the pattern exercises are made of: seven outlines about their centre,
/// turned to whole pixels and drawn in a colour of the shared palette. Two exercises use one table with one row apart.
namespace vistrel::FlatShapes {

enum class Table {
    /// Triangle, square, parallelogram, right triangle, flat rectangle, circle, mirrored parallelogram.
    Figures,
    /// The same, with a diamond in place of the right triangle.
    Series,
};

inline constexpr int COUNT = 7;
inline constexpr int CIRCLE = 5;

/// The outline as written in the table: a polygon's x y pairs, or a circle's centre and radius. Empty for an index
/// outside the table.
std::vector<double> outline(Table table, int index);
/// The outline turned clockwise by the angle in degrees about (0, 0), each number rounded to a whole pixel, halves
/// upwards. A circle does not turn.
std::vector<double> rotateF(std::vector<double> coordinates, double angle);
QPointF rotateAroundPoint(double centerX, double centerY, double angle, double x, double y);

/// How a shape is drawn: filled or not, and a 1 px outline.
struct Look {
    std::optional<Rgb> fill;
    Rgb line = 0xFFFFFF;
};
/// Adds the shape to the drawing, which is not cleared first.
void draw(Graphics& graphics, Table table, int index, double rotation, const Look& look, QPointF offset = {});

/// The colour of a palette entry; white for an index outside the palette.
Rgb paletteColor(int index);

/// A shape as an exercise places it: where, which one, in which palette colour, turned how far and drawn how.
struct Placed {
    /// A fill or line colour that stands for the palette colour of colorIndex.
    static constexpr Rgb OWN_COLOR = 0xFFFFFF;

    int xx = 0, yy = 0;
    int symbolIndex = 0;
    int colorIndex = 0;
    int fRotation = 0;
    bool fillOn = true;
    Rgb lineColor = 0xFFFFFF;
    Rgb fillColor = OWN_COLOR;
};

} // namespace vistrel::FlatShapes
