/*
 * Checks the cell counts of a simple grid, first in GridCells alone and then in the placed tool
 * 366, whose four arrow buttons change them. The fixture reads and writes the saved state as JSON,
 * and that state holds just the two counts x and y.
 */
#include "tools/grafiek/rules/GridCells.h"
#include "boardSupport/ToolTest.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

TEST(GridCells, StayWithinOneToAHundredAndNeedBothCounts)
{
    GridCells cells;
    // A cell is 40 pixels, so the starting 11 by 11 cells measure 440 by 440.
    EXPECT_EQ(cells.size(), QSizeF(440, 440));
    cells.step(1, 0);
    EXPECT_EQ(cells.size(), QSizeF(480, 440));
    cells.step(-20, 0);
    EXPECT_EQ(cells.columns, 1);
    EXPECT_EQ(GridCells::fromState({{"x", 5}, {"y", 3}})->size(), QSizeF(200, 120));
    const auto bounded = GridCells::fromState({{"x", 1e6}, {"y", -2}});
    EXPECT_EQ(std::pair(bounded->columns, bounded->rows), std::pair(100, 1));
    // One count alone is no state: nothing is returned, rather than a grid with a guessed number
    // of rows.
    EXPECT_FALSE(GridCells::fromState({{"x", 5}}));
}

class SimpleGrid : public ToolTest {
protected:
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    void load(const QJsonObject& state)
    {
        host->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(state)));
    }

    Ref<StageObjectTool> host;
};

TEST_F(SimpleGrid, ArrowsChangeOneColumnOrRowAndAStateAppliesOnce)
{
    host = placeTool(366);
    std::vector<Ref<ZdButton>> arrows;
    std::ranges::copy_if(findAll<ZdButton>(), std::back_inserter(arrows),
                         [&](const auto& button) { return host->tool()->contains(button); });
    ASSERT_EQ(arrows.size(), 4U);
    click(arrows[3]);
    EXPECT_EQ(state(), QJsonObject({{"x", 12}, {"y", 11}}));
    click(arrows[1]);
    EXPECT_EQ(state(), QJsonObject({{"x", 12}, {"y", 10}}));
    saveScreenshot("grid-366-arrows");
    // Twelve steps down from 12 columns would reach 0, so the last press must have no effect.
    for (int press = 0; press < 12; ++press)
        click(arrows[2]);
    EXPECT_EQ(state()["x"], 1);

    host->destroy();
    host = placeTool(366);
    // This incomplete state changes nothing and doesn't use up the single restore either: the full
    // one after it applies, and the third is ignored.
    load({{"x", 5}});
    EXPECT_EQ(state(), QJsonObject({{"x", 11}, {"y", 11}}));
    load({{"x", 5}, {"y", 3}});
    load({{"x", 7}, {"y", 7}});
    EXPECT_EQ(state(), QJsonObject({{"x", 5}, {"y", 3}}));
    EXPECT_EQ(reopen(host)->tool()->saveState(), ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"x", 5}, {"y", 3}}));
}

} // namespace
} // namespace vistrel
