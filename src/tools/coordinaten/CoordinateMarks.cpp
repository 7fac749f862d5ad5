/*
 * Turns presses into marks on grid points and converts marks to and from JSON. Saved marks pass
 * through the same snapping and colour bounds as new input, so both end up on the grid with a
 * valid colour.
 */
#include "tools/coordinaten/CoordinateMarks.h"

#include "platform/data/Values.h"

#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int EXTENT = CoordinateMarks::UNIT * CoordinateMarks::UNITS;

// Rounds to the nearest grid line, halves upwards: 2.5 units become 3, and -1.2 units are held at
// 0.
int snapped(double pixel)
{
    return std::clamp(int(std::floor(pixel / CoordinateMarks::UNIT + 0.5)), 0, CoordinateMarks::UNITS) *
           CoordinateMarks::UNIT;
}

bool onGrid(double pixel)
{
    return pixel >= 0 && pixel <= EXTENT;
}

} // namespace

QPoint CoordinateMarks::snap(QPointF press)
{
    return {snapped(press.x()), snapped(press.y())};
}

QString CoordinateMarks::label(QPoint pixel)
{
    return QString("(%1, %2)").arg(numberText(double(pixel.x()) / UNIT), numberText(UNITS - double(pixel.y()) / UNIT));
}

int CoordinateMarks::nextColor(int color)
{
    return boundedColor(color + 1);
}

// The remainder is taken before the cast, so a huge number cannot overflow the int. It keeps the
// sign, hence the addition: -1 becomes the last colour.
int CoordinateMarks::boundedColor(double color)
{
    if (!std::isfinite(color))
        return 0;
    const int whole = int(std::fmod(std::trunc(color), COLOR_COUNT));
    return whole < 0 ? whole + COLOR_COUNT : whole;
}

// Entries without both coordinates are skipped. The grid check must precede snap, which would pull
// a point from outside onto the edge.
std::vector<CoordinateMarks::Mark> CoordinateMarks::readMarks(const QJsonArray& coords)
{
    std::vector<Mark> marks;
    for (const auto& entry : coords) {
        const QJsonObject coord = entry.toObject();
        if (!coord.contains("x") || !coord.contains("y"))
            continue;
        const double x = toNumber(coord["x"]);
        const double y = toNumber(coord["y"]);
        if (onGrid(x) && onGrid(y))
            marks.push_back({snap({x, y}), boundedColor(toNumber(coord["color"]))});
    }
    return marks;
}

QJsonArray CoordinateMarks::writeMarks(const std::vector<Mark>& marks)
{
    QJsonArray coords;
    for (const Mark& mark : marks)
        coords.append(QJsonObject{{"x", mark.pixel.x()}, {"y", mark.pixel.y()}, {"color", mark.color}});
    return coords;
}

} // namespace vistrel
