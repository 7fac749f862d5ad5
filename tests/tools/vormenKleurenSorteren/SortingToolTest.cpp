#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"
#include "tools/vormenKleurenSorteren/SortingContainers.h"
#include "tools/vormenKleurenSorteren/VormenKleurenSorterenDocClass_527.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/lists/ZdList.h"

#include <QJsonArray>

namespace vistrel {
namespace {

using SortingRules::Criterion;

class Sorting : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        host = placeTool(527);
        tool = host->tool().as<VormenKleurenSorterenDocClass_527>();
        advance(1.5s);
    }
    Ref<DisplayObject> named(const QString& name) const { return tool->find(name); }
    /// On the middle of a button, or on the box of a check box.
    void clickNamed(const QString& name)
    {
        const QRectF bounds = named(name)->getBounds(stage);
        click(named(name).as<ZdCheckbox>() ? QPointF(bounds.left() + 10, bounds.center().y()) : bounds.center());
        advance(1.5s);
    }
    Ref<DragItem> trayItem(int index) const { return tool->tray()->items().at(std::size_t(index)); }
    QPointF middleOf(const Ref<DisplayObject>& object) const { return object->getBounds(stage).center(); }
    void drop(const Ref<DisplayObject>& item, QPointF to)
    {
        drag(middleOf(item), to, 5);
        advance(1.5s);
    }
    QPointF intoColumn(int column) const { return middleOf(tool->columns().at(std::size_t(column))) + QPointF(0, 60); }
    /// The first column that takes the item under its criterion.
    int columnFor(const Ref<DragItem>& item) const
    {
        for (int index = 0; index < 4; ++index) {
            const auto& column = tool->columns().at(std::size_t(index));
            if (SortingRules::fits(column->practiceMode, column->shape, column->shapeColor,
                                   item->objectSettings.value("shape").toInt(),
                                   Rgb(item->objectSettings.value("color").toDouble())))
                return index;
        }
        return -1;
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())); }
    void openWith(const QJsonObject& json)
    {
        const auto placed = placeTool(527);
        QString element = placed->saveXML();
        element.replace(escape(placed->tool()->saveState()), escape(ToolAppBase::jsonObjectToXMLstring(json)));
        placed->destroy();
        host = onceReady(readTool(element));
        tool = host->tool().as<VormenKleurenSorterenDocClass_527>();
        advance(1.5s);
    }

    Ref<StageObjectTool> host;
    Ref<VormenKleurenSorterenDocClass_527> tool;
};

TEST_F(Sorting, FreeSortingTakesEveryDropAndRefillsTheTray)
{
    EXPECT_EQ(tool->criterion(), Criterion::Free);
    ASSERT_EQ(tool->tray()->items().size(), 6u);
    EXPECT_EQ(trayItem(5)->position(), QPointF(470, 13));
    EXPECT_EQ(tool->madeItems(), 6);
    saveScreenshot("sorting-free");

    const auto first = trayItem(0);
    drop(first, intoColumn(2));
    EXPECT_TRUE(tool->columns().at(2)->holds(first));
    EXPECT_EQ(first->scaleX(), 0.5);
    EXPECT_EQ(first->position(), QPointF(11, 8));
    EXPECT_EQ(tool->tray()->items().size(), 6u);
    EXPECT_EQ(tool->madeItems(), 7);

    // It can be moved on; across two columns it goes into the left one.
    const QPointF between = (middleOf(tool->columns().at(0)) + middleOf(tool->columns().at(1))) / 2;
    drop(first, between);
    EXPECT_TRUE(tool->columns().at(0)->holds(first));
    // On the open field it goes back to the tray, where a full tray lets its last item go.
    const auto last = trayItem(5);
    drop(first, tool->columns().at(3)->getBounds(stage).bottomRight() + QPointF(60, -40));
    EXPECT_EQ(trayItem(0), first);
    EXPECT_FALSE(last->parent());
    EXPECT_EQ(tool->madeItems(), 6);
    saveScreenshot("sorting-free-sorted");
}

TEST_F(Sorting, AGameMakesItsNumberOfItemsAndAGivenBackItemStays)
{
    // Twenty items: six in the tray and fourteen more, one for each taken.
    for (int index = 0; index < 14; ++index)
        drop(trayItem(0), intoColumn(index % 4));
    EXPECT_EQ(tool->madeItems(), 20);
    EXPECT_EQ(tool->tray()->items().size(), 6u);
    drop(trayItem(0), intoColumn(1));
    EXPECT_EQ(tool->tray()->items().size(), 5u);

    // Back into a tray of five it takes the first place, and nothing more is made.
    const auto back = tool->columns().at(1)->children().back().as<DragItem>();
    ASSERT_TRUE(back);
    drop(back, middleOf(tool->tray()));
    EXPECT_EQ(trayItem(0), back);
    EXPECT_EQ(back->position(), QPointF(20, 13));
    EXPECT_EQ(tool->madeItems(), 20);
    EXPECT_EQ(tool->tray()->items().size(), 6u);
}

