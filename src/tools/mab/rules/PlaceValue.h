#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel::PlaceValue {

/// The four kinds of block, by the power of ten that each is worth.
enum class Kind { One = 0, Ten = 1, Hundred = 2, Thousand = 3 };
inline constexpr int KINDS = 4;
/// The most that a work area counts, and so what it lays out.
inline constexpr int MAX_VALUE = 9999;

int worth(Kind kind);
/// The next smaller kind, none for a one.
std::optional<Kind> smaller(Kind kind);
std::optional<Kind> bigger(Kind kind);

/// How many blocks of each kind lay out a number: ones first. A number above MAX_VALUE is cut to it, one below 0 to 0.
std::array<int, KINDS> blocksOf(int value);
int valueOf(const std::array<int, KINDS>& counts);

/// The places of a scheme: 0 none, 1 tens and ones, 2 up to hundreds, 3 up to thousands.
inline constexpr int MAX_SCHEME = 3;
int columnCount(int scheme);
/// The columns from left to right, the highest place first; none without a scheme.
std::vector<QRectF> columns(const QRectF& area, int scheme);
/// The place (0 ones … 3 thousands) of the column under x, none outside the columns or without a scheme.
std::optional<int> placeAt(double x, const QRectF& area, int scheme);
/// The scheme that a practice with this highest number shows.
int schemeFor(int maxValue);

/// The side of one grid cell, which is the side of a one.
inline constexpr double CELL = 14;
/// Moves a block's top-left corner onto the grid and keeps the whole block inside the area.
QPointF snap(QPointF topLeft, QSizeF block, const QRectF& area);

/// The size of a block as it lies in a work area; a thousand is drawn with its depth.
QSizeF blockSize(Kind kind);
/// Where `count` blocks of a kind go in a region, as top-left corners: ones in rows of three, the others side by side,
/// closer together where the region is narrow, and where they overlap stepping down too. Each lies inside the region as
/// far as its size allows.
std::vector<QPointF> layoutKind(Kind kind, int count, const QRectF& region);
/// A number laid out as blocks: in the columns of the scheme, or side by side from the thousands down without one.
/// Places beyond the scheme's go into its highest column.
std::vector<std::pair<Kind, QPointF>> layoutNumber(int value, const QRectF& area, int scheme);

/// Ten blocks of a kind in the column of the next place are carried into one block of that place. Given the number of
/// blocks of the smaller kind in that column, it says how many bigger blocks to make.
int carries(int smallerInColumn);

/// One exercise of a practice of sums.
struct Sum {
    int first = 0;
    int second = 0;
    bool subtract = false;
    int answer() const { return subtract ? first - second : first + second; }
    /// "12 + 5 =".
    QString text() const;
};

/// Whole numbers from 1 to maxValue, `count` of them; all different unless there are more than maxValue.
std::vector<int> drawNumbers(int count, int maxValue);
/// A sum whose numbers lie from 0 to maxValue and whose answer from 1 to maxValue, so that it can be laid. `sumType` is
/// 0 for addition, 1 for subtraction and 2 for both at random.
Sum drawSum(int maxValue, int sumType);
std::vector<Sum> drawSums(int count, int maxValue, int sumType);

} // namespace vistrel::PlaceValue
