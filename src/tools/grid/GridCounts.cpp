/*
 * Turns the text of the two inputs into cell counts within the limits, and the counts into the
 * saved state.
 */
#include "tools/grid/GridCounts.h"

#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

double readInteger(const QString& text)
{
    const double number = parseInt(text);
    return std::isnan(number) ? 0 : number;
}

} // namespace

QString GridCounts::shownText(const QString& typed)
{
    return readInteger(typed) > MAX_COUNT ? QString::number(MAX_COUNT) : typed;
}

int GridCounts::count(const QString& text)
{
    const double number = readInteger(text);
    // Limited before the cast to int: "250" gives 100, and "0" or empty text gives 1.
    return number > 0 ? int(std::min<double>(number, MAX_COUNT)) : 1;
}

int GridCounts::restored(int number)
{
    // Unlike count, this lets 0 through.
    return std::clamp(number, 0, MAX_COUNT);
}

QString GridCounts::stateText(int columns, int rows)
{
    return QString(R"(<saveState><xint val="%1" /><yint val="%2" /></saveState>)").arg(columns).arg(rows);
}

} // namespace vistrel
