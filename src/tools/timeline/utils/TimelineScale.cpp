/*
 * Converts between dates and pixels along the bar for one span. The constructor does the deciding:
 * the span's length selects the mode and the marker step, and these, with the bar's width, fix the
 * size of a year, month and day before the markers are placed. The queries then only read those
 * values. In month mode positions are counted from the span's first month, otherwise from its
 * first year, so each query branches on the mode or uses sizes that hold in both.
 */
#include "tools/timeline/utils/TimelineScale.h"

#include <algorithm>
#include <cmath>

namespace vistrel::timeline {

namespace {

/// Toward zero, to a multiple of the step.
long long truncatedTo(long long value, long long step)
{
    // −1850 with a step of 100 gives −1800, which lies inside a span beginning at −1850; rounding
    // down would give −1900, outside it.
    return value / step * step;
}

long long floorDiv(long long value, long long divisor)
{
    // Plain integer division rounds toward zero and would put month −1 in year 0; this gives year
    // −1.
    return static_cast<long long>(std::floor(static_cast<double>(value) / static_cast<double>(divisor)));
}

} // namespace

// The lower bounds are inclusive: 20 years give mode 3, 19 give mode 4, and 2 give the month mode.
int TimelineScale::modeFor(long long years)
{
    if (years >= 2000)
        return 0;
    if (years >= 1000)
        return 1;
    if (years >= 200)
        return 2;
    if (years >= 20)
        return 3;
    if (years >= 3)
        return 4;
    return MONTH_MODE;
}

long long TimelineScale::stepFor(long long years)
{
    static constexpr long long STEPS[] = {1000, 100, 50, 10, 1, 1};
    if (years > 200000) {
        // A file may name any range; past two million years the step grows tenfold at each decade, so that the bar
        // never holds more than about twenty markers.
        long long step = 100000;
        // For 5,000,000 years, 100,000 × 20 is too little, so the step becomes 1,000,000 and stays
        // there.
        while (years > step * 20)
            step *= 10;
        return step;
    }
    if (years > 20000)
        return 10000;
    return STEPS[modeFor(years)];
}

TimelineScale::TimelineScale(const Span& span, double barWidth, const QStringList& monthLabels)
    : _span(span), _barWidth(barWidth)
{
    // Widened before subtracting, since the distance between two int years may not fit an int.
    const long long years = static_cast<long long>(span.endYear) - span.beginYear;
    _mode = modeFor(years);
    _step = stepFor(years);
    if (monthMode()) {
        // An empty span counts as one month, which avoids dividing by zero.
        _monthInPixels = barWidth / static_cast<double>(std::max(1LL, span.endMonth - span.beginMonth));
        _yearInPixels = 12 * _monthInPixels;
    } else {
        _yearInPixels = barWidth / static_cast<double>(std::max(1LL, years));
        _monthInPixels = _yearInPixels / 12;
    }
    // Months are a twelfth of a year and days a 365th, whatever the calendar says. The 31st starts
    // 30/365 = 0.082 of a year into the month's stretch, still short of the next month at 0.083.
    _dayInPixels = _yearInPixels / 365;
    // Set only when year 0 lies strictly inside, which also means `years` is not 0. From −500 to
    // 1500 on 1000 pixels it stands at 250.
    if (span.beginYear < 0 && span.endYear > 0)
        _yearZeroInPixels = barWidth * (0.0 - span.beginYear) / static_cast<double>(years);
    placeMarkers(monthLabels);
}

void TimelineScale::placeMarkers(const QStringList& monthLabels)
{
    if (monthMode()) {
        const long long begin = _span.beginMonth;
        const long long end = _span.endMonth;
        bool january = false;
        for (long long v = begin; v <= end; ++v) {
            // Marker months count from 0, so a multiple of 12 is January and carries the year:
            // 22176 reads 1848, and 22177 takes label 1. Flooring keeps the remainder between 0
            // and 11 for negative years too.
            const long long remainder = v - floorDiv(v, 12) * 12;
            january = january || remainder == 0;
            const QString label = remainder == 0 ? QString::number(floorDiv(v, 12))
                                                 : monthLabels.value(static_cast<qsizetype>(remainder));
            _markers.push_back({v, _barWidth * getPercentage(double(begin), double(end), double(v)) / 100, label});
        }
        // A span without a January would show no year at all, so its first marker gives the year
        // instead of the month.
        if (!january && !_markers.empty())
            _markers.front().label = QString::number(floorDiv(begin, 12));
        return;
    }
    const long long b = _span.beginYear;
    // Indexed by mode; the month mode needs no entry because it has returned above.
    static constexpr long long UNITS[] = {1000, 100, 50, 10, 1};
    const long long unit = _mode == 0 ? _step : UNITS[_mode];
    long long first = b;
    // A span beginning at 1850 with a unit of 50 gets its first marker at 1900, so a begin on a
    // multiple has none at the edge. One beginning at −30 starts at 0. In mode 4 the begin year
    // itself is marked.
    if (_mode < 4) {
        if (b < 0 && b > -unit)
            first = 0;
        else if (b < 0)
            first = truncatedTo(b, _mode == 0 ? 1000 : unit);
        else
            first = b - b % unit + unit;
    }
    for (long long v = first; v <= _span.endYear; v += unit)
        _markers.push_back(
            {v, _barWidth * getPercentage(double(b), double(_span.endYear), double(v)) / 100, QString::number(v)});
}

double TimelineScale::positionOf(int year, unsigned month, unsigned day) const
{
    const double m = std::max(1U, month);
    const double d = std::max(1U, day);
    // The extra −1 is there because monthSum counts January as 1 while the span counts it as 0:
    // January 1848 is 22177, and in a span beginning at 22176 it lands at 0.
    if (monthMode())
        return (static_cast<double>(monthSum(year, static_cast<long long>(m)) - _span.beginMonth) - 1) *
                   _monthInPixels +
               (d - 1) * _dayInPixels;
    return (static_cast<double>(year) - _span.beginYear) * _yearInPixels + (m - 1) * _monthInPixels +
           (d - 1) * _dayInPixels;
}

double TimelineScale::widthOf(const Date& first, const Date& end) const
{
    // The parts may have opposite signs and still add up: November 1900 to February 1901 is one
    // year less nine months, three months wide.
    return (static_cast<double>(end.year) - first.year) * _yearInPixels +
           (static_cast<double>(end.month) - first.month) * _monthInPixels +
           (static_cast<double>(end.day) - first.day) * _dayInPixels;
}

bool TimelineScale::contains(int year, unsigned month) const
{
    if (monthMode()) {
        const long long sum = monthSum(year, month);
        return sum >= _span.beginMonth && sum <= _span.endMonth;
    }
    return year >= _span.beginYear && year <= _span.endYear;
}

bool TimelineScale::before(int year, unsigned month) const
{
    return monthMode() ? monthSum(year, month) < _span.beginMonth : year < _span.beginYear;
}

bool TimelineScale::touches(const Date& first, const Date& end) const
{
    // A period that covers the whole span touches it too, though neither of its ends lies inside.
    if (monthMode())
        return monthSum(end.year, end.month) >= _span.beginMonth && monthSum(first.year, first.month) <= _span.endMonth;
    return end.year >= _span.beginYear && first.year <= _span.endYear;
}

TimelineScale::Click TimelineScale::dateAt(double x) const
{
    Click click;
    x = std::max(0.0, x);
    long long year = 0;
    long long month = 1;
    if (monthMode()) {
        // With 20-pixel months from 22176, a click at 50 gives 22178: year 1848 and, after adding
        // 1, month 3.
        const long long index = _span.beginMonth + static_cast<long long>(std::floor(x / _monthInPixels));
        year = floorDiv(index, 12);
        month = index - year * 12 + 1;
        click.yearOnly = false;
    } else {
        // Whole years from the span's begin: a click in year −1 is −1, not 0.
        year = _span.beginYear + static_cast<long long>(std::floor(x / _yearInPixels));
        // When a month takes 2 pixels or less, only the year is read from the click.
        if (_monthInPixels > 2) {
            click.yearOnly = false;
            // Rounding at the very end of a year can yield 13, which the clamp turns back into 12.
            month = std::clamp<long long>(
                static_cast<long long>(std::floor(std::fmod(x, _yearInPixels) / _monthInPixels)) + 1, 1, 12);
        }
    }
    click.year = static_cast<int>(year);
    if (click.yearOnly)
        return click;
    click.month = static_cast<unsigned>(month);
    click.day = 1;
    // With narrower days the click keeps day 1. A twelfth of a year is about 30.4 days, so the end
    // of April would read as 31 without the clamp to the month's length.
    if (_dayInPixels > 0.5) {
        const auto day = static_cast<long long>(std::floor(std::fmod(x, _monthInPixels) / _dayInPixels)) + 1;
        click.day = static_cast<unsigned>(std::clamp<long long>(day, 1, daysInMonth(click.year, click.month)));
    }
    return click;
}

} // namespace vistrel::timeline
