/*
 * Tests the ten by ten grid in which pressing a cell lights the rectangle from the bottom left
 * corner up to it and writes the product both ways. Helpers look cells up by column and row and
 * count those that are lit or puffing, so a test can compare those counts with the product. The
 * presses in the first test build on each other, since a cell puffs only when it was dark before.
 * Other tests feed saved states in directly, or check the layout and the German labels.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "tools/tafeltjes/TafeltjesDocClass_298.h"
#include "widgets/ui/choices/ZdCheckbox.h"

namespace vistrel {
namespace {

using Cell = TafeltjesDocClass_298::Cell;

class TimesGrid : public ToolTest {
protected:
    static Ref<TafeltjesDocClass_298> grid(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<TafeltjesDocClass_298>();
    }
    // Columns count from the left and rows from the bottom. A cell that does not exist throws,
    // which fails the test at once instead of handing back something to dereference.
    static const Cell& cell(const Ref<StageObjectTool>& host, int column, int row)
    {
        for (const Cell& each : grid(host)->cells())
            if (each.thisX == column && each.thisY == row)
                return each;
        throw std::out_of_range("no such cell");
    }
    static int count(const Ref<StageObjectTool>& host, const std::function<bool(const Cell&)>& which)
    {
        return int(std::ranges::count_if(grid(host)->cells(), which));
    }
    // Frame 2 of a cell's square is its lit look.
    static int lit(const Ref<StageObjectTool>& host)
    {
        return count(host, [](const Cell& each) { return each.clip->find<MovieClip>("vlak")->currentFrame() == 2; });
    }
    static int puffing(const Ref<StageObjectTool>& host)
    {
        return count(host, [](const Cell& each) { return each.clip->find<MovieClip>("wolkAnim")->isPlaying(); });
    }
    static QString factor(const Ref<StageObjectTool>& host, int column, int row)
    {
        return cell(host, column, row).clip->find<TextField>("cijfer")->text();
    }
    /// Found also while hidden.
    static Ref<TextField> som(const Ref<StageObjectTool>& host, const char* name)
    {
        return host->tool()->find<TextField>(name);
    }
    static QStringList sums(const Ref<StageObjectTool>& host)
    {
        return {som(host, "som1")->text(), som(host, "som2")->text()};
    }
    // Presses 21 in from the left and top, the middle of a cell 42 wide and high.
    void pressCell(const Ref<StageObjectTool>& host, int column, int row)
    {
        press(cell(host, column, row).clip->localToGlobal({21, 21}));
        release(cell(host, column, row).clip->localToGlobal({21, 21}));
    }
};

TEST_F(TimesGrid, APressLightsTheRectangleAndWritesTheSumBothWays)
{
    auto host = placeTool(298);
    EXPECT_EQ(host->tool()->getFixedBounds(), QRectF(0, 0, 670, 505));
    ASSERT_EQ(grid(host)->cells().size(), 100U);
    // Row 10 is at the top, so it starts at y 0. Row 1 lies nine cells of 42 lower, at 378, and
    // column 3 starts after two cells, at 84.
    EXPECT_EQ(cell(host, 1, 10).clip->position(), QPointF(0, 0));
    EXPECT_EQ(cell(host, 3, 1).clip->position(), QPointF(84, 378));
    EXPECT_EQ(lit(host), 0);

    pressCell(host, 3, 4);
    EXPECT_EQ(lit(host), 12);
    EXPECT_EQ(puffing(host), 12);
    advance(150ms);
    saveScreenshot("times-grid-puff");
    EXPECT_EQ(sums(host), (QStringList{"3 x 4 = 12", "4 x 3 = 12"}));
    // The factors stand along the edges of the rectangle: the row's number in column 1, the
    // column's number in row 1. A cell inside, such as 2 by 2, stays blank.
    EXPECT_EQ(factor(host, 1, 4), "4");
    EXPECT_EQ(factor(host, 3, 1), "3");
    EXPECT_EQ(factor(host, 2, 2), "");
    advance(2s);
    saveScreenshot("times-grid-3-4");
    pressCell(host, 10, 10);
    EXPECT_EQ(lit(host), 100);
    // Twelve of the hundred were lit already, so 88 are new and puff.
    EXPECT_EQ(puffing(host), 88);
    EXPECT_EQ(sums(host), (QStringList{"10 x 10 = 100", "10 x 10 = 100"}));
    // Lets those puffs run out; otherwise they would still be counted after the next press.
    advance(2s);
    // Shrinking: only cells that turn on puff; those outside go off.
    pressCell(host, 2, 3);
    EXPECT_EQ(lit(host), 6);
    EXPECT_EQ(puffing(host), 0);
    pressCell(host, 1, 1);
    EXPECT_EQ(lit(host), 1);
    EXPECT_EQ(sums(host), (QStringList{"1 x 1 = 1", "1 x 1 = 1"}));
    EXPECT_EQ(factor(host, 1, 1), "1");
    // The grid's frame under the bottom row picks nothing.
    press(cell(host, 4, 1).clip->localToGlobal({21, 42.5}));
    release(cell(host, 4, 1).clip->localToGlobal({21, 42.5}));
    EXPECT_EQ(lit(host), 1);
    EXPECT_EQ(sums(host), (QStringList{"1 x 1 = 1", "1 x 1 = 1"}));

    pressCell(host, 5, 2);
    click(findByName("somZichtbaar"));
    // Unticking this box blanks the factors in the cells while the rectangle itself stays.
    EXPECT_EQ(count(host, [](const Cell& each) { return !each.clip->find<TextField>("cijfer")->text().isEmpty(); }), 0);
    click(findByName("uitkomstZichtbaar"));
    EXPECT_FALSE(som(host, "som1")->visible());
    EXPECT_FALSE(som(host, "som2")->visible());
    pressCell(host, 6, 6);
    // The hidden sum keeps the text of the press before, 5 x 2, although the pick has moved to 6
    // by 6. The reopened tool below proves that the new pick was stored.
    EXPECT_EQ(som(host, "som1")->text(), "5 x 2 = 10");

    host = reopen(host);
    EXPECT_EQ(grid(host)->pick().x, 6);
    EXPECT_EQ(grid(host)->pick().y, 6);
    EXPECT_EQ(lit(host), 36);
    EXPECT_FALSE(findByName("somZichtbaar").as<ZdCheckbox>()->selected());
    EXPECT_FALSE(findByName("uitkomstZichtbaar").as<ZdCheckbox>()->selected());
    EXPECT_FALSE(som(host, "som1")->visible());
    host->destroy();
}

// Reads hand-written states and compares the lit cells and the pick. A version other than 1, or
// none, leaves the grid dark, while version 1 lights at least the corner.
TEST_F(TimesGrid, AStateIsTakenOnceOnlyFromItsOwnVersion)
{
    // Column and row are judged separately, and one that is unusable becomes 1 while the other is
    // kept. So 57 by 3 turns into 1 by 3 and lights three cells.
    struct Case {
        QJsonObject state;
        int lit;
        std::pair<int, int> pick;
    };
    for (const Case& c : {
             // Saved before any press: the corner lights.
             Case{{{"version", 1}, {"checkboxUitkomstZichtbaar", true}, {"checkboxSomZichtbaar", true}}, 1, {1, 1}},
             Case{{{"version", 1}, {"xNumber", 0}, {"yNumber", 7}}, 7, {1, 7}},
             // What is not a row or column of the grid is passed over.
             Case{{{"version", 1}, {"xNumber", 57}, {"yNumber", 3}}, 3, {1, 3}},
             Case{{{"version", 1}, {"xNumber", 1e12}, {"yNumber", -4}}, 1, {1, 1}},
             Case{{{"version", 1}, {"xNumber", 2.5}, {"yNumber", 10}}, 10, {1, 10}},
             Case{{{"version", 2}, {"xNumber", 3}, {"yNumber", 3}}, 0, {1, 1}},
             Case{{{"xNumber", 3}, {"yNumber", 3}}, 0, {1, 1}},
         }) {
        const auto host = onceReady(readTool(298, c.state));
        EXPECT_EQ(lit(host), c.lit);
        EXPECT_EQ(std::pair(grid(host)->pick().x, grid(host)->pick().y), c.pick);
        host->destroy();
    }
}

TEST_F(TimesGrid, ItsAxesStandWholeAboveTheMenuStrip)
{
    const auto host = placeTool(298);
    const auto tool = host->tool();
    const QRectF strip = tool->menuStrip().value_or(QRectF());
    // Stops here when the tool has no strip, since the comparison below would then be made against
    // an empty rectangle.
    ASSERT_FALSE(strip.isEmpty());
    // The strip at the foot of the bounds lies over whatever reaches it.
    for (const char* part : {"assen", "grid"}) {
        const QRectF art = tool->find<MovieClip>(part)->getBounds(tool);
        EXPECT_LE(art.bottom(), strip.top()) << part;
        EXPECT_GE(art.top(), 0) << part;
    }
    saveScreenshot("times-grid-axes");
    host->destroy();
}

TEST_F(TimesGrid, TheMenuSpeaksGerman)
{
    UserConfig::locale = "de_DE";
    const auto host = placeTool(298);
    pressCell(host, 7, 8);
    // Waits until the puffs are over, so that the picture shows the grid at rest.
    advance(2s);
    EXPECT_EQ(findByName("uitkomstZichtbaar").as<ZdCheckbox>()->label(), "Ergebnisse sichtbar");
    saveScreenshot("times-grid-de");
    host->destroy();
}

} // namespace
} // namespace vistrel
