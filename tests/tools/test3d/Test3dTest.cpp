#include "boardSupport/ToolTest.h"
#include "core/input/HoverDragController.h"
#include "platform/a3d/Bitmap3dScene.h"
#include "platform/input/Multitouch.h"
#include "tools/test3d/Zd3dTestContent.h"

namespace vistrel {
namespace {

/// Needs a display with OpenGL: the test program runs under its own X server.
class Test3d : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        ASSERT_TRUE(View3D::available()) << "no OpenGL on this display";
        touchMode = Multitouch::inputMode();
        host = placeTool(596);
        tool = host->tool().as<Zd3dTestContent>();
        ASSERT_TRUE(tool);
        rendered();
    }
    void rendered()
    {
        ASSERT_TRUE(waitFor([&] { return !view()->changed() && !view()->rendering(); }, std::chrono::seconds(60)));
    }
    const Ref<View3D>& view() const { return tool->scene()->view; }
    QImage picture() const { return tool->scene()->bitmap()->bitmapData()->image(); }
    QPointF at(double x, double y) const { return tool->scene()->content()->localToGlobal({x, y}); }
    int cubes() const { return view()->entityCount() - 2; }

    Ref<StageObjectTool> host;
    Ref<Zd3dTestContent> tool;
    Multitouch::InputMode touchMode{};
};

TEST_F(Test3d, ShowsALitStaircaseOnATiledFloorAndAPressTakesACubeAway)
{
    EXPECT_EQ(cubes(), 20);
    // The program's touch mode is its own.
    EXPECT_EQ(Multitouch::inputMode(), touchMode);
    EXPECT_EQ(tool->scene()->nativeSize(), QSize(640, 480));
    EXPECT_EQ(tool->scene()->content()->localToGlobal({}), tool->localToGlobal({}));
    EXPECT_NEAR(tool->cameraControl()->currentRadius(), 1000, 1e-3);
    const QImage shown = picture();
    saveScreenshot("tool-596-staircase");
    // Background at the corner, and the blues of the tiles, in more than one shade where the light falls.
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, 0x666666U);
    int blue = 0, brightest = 0, darkest = 255, edges = 0;
    for (int y = 0; y < shown.height(); y += 4) {
        for (int x = 0; x < shown.width(); x += 4) {
            const QColor colour = shown.pixelColor(x, y);
            if (colour.blue() > colour.red() + 20) {
                ++blue;
                brightest = std::max(brightest, colour.blue());
                darkest = std::min(darkest, colour.blue());
            }
        }
    }
    EXPECT_GT(blue, shown.width() * shown.height() / 16 / 20);
    EXPECT_GT(brightest - darkest, 60);
    // Each cube shows its bounds as pale blue lines.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor colour = shown.pixelColor(x, y);
            edges += colour.blue() > 180 && colour.green() > 80 && colour.red() < colour.green() ? 1 : 0;
        }
    }
    EXPECT_GT(edges, 50);

    // The camera looks from the front at floor height. Just above the floor, left of the middle, three cubes of the
    // second column stand one behind the other: each press takes away the nearest, and then nothing is left there.
    for (const int left : {19, 18, 17}) {
        click(at(294, 224));
        ASSERT_TRUE(waitFor([&] { return cubes() == left; }));
    }
    for (const QPointF empty : {at(294, 224), at(5, 5)}) {
        click(empty);
        ASSERT_TRUE(waitFor([&] { return EventLoop::pendingWork() == 0; }));
        EXPECT_EQ(cubes(), 17);
    }

    // Nothing of it is kept: a reopened page has the whole staircase again.
    EXPECT_EQ(host->tool()->saveState(), "<xml>\n</xml>\n");
    const auto reopened = reopen(host);
    tool = reopened->tool().as<Zd3dTestContent>();
    EXPECT_EQ(cubes(), 20);
}

TEST_F(Test3d, DraggingThePictureTurnsTheCameraUntilTheToolIsPutAway)
{
    const auto control = tool->cameraControl();
    press(at(300, 200));
    moveTo(at(320, 200));
    advanceFrames(1);
    release(at(320, 200));
    advanceFrames(60);
    // Turned by the pixels of the stage that the pointer went.
    EXPECT_NEAR(control->xAngle(), (at(320, 200).x() - at(300, 200).x()) * 0.018, 1e-6);
    rendered();
    const QImage turned = picture();
    saveScreenshot("tool-596-turned");
    wheel(at(300, 200), 1);
    EXPECT_EQ(control->radius(), 100);

    tool->closeTool();
    advanceFrames(3);
    EXPECT_FALSE(view()->rendering());
    const double angle = control->xAngle();
    drag(at(300, 200), at(400, 200));
    advanceFrames(3);
    EXPECT_EQ(control->xAngle(), angle);
    tool->resumeTool();
    drag(at(300, 200), at(310, 200));
    advanceFrames(3);
    EXPECT_GT(control->xAngle(), angle);

    // Deleted, it leaves nothing behind on the stage: no render, no turning.
    const auto scene = tool->scene();
    host->destroy();
    advanceFrames(2);
    EXPECT_FALSE(scene->view);
    EXPECT_FALSE(scene->content()->parent());
    drag({300, 300}, {400, 300});
    advanceFrames(3);
    EXPECT_FALSE(control->dragging());
}

} // namespace
} // namespace vistrel
