/*
 * Works out, from numbers alone, how the scale stands for a total and where the tray pictures go.
 */
#include "tools/weegschaal/KitchenScale.h"

#include <algorithm>

namespace vistrel::KitchenScale {

namespace {

constexpr std::size_t ROW = 6;

} // namespace

Pose pose(double total, double maximum)
{
    const double part = total / maximum;
    // On the 200 gram dial, 50 grams give rod 45, needle 90 and panY 105. Beyond the maximum the
    // rod stays 0 and the needle 360.
    const double rod = std::max(0.0, ROD - ROD * part);
    const double needle = std::min(360.0, 360 * part);
    return {.needle = needle, .rod = rod, .panY = EMPTY_PAN_Y + ROD - rod, .atMaximum = needle >= 360};
}

std::vector<QPointF> trayPlaces(const std::vector<double>& widths, double gap, double rowGap, double secondRowX)
{
    std::vector<QPointF> places;
    double x = 0;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        // The seventh picture starts the second row, so x begins anew.
        if (index == ROW)
            x = secondRowX;
        places.emplace_back(x, index < ROW ? 0 : rowGap);
        x += widths.at(index) + gap;
    }
    return places;
}

} // namespace vistrel::KitchenScale
