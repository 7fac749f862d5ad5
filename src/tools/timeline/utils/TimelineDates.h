#pragma once

#include <QString>

#include <optional>

namespace vistrel::timeline {

/// A date on a timeline: a signed year (year 0 lies between −1 and 1), a month from 1 to 12 and a day. Files and
/// editors may carry a month or day of 0, which each reader treats as it says.
struct Date {
    int year = 0;
    unsigned month = 1;
    unsigned day = 1;
    bool operator==(const Date&) const = default;
};

/// Year × 12 + month: one more for each month, across the whole range (March −5 is −57, January −4 is −47).
constexpr long long monthSum(long long year, long long month)
{
    return year * 12 + month;
}

/// Strictly before: by year, then month, then day. A month or day of 0 compares below 1.
bool isFirstDateEarlier(int firstYear, unsigned firstMonth, unsigned firstDay, int secondYear, unsigned secondMonth,
                        unsigned secondDay);
inline bool isFirstDateEarlier(const Date& first, const Date& second)
{
    return isFirstDateEarlier(first.year, first.month, first.day, second.year, second.month, second.day);
}

/// (val − min) × 100 / (max − min), not clamped.
double getPercentage(double min, double max, double val);

/// Days of a month of the calendar as it runs today, also before the era (year 0 is a leap year).
unsigned daysInMonth(int year, unsigned month);
/// A month from 1 to 12 and a day within it.
bool isRealDate(int year, unsigned month, unsigned day);

/// A whole number as a user types it: digits with at most a leading minus sign. "12-5", "-" and "" are none.
std::optional<long long> parseWholeNumber(const QString& text);

/// How a date reads: "05-03-1848" (day first), "03/05/1848" (month first), or the year alone.
QString dateText(unsigned day, unsigned month, int year, bool monthFirst, bool yearOnly);

/// Where the marker of a crowd of anchors stands: between the first and the last (month sums and days given).
Date clusterDate(long long firstSum, unsigned firstDay, long long lastSum, unsigned lastDay);

} // namespace vistrel::timeline
