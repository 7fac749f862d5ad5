#pragma once

#include "tools/timeline/utils/TimelineDates.h"

#include <QStringList>

#include <vector>

namespace vistrel::timeline {

/// The scale of the visible stretch of a timeline: which of six modes its length calls for, where its markers stand and
/// what they read, how many pixels a year, month and day take, where a date lies on the bar and which date a click on
/// it means. Modes 0 to 4 count years (steps of 1000, 100, 50, 10 and 1), mode 5 months.
class TimelineScale {
public:
    static constexpr int MONTH_MODE = 5;

    struct Span {
        int beginYear = 0;
        int endYear = 0;
        /// Month indexes: January of year y is y × 12.
        long long beginMonth = 0;
        long long endMonth = 0;
    };

    struct Marker {
        /// A year, or in the month mode a month index.
        long long value = 0;
        double x = 0;
        QString label;
    };

    struct Click {
        unsigned day = 0;
        unsigned month = 0;
        int year = 0;
        bool yearOnly = true;
    };

    TimelineScale(const Span& span, double barWidth, const QStringList& monthLabels);

    static int modeFor(long long years);
    static long long stepFor(long long years);

    const Span& span() const { return _span; }
    int mode() const { return _mode; }
    long long step() const { return _step; }
    bool monthMode() const { return _mode == MONTH_MODE; }
    const std::vector<Marker>& markers() const { return _markers; }
    double barWidth() const { return _barWidth; }
    double yearInPixels() const { return _yearInPixels; }
    double monthInPixels() const { return _monthInPixels; }
    double dayInPixels() const { return _dayInPixels; }
    double yearZeroInPixels() const { return _yearZeroInPixels; }

    /// From the bar's left end. A month or day of 0 counts as 1.
    double positionOf(int year, unsigned month, unsigned day) const;
    /// The end day is not included: 1 January to 31 December is 11 months and 30 days.
    double widthOf(const Date& first, const Date& end) const;
    /// Whether a date falls in the span (anchors are tested by year, or by month sum in the month mode).
    bool contains(int year, unsigned month) const;
    /// Whether a date lies before the span, by the same test.
    bool before(int year, unsigned month) const;
    /// Whether a stretch between two dates touches the span.
    bool touches(const Date& first, const Date& end) const;
    /// The date of a click at x along the bar: months resolved above 2 pixels a month, days above half a pixel a day.
    Click dateAt(double x) const;

private:
    void placeMarkers(const QStringList& monthLabels);

    Span _span;
    double _barWidth;
    int _mode = 0;
    long long _step = 1000;
    std::vector<Marker> _markers;
    double _yearInPixels = 0;
    double _monthInPixels = 0;
    double _dayInPixels = 0;
    double _yearZeroInPixels = -1;
};

} // namespace vistrel::timeline
