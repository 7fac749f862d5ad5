/*
 * Tests the arithmetic of a coordinate plane first, then the widget that draws it. The plane turns
 * a pixel size and four axis lengths into a tile size and an origin, and grid lines, label steps,
 * rounding and clipping all follow from those two. The widget tests change the axes, add dots and
 * lines or drag the origin, and read the result from the axis lengths, the shown texts and their
 * bounds. With the default axes of 10 a tile is 15 pixels and the origin lies at (150, 150), which
 * most of the numbers below build on.
 */
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "support/ProcessorTime.h"
#include "support/StageTest.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/math/ZdCoordinateSystem.h"

#include <functional>

namespace vistrel {

namespace {

using Axes = CoordinatePlane::Axes;
using Step = CoordinatePlane::LabelStep;

Axes each(double length)
{
    return {length, length, length, length};
}

// One tile size serves both directions, so the tighter one decides. In the last case 300 / 6 = 50
// across and 300 / 3 = 100 down give a tile of 50, and the origin lies 1 tile from the left and 2
// from the top: (50, 100).
TEST(CoordinatePlane, SizesTheTilesAndPlacesTheOrigin)
{
    struct Case {
        QSizeF size;
        Axes axes;
        double tile;
        QPointF origin;
        Step labels;
    };
    const Case cases[] = {
        {{300, 300}, each(10), 15, {150, 150}, {2, 14}},
        {{300, 300}, each(20), 7.5, {150, 150}, {5, 14}},
        {{300, 300}, each(6), 25, {150, 150}, {1, 14}},
        {{300, 300}, each(8), 18.75, {150, 150}, {1, 12}},
        {{300, 150}, each(10), 7.5, {75, 75}, {5, 14}},
        {{300, 300}, {.xPositive = 5, .xNegative = 1, .yPositive = 2, .yNegative = 1}, 50, {50, 100}, {1, 14}},
    };
    for (const auto& [size, axes, tile, origin, labels] : cases) {
        const CoordinatePlane plane(size, axes);
        EXPECT_EQ(plane.tile(), tile) << size.width() << "/" << axes.xPositive;
        EXPECT_EQ(plane.origin(), origin);
        EXPECT_EQ(plane.labelStep(10), labels);
    }
    // The height allows 150 / 20 = 7.5 a tile, so the grid takes up just half of the width.
    EXPECT_EQ(CoordinatePlane({300, 150}, each(10)).gridSize(), QSizeF(150, 150));

    // Axes that add up to nothing, or to more than a number holds, have no grid and divide by nothing.
    for (const Axes& axes : {each(0), Axes{0, 0, 5, 5}, each(1e308)}) {
        const CoordinatePlane plane({300, 300}, axes);
        EXPECT_FALSE(plane.hasGrid());
        EXPECT_TRUE(plane.verticalLines().empty());
        // Without a grid there is no nearest point, and the answer is the origin.
        EXPECT_EQ(plane.nearestGridPoint({10, 10}), QPointF());
    }
}

TEST(CoordinatePlane, MapsPixelsAndGridPoints)
{
    const CoordinatePlane plane({300, 300}, each(10));
    // Both distances are 7 pixels, less than half a tile of 15, so the point falls back to the
    // origin.
    EXPECT_EQ(plane.nearestGridPoint({157, 143}), QPointF(0, 0));
    // A tie: (22.5 - 150) / 15 = -8.5 goes up to -8, not away from zero to -9.
    EXPECT_EQ(plane.nearestGridPoint({22.5, 0}), QPointF(-8, 10));
    // The result is not held to the axes: 250 / 15 rounds to 17 and 190 / 15 to 13, both beyond
    // 10. Callers that need a point on the grid have to ask inRange().
    EXPECT_EQ(plane.nearestGridPoint({400, -40}), QPointF(17, 13));
    // Pixels count downwards and y upwards: 150 + 2 * 15 = 180 and 150 - 3 * 15 = 105.
    EXPECT_EQ(plane.pixelOf({2, 3}), QPointF(180, 105));
    EXPECT_TRUE(plane.inRange({-10, 10}));
    EXPECT_FALSE(plane.inRange({12, 0}));
}

TEST(CoordinatePlane, NeverDrawsMoreGridLinesOrNumbersThanFit)
{
    const CoordinatePlane ten({300, 300}, each(10));
    const auto lines = ten.verticalLines();
    // Units -10 to 10 give 21 places, less the axis itself.
    EXPECT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), 0);
    EXPECT_EQ(lines.back(), 300);
    EXPECT_TRUE(std::ranges::find(lines, 150.0) == lines.end()) << "the axis is drawn apart";

