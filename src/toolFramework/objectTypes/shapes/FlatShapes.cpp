/*
 * Reads a shape's outline from a table of number strings, turns it and puts it on a Graphics.
 * draw() runs the whole path: outline() parses one row, rotateF() turns and rounds it, and the
 * points are drawn shifted by the offset. Nothing is kept between calls, so each drawing starts
 * from the table again and rounding does not add up over repeated turns.
 */
#include "toolFramework/objectTypes/shapes/FlatShapes.h"

#include "core/style/BaseStyles.h"
#include "platform/graphics/Graphics.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <numbers>

namespace vistrel::FlatShapes {

namespace {

constexpr std::array<const char*, COUNT> FIGURE_OUTLINES{
    "0 -20 20 20 -20 20",          "-20 -20 20 -20 20 20 -20 20", "-10 -20 20 -20 10 20 -20 20",
    "-20 -20 20 20 -20 20",        "-20 -10 20 -10 20 10 -20 10", "0 0 20",
    "-20 -20 10 -20 20 20 -10 20",
};
constexpr int DIAMOND_ROW = 3;
constexpr const char* DIAMOND = "-20 0 0 20 20 0 0 -20";

std::vector<double> numbers(const char* text)
{
    std::vector<double> values;
    for (const QString& word : QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts))
        values.push_back(word.toDouble());
    return values;
}

// Halves go towards positive infinity, unlike std::round: -2.5 becomes -2 here, not -3.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// Polygons are written in x y pairs and so have an even count; three numbers can only be a centre
// and a radius.
bool isCircle(const std::vector<double>& coordinates)
{
    return coordinates.size() == 3;
}

} // namespace

std::vector<double> outline(Table table, int index)
{
    if (index < 0 || index >= COUNT)
        return {};
    if (table == Table::Series && index == DIAMOND_ROW)
        return numbers(DIAMOND);
    return numbers(FIGURE_OUTLINES.at(std::size_t(index)));
}

std::vector<double> rotateF(std::vector<double> coordinates, double angle)
{
    if (isCircle(coordinates))
        return coordinates;
    for (std::size_t index = 0; index + 1 < coordinates.size(); index += 2) {
        // With y pointing down, a positive angle turns clockwise: the triangle's tip (0, -20) at
        // 90 degrees comes to (20, 0). The square's corner (20, -20) at 45 degrees comes to
        // (28.28, 0) and is rounded to (28, 0).
        const QPointF turned = rotateAroundPoint(0, 0, angle, coordinates.at(index), coordinates.at(index + 1));
        coordinates.at(index) = roundHalfUp(turned.x());
        coordinates.at(index + 1) = roundHalfUp(turned.y());
    }
    return coordinates;
}

QPointF rotateAroundPoint(double centerX, double centerY, double angle, double x, double y)
{
    const double radians = angle / 180 * std::numbers::pi;
    const double dx = x - centerX;
    const double dy = y - centerY;
    return {centerX + dx * std::cos(radians) - dy * std::sin(radians),
            centerY + dx * std::sin(radians) + dy * std::cos(radians)};
}

void draw(Graphics& graphics, Table table, int index, double rotation, const Look& look, QPointF offset)
{
    const std::vector<double> points = rotateF(outline(table, index), rotation);
    // An index outside the table gives no points; leaving here keeps the at() calls below in
    // range.
    if (points.empty())
        return;
    graphics.lineStyle(1, look.line, 1);
    if (look.fill)
        graphics.beginFill(*look.fill, 1);
    if (isCircle(points)) {
        graphics.drawCircle(points.at(0) + offset.x(), points.at(1) + offset.y(), points.at(2));
    } else {
        graphics.moveTo(points.at(0) + offset.x(), points.at(1) + offset.y());
        for (std::size_t point = 2; point + 1 < points.size(); point += 2)
            graphics.lineTo(points.at(point) + offset.x(), points.at(point + 1) + offset.y());
        // Going back to the first point draws the last side, which the outline of an unfilled
        // shape would otherwise lack.
        graphics.lineTo(points.at(0) + offset.x(), points.at(1) + offset.y());
    }
    if (look.fill)
        graphics.endFill();
    graphics.lineStyle();
}

Rgb paletteColor(int index)
{
    if (index < 0 || index >= int(BaseStyles::colorPickerArray.size()))
        return 0xFFFFFF;
    return BaseStyles::colorPickerArray.at(std::size_t(index));
}

} // namespace vistrel::FlatShapes
