#pragma once

#include <QString>

#include <optional>

namespace vistrel::SommenmakerRules {

/// The largest maximum that a sheet is made with.
inline constexpr int HIGHEST = 99999;

/// The value of a typed range: 0 or nothing gives 1 in a minimum field, 0, 1 or nothing gives 10 in a maximum field.
/// Only the digits that a whole number holds are read, and the value stays within HIGHEST.
int typedValue(const QString& text, bool maximum);
/// The maximum that a pair keeps, twice the minimum when it fell below it; none when it stands.
std::optional<int> raisedMaximum(int minimum, int maximum);
/// The width of the number fields: 10 for each digit of the larger maximum, at most 50, and 10 more for decimals.
int numberWidth(int firstMaximum, int secondMaximum, bool decimals);

} // namespace vistrel::SommenmakerRules