    const CoordinatePlane huge({300, 300}, each(1e9));
    // Lines stay at least 4 pixels apart however long the axes are. Without this limit two billion
    // units would mean as many lines.
    EXPECT_LE(huge.verticalLines().size(), 300u / 4 + 2);
    EXPECT_LE(huge.horizontalLines().size(), 300u / 4 + 2);
    // Every 5th of 200 units gives 41 places, again less the axis.
    EXPECT_EQ(CoordinatePlane({300, 300}, each(100)).verticalLines().size(), 40u) << "a tile of 1.5 px: every 5th";
    const Step step = huge.labelStep(40);
    // The step is counted in units, so it has to be multiplied by the tile to compare it with the
    // 40 pixels asked for.
    EXPECT_GE(step.step * huge.tile(), 40);
    EXPECT_LE(1e9 / step.step, 300.0 / 40 * 2.5);

    // A length that is no whole number still closes the grid at its edge.
    const auto half = CoordinatePlane({300, 300}, {.xPositive = 2.5, .xNegative = 2.5, .yPositive = 5, .yNegative = 5})
                          .verticalLines();
    EXPECT_EQ(half.front(), 0);
    // Five units across and ten down give a tile of 300 / 10 = 30, so the right edge, at 2.5, lies
    // at 5 * 30 = 150.
    EXPECT_EQ(half.back(), 150);
}

TEST(CoordinatePlane, ClipsLinesAndStepsToTheRange)
{
    const CoordinatePlane plane({300, 300}, each(10));
    // For y = 2x the top and bottom of the range cut the line before its sides do: y = 10 is
    // reached at x = 5.
    EXPECT_EQ(plane.clipLine(CsLineairLine({0, 0}, {1, 2})), QLineF(-5, -10, 5, 10));
    // A vertical line has no slope to work with and comes back from top to bottom.
    EXPECT_EQ(plane.clipLine(CsLineairLine({3, 0}, {3, 2})), QLineF(3, 10, 3, -10));
    EXPECT_EQ(plane.clipLine(CsLineairLine({0, 4}, {2, 4})), QLineF(-10, 4, 10, 4));
    // No line is left in four cases: level above the range, two equal points that give no
    // direction, a slope that passes the corner outside, and vertical to the right of the range.
    for (const auto& [from, to] : {std::pair(QPointF(0, 20), QPointF(1, 20)),
                                   {QPointF(2, 2), QPointF(2, 2)},
                                   {QPointF(0, 30), QPointF(1, 31)},
                                   {QPointF(12, 0), QPointF(12, 1)}})
        EXPECT_EQ(plane.clipLine(CsLineairLine(from, to)), std::nullopt) << from.y();

    // A step goes from the first point along the run at its height, then up the rise at the x of
    // the second point.
    const auto rise = plane.clipStep({1, 1}, {3, 5});
    EXPECT_TRUE(rise.horizontal && rise.vertical);
    EXPECT_EQ(rise.a, QPointF(1, 1));
    EXPECT_EQ(rise.b, QPointF(3, 5));
    // The run lies at y = -12 and the rise at x = 14, both outside, so neither is drawn. The end
    // points are still brought back to the corners of the range.
    const auto clipped = plane.clipStep({-14, -12}, {14, 16});
    EXPECT_FALSE(clipped.horizontal) << "the run lies below the range";
    EXPECT_FALSE(clipped.vertical) << "the rise lies right of it";
    EXPECT_EQ(clipped.a, QPointF(-10, -10));
    EXPECT_EQ(clipped.b, QPointF(10, 10));
    const auto level = plane.clipStep({0, 4}, {2, 4});
    EXPECT_TRUE(level.horizontal);
    EXPECT_FALSE(level.vertical);
}

class CoordinateSystem : public StageTest {
protected:
    QStringList texts() { return shownTexts(); }

    // Has to be declared before the system, whose callback adds to it.
    int dragged = 0;
    // Shown at (40, 40), so a point on the stage is 40 more each way than the same point in the
    // system.
    Ref<ZdCoordinateSystem> system =
        show(make<ZdCoordinateSystem>(ZdCoordinateSystem::Options{.draggingEnabled = true,
                                                                  .onSystemDragged = {unowned, [this] { ++dragged; }}}),
             {40, 40});
};

