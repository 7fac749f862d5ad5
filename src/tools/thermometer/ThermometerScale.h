#pragma once

#include <QString>

namespace vistrel::ThermometerScale {

/// The column, in pixels of the thermometer: the upper end at the top, the lower end at the bottom.
inline constexpr double TOP = 13, BOTTOM = 413, HEIGHT = BOTTOM - TOP;
/// The ticks that the tick art draws over its full height.
inline constexpr double TICKS = 80;
inline constexpr int MAX_LABELS = 9;
inline constexpr double FIRST_LABEL_Y = 9;

/// No offered end lies this far from zero, in either unit; a saved end beyond it makes no scale.
inline constexpr double FARTHEST_END = 1000;

/// The two ends of the scale, in degrees.
struct Ends {
    double min = -10;
    double max = 30;

    /// Only these make a scale: any other would divide by zero or stand upside down.
    bool valid() const;
};

/// The temperature at a height of the column, exact.
double valueAt(double y, const Ends& ends);
/// As a mover reads it: rounded, halves upward, to that many decimals.
double reading(double y, const Ends& ends, int decimals);
/// Where the mover at that height comes to rest on the nearest whole degree.
double snappedY(double y, const Ends& ends);
/// A height held to the column.
double onColumn(double y);

/// The height of the tick art that fits (max − min) / degreesPerTick ticks into the column.
double tickArtHeight(const Ends& ends, double degreesPerTick);
/// Labels at every `spacing` degrees from the top; the first is always shown.
int labelCount(const Ends& ends, double spacing);
double labelY(int index, int count);
double labelValue(int index, const Ends& ends, double spacing);

/// A reading with its unit letter, with the decimal sign of the locale (the signed-in user's when empty): "21.5 °C",
/// "21,5 °C".
QString readingText(double value, const QString& unit, const QString& locale = {});
/// The words after the number of degrees, each with its own leading blank; a difference of exactly one takes the
/// singular ones ("1 degree warmer").
struct DifferenceWords {
    QString warmer, colder, oneWarmer, oneColder;
};

/// By how much the first reading is warmer or colder than the second, cut to one decimal: "5 degrees colder", or a
/// bare "0" when both are equal.
QString differenceText(double first, double second, const DifferenceWords& words, const QString& locale = {});

} // namespace vistrel::ThermometerScale
