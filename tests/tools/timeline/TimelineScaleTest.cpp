/*
 * Tests how TimelineScale turns a visible range into markers, and dates into pixels and back. The
 * length of the range in years picks a mode and a step, from which the markers and their labels
 * follow; the same range and the bar's width of 800 give the position of a date and the date under
 * a click. The helpers build scales from whole years or from months counted from January of year 0
 * as 0.
 */
#include "tools/timeline/utils/TimelineScale.h"

#include <gtest/gtest.h>

namespace vistrel::timeline {
namespace {

const QStringList MONTHS{"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

TimelineScale years(int begin, int end)
{
    // The factor is a long long because two thousand million years times 12 does not fit in an
    // int.
    return {{begin, end, begin * 12LL, end * 12LL}, 800, MONTHS};
}

TimelineScale months(long long begin, long long end)
{
    return {{int(begin / 12), int(end / 12), begin, end}, 800, MONTHS};
}

std::vector<long long> values(const TimelineScale& scale)
{
    std::vector<long long> found;
    for (const auto& marker : scale.markers())
        found.push_back(marker.value);
    return found;
}

TEST(TimelineScale, TheSpanPicksModeAndStep)
{
    struct Case {
        long long years;
        int mode;
        long long step;
    };
    // The cases lie on both sides of each limit: 1999 years take steps of 100, 2000 take 1000.
    // Above that the step grows tenfold past 20000, 200000 and 2000000. The first case is the
    // distance between the smallest and the largest int, which needs the wider type.
    for (const Case& c : {Case{4294967295, 0, 1000000000},
                          {2000001, 0, 1000000},
                          {2000000, 0, 100000},
                          {200001, 0, 100000},
                          {200000, 0, 10000},
                          {20001, 0, 10000},
                          {20000, 0, 1000},
                          {2000, 0, 1000},
                          {1999, 1, 100},
                          {1000, 1, 100},
                          {999, 2, 50},
                          {200, 2, 50},
                          {199, 3, 10},
                          {20, 3, 10},
                          {19, 4, 1},
                          {3, 4, 1},
                          {2, 5, 1}}) {
        EXPECT_EQ(TimelineScale::modeFor(c.years), c.mode) << c.years;
        EXPECT_EQ(TimelineScale::stepFor(c.years), c.step) << c.years;
    }
}

TEST(TimelineScale, MarkersBeginAtTheStepAfterAPositiveBeginAndAtANegativeMultiple)
{
    EXPECT_EQ(values(years(-2500, 2501)), (std::vector<long long>{-2000, -1000, 0, 1000, 2000}));
    EXPECT_EQ(values(years(-999, 1500)).front(), 0);
    // A negative begin is taken up to the next whole thousand, not to a multiple of the step.
    // -15000 is one already, and the steps of 10000 count on from there.
    EXPECT_EQ(values(years(-15000, 10000)), (std::vector<long long>{-15000, -5000, 5000}));
    // The widest range a file can name still gets a handful of markers.
    EXPECT_EQ(values(years(-2000000000, 2000000000)),
              (std::vector<long long>{-2000000000, -1000000000, 0, 1000000000, 2000000000}));
    EXPECT_EQ(values(years(-149, 500)).front(), -100);
    EXPECT_EQ(values(years(-100, 1000)).front(), -100);
    // A positive begin that lies on a step of 10 gets no marker itself, so 1950 starts at 1960.
    // With steps of one year, as in the next case, the begin is marked.
    EXPECT_EQ(values(years(1950, 2000)).front(), 1960);
    EXPECT_EQ(values(years(2000, 2010)).front(), 2000);
    const auto scale = years(-2500, 2501);
    EXPECT_EQ(scale.markers()[1].label, "-1000");
    // The marker -2000 stands 500 years into a range of 5001.
    EXPECT_NEAR(scale.markers()[0].x, 800 * 500.0 / 5001, 1e-9);
}

TEST(TimelineScale, MonthMarkersNameJanuaryByItsYearAndTheFirstWhenNoJanuaryShows)
{
    const auto fromJanuary = months(24000, 24003);
    ASSERT_EQ(fromJanuary.markers().size(), 4U);
    EXPECT_EQ(fromJanuary.markers()[0].label, "2000");
    EXPECT_EQ(fromJanuary.markers()[1].label, "feb");
    EXPECT_EQ(fromJanuary.markers()[3].label, "apr");
    // Month 24014 is March 2001, as 2001 * 12 is 24012. March to June holds no January to carry
    // the year, so the first marker shows it in place of "mar".
    const auto noJanuary = months(24014, 24017);
    EXPECT_EQ(noJanuary.markers()[0].label, "2001");
    EXPECT_EQ(noJanuary.markers()[1].label, "apr");
    // Before the era the remainder still counts from January.
    EXPECT_EQ(months(-13, -10).markers()[0].label, "dec");
    // Month -12 is January of year -1 and shows the year. The remainder of -13 by 12 is -1 in C++,
    // which has to become 11 to name December.
    EXPECT_EQ(months(-13, -10).markers()[1].label, "-1");
    EXPECT_EQ(months(-11, -9).markers()[0].label, "-1");
}

TEST(TimelineScale, DatesTurnIntoPositionsAndBack)
{
    const auto scale = years(1995, 2005);
    EXPECT_DOUBLE_EQ(scale.yearInPixels(), 80);
    EXPECT_DOUBLE_EQ(scale.positionOf(2000, 1, 1), 400);
    EXPECT_DOUBLE_EQ(scale.positionOf(2000, 0, 0), 400);
    // Months count as twelfths of a year and days as 365ths, in leap years too. The end day adds
    // no width of its own: from day 1 to day 31 is 30 days.
    EXPECT_NEAR(scale.widthOf({2000, 1, 1}, {2000, 12, 31}), 80 * (11.0 / 12 + 30.0 / 365), 1e-9);
    EXPECT_DOUBLE_EQ(years(-10, 10).yearZeroInPixels(), 400);
    // -1 stands for no line at year zero, as when the range begins there.
    EXPECT_DOUBLE_EQ(years(0, 10).yearZeroInPixels(), -1);

    const auto inMonths = months(24000, 24003);
    // Four months are marked, but the width is shared by the three steps between them.
    EXPECT_DOUBLE_EQ(inMonths.positionOf(2000, 2, 1), 800.0 / 3);
}

TEST(TimelineScale, AClickGivesARealDate)
{
    struct Case {
        TimelineScale scale;
        double x;
        TimelineScale::Click click;
    };
    const auto wide = years(-2500, 2501);
    const auto twenty = years(1980, 2000);
    const auto ten = years(-10, 0);
    const auto two = years(1999, 2002);
    // A day of 0 in an expected click means that the day is not compared. At 40 pixels a year,
    // 410.1 is 10.2525 years after 1980; 0.2525 * 12 is just over 3, so the click falls on the
    // first day of April 1990. At 80 pixels a year, 795 is 9.94 years after -10, in December of
    // year -1.
    for (const Case& c : std::vector<Case>{// Too coarse for months: the year alone.
                                           {wide, 400, {0, 0, wide.dateAt(400).year, true}},
                                           // Months from under 33⅓ years, day 1 until under 4.38.
                                           {twenty, 40 * 10 + 10.1, {1, 4, 1990, false}},
                                           {years(1950, 2000), 40, {0, 0, 1952, true}},
                                           // Left of year zero a click lies in year −1, not 0.
                                           {ten, 795, {0, 12, -1, false}},
                                           // Days within their month: the end of February is the 28th, not the 31st.
                                           {two, 800.0 / 3 + 800.0 / 36 * 2 - 0.01, {0, 2, 2000, false}},
                                           {months(24000, 24003), 800.0 / 3 * 1.999, {0, 2, 2000, false}}}) {
        const auto got = c.scale.dateAt(c.x);
        EXPECT_EQ(got.year, c.click.year) << c.x;
        EXPECT_EQ(got.month, c.click.month) << c.x;
        EXPECT_EQ(got.yearOnly, c.click.yearOnly) << c.x;
        if (c.click.day != 0)
            EXPECT_EQ(got.day, c.click.day) << c.x;
        if (!got.yearOnly) {
            EXPECT_GE(got.day, 1U);
            // Holds for every click that gives a day, also where the case names none.
            EXPECT_LE(got.day, daysInMonth(got.year, got.month)) << c.x;
        }
    }
    // One year and two months to the right of 1999, less a hair, is the very end of February 2000.
    EXPECT_EQ(two.dateAt(800.0 / 3 + 800.0 / 36 * 2 - 0.01).day, 29U); // 2000 is a leap year
    EXPECT_EQ(years(1999, 2002).dateAt(800.0 / 36 * 2 - 0.01).day, 28U);
}

} // namespace
} // namespace vistrel::timeline
