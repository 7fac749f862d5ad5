#include "tools/xySimple/rules/XYSettings.h"

#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr double BOUNDS_WIDTH = 850;
constexpr double BOUNDS_HEIGHT = 535;
constexpr double FILL = 0.9;
/// The tool's menu strip begins here; nothing of the plane may lie under it.
constexpr double STRIP_TOP = 500;
/// Above the grid: the y axis's name.
constexpr double NAME_ROOM = 26.75;

/// Below the grid, in pixels at that scale: half of a number on its lowest line or, where the x axis is that line,
/// the numbers and the origin's label under it.
double roomBelow(const XYSettings::Extents& extents, double scale)
{
    return extents.down == 0 ? 4 * scale + 22 : 10;
}

QString flag(bool on)
{
    return on ? "true" : "false";
}

/// The first of the fields that reads "true", or the first of all when none does.
int chosen(const QStringList& fields, std::initializer_list<int> numbers)
{
    int index = 0;
    for (const int number : numbers) {
        if (fields.value(number - 1) == "true")
            return index;
        ++index;
    }
    return 0;
}

int wholeField(const QStringList& fields, int number)
{
    const double value = parseInt(fields.value(number - 1));
    return std::isfinite(value) ? int(std::clamp(value, -1e6, 1e6)) : 0;
}

} // namespace

XYSettings::Extents XYSettings::Extents::bounded() const
{
    return {.right = std::clamp(right, 0, MAX_WIDTH),
            .left = std::clamp(left, 0, MAX_WIDTH),
            .up = std::clamp(up, 0, MAX_HEIGHT),
            .down = std::clamp(down, 0, MAX_HEIGHT)};
}

QString XYSettings::Settings::toText() const
{
    QStringList fields{flag(background), flag(millimeter), flag(centimeter), flag(numbers)};
    for (int index = 0; index < 4; ++index)
        fields.append(flag(stepIndex == index));
    fields.append(flag(ticks));
    for (int style = 0; style < 4; ++style)
        fields.append(flag(tickStyle == style));
    for (const int extent : {extents.right, extents.up, extents.left, extents.down})
        fields.append(QString::number(extent));
    fields.append(flag(coord));
    fields.append(flag(stepIndex == 4));
    return fields.join(' ');
}

XYSettings::Settings XYSettings::Settings::fromText(const QString& text, bool coordOnScreen)
{
    const QStringList fields = text.split(' ');
    const auto on = [&](int number) { return fields.value(number - 1) == "true"; };
    return {.background = on(1),
            .millimeter = on(2),
            .centimeter = on(3),
            .numbers = on(4),
            .stepIndex = chosen(fields, {5, 6, 7, 8, 19}),
            .ticks = on(9),
            .tickStyle = chosen(fields, {10, 11, 12, 13}),
            .extents = Extents{.right = wholeField(fields, 14),
                               .left = wholeField(fields, 16),
                               .up = wholeField(fields, 15),
                               .down = wholeField(fields, 17)}
                           .bounded(),
            .coord = fields.size() >= 18 ? on(18) : coordOnScreen};
}

XYSettings::Geometry XYSettings::Geometry::of(const Extents& extents)
{
    Geometry geometry{.extents = extents.bounded()};
    const double width = geometry.width();
    const double height = geometry.height();
    if (width == 0 && height == 0)
        geometry.scale = FILL;
    else if (width == 0)
        geometry.scale = FILL * BOUNDS_HEIGHT / height;
    else if (height == 0)
        geometry.scale = FILL * BOUNDS_WIDTH / width;
    else
        geometry.scale = FILL * std::min(BOUNDS_WIDTH / width, BOUNDS_HEIGHT / height);
    // A tall plane shrinks, and a low one rises, until it stands clear of the menu strip with its numbers.
    const Extents& bounded = geometry.extents;
    if (height > 0) {
        const double growth = roomBelow(bounded, 1) - roomBelow(bounded, 0);
        geometry.scale = std::min(geometry.scale, (STRIP_TOP - NAME_ROOM - roomBelow(bounded, 0)) / (height + growth));
    }
    const double tall = height * geometry.scale;
    const double top = std::min((BOUNDS_HEIGHT - tall) / 2, STRIP_TOP - roomBelow(bounded, geometry.scale) - tall);
    geometry.shiftX = (BOUNDS_WIDTH - width * geometry.scale) / 2 / geometry.scale;
    geometry.shiftY = top / geometry.scale;
    return geometry;
}

QPointF XYSettings::Geometry::origin() const
{
    return pixel({0, 0});
}

QPointF XYSettings::Geometry::pixel(QPointF point) const
{
    return {(shiftX + CELL * extents.left + point.x()) * scale, (shiftY + CELL * extents.up - point.y()) * scale};
}

std::optional<QPoint> XYSettings::Geometry::tap(QPointF pixel) const
{
    const double x = pixel.x() / scale - CELL * extents.left - shiftX;
    const double y = -(pixel.y() / scale - CELL * extents.up - shiftY);
    const double cutX = std::trunc(x);
    const double cutY = std::trunc(y);
    if (!(cutX > -CELL * extents.left && cutX < CELL * extents.right && cutY > -CELL * extents.down &&
          cutY < CELL * extents.up))
        return std::nullopt;
    return QPoint(snap(x), snap(y));
}

int XYSettings::snap(double units)
{
    return int(std::floor(units / SMALL_CELL + 0.5)) * SMALL_CELL;
}

double XYSettings::divisor(int step)
{
    return std::ranges::find(STEPS, step) != STEPS.end() ? 100.0 / step : 1;
}

QString XYSettings::coordinateLabel(QPointF point, double divisor, const QString& locale)
{
    // A comma between the two would read as a decimal sign.
    const QChar between = LocaleNumbers::usesDecimalComma(locale) ? u';' : u',';
    return QString("(%1%2%3)")
        .arg(LocaleNumbers::format(point.x() / divisor, locale), between,
             LocaleNumbers::format(point.y() / divisor, locale));
}

double XYSettings::numberSize(int step, double scale)
{
    if (scale > 0.5)
        return 12;
    if (step == 10 || step == 20)
        return 24 * scale;
    return step == 100 ? 20 * scale : 12;
}

} // namespace vistrel
