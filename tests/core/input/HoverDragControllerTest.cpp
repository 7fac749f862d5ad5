/*
 * Checks a controller that moves a camera round a target, driven by wheel, drags and pinches over
 * a picture. Input changes the radius at once, while angles and camera position follow when frames
 * pass, so the tests advance frames before they read those. A second object beside the picture
 * shows that input from elsewhere is ignored.
 */
#include "core/input/HoverDragController.h"
#include "platform/display/Sprite.h"
#include "platform/input/Multitouch.h"
#include "support/StageTest.h"

namespace vistrel {
namespace {

/// The camera's moves only: the view need not draw for them.
class Orbit : public StageTest {
protected:
    void SetUp() override
    {
        picture = show(make<Sprite>(), {100, 100});
        picture->graphics().beginFill(0x666666);
        picture->graphics().drawRect(0, 0, 300, 200);
        elsewhere = show(make<Sprite>(), {500, 100});
        elsewhere->graphics().beginFill(0x999999);
        elsewhere->graphics().drawRect(0, 0, 100, 100);
        view = make<View3D>(QSize{300, 200});
        // The picture covers 100 to 400 across and 100 to 300 down on the stage, and the other
        // object starts at 500, so the points used below fall clearly on one or the other.
        controller =
            make<HoverDragController>(view, stage, picture, HoverDragController::Options{.scaleMultiplier = 500});
    }
    // Ends the controller while the stage and the picture that it was given still exist.
    void TearDown() override { controller->destroy(); }
    double distance() const { return double(view->cameraPosition().distanceToPoint(controller->target())); }

