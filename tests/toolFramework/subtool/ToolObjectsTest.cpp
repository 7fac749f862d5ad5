/*
 * Exercises the objects that tools place on their maps: the custom buttons of the transform tool,
 * the bar and circle that hold values, and the padding of numbers. An inline library supplies
 * symbols of known size, drawn about their origin, so the expected positions follow from simple
 * sums. The container tests advance the clock before reading items that glide to a new place.
 */
#include "support/ControlsTest.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/objectTypes/transform/CustomControls.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "toolFramework/subtool/TransformTool.h"
#include "toolFramework/util/NumberUtil.h"

namespace vistrel::subtool {
namespace {

class ToolObjects : public ControlsTest {
protected:
    // "long" is 100 wide and "short" 50, both 40 high, as the bar is. "car" has two frames of
    // equal size, so stepping it changes its colour but not its bounds.
    Ref<AssetLibraryLoader> library = make<AssetLibraryLoader>(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg">
        <symbol id="knob"><rect x="-8" y="-8" width="16" height="16" fill="#2266AF"/></symbol>
        <symbol id="long"><rect x="-50" y="-20" width="100" height="40" fill="#35DB00"/></symbol>
        <symbol id="short"><rect x="-25" y="-20" width="50" height="40" fill="#FCC300"/></symbol>
        <symbol id="car"><g data-frame="1"><rect x="-50" y="-50" width="100" height="100" fill="#35DB00"/></g>
            <g data-frame="2"><rect x="-50" y="-50" width="100" height="100" fill="#FF5B00"/></g></symbol></svg>)"));
};

TEST_F(ToolObjects, TheButtonsOfAFramedObjectTurnStepAndDeleteIt)
{
    const auto map = show(make<Sprite>());
    const auto car = map->addChild(library->instanceClip("car"));
    car->setPosition(300, 300);
    const auto tool =
        show(make<TransformTool>({.moveNewTargets = false, .rotationEnabled = false, .constrainRotation = true}));
    const auto turn = library->instanceSprite("knob"), next = library->instanceSprite("knob"),
               remove = library->instanceSprite("knob");
    tool->addControl(make<CustomRotationControl>(turn));
    tool->addControl(make<CustomNextFrameControl>(next));
    tool->addControl(make<CustomDeleteControl>(remove));
    tool->setTarget(car);
    // The car covers 250 to 350 both ways. The two buttons stand 32 above its top edge and 32 to
    // either side of its centre: 300 + 32 and 300 - 32.
    EXPECT_EQ(next->position().toPoint(), QPoint(332, 218));
    EXPECT_EQ(remove->position().toPoint(), QPoint(268, 218));

    // From straight above the centre to slightly below its right is a sweep of about 96 degrees,
    // which the constrained rotation snaps to 90. The button follows, from 85 above the centre to
    // 85 right of it.
    drag({300, 215}, {400, 310});
    EXPECT_EQ(qRound(car->rotation()), 90);
    EXPECT_EQ(turn->position().toPoint(), QPoint(385, 300));

    // Deleting does nothing until the car's parent carries the name "map".
    click(remove);
    ASSERT_TRUE(car->parent()) << "not on the map yet";
    map->setName("map");
    // The first click goes from frame 1 to 2, the second wraps round to 1.
    for (const int frame : {2, 1}) {
        click(next);
        EXPECT_EQ(car->currentFrame(), frame);
    }
    // The release far from the button does not save the car: it leaves the map, and the tool lets
    // go of its target.
    drag(centerOf(remove), {500, 500});
    EXPECT_FALSE(car->parent() || tool->target());
}

TEST_F(ToolObjects, ABarLinesUpWhatFitsAndStretchesIt)
{
    const auto bar = show(make<ZdValueContainerRectangle>(QSizeF(300, 40), 10000), {300, 300});
    const auto last = make<ValueItem>(*library, "short", 5000);
    EXPECT_TRUE(bar->addItem(make<ValueItem>(*library, "long", 5000)));
    // 5000 + 5001 would exceed the capacity of 10000 by one. A refused item uses up nothing, so
    // the next 5000 still fits and fills the bar exactly.
    EXPECT_FALSE(bar->addItem(make<ValueItem>(*library, "long", 5001)));
    EXPECT_TRUE(bar->addItem(last));
    // Neighbours overlap by one pixel: the long item ends at 100, the short one starts at 99, and
    // half its width puts its centre at 124. The row is thus 149 wide.
    EXPECT_EQ(last->position(), QPointF(124, 20));
    bar->fillContainerWithCurrentItems();
    advance(1s);
    EXPECT_NEAR(last->x() + last->width() / 2, 300, 0.01) << "the row reaches the bar's end";
    // Each width grows by 300 / 149, so 50 becomes about 100.67.
    EXPECT_NEAR(last->width(), 50 * 300.0 / 149, 0.01);
    bar->shrinkContainerItems();
    advance(1s);
    EXPECT_EQ(QPointF(last->x(), last->width()), QPointF(124, 50));
    bar->reset();
    // Emptying the bar takes the item off the display but leaves it its display object, so it can
    // be used again.
    EXPECT_TRUE(bar->currentValue() == 0 && !last->parent() && last->displayObject());
}

TEST_F(ToolObjects, ACircleMakesRoomForWedgesUpToOneWhole)
{
    const auto circle = show(make<ZdValueContainerCircle>(100), {300, 300});
    circle->setScale(4);
    const auto second = make<ValueItemWedge>(0x2266AF, 4);
    circle->addItem(make<ValueItemWedge>(0xFF5B00, 4));
    circle->addItem(second);
    using Placement = ZdValueContainerCircle::Placement;
    // The two quarters fill 0 to 180 degrees. A wedge held at -90 is over the free part, so it
    // goes behind them: index 2, starting at 180.
    EXPECT_EQ(circle->proposePlaceMent(-90, 0.125), (Placement{2, 180}));
    // 100 degrees lies on the second quarter, so the wedge would go in before it, at index 1 and
    // 90 degrees.
    EXPECT_EQ(circle->proposePlaceMent(100, 0.125), (Placement{1, 90}));
    advance(1s);
    EXPECT_EQ(qRound(second->rotation()), 135);

    // The two quarters leave half the circle, which is six twelfths; the seventh would pass one
    // whole and is refused.
    for (int twelfths = 1; twelfths <= 7; ++twelfths)
        EXPECT_EQ(circle->addItemAt(make<ValueItemWedge>(0x35DB00, 12), 0), twelfths <= 6);
    advance(1s);
    EXPECT_EQ(qRound(second->rotation()), -90);
    show(make<ValueItemWedge>(0x2266AF, 1), {700, 300})->setScale(3);
    saveScreenshot("value-circle");
    circle->destroy();
    EXPECT_FALSE(second->parent());
}

// The length counts characters, not digits: the point in 1.5 and the minus in -5 each take a
// place, and the noughts go in front of the sign. Text that is already long enough is never cut,
// as the last case shows.
TEST(NumberUtil, PadsTheNumberAsWrittenWithNoughtsInFront)
{
    const std::tuple<double, int, const char*> cases[] = {{7, 2, "07"},     {123, 2, "123"},
                                                          {1.5, 4, "01.5"}, {-5, 3, "0-5"},
                                                          {0, 3, "000"},    {0.1 + 0.2, 1, "0.30000000000000004"}};
    for (const auto& [number, length, text] : cases)
        EXPECT_EQ(NumberUtil::getStringFromNumber(number, length), text) << number;
}

} // namespace
} // namespace vistrel::subtool
