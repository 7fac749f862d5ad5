/*
 * Tests the timeline's calculations without any display: date comparison and text, the search for
 * the shortest cut of a title, the placing of dots and labels, and the rules for periods and typed
 * dates. The layout works in two steps on one shared list of slots: placeAnchors sets rows and
 * cluster numbers in it and returns the clusters, and placeClusters then fits those around the
 * labels that stayed alone. Dates are written as year, month, day in Date, but typed fields and
 * dateText take the day first.
 */
#include "tools/timeline/utils/FewestCuts.h"
#include "tools/timeline/utils/TimeAreaRules.h"
#include "tools/timeline/utils/TimelineLayout.h"

#include <gtest/gtest.h>

namespace vistrel::timeline {
namespace {

using namespace TimelineLayout;

TEST(TimelineDates, CompareCountAndPlaceCrowds)
{
    EXPECT_TRUE(isFirstDateEarlier(-5, 12, 31, -4, 1, 1));
    EXPECT_FALSE(isFirstDateEarlier(-4, 1, 1, -5, 12, 31));
    EXPECT_FALSE(isFirstDateEarlier(2000, 3, 4, 2000, 3, 4));
    // Unknown day and month, given as 0, sort before the first of January of the same year.
    EXPECT_TRUE(isFirstDateEarlier(2000, 0, 0, 2000, 1, 1));
    // The sum is year * 12 + month with months from 1: -5 * 12 + 1 = -59. December of year -1
    // gives 0 and January of year 0 gives 1, so the count runs on without a gap.
    EXPECT_EQ(monthSum(-5, 1), -59);
    EXPECT_EQ(monthSum(-1, 12), 0);
    // (1940 - 1950) / 50 is -20 %: a date outside the range is not held to 0.
    EXPECT_DOUBLE_EQ(getPercentage(1950, 2000, 1940), -20);

    struct Case {
        long long firstSum;
        unsigned firstDay;
        long long lastSum;
        unsigned lastDay;
        Date marker;
    };
    // November 2000 and January 2001 have the sums 24011 and 24013, with 24012 between them. That
    // divides by 12 without remainder and still has to be read as December 2000, not as a month 0
    // of 2001. Across year zero the sums 0 and 2 meet at 1, January of year 0.
    for (const Case& c : {Case{monthSum(2000, 11), 1, monthSum(2001, 1), 1, {2000, 12, 15}},
                          {monthSum(2000, 3), 10, monthSum(2000, 5), 20, {2000, 4, 20}},
                          {monthSum(2000, 12), 31, monthSum(2000, 12), 31, {2001, 1, 1}},
                          {monthSum(2000, 3), 3, monthSum(2000, 3), 8, {2000, 3, 5}},
                          {monthSum(-5, 3), 1, monthSum(-5, 3), 1, {-5, 3, 1}},
                          {monthSum(-1, 12), 1, monthSum(0, 2), 1, {0, 1, 15}}}) {
        EXPECT_EQ(clusterDate(c.firstSum, c.firstDay, c.lastSum, c.lastDay), c.marker) << c.firstSum;
    }
    EXPECT_EQ(dateText(5, 3, 1848, false, false), "05-03-1848");
    // The fourth argument puts the month first with slashes, the fifth leaves the year alone.
    EXPECT_EQ(dateText(5, 3, 1848, true, false), "03/05/1848");
    EXPECT_EQ(dateText(1, 1, -500, false, true), "-500");
    EXPECT_EQ(dateText(1, 1, -500, false, false), "01-01--500");
}

TEST(TimelineLayout, ATextIsCutAsLittleAsItMustInAFewMeasurements)
{
    // Whatever number of cuts makes the text fit first, that is the answer, and a title of twenty thousand
    // characters is measured some fifteen times, not twenty thousand.
    constexpr qsizetype MOST = 20000;
    for (const qsizetype first : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(7777), MOST - 1, MOST}) {
        int measured = 0;
        // The answers switch once, from no to yes, and stay there. A search by halving depends on
        // that; with 20001 possible answers it needs about 15 steps, as 2^15 is 32768.
        const auto fits = [&](qsizetype cuts) {
            ++measured;
            return cuts >= first;
        };
        EXPECT_EQ(fewestCuts(MOST, fits), first);
        EXPECT_LE(measured, 16) << first;
    }
    // When nothing fits, the most is taken; with nothing to cut, none.
    EXPECT_EQ(fewestCuts(12, [](qsizetype) { return false; }), 12);
    EXPECT_EQ(fewestCuts(0, [](qsizetype) { return false; }), 0);
}

TEST(TimelineLayout, CrowdedDotsMergeFromThreeOnAtMoreThanTenPixelsOverlap)
{
    // Gives back the clusters alone, for equal dots at the given places on a bar 800 wide.
    const auto run = [](const std::vector<double>& xs, double radius) {
        std::vector<AnchorSlot> anchors;
        anchors.reserve(xs.size());
        for (const double x : xs)
            anchors.push_back({.x = x, .radius = radius, .label = {80, 30}});
        return placeAnchors(anchors, 800, true);
    };
    // Dots of radius 10 placed 9 apart overlap by 20 - 9 = 11 pixels and merge; 10 apart they
    // overlap by exactly 10 and do not. The outer two, 18 apart, overlap by just 2, so a crowd
    // does not need all its dots close to one another. With radius 18 the limit lies between 25
    // and 26 apart.
    EXPECT_EQ(run({100, 109, 118}, 10).size(), 1U);
    EXPECT_TRUE(run({100, 110, 120}, 10).empty());
    EXPECT_TRUE(run({100, 109}, 10).empty());
    EXPECT_EQ(run({100, 125, 150}, 18).size(), 1U);
    EXPECT_TRUE(run({100, 126, 152}, 18).empty());
    const auto five = run({100, 101, 102, 103, 300}, 10);
    ASSERT_EQ(five.size(), 1U);
    // Members are indices into the list of slots; the dot at 300 stays out.
    EXPECT_EQ(five[0].members, (std::vector<int>{0, 1, 2, 3}));
}

TEST(TimelineLayout, LabelsStayOverTheBarAndTakeFreeRowsInTurn)
{
    // A label 300 wide centred on 10 would begin at -140, so it is moved 140 to the right. At 790
    // it would end at 940 and moves as far to the left; at 400 it fits.
    EXPECT_DOUBLE_EQ(offsetFor(10, 300, 800), 140);
    EXPECT_DOUBLE_EQ(offsetFor(790, 300, 800), -140);
    EXPECT_DOUBLE_EQ(offsetFor(400, 300, 800), 0);
    AnchorSlot edge{.x = 10, .label = {300, 30}, .xOffset = 140};
    EXPECT_DOUBLE_EQ(labelRect(edge).left(), 0);

    // Four labels above the bar that overlap, dots too far apart to cluster: rows 0, 1, 2 and 0 again.
    std::vector<AnchorSlot> anchors;
    for (const double x : {100.0, 150.0, 200.0, 250.0})
        anchors.push_back({.x = x, .radius = 10, .label = {200, 30}, .up = true});
    EXPECT_TRUE(placeAnchors(anchors, 800, true).empty());
    EXPECT_EQ(anchors[0].row, 0);
    EXPECT_EQ(anchors[1].row, 1);
    EXPECT_EQ(anchors[2].row, 2);
    // The label at 250 covers 150 to 350 and so overlaps the three before it. With all three rows
    // taken it goes back to row 0 and accepts the overlap.
    EXPECT_EQ(anchors[3].row, 0);
    EXPECT_DOUBLE_EQ(labelRect(anchors[2]).bottom(), -120);

    // Labels on opposite sides never meet, and a row once taken is kept while it stays free.
    std::vector<AnchorSlot> sides{{.x = 100, .label = {200, 30}, .up = true},
                                  {.x = 150, .label = {200, 30}, .up = false, .row = 2}};
    placeAnchors(sides, 800, true);
    // Row 0 below the bar is free too, yet the label does not move there.
    EXPECT_EQ(sides[1].row, 2);
}

TEST(TimelineLayout, ClustersHangBelowClearOfLoneLabels)
{
    std::vector<AnchorSlot> anchors{{.x = 300, .label = {100, 30}, .up = false},
                                    {.x = 400, .label = {40, 30}, .up = true},
                                    {.x = 401, .label = {40, 30}, .up = false},
                                    {.x = 402, .label = {40, 30}, .up = true}};
    auto clusters = placeAnchors(anchors, 800, true);
    ASSERT_EQ(clusters.size(), 1U);
    // The clusters need their place on the bar before placeClusters can compare their labels with
    // others, so it is filled in between the two steps.
    clusters[0].x = 401;
    placeClusters(clusters, anchors, 800);
    // The label at 300 is the only one below the bar outside the cluster, and the cluster's label
    // moves to row 1 to clear it.
    EXPECT_EQ(clusters[0].row, 1);
    EXPECT_EQ(anchors[1].cluster, 0);
}

TEST(TimeAreaRules, PeriodsMayTouchButNotOverlap)
{
    // A period includes its start and excludes its end, so another may begin on 1 January 1950,
    // but one from 31 December 1949 shares a day with it.
    const TimeAreaRecord a{{1900, 1, 1}, {1950, 1, 1}};
    const TimeAreaRecord touching{{1950, 1, 1}, {1960, 1, 1}};
    const TimeAreaRecord inside{{1949, 12, 31}, {1960, 1, 1}};
    const TimeAreaRecord sameStart{{1900, 1, 1}, {1901, 1, 1}};
    const TimeAreaRecord before{{1800, 1, 1}, {1900, 1, 2}};
    EXPECT_TRUE(TimeAreaRules::overlapsNone(touching, {&a}));
    EXPECT_FALSE(TimeAreaRules::overlapsNone(inside, {&a}));
    EXPECT_FALSE(TimeAreaRules::overlapsNone(sameStart, {&a}));
    EXPECT_FALSE(TimeAreaRules::overlapsNone(before, {&a}));
    EXPECT_TRUE(TimeAreaRules::overlapsNone(a, {}));
    EXPECT_TRUE(TimeAreaRules::contains(a, {1920, 5, 1}, false));
    EXPECT_FALSE(TimeAreaRules::contains(a, {1950, 1, 1}, false));
    // The last argument compares by month: 20 January 1950 falls in the month in which the period
    // ends and counts as inside.
    EXPECT_TRUE(TimeAreaRules::contains(a, {1950, 1, 20}, true));
}

TEST(TimeAreaRules, TypedDatesMustBeRealAndDiffer)
{
    using F = TimeAreaRules::Fields;
    struct Case {
        F fields;
        bool commit;
    };
    // Blank days and months count as 1, so 1-1-2000 and a bare 2000 are the same date and cannot
    // make a period. Years compare as numbers, "0100" being equal to "100". Blank years, "-" and
    // "12-5" are no years at all.
    for (const Case& c : {Case{{{"", "", ""}, {"", "", ""}}, false},
                          {{{"1", "1", "2000"}, {"", "", "2000"}}, false},
                          {{{"1", "", "2000"}, {"1", "1", "2000"}}, false},
                          {{{"1", "1", "2000"}, {"2", "1", "2000"}}, true},
                          {{{"1", "1", "0100"}, {"1", "1", "100"}}, false},
                          {{{"1", "1", "-"}, {"1", "1", "100"}}, false},
                          {{{"1", "1", "12-5"}, {"1", "1", "100"}}, false},
                          {{{"1", "13", "10"}, {"1", "1", "100"}}, false},
                          {{{"30", "2", "10"}, {"1", "1", "100"}}, false},
                          {{{"29", "2", "2000"}, {"1", "1", "2001"}}, true},
                          {{{"", "", "-500"}, {"", "", "500"}}, true}})
        EXPECT_EQ(TimeAreaRules::check(c.fields).commit, c.commit)
            << c.fields.first[0].toStdString() << "/" << c.fields.first[1].toStdString() << "/"
            << c.fields.first[2].toStdString();
    // The blank end year is not marked, although a blank year prevents the commit: marks are for
    // wrong input, not for input still to come.
    const auto marks = TimeAreaRules::check({{"45", "13", "12-5"}, {"1", "1", ""}});
    EXPECT_EQ(marks.firstBad, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(marks.endBad, (std::array<bool, 3>{false, false, false}));

    // An end before the start makes a period the other way round.
    const auto made = TimeAreaRules::commit({{"1", "1", "2000"}, {"1", "1", "1990"}}, 0x123456, "t");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->first, (Date{1990, 1, 1}));
    EXPECT_EQ(made->end, (Date{2000, 1, 1}));

    const TimeAreaRecord current{{1900, 3, 4}, {1950, 5, 6}, 0x111111, "old"};
    // Blank fields keep the current values: only the year is typed, so 4 March stays and 1900
    // becomes 1910. The empty text keeps "old" in the same way.
    const auto changed = TimeAreaRules::change({{"", "", "1910"}, {"", "", ""}}, current, 0x222222, "");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->first, (Date{1910, 3, 4}));
    EXPECT_EQ(changed->text, "old");
    // A typed 0 is not a blank field, so it is refused instead of keeping the current day.
    EXPECT_FALSE(TimeAreaRules::change({{"0", "", ""}, {"", "", ""}}, current, 0, ""));
    EXPECT_FALSE(TimeAreaRules::change({{"", "", "12-5"}, {"", "", ""}}, current, 0, ""));
}

TEST(TimeAreaRules, AnAnchorsTypedDateIsRefusedWhenNotReal)
{
    EXPECT_EQ(TimeAreaRules::anchorDate("5", "3", "1848", false).date, (Date{1848, 3, 5}));
    // The last argument marks a year before the era, which turns 300 into -300; year 0 has no sign
    // and stays 0.
    EXPECT_EQ(TimeAreaRules::anchorDate("", "", "300", true).date, (Date{-300, 1, 1}));
    EXPECT_EQ(TimeAreaRules::anchorDate("", "", "0", true).date, (Date{0, 1, 1}));
    EXPECT_TRUE(TimeAreaRules::anchorDate("5", "13", "1848", false).badMonth);
    EXPECT_TRUE(TimeAreaRules::anchorDate("45", "1", "1848", false).badDay);
    // For a day that its month does not have, the day is marked and not the month. 1848 is a leap
    // year, so the 29th is accepted.
    EXPECT_TRUE(TimeAreaRules::anchorDate("31", "2", "1848", false).badDay);
    EXPECT_TRUE(TimeAreaRules::anchorDate("29", "2", "1848", false).valid());
}

} // namespace
} // namespace vistrel::timeline