TEST_F(Sorting, PracticeJudgesEveryDropAndCelebratesOnce)
{
    clickNamed("oefenModus");
    EXPECT_EQ(tool->criterion(), Criterion::Shape);
    EXPECT_EQ(tool->selectedColors(), SortingRules::PRACTICE_COLOURS);
    EXPECT_EQ(tool->selectedShapes(), SortingRules::DEFAULT_SHAPES);
    EXPECT_TRUE(named("settings")->visible());
    EXPECT_FALSE(named("kleurKiezer")->visible());
    for (const auto& column : tool->columns())
        EXPECT_EQ(column->practiceMode, Criterion::Shape);
    saveScreenshot("sorting-practice");

    // A wrong drop glows and stays where it fell.
    const auto item = trayItem(0);
    const int right = columnFor(item);
    ASSERT_GE(right, 0);
    const int wrong = (right + 1) % 4;
    drop(item, intoColumn(wrong));
    EXPECT_TRUE(tool->columns().at(std::size_t(wrong))->holds(item));
    EXPECT_EQ(tool->columns().at(std::size_t(wrong))->acceptedCount(), 0);
    EXPECT_FALSE(item->filters().empty());
    EXPECT_EQ(item->scaleX(), 1);
    drop(item, intoColumn(right));
    EXPECT_TRUE(item->filters().empty());
    EXPECT_EQ(tool->columns().at(std::size_t(right))->acceptedCount(), 1);

    // Ten items: the reward comes with the tenth right drop, and once.
    clickNamed("settings");
    saveScreenshot("sorting-settings");
    clickNamed("TenShapes");
    EXPECT_EQ(tool->maxItems(), 10);
    for (int sorted = 0; sorted < 10; ++sorted) {
        ASSERT_FALSE(tool->rewardRunning()) << sorted;
        const auto next = trayItem(0);
        drop(next, intoColumn(columnFor(next)));
    }
    EXPECT_TRUE(tool->rewardRunning());
    EXPECT_EQ(tool->rewardsStarted(), 1);
    EXPECT_TRUE(tool->tray()->items().empty());
    saveScreenshot("sorting-reward");
    // The bar and both reward buttons lie within the tool's bounds, so its frame and page pictures show them.
    for (const char* name : {"volumeButton", "stopButton", "progress"})
        EXPECT_TRUE(tool->getFixedBounds().contains(named(name)->getBounds(tool))) << name;
    // Muting shows the second frame; after 20 s the buttons stay, and stop takes them away.
    click(centerOf(named("volumeButton")));
    EXPECT_EQ(named("volumeButton").as<MovieClip>()->currentFrame(), 2);
    advance(21s);
    EXPECT_TRUE(named("stopButton")->stage());
    click(centerOf(named("stopButton")));
    EXPECT_FALSE(tool->rewardRunning());
}

TEST_F(Sorting, TheSettingsKeepAGamePlayable)
{
    clickNamed("oefenModus");
    clickNamed("settings");
    // The heading over the number boxes is a caption like the flyout's other texts, not an amber title.
    const auto heading = findByText("Number of shapes").as<TextField>();
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->defaultTextFormat().color, BaseStyles::uiTextFormat().color);
    // The only ticked criterion box cannot be unticked.
    clickNamed("settingShape");
    EXPECT_EQ(tool->criterion(), Criterion::Colour);
    EXPECT_TRUE(named("settingColor").as<ZdCheckbox>()->selected());
    clickNamed("settingShape");
    EXPECT_EQ(tool->criterion(), Criterion::Both);
    clickNamed("settingRandom");
    EXPECT_EQ(tool->criterion(), Criterion::Mixed);
    EXPECT_FALSE(named("settingShape").as<ZdCheckbox>()->selected());
    EXPECT_FALSE(named("settingColor").as<ZdCheckbox>()->selected());
    for (const auto& column : tool->columns())
        EXPECT_NE(column->practiceMode, Criterion::Mixed);
    clickNamed("TwentyShapes");
    clickNamed("TwentyShapes");
    int ticked = 0;
    for (const char* key : {"TenShapes", "TwentyShapes", "ThirtyShapes", "FiftyShapes"})
        ticked += named(key).as<ZdCheckbox>()->selected() ? 1 : 0;
    EXPECT_EQ(ticked, 1);

    // Back to free sorting, and two colours picked: closing the picker gives the free colours.
    clickNamed("oefenModus");
    clickNamed("kleurKiezer");
    saveScreenshot("sorting-colours");
    const auto colours = named("colorList").as<ZdList>();
    colours->setMultiSelection({1, 2});
    const auto before = trayItem(0);
    clickNamed("kleurKiezer");
    EXPECT_EQ(tool->selectedColors(), SortingRules::FREE_COLOURS);
    EXPECT_NE(trayItem(0), before);

    // Opening one picker closes the other, which starts a game of its own.
    clickNamed("kleurKiezer");
    const auto shown = trayItem(0);
    clickNamed("vormKiezer");
    EXPECT_NE(trayItem(0), shown);
    EXPECT_FALSE(named("kleurKiezenFlyout")->visible());
    saveScreenshot("sorting-shapes");
}

