#pragma once

#include <QString>

// How the square grid reads its two inputs and writes its state.
namespace vistrel::GridCounts {

inline constexpr int MAX_COUNT = 100;

/// What an input shows after a change: a number above the maximum becomes the maximum, anything else stays.
QString shownText(const QString& typed);
/// The number of cells that an input's text asks for: at least one, at most the maximum.
int count(const QString& text);
/// A restored number as the input shows it: a whole number from 0 to the maximum.
int restored(int number);
/// The state, written without any spaces or line breaks.
QString stateText(int columns, int rows);

} // namespace vistrel::GridCounts
