/*
 * Drives a planner whose time blocks fill a bar and are then counted down, and reads back its
 * texts, bar values and pointer. The fixture keeps the tool's host in one field; open() fills it,
 * and the tests then drag, click and move time on with advance(). One block unit stands for six
 * seconds, so a 25 block is 00:02:30 and expected totals follow from the sum of the block values.
 * Sound checks call hushSounds() first, so that the list of sounding files shows new sounds alone.
 */
#include "board/logic/pageManager/PageManager.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/media/Sound.h"
#include "support/TestMedia.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "tools/WorkPlanner/WorkPlannerDocClass_511.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

using testing::ElementsAre;
using Planner = WorkPlannerDocClass_511;

// The argument is in milliseconds. Rounding up keeps a second on show until it is wholly over:
// 149000.5 still reads 00:02:30, and 999 reads 00:00:01. A negative remainder, as after the end,
// reads as zero.
TEST(WorkPlannerCounter, ShowsTheRemainingSecondsRoundedUp)
{
    const std::vector<std::pair<double, QString>> cases{
        {150000, "00:02:30"}, {149000.5, "00:02:30"}, {149000, "00:02:29"}, {999, "00:00:01"},
        {0, "00:00:00"},      {-40, "00:00:00"},      {3600000, "01:00:00"}};
    for (const auto& [remaining, shown] : cases)
        EXPECT_EQ(Planner::counterText(remaining), shown) << remaining;
}

class WorkPlanner : public ToolTest {
protected:
    // An empty state places a new tool; otherwise the state is read and the host awaited until it
    // is ready. The host field is overwritten, so tests destroy the earlier tool before they open
    // another.
    Ref<Planner> open(const QString& state = {})
    {
        host = state.isEmpty() ? placeTool(511) : onceReady(readTool(511, state));
        advance(0.1s);
        return host->tool().as<Planner>();
    }
    // Writes one nested item per block, in bar order. An empty list still gives the outer item,
    // unlike the empty string that makes open() place a new tool.
    static QString stateOf(std::initializer_list<int> blocks)
    {
        QString state = "<item><clsRef>com.zendrik.tools.WorkPlanner::WorkPlannerDocClass_511</clsRef><x>0</x><y>0</y>";
        for (const int value : blocks)
            state += QString("<item><clsRef>WorkPlanner_Block%1</clsRef></item>").arg(value);
        return state + "</item>";
    }
    /// Drags a new block from the palette onto the bar.
    void addBlock(const Ref<Planner>& tool, int value)
    {
        const auto source = findByName(QString("WorkPlanner_Block%1").arg(value));
        drag(centerOf(source), centerOf(tool->bar()));
        advance(1s);
    }
    Ref<ZdButton> button(const char* name) const { return findByName(name).as<ZdButton>(); }
    /// Hidden buttons are not found.
    bool usable(const char* name) const
    {
        // A hidden button gives null, so false can mean hidden or disabled. A test that must tell
        // them apart asks findByName() directly.
        const auto found = button(name);
        return found && found->buttonEnabled();
    }

    Ref<StageObjectTool> host;
};

