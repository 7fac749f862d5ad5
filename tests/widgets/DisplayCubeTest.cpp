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
        ClassSpace::add(Library(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="cubeTest_back"><g data-frame="1"><rect width="100" height="100" fill="#2266AF"/></g>
    <g data-frame="2"><rect width="100" height="100" fill="#D8262B"/></g></symbol>
  <symbol id="cubeTest_face"><use data-name="back" href="#cubeTest_back"/></symbol>
</svg>)")));
    }
    Ref<DisplayCube> makeCube()
    {
        std::array<Ref<DisplayObject>, 6> faces;
        for (auto& face : faces)
            face = ClassSpace::get("cubeTest_face").create();
        return make<DisplayCube>(faces.at(0), faces.at(1), faces.at(2), faces.at(3), faces.at(4), faces.at(5));
    }
    static double offsetOf(const Ref<Sprite>& side) { return side->colorTransform().redOffset; }
};

TEST_F(Cube, TurnsOnlyOnceOnTheStageAndStacksItsFacesBackToFront)
{
    const auto cube = makeCube();
    EXPECT_EQ(cube->size(), EDGE);
    cube->renderView(90, 0, 0);
    cube->rotateXYZ(10, 0, 0);
    cube->setRotZ(45);
    EXPECT_EQ(cube->rotX(), 0);
    EXPECT_EQ(cube->rotZ(), 0);

    show(cube, {400, 300});
    ASSERT_TRUE(cube->isReady());
    const auto& sides = cube->sides;
    EXPECT_EQ(cube->stackedSides().back(), sides.at(DisplayCube::Front));
    EXPECT_EQ(cube->stackedSides().front(), sides.at(DisplayCube::Back));
    // Lit by depth: nearer is lighter.
    EXPECT_NEAR(offsetOf(sides.at(DisplayCube::Front)), 104, 1e-3);
    EXPECT_NEAR(offsetOf(sides.at(DisplayCube::Right)), 14, 1e-3);
    EXPECT_NEAR(offsetOf(sides.at(DisplayCube::Back)), -76, 1e-3);
    cube->setZ(25);
    cube->turnFront();
    EXPECT_NEAR(offsetOf(sides.at(DisplayCube::Front)), 59, 1e-3);

    cube->turnTop();
    cube->turnTop();
    EXPECT_EQ(cube->rotX(), 90);
    EXPECT_EQ(cube->stackedSides().back(), sides.at(DisplayCube::Top));
    cube->turnFront();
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
    cube->objects.at(DisplayCube::Back).as<MovieClip>()->find<MovieClip>("back")->gotoAndStop(1);
    EXPECT_EQ(cube->getCurrentFrame(), 2);
    cube->destroy();
    cube->renderView(90, 0, 0);
    EXPECT_EQ(cube->getCurrentFrame(), 0);
}

} // namespace
} // namespace vistrel
