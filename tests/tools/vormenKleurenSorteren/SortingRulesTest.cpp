/*
 * Checks the sorting rules as plain functions and values, without placing a tool on a board. The
 * tests go from judging a single drop, through item positions and the progress towards the reward,
 * to the choice of colours and shapes. That choice is checked on two paths that treat bad input
 * differently: checkColors and checkShapes repair what a picker leaves behind, while State::read
 * repairs what a saved lesson brings.
 */
#include "tools/vormenKleurenSorteren/rules/SortingRules.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace SortingRules;

// The column is the same in each row, shape 2 in red, and only the criterion and the item change.
// Mixed refuses even an exact match, so a column needs one of the other criteria before it can
// accept anything.
TEST(SortingRules, ColumnsJudgeByTheirCriterion)
{
    constexpr Rgb red = 0xE01900, blue = 0x55D9FB;
    struct Case {
        Criterion criterion;
        int shape;
        Rgb colour;
        bool fits;
    };
    // The last binding is called `fit` because `fits` would hide the function called in the body.
    for (const auto& [criterion, shape, colour, fit] : std::vector<Case>{{Criterion::Free, 7, blue, true},
                                                                         {Criterion::Shape, 2, blue, true},
                                                                         {Criterion::Shape, 3, red, false},
                                                                         {Criterion::Colour, 9, red, true},
                                                                         {Criterion::Colour, 2, blue, false},
                                                                         {Criterion::Both, 2, red, true},
                                                                         {Criterion::Both, 2, blue, false},
                                                                         {Criterion::Mixed, 2, red, false}})
        EXPECT_EQ(fits(criterion, 2, red, shape, colour), fit) << int(criterion) << " " << shape;
}

TEST(SortingRules, PlacesOfTrayAndColumn)
{
    // Items fill two columns row by row: even indexes lie at x 11, odd ones at x 62. Index 10
    // starts the sixth row and 13 ends the seventh, which is the last.
    EXPECT_EQ(columnPlace(0), QPointF(11, 8));
    EXPECT_EQ(columnPlace(1), QPointF(62, 8));
    EXPECT_EQ(columnPlace(10), QPointF(11, 226));
    EXPECT_EQ(columnPlace(13), QPointF(62, 270));
    // Everything beyond the last row lies on it, the nineteenth item too.
    EXPECT_EQ(columnPlace(17), QPointF(62, 270));
    // Only the row is capped, while the side still follows the index: 18 is even and lies left, 41
    // is odd and lies right.
    EXPECT_EQ(columnPlace(18), QPointF(11, 270));
    EXPECT_EQ(columnPlace(41), QPointF(62, 270));
    EXPECT_EQ(trayPlace(0), QPointF(20, 13));
    EXPECT_EQ(trayPlace(5), QPointF(470, 13));
}

TEST(SortingRules, TheRewardComesWithTheLastItemOfAGame)
{
    for (const int size : GAME_SIZES) {
        // Progress is summed step by step in a double, so rounding errors add up. For a size of
        // 10, nine steps must not count as done and the tenth must, whatever the rounding.
        double progress = 0;
        for (int drop = 1; drop < size; ++drop) {
            progress += progressStep(size);
            ASSERT_FALSE(progressDone(progress)) << size << " at " << drop;
        }
        EXPECT_TRUE(progressDone(progress + progressStep(size))) << size;
    }
}

TEST(SortingRules, ClosingAPickerKeepsWhatAGameCanUse)
{
    // Practice sorts the picked numbers and keeps the lowest four, so 7 and 9 drop out. Fewer than
    // four give the default set.
    EXPECT_EQ(checkColors({9, 1, 3, 5, 7, 0}, true), (std::vector<int>{0, 1, 3, 5}));
    EXPECT_EQ(checkColors({2, 3}, true), PRACTICE_COLOURS);
    // In free play three colours are too few but five stand, whereas a single shape is enough.
    EXPECT_EQ(checkColors({2, 3, 5}, false), FREE_COLOURS);
    EXPECT_EQ(checkColors({2, 3, 5, 7, 9}, false), (std::vector<int>{2, 3, 5, 7, 9}));
    EXPECT_EQ(checkShapes({}, false), DEFAULT_SHAPES);
    EXPECT_EQ(checkShapes({8}, false), std::vector<int>{8});
    EXPECT_EQ(checkShapes({8, 9}, true), DEFAULT_SHAPES);
    EXPECT_EQ(checkShapes({9, 8, 7, 6, 5}, true), (std::vector<int>{5, 6, 7, 8}));
}

