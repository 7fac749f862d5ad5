/*
 * Checks which object a pointer, finger or key reaches, and in what order the events come. Named
 * discs are shown on the stage, record() logs type and target name of the chosen events, and the
 * tests compare that log after simulated input. Drags and lifted objects are also checked by
 * position and pixel.
 */
#include "platform/display/Shape.h"
#include "platform/input/Multitouch.h"
#include "platform/input/StageInput.h"
#include "support/StageTest.h"

using namespace vistrel;

namespace {

class InputTest : public StageTest {
protected:
    Ref<Sprite> disc(const QString& name)
    {
        auto sprite = make<Sprite>();
        sprite->setName(name);
        // Fully transparent, but a fill all the same: it takes hits within the circle. The corner
        // (3, 3) lies about 66 from the centre, outside the radius of 50.
        sprite->graphics().beginFill(0, 0);
        sprite->graphics().drawCircle(50, 50, 50);
        return sprite;
    }
    template <class E>
    void record(std::initializer_list<EventType<E>> types)
    {
        for (const auto type : types) {
            // Listening on the stage in the capture phase sees an event on its way down to its
            // target, so one listener per type serves the whole tree, also for events that do not
            // bubble.
            stage->addEventListener(type,
                                    {unowned,
                                     [this](E& event) {
                                         log.append(event.type.toString() + ' ' +
                                                    event.template targetAs<DisplayObject>()->name());
                                     }},
                                    {.capture = true});
        }
    }
    QString pressedAt(QPointF point)
    {
        click(point);
        // Takes its entry out of the log, so the next press starts from an empty one. Empty text
        // means that no named object was hit.
        return log.isEmpty() ? QString() : log.takeLast().section(' ', 1);
    }