TEST_F(WorkPlanner, BlocksFillTheBarUpToItsMaximum)
{
    auto tool = open();
    EXPECT_EQ(tool->totalText(), "00:00:00");
    EXPECT_FALSE(usable("start"));
    EXPECT_FALSE(usable("reset"));
    for (const int value : Planner::BLOCKS)
        addBlock(tool, value);
    EXPECT_THAT(tool->barValues(), ElementsAre(25, 50, 75, 100, 150, 200));
    EXPECT_EQ(tool->totalText(), "01:00:00");
    EXPECT_TRUE(usable("start"));
    EXPECT_TRUE(usable("reset"));
    saveScreenshot("workplanner-511-planned");

    // A block taken out of the bar and let go elsewhere shrinks away; the others close up.
    const auto first = tool->bar()->currentItems().at(0).as<DisplayObject>();
    drag(centerOf(first), centerOf(button("start")));
    advance(1s);
    EXPECT_THAT(tool->barValues(), ElementsAre(50, 75, 100, 150, 200));
    // Without the 25 block 575 units are left, which are 3450 seconds.
    EXPECT_EQ(tool->totalText(), "00:57:30");
    // Dropped back on the bar, it goes to the right end.
    const auto second = tool->bar()->currentItems().at(0).as<DisplayObject>();
    drag(centerOf(second), centerOf(tool->bar()));
    advance(1s);
    EXPECT_THAT(tool->barValues(), ElementsAre(75, 100, 150, 200, 50));
    EXPECT_EQ(tool->totalText(), "00:57:30");

    // 1400 units take a 150 block but not a 200 one.
    host->destroy();
    tool = open(stateOf({200, 200, 200, 200, 200, 200, 200}));
    // A further 200 would make 1600 units and is refused whole. The 150 block makes 1550, which
    // are 9300 seconds or 02:35:00.
    addBlock(tool, 200);
    EXPECT_EQ(tool->barValues().size(), 7U);
    addBlock(tool, 150);
    EXPECT_EQ(tool->barValues().size(), 8U);
    EXPECT_EQ(tool->totalText(), "02:35:00");

    click(button("reset"));
    EXPECT_TRUE(tool->barValues().empty());
    EXPECT_EQ(tool->totalText(), "00:00:00");
    EXPECT_FALSE(usable("start"));
}

TEST_F(WorkPlanner, SavesTheBarInOrderAndSkipsUnknownBlocks)
{
    UserConfig::locale = "de_DE";
    // The replacement puts a block of 30, a value outside the planner's set, between 50 and 25. It
    // must drop out without disturbing its neighbours or their order.
    auto tool =
        open(stateOf({50, 25, 200})
                 .replace("<item><clsRef>WorkPlanner_Block25", "<item><clsRef>WorkPlanner_Block30</clsRef></item>"
                                                               "<item><clsRef>WorkPlanner_Block25"));
    EXPECT_THAT(tool->barValues(), ElementsAre(50, 25, 200));
    EXPECT_EQ(button("reset")->text(), "Leeren");
    // The palette's minutes with the German decimal comma.
    EXPECT_TRUE(findByText("2,5") && findByText("7,5"));
    EXPECT_FALSE(findByText("2.5"));
    saveScreenshot("workplanner-511-de");
    const Xml saved = Xml::parse(tool->saveState());
    EXPECT_EQ(saved.child("clsRef").text(), "com.zendrik.tools.WorkPlanner::WorkPlannerDocClass_511");
    QStringList blocks;
    for (const Xml& item : saved.children("item"))
        blocks.append(item.child("clsRef").text());
    EXPECT_EQ(blocks, (QStringList{"WorkPlanner_Block50", "WorkPlanner_Block25", "WorkPlanner_Block200"}));
    host = reopen(host);
    EXPECT_THAT(host->tool().as<Planner>()->barValues(), ElementsAre(50, 25, 200));
    EXPECT_EQ(host->tool().as<Planner>()->totalText(), "00:27:30");

    // A document cannot bring more blocks than the bar can hold.
    host->destroy();
    QString many = stateOf({});
    // The last seven characters are the closing item tag, so the blocks are inserted just before
    // it and stay nested.
    many.insert(many.size() - 7, QString("<item><clsRef>WorkPlanner_Block25</clsRef></item>").repeated(5000));
    tool = open(many);
    // 62 blocks of 25 make 1550 units; a 63rd would make 1575, which the bar no longer takes.
    EXPECT_EQ(tool->barValues().size(), 62U);
    EXPECT_EQ(tool->totalText(), "02:35:00");
}

