/*
 * Holds the arithmetic and geometry of base-ten blocks, without any display objects or kept state.
 * A number is split into counts per kind, and those counts are spread over the columns of a scheme
 * or over weighted shares of the width to give top-left corners. Kinds and places both count up
 * from the ones, while columns run from left to right with the highest place first, so conversions
 * between them subtract from the last index. The drawing functions at the end make random
 * exercises whose answers can be laid with at least one block.
 */
#include "tools/mab/rules/PlaceValue.h"

#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vistrel::PlaceValue {

int worth(Kind kind)
{
    // In the order of Kind, whose value is the index.
    static constexpr std::array<int, KINDS> WORTH{1, 10, 100, 1000};
    return WORTH.at(std::size_t(kind));
}

std::optional<Kind> smaller(Kind kind)
{
    if (kind == Kind::One)
        return std::nullopt;
    return Kind(int(kind) - 1);
}

std::optional<Kind> bigger(Kind kind)
{
    if (kind == Kind::Thousand)
        return std::nullopt;
    return Kind(int(kind) + 1);
}

std::array<int, KINDS> blocksOf(int value)
{
    value = std::clamp(value, 0, MAX_VALUE);
    std::array<int, KINDS> counts{};
    // Digits come off from the right, so 3042 gives {2, 4, 0, 3}.
    for (int& count : counts) {
        count = value % 10;
        value /= 10;
    }
    return counts;
}

int valueOf(const std::array<int, KINDS>& counts)
{
    int value = 0;
    for (int kind = 0; kind < KINDS; ++kind)
        value += counts.at(std::size_t(kind)) * worth(Kind(kind));
    return value;
}

int columnCount(int scheme)
{
    // One column more than the scheme's number, so scheme 3 has four; a number outside 1 to 3
    // counts as no scheme.
    return scheme >= 1 && scheme <= MAX_SCHEME ? scheme + 1 : 0;
}

std::vector<QRectF> columns(const QRectF& area, int scheme)
{
    const int count = columnCount(scheme);
    std::vector<QRectF> found;
    for (int column = 0; column < count; ++column) {
        // Whole pixels, so that neighbouring columns share their edges.
        const double left = std::round(area.left() + area.width() * column / count);
        // The same formula as the next column's left edge, so rounding leaves no gap or overlap:
        // three columns over a width of 100 get edges at 0, 33, 67 and 100.
        const double right = std::round(area.left() + area.width() * (column + 1) / count);
        found.emplace_back(left, area.top(), right - left, area.height());
    }
    return found;
}

std::optional<int> placeAt(double x, const QRectF& area, int scheme)
{
    const auto all = columns(area, scheme);
    // The left edge belongs to a column and the right edge does not, so an x on a shared edge has
    // exactly one place. With three columns the leftmost, index 0, is place 2, the hundreds.
    for (std::size_t column = 0; column < all.size(); ++column)
        if (x >= all[column].left() && x < all[column].right())
            return int(all.size() - 1 - column);
    return std::nullopt;
}

int schemeFor(int maxValue)
{
    if (maxValue >= 1000)
        return 3;
    if (maxValue >= 100)
        return 2;
    return 1;
}

QPointF snap(QPointF topLeft, QSizeF block, const QRectF& area)
{
    const auto axis = [](double at, double size, double low, double high) {
        // The grid starts at the area's own edge: from 0, a corner at 30 goes to 28. The limit at
        // the far side wins over the grid, so in a width of 100 a one at 95 rounds to 98 and then
        // ends at 86, which is no multiple of 14.
        const double snapped = low + std::round((at - low) / CELL) * CELL;
        // A block longer than the area starts at its edge.
        return std::max(low, std::min(snapped, high - size));
    };
    return {axis(topLeft.x(), block.width(), area.left(), area.right()),
            axis(topLeft.y(), block.height(), area.top(), area.bottom())};
}

QSizeF blockSize(Kind kind)
{
    // A thousand shows its top and its side, two cells deep.
    switch (kind) {
    case Kind::One:
        return {CELL, CELL};
    case Kind::Ten:
        return {CELL, 10 * CELL};
    case Kind::Hundred:
        return {10 * CELL, 10 * CELL};
    case Kind::Thousand:
        return {12 * CELL, 12 * CELL};
    }
    return {CELL, CELL};
}

