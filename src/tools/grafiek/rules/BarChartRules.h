#pragma once

#include <QJsonValue>
#include <QPointF>
#include <QStringList>
#include <optional>
#include <vector>

// The arithmetic of the bar and pie charts: reading the typed values, the percentages, the axis and the values that
// a press on the plot sets. What pupils read is written with the decimal sign of the locale, the user's unless one is
// given; typed values may have either sign.
namespace vistrel::BarChartRules {

inline constexpr int MAX_COLUMNS = 10;
inline constexpr double MAX_AXIS = 999;
/// A saved maximum is taken beyond what the input lets one type, up to what the labels can show.
inline constexpr double MAX_SAVED_AXIS = 1e9;
/// The plot is a square of this many units.
inline constexpr double PLOT = 400;

enum class RoundMode { Halves, WholeNumbers };

/// The axis runs from the minimum to the maximum, 0 ≤ minimum < maximum ≤ 999, or above it as a lesson saved it.
struct Axis {
    double minimum = 0;
    double maximum = 10;

    /// Kept within the limits of the inputs, or of a saved axis up to `largest`; a minimum that is not below the
    /// maximum gives way.
    static Axis bounded(double minimum, double maximum, double largest = MAX_AXIS);
    /// The label beside horizontal grid line `line`, 0 at the bottom and 10 at the top.
    QString label(int line, const QString& locale = {}) const;
    /// How far up the plot a value stands, 0 at the minimum and 1 at the maximum; nothing draws as 0.
    double share(double value) const;
};

/// The first comma counts as a decimal point; empty reads 0, and what is no number gives NaN.
double readValue(const QString& text);
/// A typed maximum: empty or 0 gives 1, and more than 999 gives 999.
double maximumFromText(const QString& text);
/// A typed minimum: empty gives 0, and more than 999 gives 999.
double minimumFromText(const QString& text);
/// Each value's share cut to one decimal, such as "33.3%"; all "0%" when one is no number or they add up to 0.
QStringList percentageTexts(const std::vector<double>& values, const QString& locale = {});

struct DraggedValue {
    int column = 0;
    QString text;
};
/// The column (from 0) and the value text that a press at that point of the plot sets, if it lies over a column.
std::optional<DraggedValue> dragged(QPointF at, int columns, const Axis& axis, RoundMode mode,
                                    const QString& locale = {});

/// A stored value as the chart takes it: null or no number gives NaN, and below 0 gives 0.
double storedValue(const QJsonValue& value);
/// A stored value as its input shows it: null or no number gives "0".
QString storedText(const QJsonValue& value, const QString& locale = {});
/// A value as it is stored: no number gives null.
QJsonValue savedValue(double value);

} // namespace vistrel::BarChartRules
