/*
 * Sums, shares, rounding and number texts as free functions that keep no state. Shares are built
 * on the total and on the rounding function, while the text helpers work on the characters alone
 * and do not check that they form a number.
 */
#include "core/util/data/DataHelper.h"

#include "core/util/time/TimeUtils.h"
#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vistrel::DataHelper {

namespace {

QString replaceFirst(QString text, QChar from, QChar to)
{
    if (const auto index = text.indexOf(from); index >= 0)
        text[index] = to;
    return text;
}

} // namespace

double getTotal(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

std::vector<double> getPercentagesArray(std::vector<double> values, std::optional<int> decimals)
{
    // Numbers so large that their sum, or a hundred times one of them, would pass the largest number there is are
    // first scaled down alike, which leaves their shares as they are.
    constexpr double LARGEST_UNSCALED = 1e300;
    double largest = 0;
    // Infinite and NaN entries are passed over, so the divisor below is always finite.
    for (const double value : values)
        if (std::isfinite(value))
            largest = std::max(largest, std::abs(value));
    if (largest > LARGEST_UNSCALED)
        for (double& value : values)
            value /= largest;
    const double total = getTotal(values);
    for (double& value : values) {
        // Multiplying before dividing keeps whole shares whole: 29 of 50 is 58, where 29 / 50 * 100 is 57.99….
        value = total != 0 ? value * 100 / total : 0;
        // Decimals are cut, not rounded, so shares can add up to less than 100: three equal values
        // with 0 decimals give 33 each.
        if (decimals)
            value = roundToDecimal(value, *decimals);
    }
    return values;
}

double getHighestNumber(const std::vector<double>& values)
{
    // The empty list is handled first because std::ranges::max needs at least one element.
    return values.empty() ? NAN : std::ranges::max(values);
}

double getLowestNumber(const std::vector<double>& values)
{
    return values.empty() ? NAN : std::ranges::min(values);
}

double roundToDecimal(double value, int decimals, bool cut)
{
    const double factor = std::pow(10.0, decimals);
    const double whole = cut ? std::trunc(value * factor) : roundHalfUp(value * factor);
    // With one decimal, 3.789 becomes 37.89, then 37 when cut or 38 when rounded, and so 3.7 or
    // 3.8. The test against 0 also turns a negative zero, as from cutting -0.04, into a plain 0.
    return std::isfinite(whole) && whole != 0 ? whole / factor : 0;
}

double roundToHalves(double value)
{
    return roundHalfUp(value * 2) / 2;
}

int randRange(int minimum, int maximum)
{
    return Random::between(minimum, maximum);
}

QString commaToPoint(QString text)
{
    return replaceFirst(std::move(text), u',', u'.');
}

QString pointToComma(QString text)
{
    return replaceFirst(std::move(text), u'.', u',');
}

QString stringToMoneyNotation(const QString& text)
{
    const auto comma = text.lastIndexOf(u',');
    if (comma < 0)
        return text + ",00";
    // A comma in the last place but one has a single character after it, as in "12,5".
    return comma == text.size() - 2 ? text + "0" : text;
}

QString twoDigitNumber(double number)
{
    // Longer texts are not shortened, so 123 stays "123".
    return numberText(number).rightJustified(2, u'0');
}

QString getTimeString(double milliseconds)
{
    const auto time = TimeUtils::convertToHHMMSS(milliseconds / 1000);
    return time.hours + ":" + time.minutes + ":" + time.seconds;
}

} // namespace vistrel::DataHelper
