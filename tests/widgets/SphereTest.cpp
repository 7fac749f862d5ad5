/*
 * Spreads small squares over a ball of radius 130 and follows them as the pointer turns it. A
 * place has x and y from the centre and a z that grows away from the viewer, and z decides both
 * how opaque an item is and when it is drawn. Adding or removing a child spreads all items anew,
 * while each frame turns them a little from where they stand, and only while the sphere is active.
 * The tests therefore compare places with the spread after a change and with a rotation after a
 * frame.
 */
#include "widgets/anim/Sphere.h"
#include "platform/display/Shape.h"
#include "support/StageTest.h"

namespace vistrel {
namespace {

constexpr QPointF CENTRE{500, 400};

class WordSphere : public StageTest {
protected:
    /// A sphere of the word cloud's values on the stage, with that many small squares.
    Ref<Sphere> sphereWith(int count)
    {
        const auto sphere = show(make<Sphere>(130, 0.3, 0.7, 0.4), CENTRE);
        for (int index = 0; index < count; ++index)
            sphere->addChild(square());
        return sphere;
    }
    static Ref<Shape> square()
    {
        auto shape = make<Shape>();
        shape->graphics().beginFill(0x2266AF);
        // Drawn round its origin, so the shape's x and y are the middle of the square.
        shape->graphics().drawRect(-5, -5, 10, 10);
        return shape;
    }
    static void expectAt(const Sphere::Place& place, double x, double y, double z)
    {
        // The expected places are written with two decimals, hence the tolerance.
        EXPECT_NEAR(place.x, x, 0.01);
        EXPECT_NEAR(place.y, y, 0.01);
        EXPECT_NEAR(place.z, z, 0.01);
    }
};

TEST_F(WordSphere, SpreadsItsChildrenOverTheBallAndStacksTheNearestOnTop)
{
    const auto sphere = sphereWith(1);
    // A single item lies at middle depth, and its distance from the centre is the radius: the root
    // of 121.78² + 45.48² is 130.
    expectAt(sphere->placeOf(sphere->getChildAt(0)), -121.78, 45.48, 0);
    EXPECT_EQ(sphere->getChildAt(0)->x(), sphere->placeOf(sphere->getChildAt(0)).x);

    sphere->addChild(square());
    ASSERT_EQ(sphere->items().size(), 2U);
    // Two items take the middles of two equal slices of depth, -65 and 65. The first item has
    // moved from its old place, since the spread depends on the number of items.
    expectAt(sphere->placeOf(sphere->items().at(0)), 57.64, -96.71, -65);
    expectAt(sphere->placeOf(sphere->items().at(1)), -97.89, 55.61, 65);
    EXPECT_DOUBLE_EQ(sphere->items().at(1)->z(), sphere->placeOf(sphere->items().at(1)).z);
    // The nearer one is drawn last.
    EXPECT_EQ(sphere->getChildIndex(sphere->items().at(0)), 1);

    // Only children are items, and whatever way a child leaves, the rest spread again.
    const auto moved = sphere->addChild(square());
    const auto holder = make<Sprite>();
    sphere->addChild(holder);
    holder->addChild(square());
    // Two squares, the moved one and the holder make four. The square inside the holder is not a
    // direct child and does not count.
    EXPECT_EQ(sphere->items().size(), 4U);
    // Adding the child to another parent takes it out of the sphere without a call to removeChild,
    // and it must be noticed all the same.
    stage->addChild(moved);
    sphere->removeChild(holder);
    ASSERT_EQ(sphere->items().size(), 2U);
    expectAt(sphere->placeOf(sphere->items().at(0)), 57.64, -96.71, -65);

    sphere->removeChildren();
    EXPECT_TRUE(sphere->items().empty());
    for (int index = 0; index < 3; ++index)
        sphere->addChild(square());
    sphere->activateListeners(true);
    moveTo(CENTRE);
    advanceFrames(3);
    const auto places = Sphere::distribution(3, 130);
    ASSERT_EQ(sphere->numChildren(), 3);
    for (std::size_t index = 0; index < 3; ++index) {
        const auto& item = sphere->items().at(index);
        expectAt(sphere->placeOf(item), places.at(index).x, places.at(index).y, places.at(index).z);
        // At rest in the middle nothing turns; the back is the more opaque.
        EXPECT_NEAR(item->alpha(), 0.7 + (0.4 - 0.7) * (1 - places.at(index).z / 130) / 2, 1e-6);
    }
    EXPECT_EQ(sphere->getChildIndex(sphere->items().at(2)), 0);
    EXPECT_EQ(sphere->getChildIndex(sphere->items().at(0)), 2);
}

TEST_F(WordSphere, TurnsTowardsThePointerAsFarAsItsReach)
{
    EXPECT_EQ(Sphere::turnFor({}, 0.3), std::pair(0.0, 0.0));
    // Beyond 250 pixels from the centre the speed no longer rises.
    EXPECT_EQ(Sphere::turnFor({400, 0}, 0.3), Sphere::turnFor({250, 0}, 0.3));
    const auto [a, b] = Sphere::turnFor({-1000, 1000}, 0.3);
    // Both distances are cut to 250, so each turn is 250 / 2000 × 0.3 = 0.0375. The x distance
    // keeps its sign and the y distance has it reversed.
    EXPECT_DOUBLE_EQ(a, -0.0375);
    EXPECT_DOUBLE_EQ(b, -0.0375);

    const auto sphere = sphereWith(2);
    const auto front = sphere->items().at(0);
    const Sphere::Place start = sphere->placeOf(front);
    // An inactive sphere does not turn.
    moveTo(CENTRE + QPointF(400, 0));
    advanceFrames(2);
    expectAt(sphere->placeOf(front), start.x, start.y, start.z);

    sphere->activateListeners(true);
    // The second activation must not add a second turn per frame; the single step checked below
    // would otherwise be twice as large.
    sphere->activateListeners(true);
    advanceFrames(1);
    // About the vertical axis only, by 250 / 2000 × 0.3 radian.
    const double turn = 0.0375;
    // With the start at x 57.64 and z -65, one frame leads to about x 55.16 and z -67.12, while y
    // stays.
    expectAt(sphere->placeOf(front), start.x * std::cos(turn) + start.z * std::sin(turn), start.y,
             -start.x * std::sin(turn) + start.z * std::cos(turn));
    const double radius = std::hypot(start.x, start.y, start.z);
    advanceFrames(40);
    const Sphere::Place later = sphere->placeOf(front);
    // After 40 more small turns the item must still lie on the ball, so rounding must not let it
    // drift inwards or outwards.
    EXPECT_NEAR(std::hypot(later.x, later.y, later.z), radius, 1e-6);
    EXPECT_NEAR(front->alpha(), 0.7 - 0.3 * (1 - later.z / 130) / 2, 1e-6);
    // About 1.5 radian of turning may have changed which item is nearer, so the test works it out
    // from the places.
    const auto nearest = later.z < sphere->placeOf(sphere->items().at(1)).z ? front : sphere->items().at(1);
    EXPECT_EQ(sphere->getChildIndex(nearest), 1);

    // A new item puts every item back where the spread puts it.
    sphere->addChild(square());
    const auto places = Sphere::distribution(3, 130);
    // No frame passes between the addition and this check, so the turn gathered so far is gone and
    // no new one has begun.
    expectAt(sphere->placeOf(front), places.at(0).x, places.at(0).y, places.at(0).z);

    sphere->activateListeners(false);
    advanceFrames(2);
    expectAt(sphere->placeOf(front), places.at(0).x, places.at(0).y, places.at(0).z);
    sphere->destroy();
    EXPECT_TRUE(sphere->items().empty());
    // Once destroyed, the sphere must not start turning again.
    sphere->activateListeners(true);
    EXPECT_FALSE(sphere->turning());
}

} // namespace
} // namespace vistrel
