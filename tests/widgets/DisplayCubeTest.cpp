/*
 * Builds cubes from six small library clips, turns them and checks the resulting angles, stacking,
 * light, frames, borders and shadow. The fixture registers the clips first, because every cube
 * here fetches its faces by name. A cube ignores turns until it is on the stage, so apart from the
 * calls that check this, the tests call show before they turn anything. Expectations read the
 * cube's sides, objects and children directly, while the last test counts pixels in a screenshot
 * to see what really shows at the edges.
 */
#include "widgets/anim/DisplayCube.h"
#include "platform/library/Library.h"
#include "support/StageTest.h"

namespace vistrel {
namespace {

constexpr double EDGE = 100;

class Cube : public StageTest {
protected:
    Cube()
    {
        // Each face clip holds a child named back with a blue first frame and a red second one, so
        // a test can set and read a face's frame through that name.
        ClassSpace::add(Library(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="cubeTest_back"><g data-frame="1"><rect width="100" height="100" fill="#2266AF"/></g>
    <g data-frame="2"><rect width="100" height="100" fill="#D8262B"/></g></symbol>
  <symbol id="cubeTest_face"><use data-name="back" href="#cubeTest_back"/></symbol>
</svg>)")));
    }
    Ref<DisplayCube> makeCube(bool shadow = false, bool borders = false)
    {
        std::array<Ref<DisplayObject>, 6> faces;
        for (auto& face : faces)
            face = ClassSpace::get("cubeTest_face").create();
        return make<DisplayCube>(faces.at(0), faces.at(1), faces.at(2), faces.at(3), faces.at(4), faces.at(5), shadow,
                                 borders);
    }
    /// The width of a face's border in its own plane.
    static double borderWidth(const Ref<Sprite>& side)
    {
        // The border is the side's second child. Measuring it in its own coordinates keeps the
        // cube's turn out of the result, and a border with nothing drawn has invalid bounds, which
        // count as 0.
        const auto border = side->getChildAt(1).as<Shape>();
        const QRectF bounds = border->getBounds(border);
        return bounds.isValid() ? bounds.width() : 0;
    }
    static double offsetOf(const Ref<Sprite>& side) { return side->colorTransform().redOffset; }
};

TEST_F(Cube, TurnsOnlyOnceOnTheStageAndStacksItsFacesBackToFront)
{
    const auto cube = makeCube();
    EXPECT_EQ(cube->size(), EDGE);
    // The cube is not on the stage yet, so these three turns must leave its angles at 0 rather
    // than be kept for later.
    cube->renderView(90, 0, 0);
    cube->rotateXYZ(10, 0, 0);
    cube->setRotZ(45);
    EXPECT_EQ(cube->rotX(), 0);
    EXPECT_EQ(cube->rotZ(), 0);

    show(cube, {400, 300});
    ASSERT_TRUE(cube->isReady());
    const auto& sides = cube->sides;
    // The list runs from the farthest side to the nearest, so back() is the side drawn on top.
    EXPECT_EQ(cube->stackedSides().back(), sides.at(DisplayCube::Front));
    EXPECT_EQ(cube->stackedSides().front(), sides.at(DisplayCube::Back));
    // Lit by depth: nearer is lighter.
    EXPECT_NEAR(offsetOf(sides.at(DisplayCube::Front)), 104, 1e-3);
    // With an edge of 100 the side centres lie at depths -50, 0 and 50. The offset is 14 at depth
    // 0 and changes by 1.8 per unit: 14 + 1.8 × 50 = 104 in front and 14 - 1.8 × 50 = -76 behind.
    EXPECT_NEAR(offsetOf(sides.at(DisplayCube::Right)), 14, 1e-3);
    EXPECT_NEAR(offsetOf(sides.at(DisplayCube::Back)), -76, 1e-3);
    // The cube's own z counts as depth too: the front now lies at 25 - 50 = -25, which gives 14 +
    // 1.8 × 25 = 59. The light is read after turnFront.
    cube->setZ(25);
    cube->turnFront();
    EXPECT_NEAR(offsetOf(sides.at(DisplayCube::Front)), 59, 1e-3);

    // turnTop goes to a fixed view, so a second call stays at 90 instead of adding up to 180.
    cube->turnTop();
    cube->turnTop();
    EXPECT_EQ(cube->rotX(), 90);
    EXPECT_EQ(cube->stackedSides().back(), sides.at(DisplayCube::Top));
    cube->turnFront();
    // rotateXYZ adds to the current angle and drops whole turns but keeps the sign: 0 + 370
    // becomes 10, then 10 - 380 = -370 becomes -10, not 350.
    cube->rotateXYZ(370, 0, 0);
    EXPECT_NEAR(cube->rotX(), 10, 1e-9);
    cube->rotateXYZ(-380, 0, 0);
    EXPECT_NEAR(cube->rotX(), -10, 1e-9);

    // Turning about y alone leaves the stack as it was until z is written.
    cube->turnFront();
    cube->setRotY(180);
    EXPECT_EQ(cube->stackedSides().back(), sides.at(DisplayCube::Front));
    cube->setRotZ(0);
    EXPECT_EQ(cube->stackedSides().back(), sides.at(DisplayCube::Back));
    // Leaving the stage and coming back must not reset the angles.
    cube->removeFromParent();
    show(cube);
    EXPECT_EQ(cube->rotY(), 180);
}

TEST_F(Cube, ShowsOneFrameOnEveryFaceAndReadsTheFront)
{
    const auto cube = show(makeCube(), {300, 300});
    EXPECT_EQ(cube->getCurrentFrame(), 1);
    cube->setToFrame(2);
    for (const auto& face : cube->objects)
        EXPECT_EQ(face.as<MovieClip>()->find<MovieClip>("back")->currentFrame(), 2);
    // Only the back changes its frame here, so a result of 2 shows that the cube reports the
    // front's frame.
    cube->objects.at(DisplayCube::Back).as<MovieClip>()->find<MovieClip>("back")->gotoAndStop(1);
    EXPECT_EQ(cube->getCurrentFrame(), 2);
    cube->destroy();
    // A turn after destroy must do no harm, and with no faces left the frame reads 0.
    cube->renderView(90, 0, 0);
    EXPECT_EQ(cube->getCurrentFrame(), 0);
}

TEST_F(Cube, DrawsBordersAndAShadowOnlyWhereAskedAtConstruction)
{
    const auto plain = show(makeCube(), {200, 300});
    // Without borders the setters still store their values, but nothing is drawn on any side.
    plain->setBordColor(0x00FF00);
    plain->setBordThick(6);
    for (const auto& side : plain->sides)
        EXPECT_EQ(borderWidth(side), 0);
    EXPECT_EQ(plain->bordColor(), 0x00FF00);

    const auto framed = show(makeCube(true, true), {500, 300});
    // The border reaches half its thickness beyond each edge, so the width is the edge plus one
    // full thickness: 102 at first and 106 after setBordThick(6).
    for (const auto& side : framed->sides)
        EXPECT_NEAR(borderWidth(side), EDGE + 2, 1e-6);
    framed->setBordThick(6);
    EXPECT_NEAR(borderWidth(framed->sides.at(DisplayCube::Top)), EDGE + 6, 1e-6);

    // The shadow is the cube seen from above, laid flat at the shadow distance below its middle: a square from the
    // front, and the square's diagonal once turned 45 degrees about y.
    const auto shadow = framed->getChildAt(0).as<DisplayObjectContainer>()->getChildAt(0).as<Shape>();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->y(), 100);
    EXPECT_EQ(shadow->rotationX(), -90);
    EXPECT_NEAR(shadow->getBounds(shadow).width(), EDGE, 1e-3);
    framed->renderView(0, 45, 0);
    EXPECT_NEAR(shadow->getBounds(shadow).width(), EDGE * std::sqrt(2.0), 1e-3);
    framed->setShadDist(40);
    EXPECT_EQ(shadow->y(), 40);
    // Turning by a rotation setter leaves the shadow until the next whole view.
    framed->setRotY(0);
    EXPECT_NEAR(shadow->getBounds(shadow).width(), EDGE * std::sqrt(2.0), 1e-3);
}

TEST_F(Cube, AFaceTurnedAwayShowsNoSliverAlongTheEdgesOfTheNearerOnes)
{
    ClassSpace::add(Library(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="cubeTest_green"><rect width="100" height="100" fill="#00FF00"/></symbol>
</svg>)")));
    std::array<Ref<DisplayObject>, 6> faces;
    for (auto& face : faces)
        face = ClassSpace::get("cubeTest_face").create();
    // The constructor takes its faces in the order of the side indexes, so the entry at Back
    // becomes the back side.
    faces.at(DisplayCube::Back) = ClassSpace::get("cubeTest_green").create();
    const auto cube =
        make<DisplayCube>(faces.at(0), faces.at(1), faces.at(2), faces.at(3), faces.at(4), faces.at(5), false, false);
    show(cube, {400, 300});
    const auto greenShown = [&] {
        // The 300 by 300 cut-out is centred on the cube at (400, 300).
        const QImage shot = screenshot().copy(250, 150, 300, 300);
        int green = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor colour = shot.pixelColor(x, y);
                // Green must lead both other channels by more than 40, so the blue faces are not
                // counted, whose blue exceeds their green.
                green += colour.green() > colour.red() + 40 && colour.green() > colour.blue() + 40 ? 1 : 0;
            }
        }
        return green;
    };
    // Turns at which the back faces away, and at which its edge once showed beside a nearer face.
    for (const auto& [x, y] : {std::pair{-30, -80}, {-15, 75}, {15, 80}, {45, -80}, {60, 65}, {30, 30}}) {
        cube->renderView(x, y, 0);
        EXPECT_EQ(greenShown(), 0) << x << ", " << y;
    }
    // Turned a little to two sides, three faces show, lit by their depth.
    EXPECT_EQ(std::ranges::count_if(cube->sides, [](const auto& side) { return side->visible(); }), 3);
    saveScreenshot("cube-three-faces");
    cube->renderView(0, 180, 0);
    // A face of 100 by 100 covers about 10,000 pixels, so this proves that the count above can
    // find green at all.
    EXPECT_GT(greenShown(), 5000) << "the back, turned to the front";
}

} // namespace
} // namespace vistrel
