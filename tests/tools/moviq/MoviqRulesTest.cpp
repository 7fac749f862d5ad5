/*
 * Checks the level reader and the run planner on small grids written as JSON, with no stage or
 * view. A level is read into a MoviqGridModel, a list of names becomes a program, and moviqPlan
 * walks that program from the start tile and returns its steps and outcome. Points are given as
 * column, then row.
 */
#include "tools/moviq/logic/MoviqOrders.h"
#include "tools/moviq/models/MoviqGridModel.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Reads the grid as level 0 and drops the fault text. A refused grid gives an empty Ref, so only
// callers with a good grid may dereference the result at once.
Ref<MoviqGridModel> level(const char* json)
{
    QString fault;
    return MoviqGridModel::read(QJsonDocument::fromJson(json).object(), 0, fault);
}

// Each name is dereferenced unchecked, so it has to be one that moviqOrder knows.
std::vector<MoviqOrder> program(const QStringList& names)
{
    std::vector<MoviqOrder> orders;
    for (const QString& name : names)
        orders.push_back(*moviqOrder(name));
    return orders;
}

TEST(MoviqLevel, ReadsAGridOfEqualRowsAndRefusesTheRest)
{
    const auto model = level(R"({"backgroundColor": 255, "inventoryTiles": ["right", "jump", "down"],
        "grid": [[".", "#", "G"], ["S", "*", "~"]]})");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->columns(), 3);
    EXPECT_EQ(model->rows(), 2);
    EXPECT_EQ(model->backgroundColor(), 255U);
    EXPECT_EQ(model->inventoryTiles(), (QStringList{"right", "down"}));
    EXPECT_EQ(model->start(), QPoint(0, 1));
    EXPECT_EQ(model->stars(), 1);
    EXPECT_EQ(model->kind({1, 0}), MoviqTileKind::Tree);

    // In turn: no grid, no rows, rows of unequal length, an unknown sign, a string for the array,
    // and a row without cells. The fault has to name the id passed in, here 3.
    for (const char* bad : {R"({})", R"({"grid": []})", R"({"grid": [["."], [".", "."]]})", R"({"grid": [[".", "x"]]})",
                            R"({"grid": "S..G"})", R"({"grid": [[]]})"}) {
        QString fault;
        EXPECT_FALSE(MoviqGridModel::read(QJsonDocument::fromJson(bad).object(), 3, fault)) << bad;
        EXPECT_TRUE(fault.contains("level 3")) << bad;
    }
    // Without a start tile the character starts in column 0 of row 1, or of the only row.
    EXPECT_EQ(level(R"({"grid": [[".", "."], [".", "G"]]})")->start(), QPoint(0, 1));
    EXPECT_EQ(level(R"({"grid": [[".", "G"]]})")->start(), QPoint(0, 0));
}

TEST(MoviqPlan, WalksTheProgramAndStopsAtWhatIsInTheWay)
{
    const auto model = level(R"({"grid": [["S", ".", "*", "#"], [".", "~", ".", "G"], [".", ".", ".", "."]]})");
    struct Case {
        QStringList orders;
        int steps;
        bool success, blocked;
        int stars;
        QPoint end;
    };
    // "repeat2" and "repeat3" count the step before them: "right", "repeat3" makes three steps,
    // not four. The third case ends on the goal at (3, 1) without the star and so is no success. A
    // leading repeat has nothing to repeat and adds no step.
    for (const auto& [orders, steps, success, blocked, stars, end] : std::vector<Case>{
             {{"right", "right", "down", "right"}, 4, true, false, 1, {3, 1}},
             {{"right", "repeat2", "down", "right"}, 4, true, false, 1, {3, 1}},
             {{"down", "down", "right", "repeat3", "up"}, 6, false, false, 0, {3, 1}},
             {{"right", "repeat3"}, 3, false, true, 1, {2, 0}},
             {{"down", "right"}, 2, false, true, 0, {0, 1}},
             {{"up"}, 1, false, true, 0, {0, 0}},
             {{"repeat2", "right"}, 1, false, false, 0, {1, 0}},
         }) {
        const MoviqRunPlan plan = moviqPlan(*model, model->start(), program(orders));
        const QString name = orders.join(' ');
        EXPECT_EQ(int(plan.steps.size()), steps) << name.toStdString();
        EXPECT_EQ(plan.success, success) << name.toStdString();
        EXPECT_EQ(plan.blocked, blocked) << name.toStdString();
        EXPECT_EQ(plan.stars, stars) << name.toStdString();
        // A blocked step names the tile it failed to enter in its target, so the character's place
        // is where that step began.
        const MoviqStep& last = plan.steps.back();
        EXPECT_EQ(last.result == MoviqStep::Result::Blocked ? last.from : last.to, end) << name.toStdString();
    }
    // Steps made by "again" belong to its card, and a star counts once.
    const MoviqRunPlan again = moviqPlan(*model, model->start(), program({"right", "repeat2", "left", "right"}));
    // The steps go to (1, 0), (2, 0), (1, 0) and (2, 0). Step 1 takes the star, and step 3 finds
    // it gone.
    EXPECT_EQ(again.steps.at(1).order, 1);
    EXPECT_TRUE(again.steps.at(1).star);
    EXPECT_FALSE(again.steps.at(3).star);
    EXPECT_EQ(again.stars, 1);
}

} // namespace
} // namespace vistrel
