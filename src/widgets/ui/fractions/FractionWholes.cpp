/*
 * Turns a number of filled parts into separate wholes by arithmetic alone, with no state kept
 * between calls. The list takes its length from the rounded-up count and works out each whole from
 * its index.
 */
#include "widgets/ui/fractions/FractionWholes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vistrel::FractionWholes {

int count(int filled, int parts, bool emptyWhole)
{
    if (emptyWhole && filled == 0)
        return 1;
    if (parts <= 0 || filled <= 0)
        return 0;
    // Rounds up: 9 parts of 4 give (9 + 3) / 4 = 3 wholes. The sum is made in 64 bits because it
    // could overflow an int.
    return int((std::int64_t(filled) + parts - 1) / parts);
}

FractionParts at(int filled, int parts, int index)
{
    if (parts <= 0 || filled <= 0)
        return {.parts = std::max(0, parts), .fullParts = 0};
    const std::int64_t before = std::int64_t(index) * parts;
    return {.parts = parts, .fullParts = int(std::clamp<std::int64_t>(filled - before, 0, parts))};
}

std::vector<FractionParts> list(int filled, int parts, bool emptyWhole, int limit)
{
    std::vector<FractionParts> wholes;
    const int shown = std::min(count(filled, parts, emptyWhole), std::max(0, limit));
    wholes.reserve(shown);
    for (int index = 0; index < shown; ++index)
        wholes.push_back(at(filled, parts, index));
    return wholes;
}

FractionParts seen(FractionParts whole, int maxParts)
{
    if (whole.parts <= maxParts)
        return whole;
    const int full = std::clamp(whole.fullParts, 0, whole.parts);
    // Some full stays some, and not all stays not all.
    const int least = full > 0 ? 1 : 0;
    // Rounding alone could fill the picture: 19 of 20 cut to 10 parts gives 9.5, which rounds to
    // 10, and this holds it at 9.
    const int most = full < whole.parts ? maxParts - 1 : maxParts;
    const double share = double(full) / whole.parts;
    return {.parts = maxParts, .fullParts = std::clamp(int(std::round(share * maxParts)), least, most)};
}

} // namespace vistrel::FractionWholes
