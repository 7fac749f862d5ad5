/*
 * Drives a 3D scene that renders into a bitmap on the stage, and checks its pixels, its picking by
 * mouse and its end. The fixture puts the scene's content into a holder and prepares a red
 * material and a camera at z = -500. A test then adds bodies, calls addListeners() and waits in
 * rendered() before it reads pixels or clicks, because a picture arrives only some frames after
 * the change.
 */
#include "platform/a3d/Bitmap3dScene.h"
#include "support/LoadedLibraries.h"
#include "support/StageTest.h"

#include <QSurfaceFormat>

#include <string>

namespace vistrel {
namespace {

constexpr QSize SIZE{160, 120};

/// Taken as the program starts, before any test has made a view.
const bool qt3dAtStart = libraryLoaded("libQt63DRender");

TEST(View3DModule, Qt3DIsLoadedOnlyWithTheFirstView)
{
    EXPECT_FALSE(qt3dAtStart) << "the program starts without it";
    // Asking is enough to bring the library in: no view is made here, yet the next line expects it
    // loaded.
    ASSERT_TRUE(View3D::available());
    EXPECT_TRUE(libraryLoaded("libQt63DRender"));
}

/// Needs a display with OpenGL: the test program runs under its own X server.
class Scene3D : public StageTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(View3D::available()) << "no OpenGL on this display";
        holder = show(make<Sprite>(), {20, 10});
        scene = make<Bitmap3dScene>(stage, SIZE);
        holder->addChild(scene->content());
        // One colour all over, so the box looks red wherever the texture is sampled.
        const QImage red = [] {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(QColor(220, 30, 30));
            return picture;
        }();
        material = scene->view->addMaterial({.texture = red, .ambient = 1});
        scene->view->setCameraPosition({0, 0, -500});
        scene->view->lookAt({});
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at its first assertion, and then there is no scene
        // yet.
        if (scene)
            scene->destroy();
    }
    /// Lets frames pass until the view has nothing more to show.
    void rendered()
    {
        // Both are needed: a change may still wait for its render, or a render may be under way
        // with no newer change. A failure here ends only this helper, not the test that called it.
        ASSERT_TRUE(waitFor([&] { return !scene->view->changed() && !scene->view->rendering(); }));
    }
    QRgb pixel(int x, int y) const { return scene->bitmap()->bitmapData()->image().pixel(x, y) & 0xFFFFFF; }

    Ref<Sprite> holder;
    Ref<Bitmap3dScene> scene;
    int material = 0;
};

TEST_F(Scene3D, RendersIntoItsPictureOnlyAfterAChange)
{
    scene->view->addCuboid({100, 100, 100}, {}, material, true);
    scene->addListeners();
    rendered();
    EXPECT_EQ(scene->bitmap()->bitmapData()->image().size(), SIZE);
    // The scene's context is its own: the program's default stays as it was.
    EXPECT_EQ(QSurfaceFormat::defaultFormat(), QSurfaceFormat());
    EXPECT_EQ(pixel(2, 2), 0x666666U);
    const QColor middle(pixel(80, 60));
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 80);
    // Seen from the left, the box lies right of the middle: x grows to the right.
    scene->view->setCameraPosition({-150, 0, -500});
    // The camera looks straight ahead from its new place. Aimed at the origin, it would have kept
    // the box in the middle; now columns 40 and 120, equally far from the middle at 80, tell left
    // from right.
    scene->view->lookAt({-150, 0, 0});
    rendered();
    EXPECT_EQ(pixel(40, 60), 0x666666U);
    EXPECT_NE(pixel(120, 60), 0x666666U);

    const auto before = scene->bitmap()->bitmapData();
    advanceFrames(5);
    EXPECT_EQ(scene->bitmap()->bitmapData(), before);
    EXPECT_FALSE(scene->view->rendering());
}

TEST_F(Scene3D, APressRemovesTheNearestPickableBoxAndNothingElse)
{
    // The camera stands at z = -500, so this box is 400 away and the next one 600. Both lie behind
    // the middle of the picture.
    const auto nearer = scene->view->addCuboid({60, 60, 60}, {0, 0, -100}, material, true);
    const auto farther = scene->view->addCuboid({60, 60, 60}, {0, 0, 100}, material, true);
    const auto floor = scene->view->addPlane({400, 400}, {4, 4}, {0, -30, 0}, material);
    scene->addListeners();
    rendered();
    const QPointF middle = scene->content()->localToGlobal({80, 60});
    const QPointF corner = scene->content()->localToGlobal({3, 3});

    click(corner);
    // A press on nothing changes no count that could be waited for, so the test waits until no
    // work is pending. Only then does an unchanged count of 3 mean anything.
    ASSERT_TRUE(waitFor([&] { return EventLoop::pendingWork() == 0; }));
    EXPECT_EQ(scene->view->entityCount(), 3);
    click(middle);
    ASSERT_TRUE(waitFor([&] { return scene->view->entityCount() == 2; }));
    EXPECT_FALSE(scene->view->entityPosition(nearer));
    EXPECT_TRUE(scene->view->entityPosition(farther));
    click(middle);
    ASSERT_TRUE(waitFor([&] { return scene->view->entityCount() == 1; }));
    // The floor is not pickable.
    click(middle);
    ASSERT_TRUE(waitFor([&] { return EventLoop::pendingWork() == 0; }));
    EXPECT_TRUE(scene->view->entityPosition(floor));
}

TEST_F(Scene3D, RendersAtTheDensityAtWhichItIsShown)
{
    holder->setScaleX(0.5);
    holder->setScaleY(0.5);
    scene->addListeners();
    rendered();
    // The holder halves the scene, so 80 x 60 pixels are enough. The bitmap's scale of 2 brings
    // them back to 160 x 120 in the content, which the holder shows 80 wide.
    EXPECT_EQ(scene->bitmap()->bitmapData()->image().size(), SIZE / 2);
    EXPECT_EQ(scene->view->size(), SIZE / 2);
    EXPECT_EQ(scene->bitmap()->scaleX(), 2);
    // On screen it keeps its own size.
    EXPECT_NEAR(scene->content()->getBounds(stage).width(), SIZE.width() / 2.0, 1e-9);
}

TEST_F(Scene3D, ItLetsGoOfTheStageWhenDestroyed)
{
    scene->view->addCuboid({100, 100, 100}, {}, material, true);
    scene->addListeners();
    rendered();
    // Held apart from the scene, so that its entities can still be counted after the destroy.
    const auto view = scene->view;
    scene->destroy();
    EXPECT_FALSE(scene->content()->parent());
    EXPECT_FALSE(stage->hasEventListener(Event::ENTER_FRAME));
    EXPECT_FALSE(stage->hasEventListener(Event::RESIZE));
    EXPECT_EQ(view->entityCount(), 0);
    advanceFrames(3);
    // Emptied so that TearDown does not destroy the scene a second time.
    scene.reset();

    // Also while a render is on its way.
    const auto another = make<Bitmap3dScene>(stage, SIZE);
    another->view->addCuboid({100, 100, 100}, {},
                             another->view->addMaterial({.texture = QImage(2, 2, QImage::Format_RGB32)}), true);
    another->addListeners();
    // One frame starts the render; the assertion below makes sure that the destroy really meets it
    // unfinished.
    advanceFrames(1);
    ASSERT_TRUE(another->view->rendering());
    another->destroy();
    // Gives the interrupted render time to come back. Nothing is checked afterwards: getting
    // through is the test.
    passWhilePending(std::chrono::milliseconds(300));
}

} // namespace
} // namespace vistrel
