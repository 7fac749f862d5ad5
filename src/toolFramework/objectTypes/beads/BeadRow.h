#pragma once

#include <vector>

/// Beads threaded on a cord, side by side and never overlapping. Each bead moves within its own stretch of the cord,
/// from its origin to its origin plus the shift range, and the origins lie one bead apart, so a bead that is pushed
/// along by a neighbour inside its stretch stays inside its own.
namespace vistrel::beadRow {

enum class Direction { Left, Right };

/// Where a held bead may stand.
double clampToRange(double x, double origin, double range);

/// Pushes the beads ahead of a moving one until none stands less than `spacing` from its neighbour: towards the
/// right from the first bead on, towards the left from the last. Beads are pushed, never pulled.
void push(std::vector<double>& xs, Direction direction, double spacing);

/// Brings stored places back onto the cord: each bead into its stretch, then every bead at least `spacing` right of
/// its left neighbour. A place that is no number counts as the bead's origin.
void settle(std::vector<double>& xs, double firstOrigin, double range, double spacing);

} // namespace vistrel::beadRow
