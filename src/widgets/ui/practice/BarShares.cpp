#include "widgets/ui/practice/BarShares.h"

#include "core/util/data/DataHelper.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vistrel::BarShares {

namespace {

double asCount(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

std::vector<double> percentages(const std::vector<double>& counts)
{
    const double sum = std::accumulate(counts.begin(), counts.end(), 0.0,
                                       [](double total, double count) { return total + asCount(count); });
    std::vector<double> shares;
    shares.reserve(counts.size());
    for (const double count : counts) {
        // Multiplying before dividing keeps whole shares whole: 57 of 100 is 57, not 56.99.
        shares.push_back(sum > 0 ? DataHelper::roundToDecimal(asCount(count) * 100 / sum, 2) : 0);
    }
    return shares;
}

std::vector<double> lengths(const std::vector<double>& shares, double fullLength)
{
    const double highest = shares.empty() ? 0 : std::ranges::max(shares);
    std::vector<double> result;
    result.reserve(shares.size());
    for (const double share : shares) {
        const double length = highest > 0 ? share / highest * fullLength : 0;
        result.push_back(length < 1 ? 0 : length);
    }
    return result;
}

} // namespace vistrel::BarShares
