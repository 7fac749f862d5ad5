/*
 * Converts a water level into the measures of the drawing, steps a pour frame by frame, and maps
 * marks, unit buttons and stored divisions to values. Levels run downwards, so a smaller number is
 * a fuller cup.
 */
#include "tools/maatbeker/CupWater.h"

#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel::CupWater {

namespace {

constexpr double RANGE = EMPTY - FULL;
constexpr double LOWEST_STEP = 2.5, FRAMES = 35;

struct Unit {
    const char* name;
    double multiplier;
};
constexpr std::array UNITS{Unit{"buttonL", 0.1}, Unit{"buttondl", 1}, Unit{"buttoncl", 10}, Unit{"buttonml", 100}};

} // namespace

double clampLevel(double level)
{
    return std::clamp(level, FULL, EMPTY);
}

Drawing draw(double level, double extra)
{
    // The share that is empty, 0 at FULL and 1 at EMPTY: level -108.5 gives 109.5 / 219 = 0.5.
    const double y = clampLevel(level);
    const double emptied = (y - FULL) / RANGE;
    return {.waterMaskHeight = (BODY + extra) * (1 - 0.94 * emptied),
            .streamMaskHeight = y + 306,
            .surfaceY = y + 436.3,
            .surfaceScaleX = 1 + 0.14 * (1 - emptied),
            .surfaceX = 119 + 3 * (1 - emptied)};
}

Pour Pour::towards(double target)
{
    // Larger targets share out over FRAMES, so 175 takes steps of 5; a target of 35 would take
    // steps of 1 and is raised to 2.5.
    return {.target = target, .step = std::max(target / FRAMES, LOWEST_STEP)};
}

bool Pour::advance()
{
    poured += step;
    // Landing exactly on the target does not end the pour; the next step passes it and is cut
    // back.
    if (poured <= target)
        return false;
    poured = target;
    return true;
}

QString markText(int mark, double multiplier, const QString& locale)
{
    // Mark 3 stands for 8 parts: 0.8 with multiplier 0.1, and 80 with multiplier 10.
    const double value = (11 - mark) * multiplier;
    if (multiplier >= 1)
        return numberText(value);
    return mark == 1 ? QString("1") : LocaleNumbers::formatFixed(value, 1, locale);
}

std::optional<double> unitMultiplier(const QString& button)
{
    for (const Unit& unit : UNITS) {
        if (button == unit.name || button == QString(unit.name) + "R")
            return unit.multiplier;
    }
    return std::nullopt;
}

std::optional<int> division(double frame)
{
    if (std::isfinite(frame) && frame >= 1 && frame <= DIVISIONS && frame == std::trunc(frame))
        return int(frame);
    return std::nullopt;
}

} // namespace vistrel::CupWater
