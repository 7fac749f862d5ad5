/*
 * Does the calendar arithmetic that the rest of the timeline builds on: comparing, checking,
 * reading and writing dates, and finding a middle one. The functions keep no state. Date
 * arithmetic runs on month sums, which cross year borders and year 0 without special cases, and is
 * turned back into year, month and day at the end.
 */
#include "tools/timeline/utils/TimelineDates.h"

#include <algorithm>
#include <cmath>

namespace vistrel::timeline {

bool isFirstDateEarlier(int firstYear, unsigned firstMonth, unsigned firstDay, int secondYear, unsigned secondMonth,
                        unsigned secondDay)
{
    if (firstYear != secondYear)
        return firstYear < secondYear;
    if (firstMonth != secondMonth)
        return firstMonth < secondMonth;
    return firstDay < secondDay;
}

double getPercentage(double min, double max, double val)
{
    return (val - min) * 100 / (max - min);
}

unsigned daysInMonth(int year, unsigned month)
{
    switch (month) {
    case 2: {
        // Works below zero as well, since only remainders of 0 are looked for: −4 is a leap year.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    // Months outside 1 to 12 also end up here, so isRealDate tests the month before it asks for
    // the length.
    default:
        return 31;
    }
}

bool isRealDate(int year, unsigned month, unsigned day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

std::optional<long long> parseWholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype start = trimmed.startsWith(QLatin1Char('-')) ? 1 : 0;
    // The limit includes the minus sign and keeps the conversion below from overflowing; longer
    // text is refused, not cut.
    if (trimmed.size() == start || trimmed.size() > 12)
        return std::nullopt;
    // Comparing with '0' to '9' also refuses a plus sign, inner spaces and digits of other
    // scripts.
    for (qsizetype i = start; i < trimmed.size(); ++i)
        if (trimmed.at(i) < QLatin1Char('0') || trimmed.at(i) > QLatin1Char('9'))
            return std::nullopt;
    return trimmed.toLongLong();
}

QString dateText(unsigned day, unsigned month, int year, bool monthFirst, bool yearOnly)
{
    // A date without day and month, as an end date given by its year alone, reads as a year-only date does.
    if (yearOnly || (day == 0 && month == 0))
        return QString::number(year);
    // Only day and month are padded: 5 March 80 reads "05-03-80".
    const auto two = [](unsigned value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    if (monthFirst)
        return two(month) + QLatin1Char('/') + two(day) + QLatin1Char('/') + QString::number(year);
    return two(day) + QLatin1Char('-') + two(month) + QLatin1Char('-') + QString::number(year);
}

Date clusterDate(long long firstSum, unsigned firstDay, long long lastSum, unsigned lastDay)
{
    long long sum = firstSum;
    long long day = (firstDay + lastDay) / 2;
    if (firstSum != lastSum) {
        sum = firstSum + static_cast<long long>(std::floor(static_cast<double>(lastSum - firstSum) / 2));
        day = (30 - static_cast<long long>(firstDay) + lastDay) / 2;
    }
    // The pair with a month of 1 to 12 whose sum this is.
    long long year = static_cast<long long>(std::floor(static_cast<double>(sum - 1) / 12));
    // For sum 24 the year is floor(23 / 12) = 1 and the month 12; dividing 24 itself would give
    // year 2 and month 0. Flooring keeps this right below zero: −57 gives year −5, month 3.
    long long month = sum - year * 12;
    if (day > 30) {
        day -= 30;
        if (++month > 12) {
            month -= 12;
            ++year;
        }
    }
    // A day of 30 that lands in February becomes 28 or 29, and a day of 0 becomes 1.
    day = std::clamp<long long>(day, 1, daysInMonth(static_cast<int>(year), static_cast<unsigned>(month)));
    return {static_cast<int>(year), static_cast<unsigned>(month), static_cast<unsigned>(day)};
}

} // namespace vistrel::timeline