TEST_F(CoordinateSystem, KeepsItsAxesAndDots)
{
    system->setXNegative(-3);
    // Negative lengths and NaN are ignored, and the axis keeps its 10.
    system->setXNegative(std::nan(""));
    EXPECT_EQ(system->xNegative(), 10);
    system->setXPositive(1);
    // False does not mean that nothing happened: the axis went from 1 to 0 and has no more to
    // give. The next call finds it at 0 and leaves it there.
    EXPECT_FALSE(system->decreasePositiveX());
    EXPECT_EQ(system->xPositive(), 0);
    EXPECT_FALSE(system->decreasePositiveX());
    system->increasePositiveX();
    // With true just the positive axes are set, so the negative x axis keeps its 10.
    system->setAllAxes(4, true);
    EXPECT_EQ(system->xPositive(), 4);
    EXPECT_EQ(system->xNegative(), 10);
    EXPECT_TRUE(system->decreasePositiveY());

    EXPECT_TRUE(system->addDot(1, 2));
    EXPECT_FALSE(system->addDot(1, 2, false));
    // A dot need not lie within the axes: x ends at 4 here.
    EXPECT_TRUE(system->addDot(12, 0));
    EXPECT_FALSE(system->addDot(3, 3));
    // Two dots are in place, so a third is refused unless the last argument lets it push one out.
    // The oldest, (1, 2), goes and the count stays 2.
    EXPECT_TRUE(system->addDot(3, 3, true, true));
    EXPECT_FALSE(system->addDot(1, 2));
    EXPECT_EQ(system->getAllDots().size(), 2u);
    system->removeDot(12, 0);
    // There is no dot here, and removing it changes nothing.
    system->removeDot(7, 7);
    EXPECT_EQ(system->getAllDots().size(), 1u);

    const auto from = make<CsDot>(1, 1);
    const auto to = make<CsDot>(3, 5);
    EXPECT_TRUE(system->addDirectionInfoLine(from, to));
    EXPECT_FALSE(system->addDirectionInfoLine(from, to));
    // Lines are compared by their dots as objects, not by coordinates: a new dot at (1, 1) makes a
    // new line.
    EXPECT_TRUE(system->addDirectionInfoLine(make<CsDot>(1, 1), to));
}

TEST_F(CoordinateSystem, LabelsTheUnitsAndTheSteps)
{
    EXPECT_TRUE(texts().contains("-10"));
    EXPECT_FALSE(texts().contains("-9")) << "every second unit at a tile of 15";
    for (const char* name : {"O", "x", "y", "8"})
        EXPECT_TRUE(texts().contains(name)) << name;
    system->setLabelX("time");
    // Hides the numbers but not the names of the axes. It also clears the way for the searches
    // below, as "2" and "4" would otherwise be found on the axes too.
    system->setLabelsVisible(false);
    EXPECT_TRUE(texts().contains("time"));
    EXPECT_FALSE(texts().contains("8"));

    system->addDirectionInfoLine(make<CsDot>(1, 1), make<CsDot>(3, 5));
    system->drawLines();
    const auto run = findByText("2").as<TextField>();
    const auto rise = findByText("4").as<TextField>();
    ASSERT_TRUE(run && rise);
    // Red, below the run from (165, 135) to (195, 135), and right of the rise up to (195, 75).
    EXPECT_EQ(run->defaultTextFormat().color, 0xFF0000u);
    EXPECT_NEAR(run->getBounds(system).center().x(), 180, 1);
    EXPECT_GE(run->getBounds(system).top(), 134);
    EXPECT_GE(rise->getBounds(system).left(), 194);
    // Halfway up the rise: (135 + 75) / 2 = 105.
    EXPECT_NEAR(rise->getBounds(system).center().y(), 105, 2);
    system->setLabelsVisible(true);
    EXPECT_TRUE(texts().contains("8"));

    // A step in Dutch writes its lengths with a comma.
    const auto half = make<CsDirectionInfoLine>(make<CsDot>(0, 0), make<CsDot>(1.5, -2), true, true);
    EXPECT_EQ(half->horizontalText, "1.5");
    UserConfig::locale = "nl_NL";
    EXPECT_EQ(make<CsDirectionInfoLine>(make<CsDot>(0, 0), make<CsDot>(1.5, -2))->horizontalText, "1,5");
}

