/*
 * Turns slope and intercept text into a line's formula and back, and works out axis halves and the
 * points that give a line. Typed and saved text take separate routes, but both end in
 * LineairFormule::read and yield nullopt when the pattern does not match; saved text must also fit
 * the formula row. Points are chosen by first limiting x to the stretch the axes allow and then
 * drawing within it. The caller passes in formula and axes each time, as no exercise state is held
 * here.
 */
#include "tools/lineaireFormules/rules/FormuleEntry.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vistrel::FormuleEntry {

namespace {

/// A whole number as the intercept input takes it: an optional "-" and digits.
std::optional<std::int64_t> wholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+$"));
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    const double value = parseNumber(trimmed);
    // The pattern allows digits without end, so the bound is checked while the value is still a
    // double; casting one too large for int64 would be undefined.
    if (!std::isfinite(value) || std::abs(value) > LineairFormule::MAX_PART)
        return std::nullopt;
    return std::int64_t(value);
}

/// Whether the slope and intercept fit the formula row's inputs as they would be typed.
bool fitsTheRow(const LineairFormule& formula)
{
    // A minus sign takes up a character too: "-1/2" counts as four.
    const QString slope = (formula.slope() < 0 ? "-" : "") + formula.slopeText();
    return slope.size() <= SLOPE_CHARACTERS && QString::number(formula.yIntercept()).size() <= INTERCEPT_CHARACTERS;
}

} // namespace

// Unless interceptEdited is set, currentIntercept is used and the intercept text only has to be
// non-empty. Spaces inside the slope are dropped, so "1 / 2" reads as "1/2".
std::optional<LineairFormule> typed(const QString& slopeInput, const QString& interceptInput, bool interceptEdited,
                                    std::int64_t currentIntercept)
{
    if (slopeInput.trimmed().isEmpty() || interceptInput.trimmed().isEmpty())
        return std::nullopt;
    std::int64_t intercept = currentIntercept;
    if (interceptEdited) {
        const auto read = wholeNumber(interceptInput);
        if (!read)
            return std::nullopt;
        intercept = *read;
    }
    QString slope = slopeInput;
    slope.remove(' ');
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(/-?[0-9]+)?$"));
    if (!pattern.match(slope).hasMatch())
        return std::nullopt;
    // A plain number shows as it reads: "05" is 5.
    if (!slope.contains('/'))
        slope = numberText(parseNumber(slope));
    return LineairFormule::read(slope, double(intercept));
}

// Reads "slope;intercept" and ignores further pieces.
std::optional<LineairFormule> stored(const QString& text)
{
    const QStringList pieces = text.split(';');
    if (pieces.size() < 2)
        return std::nullopt;
    const auto intercept = wholeNumber(pieces[1]);
    if (!intercept)
        return std::nullopt;
    QString slope = pieces[0].trimmed();
    // A decimal slope is rewritten as a whole number or fraction, since the pattern below has no
    // place for a point.
    if (slope.contains('.')) {
        const auto decimal = LineairFormule::read(slope, double(*intercept));
        if (!decimal)
            return std::nullopt;
        slope = decimal->denominator() == 1 ? QString::number(decimal->numerator())
                                            : QString("%1/%2").arg(decimal->numerator()).arg(decimal->denominator());
    }
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(/-?[0-9]+)?$"));
    if (!pattern.match(slope).hasMatch())
        return std::nullopt;
    auto formula = LineairFormule::read(slope, double(*intercept));
    if (!formula || !fitsTheRow(*formula))
        return std::nullopt;
    return formula;
}

QString storedText(const LineairFormule& formula)
{
    return (formula.slope() < 0 ? "-" : "") + formula.slopeText() + ";" + QString::number(formula.yIntercept());
}

// Rounds down into 0..MAX_HALF_AXIS, with 0 for a non-finite length. Both halves may not vanish
// together: 0.7 beside 0 floors to 0 and so becomes 1.
int halfAxis(double length, double otherHalf)
{
    const int half = std::isfinite(length) ? int(std::clamp(std::floor(length), 0.0, double(MAX_HALF_AXIS))) : 0;
    return half + std::max(otherHalf, 0.0) < 1 ? 1 : half;
}

// Moves what exceeds the maximum to the other side, keeping the total until that side is full too:
// MAX_HALF_AXIS + 3 and 5 become MAX_HALF_AXIS and 8.
std::pair<int, int> draggedHalves(int half, int otherHalf)
{
    if (half > MAX_HALF_AXIS)
        return {MAX_HALF_AXIS, std::min(otherHalf + half - MAX_HALF_AXIS, MAX_HALF_AXIS)};
    if (otherHalf > MAX_HALF_AXIS)
        return {std::min(half + otherHalf - MAX_HALF_AXIS, MAX_HALF_AXIS), MAX_HALF_AXIS};
    return {half, otherHalf};
}

// Both ends are included: for -2..2 a draw of 0.5 gives floor(2.5) - 2 = 0.
int randRange(int low, int high)
{
    return int(std::floor(Random::next() * double(high - low + 1))) + low;
}

int randRangeIgnoreZero(int low, int high)
{
    // The loop below would never end on 0..0, so 1 is returned although it lies outside the range.
    if (low == 0 && high == 0)
        return 1;
    int drawn = 0;
    while (drawn == 0)
        drawn = randRange(low, high);
    return drawn;
}

std::array<QPoint, 2> givenPoints(const LineairFormule& formula, bool throughZero, const Axes& axes)
{
    // The end nearer to zero wins: an axis to -10 and a line reaching 4 to the left give -4.
    // Comparing in 64 bits keeps a far reach from being cut off by the cast.
    const auto lo =
        int(std::max<std::int64_t>(-axes.xNegative, -formula.getNegativeXWithMaxY(axes.yPositive, axes.yNegative)));
    const auto hi =
        int(std::min<std::int64_t>(axes.xPositive, formula.getPositiveXWithMaxY(axes.yPositive, axes.yNegative)));
    int x = lo < hi ? randRangeIgnoreZero(lo, hi) : lo;
    const auto point = [&](std::int64_t at) { return QPoint(int(at), int(std::llround(formula.getY(double(at))))); };
    const std::int64_t first = throughZero ? 0 : formula.findXExactPoint(x);
    if (!throughZero) {
        x = int(first);
        // Another x of the stretch; where it holds a single x, the next one beside it.
        for (int tries = 0; x == first && tries < 100; ++tries) {
            // With two candidates the other end is taken directly. Otherwise it redraws up to 50
            // times, then steps by one, which is sure to leave the first x.
            if (hi - lo == 1 && x != 1)
                x = lo == first ? hi : lo;
            else if (lo < hi && tries < 50)
                x = randRange(lo, hi);
            else
                x = lo <= 0 ? x + 1 : x - 1;
        }
        if (x == first)
            x = int(first) + 1;
    }
    // On a stretch of only 0, x would coincide with the first point at zero, so the search starts
    // from 1.
    std::int64_t second = formula.findXExactPoint(throughZero && x == 0 ? 1 : x);
    // Different starting values can lead to the same exact point, and two equal points would not
    // fix a line.
    if (second == first)
        second = formula.findXExactPoint(second + 1);
    return {point(first), point(second)};
}

// Searches from fromX + 1, as fromX may itself be an exact point and would give length 0. From 2
// with the next at 5, the length is 3.
std::int64_t stepLength(const LineairFormule& formula, std::int64_t fromX)
{
    return formula.findXExactPoint(fromX + 1) - fromX;
}

} // namespace vistrel::FormuleEntry
