/*
 * Works out the chart's column width and keeps column counts within the titles there are.
 */
#include "tools/getallen/PlaceColumns.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

int PlaceColumns::columnWidth(double boundary, int leftColumns)
{
    if (leftColumns <= 0)
        return int(MAX_WIDTH);
    return int(std::floor(std::min(MAX_WIDTH, boundary / leftColumns)));
}

int PlaceColumns::bounded(double count, int titles)
{
    // NaN would pass through the clamp and has no int value.
    if (!std::isfinite(count))
        return 0;
    return int(std::clamp(std::trunc(count), 0.0, double(titles)));
}

} // namespace vistrel
