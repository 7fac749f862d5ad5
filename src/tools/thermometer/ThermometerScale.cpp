/*
 * Holds the arithmetic between heights on the thermometer's column, degrees and displayed text,
 * without state of its own. The functions divide by the span of the ends, so callers pass only
 * ends for which valid() holds.
 */
#include "tools/thermometer/ThermometerScale.h"

#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ThermometerScale {

namespace {

/// Shortest form, as pupils of the locale write it.
QString plain(double number, const QString& locale = {})
{
    return LocaleNumbers::format(number, locale);
}

} // namespace

bool Ends::valid() const
{
    return std::abs(min) <= FARTHEST_END && std::abs(max) <= FARTHEST_END && max > min;
}

double valueAt(double y, const Ends& ends)
{
    // 0.0025 is one over the column's 400 pixels. On -10 to 30 a height of 113 is a quarter of the
    // way down and gives 20.
    const double part = (y - TOP) * 0.0025;
    return ends.max * (1 - part) + ends.min * part;
}

double reading(double y, const Ends& ends, int decimals)
{
    const double scale = std::pow(10, decimals);
    return roundHalfUp(valueAt(y, ends) * scale) / scale;
}

double snappedY(double y, const Ends& ends)
{
    // The clamp keeps a rounded degree outside fractional ends on the column.
    return onColumn(TOP + (ends.max - roundHalfUp(valueAt(y, ends))) * HEIGHT / (ends.max - ends.min));
}

double onColumn(double y)
{
    return std::clamp(y, TOP, BOTTOM);
}

double tickArtHeight(const Ends& ends, double degreesPerTick)
{
    // A span of 40 at one degree per tick gives 800 pixels for 80 ticks, so 40 of them fit the
    // column.
    return HEIGHT * TICKS / ((ends.max - ends.min) / degreesPerTick);
}

int labelCount(const Ends& ends, double spacing)
{
    return int((ends.max - ends.min) / spacing);
}

double labelY(int index, int count)
{
    // A span shorter than the spacing has count 0, which must not become a divisor.
    return FIRST_LABEL_Y + index * HEIGHT / std::max(count, 1);
}

double labelValue(int index, const Ends& ends, double spacing)
{
    return ends.max - index * spacing;
}

QString readingText(double value, const QString& unit, const QString& locale)
{
    return plain(value, locale) + " °" + unit;
}

QString differenceText(double first, double second, const DifferenceWords& words, const QString& locale)
{
    // In hundredths, the readings' finest step, so that a cut is never fooled by binary fractions.
    const double hundredths = roundHalfUp(second * 100) - roundHalfUp(first * 100);
    if (hundredths == 0)
        return "0";
    // Cut, not rounded: a difference of 1.09 is 109 hundredths, becomes 10 tenths and takes the
    // singular words.
    const double tenths = std::trunc(std::abs(hundredths) / 10);
    const bool one = tenths == 10;
    if (hundredths < 0)
        return plain(tenths / 10, locale) + (one ? words.oneWarmer : words.warmer);
    return plain(tenths / 10, locale) + (one ? words.oneColder : words.colder);
}

} // namespace vistrel::ThermometerScale
