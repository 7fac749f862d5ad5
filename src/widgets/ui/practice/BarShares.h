#pragma once

#include <vector>

/// The arithmetic of the bar chart of answers.
namespace vistrel::BarShares {

/// Each count's share of their sum in per cent, cut (not rounded) to two decimals: 1 and 2 give 33.33 and 66.66. All
/// are 0 when the sum is 0. What is no count, below 0 or not finite, counts as 0.
std::vector<double> percentages(const std::vector<double>& counts);

/// The length of each bar: the highest share gets the full length and the others their part of it. A length below 1
/// is 0, and all are 0 when the highest share is.
std::vector<double> lengths(const std::vector<double>& shares, double fullLength);

} // namespace vistrel::BarShares
