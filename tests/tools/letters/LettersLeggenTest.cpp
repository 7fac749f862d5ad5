/*
 * Tests the letter trays of tools 431, 516 and 441, which share one document class: dragging a
 * creator from the tray into the zone lays a new tile there. The grid rule is checked first on its
 * own; the fixture then drags, hides, reloads and clears tiles through the stage. Points given to
 * inZone() are in the coordinates of the tool's layer, the same ones in which a tile's position is
 * read back. The host must be placed before the other helpers are used.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "tools/letters/LettersLeggenDocClass_431.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonArray>

namespace vistrel {
namespace {

TEST(LettersLeggen, SnapsToCellsOfOneHundredByOneHundredTwenty)
{
    // A point takes the cell it lies in, rounded down below zero too, and lands 50 right of and 50
    // below that cell's corner. For (-30, -1) the cell starts at (-100, -120), which gives (-50,
    // -70); at y 120 the next row begins and gives 170.
    const struct {
        QPointF from, to;
    } cases[] = {{{-30, -1}, {-50, -70}}, {{149.9, 0}, {150, 50}}, {{200, 119}, {250, 50}}, {{0, 120}, {50, 170}}};
    for (const auto& [from, to] : cases)
        EXPECT_EQ(LettersLeggenDocClass_431::snapToGrid(from), to);
}

class LetterTiles : public ToolTest {
protected:
    Ref<LettersLeggenDocClass_431> tool() const { return host->tool().as<LettersLeggenDocClass_431>(); }
    QPointF inZone(QPointF point) const { return tool()->layer()->localToGlobal(point); }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }

    Ref<StageObjectTool> host;
};

TEST_F(LetterTiles, LaysSnapsRemovesAndKeepsTheTiles)
{
    UserConfig::locale = "nl_NL";
    host = placeTool(431);
    ASSERT_EQ(tool()->letters().size(), 27);
    const auto a = tool()->creator("a"), s = tool()->creator("s");
    EXPECT_NEAR(a->getBounds(host->tool()).left(), 42, 1);
    EXPECT_NEAR(s->x(), 0, 0.01);
    EXPECT_GT(s->y(), a->y() + 20);
    saveScreenshot("letters-431-tray");

    // Column 1 and row 1 hold this point, so the tile lands at 100 + 50 and 120 + 50.
    drag(centerOf(a), inZone({130, 150}));
    ASSERT_EQ(tool()->tiles().size(), 1U);
    const auto tile = tool()->tiles()[0];
    EXPECT_EQ(tile->position(), QPointF(150, 170));
    EXPECT_NEAR(tile->scaleX(), 1, 1e-9);
    EXPECT_EQ(tile->find<TextField>("letterAlpha")->text(), "a");
    drag(centerOf(tool()->creator("m")), inZone({620, 30}));
    saveScreenshot("letters-431-laid");

    // Released outside the dotted zone, a tile shrinks away.
    drag(centerOf(tile), inZone({300, 420}));
    advance(600ms);
    EXPECT_EQ(tool()->tiles().size(), 1U);

    // A hidden letter leaves its gap in the tray.
    click(findByName("lettersZichtbaar"));
    EXPECT_TRUE(tool()->flyout()->visible());
    // Read before b is hidden: c must stand at the same place afterwards instead of moving up into
    // the gap.
    const QPointF bPlace = tool()->creator("c")->position();
    click(tool()->letterBox("b"));
    EXPECT_FALSE(tool()->creator("b")->visible());
    EXPECT_EQ(tool()->creator("c")->position(), bPlace);
    saveScreenshot("letters-431-flyout");

    // The second tile lies far outside on both axes and must be pulled back within bounds, not
    // dropped. The key teacher has to come back unchanged when the tool saves.
    host = onceReady(
        readTool(431, QJsonObject{{"letters", QJsonArray{QJsonObject{{"text", "ij"}, {"x", 50}, {"y", 50}},
                                                         QJsonObject{{"text", "q"}, {"x", 9e9}, {"y", -9e9}}}},
                                  {"teacher", "groep 2"}}));
    ASSERT_EQ(tool()->tiles().size(), 2U);
    EXPECT_EQ(tool()->tiles()[0]->find<TextField>("letterAlpha")->text(), "ij");
    EXPECT_LE(tool()->tiles()[1]->x(), 1000);
    EXPECT_GE(tool()->tiles()[1]->y(), -200);
    const QJsonObject saved = state();
    EXPECT_EQ(saved["teacher"], "groep 2");
    EXPECT_EQ(saved["letters"].toArray().size(), 2);
    click(findByName("opnieuw"));
    advance(600ms);
    EXPECT_TRUE(tool()->tiles().empty());
}

TEST_F(LetterTiles, TheChocolateLettersAndTheReadingLetters)
{
    UserConfig::locale = "de_DE";
    host = placeTool(516);
    drag(centerOf(tool()->creator("ß")), inZone({30, 30}));
    ASSERT_EQ(tool()->tiles().size(), 1U);
    saveScreenshot("letters-516-de");
    host->destroy();

    host = placeTool(441);
    ASSERT_EQ(tool()->letters().size(), 36);
    EXPECT_EQ(tool()->letters().back(), "UI");
    EXPECT_NEAR(tool()->creator("A")->getChildAt(0)->scaleX(), 0.384, 1e-9);
    drag(centerOf(tool()->creator("IJ")), inZone({330, 30}));
    ASSERT_EQ(tool()->tiles().size(), 1U);
    click(findByName("lettersZichtbaar"));
    EXPECT_TRUE(findByText("Letters zichtbaar"));
    saveScreenshot("letters-441");
    // It keeps nothing.
    host = reopen(host);
    EXPECT_TRUE(tool()->tiles().empty());
}

} // namespace
} // namespace vistrel