TEST_F(WorkPlanner, CountsDownAlongTheBarAndSoundsOnceAtTheEnd)
{
    const auto tool = open(stateOf({25}));
    // Taken before the start, so that the later drag begins where the palette block stood,
    // whatever counting does to the palette.
    const QPointF paletteBlock = centerOf(findByName("WorkPlanner_Block50"));
    hushSounds();
    click(button("start"));
    EXPECT_TRUE(tool->counting());
    EXPECT_EQ(tool->counterText(), "00:02:30");
    EXPECT_TRUE(usable("stop"));
    EXPECT_FALSE(findByName("start"));
    advance(1s);
    EXPECT_EQ(tool->counterText(), "00:02:29");
    // The pointer crosses 620 units, from -310 to 310, in the planned time; one of 150 seconds
    // moves it by 620 / 150.
    EXPECT_DOUBLE_EQ(tool->timerPointer()->x(), -310 + 620.0 / 150);
    // The stretched block fills the bar from end to end.
    const QRectF stretched = tool->bar()->currentItems().at(0).as<DisplayObject>()->getBounds(tool->bar());
    EXPECT_NEAR(stretched.center().x(), 0, 0.5);
    // While counting, neither the palette nor the bar takes a drag.
    drag(centerOf(tool->bar()->currentItems().at(0).as<DisplayObject>()), {10, 10});
    drag(paletteBlock, centerOf(tool->bar()));
    advance(1s);
    EXPECT_THAT(tool->barValues(), ElementsAre(25));
    saveScreenshot("workplanner-511-counting");
    // Two seconds were advanced above, so 149 of the 150 are over and the last one still shows,
    // without a sound.
    advance(147s);
    EXPECT_EQ(tool->counterText(), "00:00:01");
    EXPECT_TRUE(soundingFiles().isEmpty());
    advance(1s);
    EXPECT_EQ(tool->counterText(), "00:00:00");
    EXPECT_DOUBLE_EQ(tool->timerPointer()->x(), 310);
    EXPECT_EQ(soundingFiles(), QStringList{"WorkPlanner_SoundEnd.wav"});
    hushSounds();
    // After the end the tool stays in its counting state until stop is pressed, and the sound does
    // not repeat.
    advance(5s);
    EXPECT_TRUE(soundingFiles().isEmpty());
    EXPECT_TRUE(tool->counting());

    click(button("stop"));
    advance(1s);
    EXPECT_FALSE(tool->counting());
    EXPECT_FALSE(tool->timerPointer()->parent());
    EXPECT_TRUE(usable("start"));
}

TEST_F(WorkPlanner, GoesOnCountingAfterAPageChangeAndWhileClosed)
{
    const auto tool = open(stateOf({25}));
    const auto pages = app->currentDocument()->pageManager();
    hushSounds();
    click(button("start"));
    advance(10s);
    pages->newPage();
    advance(30s);
    pages->moveToPageByPageNumber(0);
    advance(0.5s);
    // 10, 30 and 0.5 seconds have passed; the 109.5 that remain are shown as 110.
    EXPECT_EQ(tool->counterText(), "00:01:50");

    // Hidden, the tool is closed: the end passes unheard, and sounds once when the tool comes back.
    host->closeTool();
    advance(50s);
    host->resumeTool();
    EXPECT_EQ(tool->counterText(), "00:01:00");
    advance(10s);
    EXPECT_EQ(tool->counterText(), "00:00:50");
    host->closeTool();
    advance(3min);
    EXPECT_TRUE(soundingFiles().isEmpty());
    // A closed tool keeps its last text although the time has run out. Resuming brings text,
    // pointer and sound up to date at once, with no advance() needed.
    EXPECT_EQ(tool->counterText(), "00:00:50");
    host->resumeTool();
    EXPECT_EQ(tool->counterText(), "00:00:00");
    EXPECT_DOUBLE_EQ(tool->timerPointer()->x(), 310);
    EXPECT_EQ(soundingFiles(), QStringList{"WorkPlanner_SoundEnd.wav"});
    hushSounds();
    host->closeTool();
    host->resumeTool();
    advance(1s);
    EXPECT_TRUE(soundingFiles().isEmpty());

    // Undone and done again, the tool counts on.
    click(button("stop"));
    click(findByName("start"));
    app->currentDocument()->undoQueue()->undo();
    advance(20s);
    app->currentDocument()->undoQueue()->redo();
    advance(0.5s);
    // The 20 seconds between undo and redo count too: 129.5 of 150 remain.
    EXPECT_EQ(tool->counterText(), "00:02:10");

    // On another page the count runs on, and the class hears its end.
    pages->moveToPageByPageNumber(1);
    advance(130s);
    EXPECT_EQ(soundingFiles(), QStringList{"WorkPlanner_SoundEnd.wav"});
}

} // namespace
} // namespace vistrel