std::vector<QPointF> layoutKind(Kind kind, int count, const QRectF& region)
{
    constexpr double PAD = 8, GAP = 4;
    const QSizeF size = blockSize(kind);
    const QRectF inner = region.adjusted(PAD, PAD, -PAD, -PAD);
    std::vector<QPointF> corners;
    // The near edge is applied last and so wins for a block that is larger than the region.
    const auto inside = [&](QPointF at) {
        return QPointF(std::max(region.left(), std::min(at.x(), region.right() - size.width())),
                       std::max(region.top(), std::min(at.y(), region.bottom() - size.height())));
    };
    if (kind == Kind::One) {
        const double step = CELL + GAP;
        // The last one in a row needs no gap after it, hence the added GAP: an inner width of 50
        // gives 54 / 18, three across. At least one across keeps the division below valid in a
        // very narrow region.
        const int across = std::max(1, std::min(3, int((inner.width() + GAP) / step)));
        for (int index = 0; index < count; ++index) {
            const int row = index / across, column = index % across;
            corners.push_back(inside({inner.left() + column * step, inner.top() + row * step}));
        }
        return corners;
    }
    double step = size.width() + (kind == Kind::Ten ? GAP + 2 : GAP * 2);
    double down = 0;
    // With a single block there is nothing to space, and the division by count - 1 would be by
    // zero.
    if (count > 1) {
        // Spreads the blocks over the width left beside one block. Five hundreds in an inner width
        // of 264 get (264 - 140) / 4 = 31 instead of 148, so they overlap; in an inner height of
        // 300 they step down by 28, the cap on the 40 available.
        step = std::max(0.0, std::min(step, (inner.width() - size.width()) / (count - 1)));
        // Blocks that have to overlap also step down, as far as there is room, so that each one's edge can be counted.
        if (step < size.width())
            down = std::clamp((inner.height() - size.height()) / (count - 1), 0.0, 2 * CELL);
    }
    for (int index = 0; index < count; ++index)
        corners.push_back(inside({inner.left() + index * step, inner.top() + index * down}));
    return corners;
}

std::vector<std::pair<Kind, QPointF>> layoutNumber(int value, const QRectF& area, int scheme)
{
    const auto counts = blocksOf(value);
    std::vector<std::pair<Kind, QPointF>> laid;
    const auto place = [&](Kind kind, const QRectF& region) {
        for (const QPointF corner : layoutKind(kind, counts.at(std::size_t(kind)), region))
            laid.emplace_back(kind, corner);
    };
    const auto all = columns(area, scheme);
    if (!all.empty()) {
        for (int kind = KINDS - 1; kind >= 0; --kind) {
            // In a two-column scheme the hundreds would get column -1; the lower bound puts them
            // in column 0 with the tens.
            const int column = std::max(0, int(all.size()) - 1 - kind);
            place(Kind(kind), all.at(std::size_t(column)));
        }
        return laid;
    }
    // Without a scheme each kind that is there gets a share of the width, the big ones more.
    static constexpr std::array<double, KINDS> WEIGHT{1, 2, 3, 3};
    // For 1203 the weights are 3 + 3 + 1 = 7, so a width of 700 is shared as 300, 300 and 100. The
    // number 0 leaves the total at 0, but then the loop below skips every kind before it divides.
    double total = 0;
    for (int kind = 0; kind < KINDS; ++kind)
        if (counts.at(std::size_t(kind)) > 0)
            total += WEIGHT.at(std::size_t(kind));
    double left = area.left();
    for (int kind = KINDS - 1; kind >= 0; --kind) {
        if (counts.at(std::size_t(kind)) == 0)
            continue;
        const double width = area.width() * WEIGHT.at(std::size_t(kind)) / total;
        place(Kind(kind), {left, area.top(), width, area.height()});
        left += width;
    }
    return laid;
}

int carries(int smallerInColumn)
{
    return std::max(0, smallerInColumn) / 10;
}

QString Sum::text() const
{
    return QString("%1 %2 %3 =").arg(first).arg(subtract ? "-" : "+").arg(second);
}

std::vector<int> drawNumbers(int count, int maxValue)
{
    maxValue = std::max(1, maxValue);
    // More numbers than there are values cannot all differ, and the loop would never end if it
    // still refused repeats.
    const bool repeats = count > maxValue;
    std::vector<int> numbers;
    std::set<int> used;
    while (int(numbers.size()) < count) {
        const int number = Random::between(1, maxValue);
        if (!repeats && !used.insert(number).second)
            continue;
        numbers.push_back(number);
    }
    return numbers;
}

Sum drawSum(int maxValue, int sumType)
{
    // At least 2, so that the addition below has a range from 1 to maxValue - 1 to draw from.
    maxValue = std::max(2, maxValue);
    const bool subtract = sumType == 1 || (sumType == 2 && Random::between(0, 1) == 1);
    if (subtract) {
        const int first = Random::between(1, maxValue);
        // Never 0: an empty work area is no answer.
        return {.first = first, .second = Random::between(0, first - 1), .subtract = true};
    }
    // The second number depends on the first: with a maximum of 20 and a first of 12 it is at most
    // 8, so the answer stays within 20.
    const int first = Random::between(1, maxValue - 1);
    return {.first = first, .second = Random::between(0, maxValue - first)};
}

std::vector<Sum> drawSums(int count, int maxValue, int sumType)
{
    // Each sum is drawn on its own, so unlike drawNumbers the list may hold the same one twice.
    std::vector<Sum> sums;
    sums.reserve(std::size_t(std::max(0, count)));
    for (int index = 0; index < count; ++index)
        sums.push_back(drawSum(maxValue, sumType));
    return sums;
}

} // namespace vistrel::PlaceValue
