/*
 * Drives the transform tool with mouse input in stage coordinates, while the target's position is
 * read in those of a surface shown at twice the size, so a move of 40 on the stage is 20 for the
 * target. The cases cover who may start a drag, the snapping of rotation, the limit on scaling,
 * skewing, and controls that change the target during their own press.
 */
#include "toolFramework/subtool/TransformTool.h"

#include "support/ControlsTest.h"

namespace vistrel::subtool {
namespace {

/// A block of 100 by 100 about its origin, at 300, 300 of the stage on a surface that is shown twice as large.
class SubtoolTransformTest : public ControlsTest {
protected:
    SubtoolTransformTest()
    {
        surface->setScale(2);
        item->graphics().fillRect({-50, -50, 100, 100}, 0x35DB00);
        item->setPosition(150, 150);
    }
    // Applies the settings before the target is set and keeps the tool from grabbing it, so that
    // each test makes its own first press.
    void frame(TransformTool::Options settings)
    {
        settings.moveNewTargets = false;
        tool->setSettings(settings);
        tool->setTarget(item);
    }

    Ref<Sprite> surface = show(make<Sprite>());
    Ref<Sprite> item = surface->addChild(make<Sprite>());
    // Added after the item, so the tool's handles lie above it and get the mouse first.
    Ref<TransformTool> tool = surface->addChild(make<TransformTool>());
};

TEST_F(SubtoolTransformTest, ThePressThatChoosesATargetDragsItAndLaterPressesStayInTheTool)
{
    // Sets the target in the middle of the press; the same press then goes on as a drag. 40 by 20
    // on the stage moves the item by 20 by 10.
    item->addEventListener(MouseEvent::MOUSE_DOWN, {unowned, [this] { tool->setTarget(item); }});
    drag({340, 340}, {380, 360});
    EXPECT_EQ(item->position(), QPointF(170, 160));
    // Added only now, to show that a press on the tool does not travel up to the surface below it.
    surface->addEventListener(MouseEvent::MOUSE_DOWN, {unowned, count});
    drag({380, 360}, {340, 340});
    EXPECT_EQ(item->position(), QPointF(150, 150));
    EXPECT_EQ(calls, 0);
    saveScreenshot("subtool-transform");
}

TEST_F(SubtoolTransformTest, ATargetChosenFromCodeWaitsForAPressBeforeItMoves)
{
    tool->setTarget(item);
    moveTo({500, 500});
    EXPECT_EQ(item->position(), QPointF(150, 150));
    stage->addEventListener(MouseEvent::CLICK, {unowned, count});
    click({40, 40});
    EXPECT_EQ(calls, 1) << "the next click reaches the board";
    EXPECT_EQ(item->position(), QPointF(150, 150));
}

TEST_F(SubtoolTransformTest, RotationSnapsToItsSteps)
{
    frame({.constrainRotation = true});
    // Starts just outside the lower right corner at 400, 400, where the tool takes hold for
    // turning.
    const QLineF arm({300, 300}, {409, 409});
    const auto sweptBy = [&](double degrees) {
        QLineF swept = arm;
        // QLineF counts angles anticlockwise, while the rotation of a sprite grows clockwise,
        // hence the minus.
        swept.setAngle(arm.angle() - degrees);
        moveTo(swept.p2());
        return qRound(item->rotation());
    };
    press(arm.p2());
    // Steps of 45 degrees change over halfway, at 22.5: 20 stays at 0 and 25 goes to 45. For 200
    // the sign may be either, so only the size is compared.
    EXPECT_EQ(sweptBy(20), 0);
    EXPECT_EQ(sweptBy(25), 45);
    EXPECT_EQ(std::abs(sweptBy(200)), 180);
    EXPECT_EQ(item->position(), QPointF(150, 150));
}

TEST_F(SubtoolTransformTest, ScalingPivotsOnTheRegistrationPointUpToItsLimitOnTheStage)
{
    frame({.livePreview = false, .maxScaleX = 4});
    // Moves the registration point, not the item, which still covers 200 to 400.
    drag({300, 300}, {220, 300});
    press({400, 300});
    moveTo({900, 300});
    // Without live preview the item keeps its scale until the release.
    EXPECT_EQ(item->scaleX(), 1);
    release({900, 300});
    // The limit of 4 counts the surface's own factor of 2, so the item may only double. About the
    // pivot at 220 its left edge goes from 200 to 180 and its right from 400 to 580.
    EXPECT_EQ(item->getBounds(stage), QRectF(180, 200, 400, 200));
}

TEST_F(SubtoolTransformTest, ASkewBarLeansTheTargetAndDestroyingEndsTheDrag)
{
    frame({});
    press({250, 200});
    moveTo({300, 200});
    // The top edge moves 50 to the right and the bottom edge 50 to the left, since the skew pivots
    // on the centre.
    EXPECT_EQ(item->localToGlobal({-50, -50}), QPointF(250, 200));
    tool->destroy();
    moveTo({400, 200});
    EXPECT_EQ(item->localToGlobal({50, 50}), QPointF(350, 400));
}

TEST_F(SubtoolTransformTest, ACustomControlMayDropTheTargetInItsPress)
{
    const auto bin = make<TransformToolControl>();
    bin->graphics().fillRect({0, 0, 20, 20}, 0);
    tool->addControl(bin);
    // Drops the target from within the press event. The tool must still finish the gesture and
    // report the release once, with no handles left over.
    tool->addEventListener(TransformTool::CONTROL_DOWN, {unowned, [this] { tool->setTarget({}); }});
    tool->addEventListener(TransformTool::CONTROL_UP, {unowned, count});
    frame({});
    drag({10, 10}, {60, 60});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tool->numChildren(), 0);
}

} // namespace
} // namespace vistrel::subtool
