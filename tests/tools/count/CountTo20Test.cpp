/*
 * Checks the counting tools: first the rules for slots, ranges and stored states, then tools
 * placed on the board whose items are tapped to count them. A tapped item floats to the next slot,
 * and the counter holds the number of counted items. Taps and named buttons are aimed at the
 * centre of the object's bounds on the stage, and time passes after them so that movement has
 * ended before positions are compared. The host and the tool are kept in the fixture and have to
 * be set again after each reopen.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/time/Clock.h"
#include "tools/count/countTo20Core/CountTo20BaseClass.h"
#include "tools/count/countTo20Core/CountTo20CountableItem.h"
#include "tools/count/countTo20Core/CountTo20Rules.h"
#include "tools/count/countTo20Core/CountTo20ViewController.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/practice/ZdCounterView.h"

#include <QJsonArray>

#include <tuple>

namespace vistrel {
namespace {

using namespace countTo20;

TEST(CountTo20Rules, SlotsFillTwoRowsOfTwoGroups)
{
    // Counts start at 1 and slots lie 53.5 apart, so the fifth is at 267.5. The sixth is 30
    // further than that step, at 351, which sets the two groups of five apart. The eleventh begins
    // the second row, 86 lower.
    const std::vector<std::pair<int, QPointF>> cases{{1, {53.5, 34}}, {5, {267.5, 34}},  {6, {351, 34}},
                                                     {10, {565, 34}}, {11, {53.5, 120}}, {20, {565, 120}}};
    for (const auto& [count, slot] : cases)
        EXPECT_EQ(slotFor(count), slot) << count;
}

TEST(CountTo20Rules, RangesAndStateChecks)
{
    EXPECT_EQ(rangeFor(0).min, 1);
    EXPECT_EQ(rangeFor(0).max, 5);
    EXPECT_EQ(rangeFor(3).min, 5);
    EXPECT_EQ(rangeFor(3).max, 20);
    const std::vector<QString> types{"ball", "cane"};
    // A well-formed item but for an x far off the tool: it is still accepted, and loses its place
    // and not its existence.
    const QJsonObject good{{"spriteName", "ball"}, {"clicked", true}, {"xPos", 1e300}, {"yPos", 2}, {"rotation", 3}};
    QJsonArray items{good,
                     QJsonObject{{"spriteName", "../x"}, {"clicked", true}, {"xPos", 1}, {"yPos", 2}, {"rotation", 3}},
                     QJsonObject{{"spriteName", "cane"}, {"clicked", false}}};
    // With these there are 33 entries, more than there are slots, and the set must stop at
    // SLOT_COUNT.
    for (int index = 0; index < 30; ++index)
        items.append(good);
    const auto set = readState({{"version", 1}, {"ViewController", QJsonObject{{"items", items}}}}, types);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->items.size(), std::size_t(SLOT_COUNT));
    // Off the tool, and so without a place of its own.
    EXPECT_FALSE(set->items.front().placed);
    // A state of one ball at (x, y).
    const auto oneBall = [&](bool clicked, double x, double y) {
        const QJsonObject ball{{"spriteName", "ball"}, {"clicked", clicked}, {"xPos", x}, {"yPos", y}, {"rotation", 0}};
        return readState({{"version", 2}, {"ViewController", QJsonObject{{"items", QJsonArray{ball}}}}}, types);
    };
    const auto off = oneBall(true, -1e9, 1e9);
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->items.front().placed);
    // An item at x 850 and y 0 still counts as on the tool and keeps its stored place.
    const auto on = oneBall(false, 850, 0);
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->items.front().placed);
    EXPECT_EQ(on->items.front().x, 850);
    // A state that says nothing about the counter's answer leaves it hidden.
    EXPECT_FALSE(set->counterAnswerVisible);
    // A state is refused as a whole when its version is 3, when it has no version or when it has
    // no ViewController. The result is then empty.
    EXPECT_FALSE(readState({{"version", 3}, {"ViewController", QJsonObject{}}}, types));
    EXPECT_FALSE(readState({{"ViewController", QJsonObject{}}}, types));
    EXPECT_FALSE(readState({{"version", 2}}, types));
}

class CountTo20 : public ToolTest {
protected:
    void open(int id)
    {
        // Both references are set together, since the tool belongs to this host; controller()
        // reads through the tool and so follows a change of it.
        host = placeTool(id);
        tool = host->tool().as<CountTo20BaseClass>();
        advance(1s);
    }
    const Ref<CountTo20ViewController>& controller() const { return tool->viewController(); }
    void tapItem(std::size_t index)
    {
        // Aims at where the item stands now, so an item that has been counted is tapped in its
        // slot.
        click(controller()->items().at(index)->getBounds(stage).center());
        // Gives the item time to float to its slot before the next tap or comparison.
        advance(2s);
    }
    void clickNamed(const QString& name)
    {
        click(tool->find(name)->getBounds(stage).center());
        advance(1s);
    }

    Ref<StageObjectTool> host;
    Ref<CountTo20BaseClass> tool;
};

TEST_F(CountTo20, SetsUseTheirTableAndGrowIn)
{
    for (const int id : {323, 456}) {
        // The number of items and their places are drawn at random; a fixed seed gives the same
        // draw for each tool on every run.
        Random::seed(7);
        open(id);
        const auto& items = controller()->items();
        ASSERT_GE(items.size(), 5u);
        ASSERT_LE(items.size(), 10u);
        for (std::size_t index = 0; index < items.size(); ++index) {
            const QPointF table = tool->itemPositions().at(index);
            const QPointF offset = items.at(index)->position() - table;
            if (id == 456) {
                // Tool 456 puts its items exactly at the places in its table, while 323 scatters
                // them up to 25 sideways and 150 to 200 lower.
                EXPECT_EQ(offset, QPointF());
            } else {
                EXPECT_LE(std::abs(offset.x()), 25);
                EXPECT_GE(offset.y(), 150);
                EXPECT_LE(offset.y(), 200);
            }
            // The size after growing in; a counted item shrinks further, to 0.4.
            EXPECT_DOUBLE_EQ(items.at(index)->scaleX(), 0.7);
            EXPECT_LE(std::abs(items.at(index)->rotation()), 30);
        }
        EXPECT_EQ(controller()->counter()->answer(), "0");
        saveScreenshot(QString("count-%1").arg(id));
        host->destroy();
    }
}

TEST_F(CountTo20, TapsCountOnceAndFloatToSlotsInTapOrder)
{
    open(440);
    ASSERT_GE(controller()->items().size(), 5u);
    // Holds on to the item itself, so that it can still be looked at after a new set has replaced
    // the list.
    const auto last = controller()->items().back();
    tapItem(controller()->items().size() - 1);
    // The first item tapped gets the first slot although it is the last in the list. It hangs 30
    // below the slot's own 34.
    EXPECT_EQ(last->position(), QPointF(53.5, 64));
    EXPECT_DOUBLE_EQ(last->scaleX(), 0.4);
    EXPECT_TRUE(last->bubble()->parent());
    // A second tap on a counted item must change nothing, so the next item tapped is number two,
    // at 2 x 53.5 = 107.
    tapItem(controller()->items().size() - 1);
    tapItem(0);
    EXPECT_EQ(controller()->clickedCount(), 2);
    EXPECT_EQ(controller()->items().front()->position(), QPointF(107, 64));
    EXPECT_EQ(controller()->counter()->answer(), "2");
    // The answer is kept up to date while it is still hidden.
    EXPECT_FALSE(controller()->counter()->revealed());
    saveScreenshot("count-counted");

    clickNamed("itemAmount");
    ASSERT_TRUE(controller()->flyout()->visible());
    clickNamed("FiveToTwenty");
    // Choosing a range makes a new set at once and leaves the flyout open.
    EXPECT_TRUE(controller()->flyout()->visible());
    EXPECT_EQ(controller()->clickedCount(), 0);
    EXPECT_EQ(controller()->counter()->answer(), "0");
    EXPECT_GE(controller()->items().size(), 5u);
    EXPECT_EQ(controller()->maxItems(), 20);
    // The old item is taken off the board; the reference held here merely keeps the object alive.
    EXPECT_FALSE(last->parent());
}

TEST_F(CountTo20, ThreeCountedOfEightReopenInPlace)
{
    open(323);
    clickNamed("FiveToFifteen");
    // The size of a set is random, so it is drawn again until there are eight items. The limit of
    // fifty ends the loop if that fails, and the assertion after it then stops the test.
    for (int attempt = 0; controller()->items().size() < 8 && attempt < 50; ++attempt)
        clickNamed("restart");
    ASSERT_GE(controller()->items().size(), 8u);
    for (std::size_t index = 0; index < 3; ++index)
        tapItem(index);
    // The counter's button reveals the answer, which must still be revealed after the reopen.
    click(controller()->counter()->button()->getBounds(stage).center());
    advance(1s);
    const auto before = controller()->saveState();
    // The references to the old host and tool are replaced before controller() is used again.
    host = reopen(host);
    tool = host->tool().as<CountTo20BaseClass>();
    advance(1s);
    const auto& items = controller()->items();
    ASSERT_EQ(items.size(), before.items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_NEAR(items.at(index)->x(), before.items.at(index).x, 0.01);
        EXPECT_EQ(items.at(index)->clicked(), index < 3);
        EXPECT_DOUBLE_EQ(items.at(index)->scaleX(), index < 3 ? 0.4 : 0.7);
    }
    EXPECT_EQ(controller()->counter()->answer(), "3");
    EXPECT_TRUE(controller()->counter()->revealed());
    // The chosen range is not brought back: the set keeps its items, but the upper limit is 10
    // again and not 15.
    EXPECT_EQ(controller()->maxItems(), 10);
}

TEST_F(CountTo20, ItemsStoredOffTheToolComeBackToPlacesOfTheirOwn)
{
    QJsonArray items;
    // One item stands well, two uncounted ones are off the tool and so are two counted ones, some
    // by coordinates close to the largest a double can hold.
    for (const auto& [clicked, x, y] : std::vector<std::tuple<bool, double, double>>{
             {false, 300, 300}, {false, 1e308, -1e308}, {true, 1e308, -1e308}, {false, -5, 900}, {true, 1e9, 1e9}})
        items.append(
            QJsonObject{{"spriteName", "ball"}, {"clicked", clicked}, {"xPos", x}, {"yPos", y}, {"rotation", 0}});
    host = onceReady(readTool(456, QJsonObject{{"version", 2}, {"ViewController", QJsonObject{{"items", items}}}}));
    tool = host->tool().as<CountTo20BaseClass>();
    advance(1s);
    const auto& shown = controller()->items();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.at(0)->position(), QPointF(300, 300));
    // An uncounted item falls back to the table place with its own index, so the items at 1 and 3
    // cannot land on each other.
    EXPECT_EQ(shown.at(1)->position(), tool->itemPositions().at(1));
    EXPECT_EQ(shown.at(3)->position(), tool->itemPositions().at(3));
    // Counted items take slots in order among themselves: items 2 and 4 of the list get slots 1
    // and 2, whatever was stored for them.
    EXPECT_EQ(shown.at(2)->position(), slotFor(1) + QPointF(0, SLOT_DROP));
    EXPECT_EQ(shown.at(4)->position(), slotFor(2) + QPointF(0, SLOT_DROP));
    EXPECT_EQ(controller()->counter()->answer(), "2");
    // None lies on another or on the counter card.
    const QRectF counter = controller()->counter()->getBounds(stage);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        EXPECT_FALSE(shown.at(index)->getBounds(stage).intersects(counter)) << index;
        // Compares each item with those before it, so each pair is looked at once.
        for (std::size_t other = 0; other < index; ++other)
            EXPECT_NE(shown.at(index)->position(), shown.at(other)->position()) << index << " " << other;
    }
    saveScreenshot("count-456-off-tool");
}

TEST_F(CountTo20, ANewerStateStartsANewSet)
{
    // readState refuses version 3, and the tool then begins as if it had no state: a random set
    // with nothing counted.
    host = onceReady(readTool(456, QJsonObject{{"version", 3}, {"ViewController", QJsonObject{}}}));
    tool = host->tool().as<CountTo20BaseClass>();
    advance(1s);
    EXPECT_GE(controller()->items().size(), 5u);
    EXPECT_EQ(controller()->counter()->answer(), "0");
}

TEST_F(CountTo20, SpeaksGerman)
{
    // Set before the tool is placed, so that it opens with the German texts.
    UserConfig::locale = "de_DE";
    open(456);
    tapItem(0);
    click(controller()->counter()->button()->getBounds(stage).center());
    advance(1s);
    EXPECT_EQ(controller()->counter()->answer(), "1");
    // The range labels looked for below are in the flyout, so it has to be opened first.
    clickNamed("itemAmount");
    for (const char* text : {"Neu starten", "Anzahl", "1 bis 5", "5 bis 10", "5 bis 15", "5 bis 20"})
        EXPECT_TRUE(findByText(text)) << text;
    saveScreenshot("count-456-de");
}

} // namespace
} // namespace vistrel