TEST_F(CoordinateSystem, StepLengthsKeepClearOfTheAxisNumbersAndTheOriginMark)
{
    // A tile becomes 300 / 16 = 18.75, wide enough to number every unit, which leaves the step
    // lengths the least room.
    system->setAllAxes(8);
    // A rise across the x axis, a run along it, a rise beside the y axis, and a run just above the right angle.
    for (const auto& [from, to] : std::vector<std::pair<QPointF, QPointF>>{
             {{1, 1}, {2, -1}}, {{2, 0}, {4, 3}}, {{-1, -2}, {0, 2}}, {{0, 1}, {1, 3}}})
        system->addDirectionInfoLine(make<CsDot>(from.x(), from.y()), make<CsDot>(to.x(), to.y()));
    system->drawLines();
    saveScreenshot("coordinates-steps-8");
    std::vector<Ref<TextField>> lengths, numbers;
    // Goes through the whole tree and sorts the texts by colour: red ones are step lengths, the
    // others axis numbers and names.
    const std::function<void(const Ref<DisplayObject>&)> walk = [&](const Ref<DisplayObject>& object) {
        if (const auto field = object.as<TextField>(); field && !field->text().isEmpty())
            (field->defaultTextFormat().color == 0xFF0000u ? lengths : numbers).push_back(field);
        if (const auto container = object.as<DisplayObjectContainer>())
            for (const auto& child : container->children())
                walk(child);
    };
    walk(system);
    // Four steps, each with a run and a rise.
    ASSERT_EQ(lengths.size(), 8u);
    const QPointF origin = system->plane().origin();
    const double tile = system->plane().tile();
    // The right angle mark lies in the tile up and right of the origin, from a quarter to three
    // quarters of it. At a tile of 18.75 that is about 154.7 to 164.1 across and 135.9 to 145.3
    // down.
    const QRectF mark(QPointF(origin.x() + tile / 4, origin.y() - 3 * tile / 4),
                      QPointF(origin.x() + 3 * tile / 4, origin.y() - tile / 4));
    for (const auto& length : lengths) {
        // Measured on the ink of the text, centred in its field.
        const QRectF field = length->getBounds(system);
        const QRectF ink(field.center().x() - length->textWidth() / 2, field.top(), length->textWidth(),
                         field.height());
        for (const auto& number : numbers) {
            const QRectF box = number->getBounds(system);
            const QRectF numberInk(box.center().x() - number->textWidth() / 2, box.top(), number->textWidth(),
                                   box.height());
            EXPECT_FALSE(ink.intersects(numberInk))
                << length->text().toStdString() << " touches " << number->text().toStdString();
        }
        EXPECT_FALSE(ink.intersects(mark)) << length->text().toStdString() << " lies over the right angle";
    }
}

TEST_F(CoordinateSystem, DragsTheOriginByWholeUnits)
{
    // 1.5 tiles to the right in one frame.
    drag({140, 140}, {162.5, 140}, 1);
    // One whole unit moves from the positive to the negative axis, and the half is not shown.
    // Their sum stays 20, so the tile keeps its size during a drag.
    EXPECT_EQ(system->xNegative(), 11);
    EXPECT_EQ(system->xPositive(), 9);
    EXPECT_TRUE(system->didDrag());
    EXPECT_EQ(dragged, 1);

    // Far up and left in one frame: one unit each way, the rest is dropped.
    drag({140, 140}, {60, 60}, 1);
    EXPECT_EQ(system->xNegative(), 10);
    EXPECT_EQ(system->xPositive(), 10);
    // Dragging up takes from the positive y axis and gives to the negative one.
    EXPECT_EQ(system->yPositive(), 9);
    EXPECT_EQ(system->yNegative(), 11);
    // Half a tile a frame: a unit once the step passes a tile, and a call on every frame from then on.
    dragged = 0;
    drag({140, 140}, {200, 140}, 8);
    EXPECT_EQ(system->xNegative(), 12);
    EXPECT_GE(dragged, 5);

    click({100, 100});
    // A press without movement clears the mark of the drag before it.
    EXPECT_FALSE(system->didDrag());
    system->setXPositive(0);
    dragged = 0;
    drag({100, 100}, {140, 100}, 2);
    // The positive axis has nothing left to give, so the origin stays. It still counts as a drag
    // and is reported.
    EXPECT_EQ(system->xPositive(), 0);
    EXPECT_TRUE(system->didDrag());
    EXPECT_GT(dragged, 0);
}

TEST_F(CoordinateSystem, DrawsHugeRangesAtOnce)
{
    // Processor time, so that a busy machine does not fail the test.
    const auto before = processorTime();
    system->setAllAxes(1e9);
    system->addLineairLine({0, 0}, {1, 3});
    screenshot();
    EXPECT_LT(processorTime() - before, 2s);
    // Bounds the number of objects as well as the time: neither may grow with the length of the
    // axes.
    EXPECT_LT(shownObjects().size(), 200u);
    system->setAllAxes(0);
    EXPECT_FALSE(system->plane().hasGrid());
    // Axes of 0 must also wipe what the huge range has drawn before.
    EXPECT_TRUE(system->graphics().isEmpty());
}

} // namespace

} // namespace vistrel
