/*
 * Checks the display tree: the path of events, notices about the stage, geometry, measured sizes
 * and what is painted. The event tests give their listeners one-letter notes that are appended to
 * a shared log, so a single string shows which ran and in what order. The others compare bounds,
 * or pixels of objects shown on the stage.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "support/StageTest.h"

using namespace vistrel;

namespace {

class DisplayTreeTest : public StageTest {
protected:
    static Ref<Sprite> box(Rgb color = 0xFF0000)
    {
        auto sprite = make<Sprite>();
        sprite->graphics().fillRect({0, 0, 100, 50}, color);
        return sprite;
    }
    Callback<void(Event&)> note(const QString& text)
    {
        return {unowned, [this, text] { log += text; }};
    }

    QString log;
};

TEST_F(DisplayTreeTest, EventsAreCapturedThenBubbleInOrderOfPriority)
{
    const auto parent = show(box());
    const auto child = parent->addChild(box());
    // Kept in a variable because the same callback is added twice below and must run once; two
    // calls of note() would make two callbacks.
    const auto twice = note("t");
    stage->addEventListener(Event::CHANGE, note("never"));
    stage->addEventListener(Event::CHANGE, note("S"), {.capture = true});
    child->addEventListener(Event::CHANGE, note("never"), {.capture = true});
    child->addEventListener(Event::CHANGE, twice);
    child->addEventListener(Event::CHANGE, twice);
    child->addEventListener(Event::CHANGE, note("T"), {.priority = 5});
    // Keeps the event from bubbling on to the stage, but the parent's remaining listeners still
    // run, hence the "p".
    parent->addEventListener(Event::CHANGE, [](Event& event) { event.stopPropagation(); });
    parent->addEventListener(Event::CHANGE, note("p"));
    parent->addEventListener(Event::CHANGE, [](Event& event) { event.stopImmediatePropagation(); });
    parent->addEventListener(Event::CHANGE, note("never"));
    child->dispatchEvent(Event(Event::CHANGE, true));
    // S is the stage capturing on the way down. At the target the capturing listener stays silent,
    // T goes before t by its priority, and p follows on the parent.
    EXPECT_EQ(log, "STtp");
}

TEST_F(DisplayTreeTest, StageNoticesReachDescendantsAlsoOnReparenting)
{
    const auto group = make<Sprite>();
    const auto leaf = group->addChild(box());
    leaf->addEventListener(Event::ADDED_TO_STAGE, note("+"));
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, note("-"));
    show(group);
    show(make<Sprite>())->addChild(group);
    // Removes the group again while its removal is being announced. The log must still gain only
    // one "-".
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, {group, &Sprite::removeFromParent});
    group->removeFromParent();
    EXPECT_EQ(log, "+-+-");
    EXPECT_FALSE(leaf->stage());
    // The group is the leaf's parent, so this would close a circle.
    EXPECT_THROW(leaf->addChild(group), std::invalid_argument);
}

TEST_F(DisplayTreeTest, GeometryStaysInStepAndIgnoresNonsense)
{
    const auto sprite = box();
    sprite->setWidth(200);
    sprite->setRotation(270);
    EXPECT_EQ(sprite->rotation(), -90);
    // The box is now 200 x 50. A turn by -90 lays its width upwards from the origin, so it spans x
    // from 0 to 50 and y from -200 to 0.
    EXPECT_EQ(sprite->getBounds(stage), QRectF(0, -200, 50, 200));

    // A scale of 0 wipes the turn out of the matrix, yet the turn must be back with the scale of
    // 1. The NaN and the negative width in between are ignored.
    sprite->setScale(0);
    sprite->setX(NAN);
    sprite->setWidth(-3);
    sprite->setScale(1);
    EXPECT_EQ(sprite->getBounds(stage), QRectF(0, -100, 50, 100));

    // Its determinant is -6.5, so it mirrors as well as skews. Turning by 30 and back must lose
    // neither.
    const QTransform skewedMirror(2, 1, 0.5, -3, 7, 8);
    sprite->setMatrix(skewedMirror);
    const double rotation = sprite->rotation();
    sprite->setRotation(rotation + 30);
    sprite->setRotation(rotation);
    EXPECT_TRUE(qFuzzyCompare(sprite->matrix(), skewedMirror));
}

TEST_F(DisplayTreeTest, SizeCountsLinesAndHiddenChildrenOrTheScrollRectangle)
{
    const auto sprite = make<Sprite>();
    sprite->graphics().lineStyle(10);
    sprite->graphics().drawCircle(0, 0, 20);
    // The diameter of 40 plus half the line's width of 10 on either side.
    EXPECT_DOUBLE_EQ(sprite->height(), 50);
    sprite->addChild(box())->setVisible(false);
    // The circle with its line begins at -25 and the hidden box ends at 100.
    EXPECT_DOUBLE_EQ(sprite->width(), 125);
    sprite->setScrollRect(QRectF(5, 5, 30, 20));
    EXPECT_EQ(sprite->getBounds(stage), QRectF(0, 0, 30, 20));
}

TEST_F(DisplayTreeTest, DrawsEvenOddFillsDotsAndLinesThatDoNotDarkenAtJoins)
{
    Graphics& graphics = show(make<Shape>())->graphics();
    graphics.beginFill(0x0000FF);
    graphics.drawRect(0, 0, 60, 60);
    graphics.drawRect(20, 20, 20, 20);
    graphics.endFill();
    graphics.lineStyle(20, 0, 0.5);
    graphics.moveTo(100, 30);
    graphics.lineTo(100, 30);
    graphics.moveTo(200, 30);
    graphics.lineTo(250, 30);
    // Paints the line before it grows, so the next painting must renew it as one stroke. Two half
    // transparent strokes would overlap at the corner (250, 30) and be darker there than at (220,
    // 30).
    screenshot();
    graphics.lineTo(250, 80);
    EXPECT_EQ(pixel({10, 10}), 0x0000FF);
    EXPECT_EQ(pixel({30, 30}), 0xFFFFFF);
    EXPECT_NE(pixel({100, 30}), 0xFFFFFF);
    EXPECT_EQ(pixel({250, 30}), pixel({220, 30}));
}

TEST_F(DisplayTreeTest, SharedPixelsRepaintAndASnapshotIgnoresPlacement)
{
    const auto pixels = make<BitmapData>(20, 20);
    show(make<Bitmap>(pixels), {300, 300});
    // Paints the bitmap once while it is still empty, so that the later draw has to cause a
    // repaint.
    EXPECT_EQ(pixel({310, 310}), 0xFFFFFF);
    const auto source = show(box(0x00FF00), {500, 500});
    source->setVisible(false);
    pixels->draw(source);
    EXPECT_EQ(pixel({310, 310}), 0x00FF00);
}

TEST_F(DisplayTreeTest, TintShadowAndNineSlice)
{
    const auto sprite = show(box(), {100, 100});
    sprite->setFilters({DropShadowFilter{.distance = 20, .angle = 90}});
    // The box ends at y = 150; its shadow, moved down by 20, reaches 170.
    EXPECT_EQ(pixel({150, 160}), 0x000000);
    sprite->setFilters({});
    sprite->graphics().fillRect({0, 0, 10, 50}, 0x0000FF);
    sprite->setScale9Grid(QRectF(10, 10, 80, 30));
    sprite->setWidth(400);
    // The grid keeps the outer 10 units unstretched, so the blue strip still ends at x = 110.
    // Stretched fourfold with the rest, it would reach 140.
    EXPECT_EQ(pixel({108, 120}), 0x0000FF);
    EXPECT_EQ(pixel({112, 120}), 0xFF0000);
    sprite->setTint(0x123456);
    EXPECT_EQ(pixel({490, 120}), 0x123456);
}

} // namespace
