#pragma once

#include "tools/lineaireFormules/rules/LineairFormule.h"

#include <QPoint>
#include <array>
#include <utility>

namespace vistrel::FormuleEntry {

/// The most that either half of an axis reaches, typed, zoomed or stored.
constexpr int MAX_HALF_AXIS = 50;
/// What the formula row's inputs take: the slope with its sign, the intercept with its sign.
constexpr int SLOPE_CHARACTERS = 4;
constexpr int INTERCEPT_CHARACTERS = 3;

/// The formula of the formula row after one of its inputs was edited. The slope input shows the slope with its sign
/// ("- 1/2"), the intercept input only |b|: so b follows the intercept input only when that was edited, and the
/// other input keeps the value it had. Nothing for an empty input, a slope of 0, a zero or empty denominator, more
/// than one "/", or an intercept that is no whole number.
std::optional<LineairFormule> typed(const QString& slopeInput, const QString& interceptInput, bool interceptEdited,
                                    std::int64_t currentIntercept);

/// The stored "slope;intercept", as "-1/2;3". An older state's decimal slope ("0.25") reads as its fraction. Nothing
/// for what the formula row would refuse when typed.
std::optional<LineairFormule> stored(const QString& text);
/// The stored text of a formula.
QString storedText(const LineairFormule& formula);

/// A half-axis as typed or stored: whole, from 0 to the maximum. Each axis stays at least one unit long, so a half
/// that would make it shorter becomes 1.
int halfAxis(double length, double otherHalf);
/// The two halves of an axis after a drag: the plane stops where one half would pass the maximum, and the axis keeps
/// its length.
std::pair<int, int> draggedHalves(int half, int otherHalf);

/// The visible stretch of the axes, in whole units.
struct Axes {
    int xPositive = 8;
    int xNegative = 8;
    int yPositive = 8;
    int yNegative = 8;
};

/// The two points that line mode gives: through the zero point, one at (0, b) and the other never on the y axis;
/// through a random point, two different points of the visible stretch. Both always lie on the line, and have whole
/// coordinates; one may lie beyond the axes.
std::array<QPoint, 2> givenPoints(const LineairFormule& formula, bool throughZero, const Axes& axes);

/// The run of the step triangle in formula mode from the first point's x: up to the next x with a whole y.
std::int64_t stepLength(const LineairFormule& formula, std::int64_t fromX);

/// A whole number from low to high with the platform's chance, and one that is not 0.
int randRange(int low, int high);
int randRangeIgnoreZero(int low, int high);

} // namespace vistrel::FormuleEntry