    QStringList log;
};

TEST_F(InputTest, TheTargetFollowsShapeSwitchesMasksAndHitAreas)
{
    record({MouseEvent::MOUSE_DOWN});
    show(disc("under"));
    const auto outer = show(disc("outer"));
    const auto inner = outer->addChild(disc("inner"));
    EXPECT_EQ(pressedAt({50, 50}), "inner");
    EXPECT_EQ(pressedAt({3, 3}), "");
    outer->setMouseChildren(false);
    EXPECT_EQ(pressedAt({50, 50}), "outer");
    // With its children already switched off, outer now lets the press through entirely, and the
    // disc below gets it.
    outer->setMouseEnabled(false);
    EXPECT_EQ(pressedAt({50, 50}), "under");

    // Only outer itself stays switched off; inner can be hit again, within the mask's left half of
    // the disc.
    outer->setMouseChildren(true);
    const auto mask = show(make<Shape>());
    mask->graphics().fillRect({0, 0, 50, 100}, 0);
    outer->setMask(mask);
    EXPECT_EQ(pressedAt({40, 50}), "inner");
    EXPECT_EQ(pressedAt({60, 50}), "under");

    outer->setMask(nullptr);
    const auto area = show(disc("area"), {400, 400});
    // A hit area works while hidden. It replaces inner's own shape, so a press on inner's old
    // place falls through to "under".
    area->setVisible(false);
    inner->setHitArea(area);
    EXPECT_EQ(pressedAt({450, 450}), "inner");
    EXPECT_EQ(pressedAt({60, 50}), "under");
    // A part's hit area also counts where the part is only the shape of its parent.
    outer->setMouseEnabled(true);
    outer->setMouseChildren(false);
    EXPECT_EQ(pressedAt({450, 450}), "outer");
}

TEST_F(InputTest, ALiftedObjectIsShownAndPressedAboveEverythingInItsHolder)
{
    record({MouseEvent::MOUSE_DOWN});
    const auto coloured = [this](const QString& name, Rgb color) {
        auto sprite = disc(name);
        // Painted again in an opaque colour, so that pixels show which disc is on top.
        sprite->graphics().clear();
        sprite->graphics().beginFill(color);
        sprite->graphics().drawCircle(50, 50, 50);
        return sprite;
    };
    const auto holder = show(make<Sprite>(), {10, 10});
    const auto first = holder->addChild(coloured("first", 0x00FF00));
    const auto flyout = first->addChild(coloured("flyout", 0xFF0000));
    flyout->setX(100);
    // Clipped by its own object, as a tool with a scroll rectangle does.
    first->setScrollRect(QRectF(0, 0, 120, 100));
    const auto later = holder->addChild(coloured("later", 0x0000FF));
    later->setX(100);
    // The flyout covers x from 110 to 210 on the stage, but first's scroll rectangle clips at 130.
    // This point lies beyond the clip and within "later", which has the same place as the flyout.
    const QPointF onFlyout{170, 60};
    EXPECT_EQ(pressedAt(onFlyout), "later");
    EXPECT_EQ(pixel(onFlyout), 0x0000FF);

    // Without a holder above it, lifting changes nothing.
    flyout->setLifted(true);
    EXPECT_EQ(pressedAt(onFlyout), "later");
    holder->setHoldsLifted(true);
    EXPECT_EQ(pressedAt(onFlyout), "flyout");
    EXPECT_EQ(pixel(onFlyout), 0xFF0000);
    EXPECT_EQ(pixel({195, 60}), 0xFF0000) << "no clip of an ancestor cuts it";
    // Lifting changes only painting and hits: parent and child order stay as they were.
    EXPECT_EQ(flyout->parent(), first);
    EXPECT_EQ(holder->getChildIndex(first), 0);

    // It moves where it stays lifted, and its old place shows what lies there.
    flyout->setY(-60);
    // The flyout's centre is now at (160, 0), about 61 away from this point. The point (170, 20)
    // lies within both the flyout and "later", so it shows which of them is on top.
    EXPECT_EQ(pixel(onFlyout), 0x0000FF);
    EXPECT_EQ(pixel({170, 20}), 0xFF0000);
    EXPECT_EQ(pressedAt({170, 20}), "flyout");
    // A lifted object still obeys the switches of its real parent, which now takes the press
    // itself.
    first->setMouseChildren(false);
    EXPECT_EQ(pressedAt({170, 20}), "first");
    first->setMouseChildren(true);
    // Hidden with its object, and back where it lies when let down.
    first->setVisible(false);
    EXPECT_EQ(pressedAt({170, 20}), "later");
    first->setVisible(true);
    flyout->setLifted(false);
    EXPECT_EQ(pressedAt({170, 20}), "later");
    EXPECT_EQ(pixel({170, 20}), 0x0000FF);
}

TEST_F(InputTest, HoverAndClickEventsComeInOrder)
{
    record({MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_OVER, MouseEvent::CLICK,
            MouseEvent::DOUBLE_CLICK, MouseEvent::RELEASE_OUTSIDE});
    const auto inner = show(disc("outer"))->addChild(disc("inner"));
    inner->setX(100);
    inner->setDoubleClickEnabled(true);
    doubleClick({150, 50});
    drag({150, 50}, {50, 50}, 1);
    // Rolling over runs from the outer object to the inner one, and the second press gives
    // doubleClick instead of another click. Dragged onto outer, the pointer has left only inner,
    // so outer gets mouseOver but no second rollOver. The release is reported to inner, where the
    // press began, and makes no click.
    EXPECT_EQ(log.join(", "), "rollOver outer, rollOver inner, mouseOver inner, click inner, doubleClick inner, "
                              "rollOut inner, mouseOver outer, releaseOutside inner");
}

TEST_F(InputTest, ADragKeepsToItsBoundsAndSurvivesReparenting)
{
    const auto sprite = show(disc("dragged"));
    press({50, 50});
    sprite->startDrag(false, QRectF(0, 0, 200, 200));
    moveTo({500, 70});
    // The disc was gripped 50 from its left and top edges, so the pointer asks for (450, 20), and
    // the bounds cut x to 200.
    EXPECT_EQ(sprite->position(), QPointF(200, 20));
    show(make<Sprite>(), {30, 30})->addChild(sprite);
    moveTo({150, 150});
    // The new parent lies at (30, 30). The disc must go to (70, 70) within it for the grip to stay
    // under the pointer.
    EXPECT_EQ(centerOf(sprite), QPointF(150, 150));
}

TEST_F(InputTest, OnlyTheFirstFingerIsAlsoTheMouse)
{
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    record({TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_TAP});
    record({MouseEvent::MOUSE_DOWN, MouseEvent::CLICK});
    show(disc("a"));
    show(disc("b"), {200, 0});
    touchBegin(7, {50, 50});
    touchBegin(8, {250, 50});
    touchEnd(8, {250, 50});
    touchEnd(7, {50, 50});
    // The second finger makes touch events only. The first one also makes mouse events, each after
    // the matching touch event, even though the other finger came and went in between.
    EXPECT_EQ(log.join(", "), "touchBegin a, mouseDown a, touchBegin b, touchTap b, touchTap a, click a");
}

TEST_F(InputTest, ACancelledTouchEndsWithoutTapOrClick)
{
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    record({TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
    record({MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    show(disc("a"));
    touchBegin(7, {50, 50});
    stage->input().cancelPointers();
    // The press is still closed by touchEnd and mouseUp, so a listener waiting for the end is not
    // left hanging.
    EXPECT_EQ(log.join(", "), "touchEnd a, mouseUp a");
}

TEST_F(InputTest, FocusMovesByPressAndTabAndIsLostOnRemoval)
{
    const auto lower = show(disc("lower"), {0, 200}), upper = show(disc("upper"));
    lower->setTabEnabled(true);
    upper->setTabEnabled(true);
    click(upper);
    key(Keyboard::TAB);
    // Recording starts after the Tab key, so that only the Z is logged and its target shows where
    // the focus went.
    record({KeyboardEvent::KEY_DOWN});
    key('Z');
    EXPECT_EQ(log.join(""), "keyDown lower");
    lower->removeFromParent();
    // Removing the focused object clears the focus; it does not pass to "upper".
    EXPECT_FALSE(stage->focus());
}

} // namespace