TEST(SortingRules, AStateTakesOnlyWhatFitsAndKeepsWhatItDoesNotKnow)
{
    const QJsonObject saved{{"colorSettings", QJsonArray{1, 3, 5, 7}},
                            {"shapeSettings", QJsonArray{4, 5, 6, 7}},
                            {"practiceMode", 3},
                            {"maxItems", 30},
                            {"teacher", "kept"}};
    // Mode 3 is Both. Writing onto the saved object must give back an equal one, with the unknown
    // "teacher" entry still in it.
    const auto state = State::read(saved);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->criterion, Criterion::Both);
    EXPECT_EQ(state->maxItems, 30);
    EXPECT_EQ(state->write(saved), saved);

    // A missing maxItems alone is tolerated below, so it is the absent shapes or mode that makes
    // read() give no state.
    EXPECT_FALSE(State::read({{"colorSettings", QJsonArray{1, 2, 3, 4}}}));
    // Changes one entry of a copy of the valid state, so each check below has a single cause; an
    // undefined value removes the key.
    const auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject changed = saved;
        if (value.isUndefined())
            changed.remove(key);
        else
            changed.insert(key, value);
        return *State::read(changed);
    };
    // A number that is no game size, such as 25, is not rounded to a near one but becomes 20.
    for (const QJsonValue& size : {QJsonValue(QJsonValue::Undefined), QJsonValue(0), QJsonValue(25), QJsonValue("x")})
        EXPECT_EQ(with("maxItems", size).maxItems, 20);
    // An unusable mode costs only the criterion; the colours saved with it remain.
    for (const QJsonValue& mode : {QJsonValue(5), QJsonValue(-1), QJsonValue(1.5)}) {
        const State free = with("practiceMode", mode);
        EXPECT_EQ(free.criterion, Criterion::Free);
        EXPECT_EQ(free.colors, (std::vector<int>{1, 3, 5, 7}));
    }
    // In practice four of each, none repeated, all in the palette.
    for (const QJsonArray& colours : {QJsonArray{1, 3, 5}, QJsonArray{1, 3, 5, 5}, QJsonArray{1, 3, 5, 10},
                                      QJsonArray{1, 3, 5, 7, 9}, QJsonArray{1, 3, "y", 7}})
        EXPECT_EQ(with("colorSettings", colours).colors, PRACTICE_COLOURS);
    // One bad entry discards the whole practice list. Five colours are replaced here too, not cut
    // to four as when a picker closes.
    EXPECT_EQ(with("shapeSettings", QJsonArray{0, -1, 2, 3}).shapes, DEFAULT_SHAPES);
    EXPECT_EQ(with("shapeSettings", "0,1,2,3").shapes, DEFAULT_SHAPES);
    // In free play an entry that names no choice, or repeats one, is left out and the teacher's other choices stand.
    QJsonObject free = saved;
    free.insert("practiceMode", 0);
    free.insert("colorSettings", QJsonArray{1, 3, 99, 5, "x", 7, 3, -1, 8});
    // 2.5 is left out rather than truncated to 2, and the repeated 6 counts once, which leaves {4,
    // 6}.
    free.insert("shapeSettings", QJsonArray{4, -1, 6, 6, 2.5});
    const auto kept = State::read(free);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->colors, (std::vector<int>{1, 3, 5, 7, 8}));
    EXPECT_EQ(kept->shapes, (std::vector<int>{4, 6}));
    // With no usable entry left, the default shapes step in.
    free.insert("shapeSettings", QJsonArray{-1, "x"});
    EXPECT_EQ(State::read(free)->shapes, DEFAULT_SHAPES);
}

} // namespace
} // namespace vistrel