    Ref<Sprite> picture, elsewhere;
    Ref<View3D> view;
    Ref<HoverDragController> controller;
};

TEST_F(Orbit, EasesInFromAfarAndTheWheelKeepsToItsLimits)
{
    advanceFrames(1);
    // Each frame covers a tenth of what is left: from 3000 to 1000 remain 2000, so the first frame
    // ends at 2800. After 400 more the rest is far below the tolerance.
    EXPECT_NEAR(distance(), 3000 - 2000 * 0.1, 1e-3);
    EXPECT_NEAR(view->cameraPosition().z(), -2800, 1e-3);
    advanceFrames(400);
    EXPECT_NEAR(distance(), 1000, 1e-3);
    // At rest the camera stays put, so that nothing asks for a render.
    view->render({});
    // The render above clears the mark of a change, so a camera that still crept would set it
    // again here.
    advanceFrames(2);
    EXPECT_FALSE(view->changed());

    // The first step lands within the limits whichever way the wheel turns.
    wheel({150, 150}, 3);
    EXPECT_EQ(controller->radius(), 100);
    wheel({150, 150}, -4);
    EXPECT_EQ(controller->radius(), 100);
    // Ten units of the wheel take the radius from 100 to 50, and a hundred more would go below
    // zero but stop at 10.
    wheel({150, 150}, 10);
    EXPECT_EQ(controller->radius(), 50);
    wheel({150, 150}, 100);
    EXPECT_EQ(controller->radius(), 10);
    // Not over another object.
    wheel({550, 150}, -10);
    EXPECT_EQ(controller->radius(), 10);
}

TEST_F(Orbit, ADragFromThePictureTurnsTheCameraAndOneFromElsewhereDoesNot)
{
    controller->setSpeed(0.018);
    // With a smoothing of 1 a single frame takes up the whole turn, which makes the angles below
    // exact.
    controller->setDragSmoothing(1);
    drag({550, 150}, {590, 190});
    advanceFrames(2);
    EXPECT_EQ(controller->xAngle(), 0);

    press({150, 150});
    moveTo({160, 145});
    advanceFrames(1);
    // The pointer went 10 to the right and 5 up, so the angles are 0.18 and 0.09; up counts as
    // positive.
    EXPECT_NEAR(controller->xAngle(), 10 * 0.018, 1e-9);
    EXPECT_NEAR(controller->yAngle(), 5 * 0.018, 1e-9);
    // Moving down raises the camera above the target.
    moveTo({160, 165});
    advanceFrames(1);
    // At 165 the pointer is 15 below where it was pressed, so the earlier 5 up are undone and the
    // angle is -0.27.
    EXPECT_NEAR(controller->yAngle(), -15 * 0.018, 1e-9);
    EXPECT_GT(view->cameraPosition().y(), 0);
    release({160, 165});
    moveTo({200, 200});
    advanceFrames(1);
    // After the release, moves leave the angle as it was.
    EXPECT_NEAR(controller->xAngle(), 10 * 0.018, 1e-9);
}

TEST_F(Orbit, TwoFingersPinchWithoutTurningAndTurningGoesOnWithoutAJump)
{
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    controller->setDragSmoothing(1);
    // Spreading the fingers from 100 to 120 apart takes the radius from 50 to its lower limit, and
    // spreading them to 200 leaves it there.
    controller->setRadius(50);
    touchBegin(1, {150, 150});
    touchBegin(2, {250, 150});
    touchMove(1, {140, 150});
    touchMove(2, {260, 150});
    advanceFrames(1);
    EXPECT_TRUE(controller->multiTouchActive());
    EXPECT_EQ(controller->radius(), 10);
    touchMove(1, {100, 150});
    touchMove(2, {300, 150});
    EXPECT_EQ(controller->radius(), 10);
    // Pinching in may go past the wheel's upper limit.
    touchMove(1, {190, 150});
    touchMove(2, {210, 150});
    EXPECT_GT(controller->radius(), 100);
    EXPECT_EQ(controller->xAngle(), 0);
    touchEnd(2, {210, 150});
    EXPECT_FALSE(controller->multiTouchActive());
    touchMove(1, {200, 150});
    advanceFrames(1);
    // The angle is noted after the remaining finger's first move, so that only the next step is
    // measured: 10 at the default speed of 0.005 is 0.05. A jump from the pinch would show as
    // more.
    const double turned = controller->xAngle();
    touchMove(1, {210, 150});
    advanceFrames(1);
    EXPECT_NEAR(controller->xAngle() - turned, 10 * 0.005, 1e-9);
    touchEnd(1, {210, 150});
}

TEST_F(Orbit, TheLockAreaStopsAtItsBoundsAndAHandsOffCameraOnlyLooks)
{
    controller->setDragSmoothing(1);
    controller->setSpeed(0.01);
    controller->setRotationMax({-1, 0.5, -1});
    // The four values are the bounds of both angles: -0.2 to 0.2 for x and -0.3 to 0.3 for y. They
    // come into force with the lock area below.
    controller->setRotationMax({-0.2, 0.2, -0.3, 0.3});
    controller->setLockAreaActive(true);
    press({150, 150});
    moveTo({250, 150});
    advanceFrames(1);
    // 100 to the right at a speed of 0.01 would be 1, so the bound cuts it to 0.2.
    EXPECT_NEAR(controller->xAngle(), 0.2, 1e-9);
    // The way back moves at once, since the target angle stopped at the bound too.
    moveTo({240, 150});
    advanceFrames(1);
    // Ten back take 0.1 off the bound. Had the target run on to 1, it would now be 0.9 and the
    // angle would still stand at 0.2.
    EXPECT_NEAR(controller->xAngle(), 0.1, 1e-9);
    release({240, 150});

    // Without the user's control, drags and the wheel leave the camera where it is, yet it still
    // turns to look at a new target, from the next frame on.
    controller->userControlsCamera = false;
    const auto at = view->cameraPosition();
    press({150, 150});
    moveTo({200, 150});
    wheel({150, 150}, 5);
    advanceFrames(3);
    EXPECT_EQ(view->cameraPosition(), at);
    EXPECT_FALSE(controller->dragging());
    controller->setTarget({0, 40, 0});
    EXPECT_EQ(view->cameraTarget(), QVector3D());
    advanceFrames(1);
    EXPECT_EQ(view->cameraTarget(), QVector3D(0, 40, 0));
    release({200, 150});
}

} // namespace
} // namespace vistrel
