#pragma once

#include <QString>
#include <optional>
#include <vector>

/// The arithmetic and number formats that tools share.
namespace vistrel::DataHelper {

double getTotal(const std::vector<double>& values);
/// Each value's share of the total in per cent, cut to that many decimals; all 0 when the total is 0.
std::vector<double> getPercentagesArray(std::vector<double> values, std::optional<int> decimals = {});
/// Both give NaN for an empty list.
double getHighestNumber(const std::vector<double>& values);
double getLowestNumber(const std::vector<double>& values);

constexpr double normalize(double value, double minimum, double maximum)
{
    return (value - minimum) / (maximum - minimum);
}
constexpr double interpolate(double share, double minimum, double maximum)
{
    return minimum + (maximum - minimum) * share;
}
constexpr double map(double value, double min1, double max1, double min2, double max2)
{
    return interpolate(normalize(value, min1, max1), min2, max2);
}

/// Cuts towards zero, or else rounds with halves going up. What is not finite gives 0.
double roundToDecimal(double value, int decimals, bool cut = true);
double roundToHalves(double value);
/// Both ends included.
int randRange(int minimum, int maximum);

/// Both change only the first one.
QString commaToPoint(QString text);
QString pointToComma(QString text);
/// "5" gives "5,00" and "5,5" gives "5,50"; more decimals stay.
QString stringToMoneyNotation(const QString& text);
/// Puts "0" before a number of one character.
QString twoDigitNumber(double number);
/// Such as "01:02:03". The hours go past 24.
QString getTimeString(double milliseconds);

} // namespace vistrel::DataHelper