// The pickers' lists are no check boxes, yet what the teacher picks in them is what the lesson keeps and shows again.
TEST_F(Sorting, PickedColoursAndShapesAreKeptAndShownAgain)
{
    const auto list = [&](const char* name) { return named(name).as<ZdList>(); };
    const auto pick = [&](const char* picker, const char* name, int index) {
        clickNamed(picker);
        click(middleOf(list(name)->listItems().at(std::size_t(index)).as<DisplayObject>()));
        advance(600ms);
        clickNamed(picker);
    };
    pick("kleurKiezer", "colorList", 0);
    pick("vormKiezer", "shapeList", 4);
    EXPECT_EQ(state().value("colorSettings").toArray(), (QJsonArray{2, 4, 6, 8, 9}));
    EXPECT_EQ(state().value("shapeSettings").toArray(), (QJsonArray{0, 1, 2, 3, 4}));
    host = reopen(host);
    tool = host->tool().as<VormenKleurenSorterenDocClass_527>();
    advance(1.5s);
    EXPECT_EQ(tool->selectedColors(), (std::vector<int>{2, 4, 6, 8, 9}));
    EXPECT_EQ(list("colorList")->getSelectedItems(), (std::vector<int>{2, 4, 6, 8, 9}));
    EXPECT_EQ(list("shapeList")->getSelectedItems(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Sorting, ARestoredPracticeShowsItsControls)
{
    openWith({{"colorSettings", QJsonArray{1, 3, 5, 7}},
              {"shapeSettings", QJsonArray{4, 5, 6, 7}},
              {"practiceMode", 2},
              {"maxItems", 30},
              {"lesson", 3}});
    EXPECT_EQ(tool->criterion(), Criterion::Colour);
    EXPECT_TRUE(named("oefenModus").as<ZdCheckbox>()->selected());
    EXPECT_TRUE(named("settings")->visible());
    EXPECT_FALSE(named("vormKiezer")->visible());
    // The settings show the restored criterion and game size.
    for (const char* box : {"settingShape", "settingRandom", "TenShapes", "TwentyShapes", "FiftyShapes"})
        EXPECT_FALSE(named(box).as<ZdCheckbox>()->selected()) << box;
    for (const char* box : {"settingColor", "ThirtyShapes"})
        EXPECT_TRUE(named(box).as<ZdCheckbox>()->selected()) << box;
    const auto shape = tool->columns().at(0)->shape;
    for (const auto& column : tool->columns())
        EXPECT_EQ(column->shape, shape);
    EXPECT_EQ(state().value("lesson").toInt(), 3);
    EXPECT_EQ(state().value("maxItems").toInt(), 30);
    // Adding the shape sorts by both.
    clickNamed("settings");
    clickNamed("settingShape");
    EXPECT_EQ(tool->criterion(), Criterion::Both);

    // A mixed game comes back with the shapes it had drawn, and neither picker.
    openWith({{"colorSettings", QJsonArray{0, 4, 6, 8}},
              {"shapeSettings", QJsonArray{9, 5, 2, 7}},
              {"practiceMode", 4},
              {"maxItems", 10}});
    EXPECT_EQ(tool->criterion(), Criterion::Mixed);
    EXPECT_EQ(tool->selectedShapes(), (std::vector<int>{9, 5, 2, 7}));
    EXPECT_TRUE(named("settingRandom").as<ZdCheckbox>()->selected());
    EXPECT_FALSE(named("settingShape").as<ZdCheckbox>()->selected());
    EXPECT_FALSE(named("vormKiezer")->visible());
    EXPECT_FALSE(named("kleurKiezer")->visible());
    EXPECT_TRUE(named("TenShapes").as<ZdCheckbox>()->selected());
    EXPECT_EQ(state().value("shapeSettings").toArray(), (QJsonArray{9, 5, 2, 7}));
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

class SortingInGerman : public ToolTest {};

TEST_F(SortingInGerman, SpeaksGerman)
{
    UserConfig::locale = "de_DE";
    const auto tool = placeTool(527)->tool().as<VormenKleurenSorterenDocClass_527>();
    advance(1s);
    click(tool->find("oefenModus")->getBounds(stage).topLeft() + QPointF(10, 10));
    advance(1.5s);
    click(centerOf(tool->find("settings")));
    advance(1s);
    for (const char* text :
         {"Neu anfangen", "Üben", "Formen", "Nach Form sortieren", "Nach Farbe sortieren", "Gemischt", "Anzahl Formen"})
        EXPECT_TRUE(findByText(text)) << text;
    saveScreenshot("sorting-de");
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

class SortingClosed : public ToolTest {};

TEST_F(SortingClosed, AnItemInTheHandOutlivesTheTool)
{
    const auto host = placeTool(527);
    const auto tool = host->tool().as<VormenKleurenSorterenDocClass_527>();
    advance(1.5s);
    const QPointF from = tool->tray()->items().front()->getBounds(stage).center();
    press(from);
    moveTo(from + QPointF(0, -120));
    host->destroy();
    moveTo(from + QPointF(0, -160));
    release(from + QPointF(0, -160));
    advance(1s);
}

} // namespace
} // namespace vistrel
