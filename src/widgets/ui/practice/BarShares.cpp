/*
 * Turns counts into shares, and shares into bar lengths measured against the highest share, not
 * against 100.
 */
#include "widgets/ui/practice/BarShares.h"

#include "core/util/data/DataHelper.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vistrel::BarShares {

namespace {

double asCount(double value)
{
    // A single NaN or infinite count would otherwise spoil the sum and every share.
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

std::vector<double> percentages(const std::vector<double>& counts)
{
    std::vector<double> shares;
    shares.reserve(counts.size());
    std::ranges::transform(counts, std::back_inserter(shares), asCount);
    return DataHelper::getPercentagesArray(std::move(shares), 2);
}

std::vector<double> lengths(const std::vector<double>& shares, double fullLength)
{
    const double highest = shares.empty() ? 0 : std::ranges::max(shares);
    std::vector<double> result;
    result.reserve(shares.size());
    for (const double share : shares) {
        // Shares of 50, 25 and 0.2 with a full length of 200 give 200, 100 and 0.8, which becomes
        // 0.
        const double length = highest > 0 ? share / highest * fullLength : 0;
        result.push_back(length < 1 ? 0 : length);
    }
    return result;
}

} // namespace vistrel::BarShares
