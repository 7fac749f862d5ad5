/*
 * Turns practice settings into JSON and back. Reading starts from the defaults and replaces a
 * field only where the stored value has the right type, then brings numbers to the offered choices
 * or into their range. The highest number is adjusted last, because the limit depends on the mode
 * read before it.
 */
#include "tools/mab/models/MABSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {

namespace {

// Keeps the earlier choice on a tie: 15 lies as far from 10 as from 20 and becomes 10.
template <std::size_t N>
int nearest(const std::array<int, N>& choices, double value)
{
    int best = choices.front();
    for (const int choice : choices)
        if (std::abs(choice - value) < std::abs(best - value))
            best = choice;
    return best;
}

/// A whole number within the range, or none for what is no finite number.
std::optional<unsigned> code(const QJsonValue& value, unsigned highest)
{
    // Rounding and clamping come before the cast, as converting a negative or too large double to
    // unsigned is undefined. With a highest of 2, 1.6 gives 2, 7 gives 2 and -3 gives 0.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return unsigned(std::clamp(std::round(value.toDouble()), 0.0, double(highest)));
}

std::optional<double> number(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

} // namespace

QJsonObject MABSettings::saveState() const
{
    return {{"mode", int(mode)},
            {"maxValue", maxValue},
            {"nrOfSums", nrOfSums},
            {"blockType", int(blockType)},
            {"positionScheme", positionSchemeEnabled},
            {"help", helpEnabled},
            {"sumType", int(sumType)}};
}

MABSettings MABSettings::fromState(const QJsonObject& data)
{
    MABSettings settings;
    settings.mode = code(data["mode"], 2).value_or(settings.mode);
    if (const auto value = number(data["maxValue"]))
        settings.maxValue = nearest(MAX_VALUES, *value);
    if (const auto value = number(data["nrOfSums"]))
        settings.nrOfSums = nearest(NR_OF_SUMS, *value);
    settings.blockType = code(data["blockType"], 1).value_or(settings.blockType);
    settings.positionSchemeEnabled = data["positionScheme"].toBool(settings.positionSchemeEnabled);
    settings.helpEnabled = data["help"].toBool(settings.helpEnabled);
    // A stored 800 first becomes 999 as the nearest choice; the solve-sum practice keeps that, the
    // others turn it into 9999.
    settings.sumType = code(data["sumType"], 2).value_or(settings.sumType);
    // The solve-sum practice goes up to 999, the others up to 9999.
    if (settings.mode == 2 && settings.maxValue > 999)
        settings.maxValue = 999;
    else if (settings.mode != 2 && settings.maxValue == 999)
        settings.maxValue = 9999;
    return settings;
}

} // namespace vistrel
