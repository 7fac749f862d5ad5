/*
 * Drives the two scrolling widgets with simulated presses, moves and wheel turns and checks where
 * the content ends up. Most tests lay a 340 by 300 view over a shared content sprite whose size is
 * changed by redrawing it, so that the ends of the scroll range are the view size less the content
 * size. Frames are advanced by hand, which separates movement that happens at once from throwing
 * and easing. Areas are destroyed within several tests to check or allow what follows.
 */
#include "support/ControlsTest.h"
#include "widgets/ui/imageButtons/ZdMouseOverArea.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

using namespace vistrel;

namespace {

struct ScrollingTest : ControlsTest {
    Ref<ZdThrowScroll> makeArea(ZdThrowScroll::Direction direction = ZdThrowScroll::Direction::Vertical)
    {
        auto area = show(make<ZdThrowScroll>(
            {.content = content, .bounds = {0, 0, 340, 300}, .direction = direction, .useScrollBar = true}));
        area->activateListeners(true);
        return area;
    }

    void resizeContent(double width, double height)
    {
        // The old drawing must be cleared first, or a smaller rectangle would leave the content
        // measuring its former size.
        content->graphics().clear();
        content->graphics().fillRect({0, 0, width, height}, 0);
    }

    // At 900 high in a view of 300, the content can travel 600, so its lower end is at y = -600.
    Ref<Sprite> content = block(340, 900);
};

TEST_F(ScrollingTest, ASmallMoveClicksAndALargerOneThrows)
{
    content->addChild(make<ZdMouseOverArea>(QSizeF(340, 900), count));
    const auto area = makeArea();
    // A move of 5 pixels still counts as a click on the area inside the content. The drag of 100
    // that follows does not, and the content runs on after its release.
    drag({100, 200}, {100, 195});
    EXPECT_EQ(calls, 1);

    drag({100, 250}, {100, 150});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage->frameRate(), 30);
    const double released = content->y();
    advance(0.2s);
    EXPECT_LT(content->y(), released - 20);
    EXPECT_GT(area->scrollBar()->barPosition(), 30);

    // Pressing stops a running throw where it is. The stage runs at 35 frames a second while held,
    // and destroying the area in mid-press must bring back 30, since the later release no longer
    // reaches it.
    press({100, 100});
    const double caught = content->y();
    advance(0.5s);
    EXPECT_EQ(content->y(), caught);
    EXPECT_EQ(stage->frameRate(), 35);
    area->destroy();
    release({100, 100});
    EXPECT_EQ(stage->frameRate(), 30);
}

TEST_F(ScrollingTest, PastAnEndTheContentMovesHalfAsFarAndReturns)
{
    makeArea(ZdThrowScroll::Direction::Both);
    press({100, 100});
    moveTo({160, 180});
    advanceFrames(8);
    // The pointer moved by (60, 80) while the content was already at its start on both axes, so it
    // follows by half, (30, 40).
    EXPECT_EQ(content->position(), QPointF(30, 40));
    // No release is sent after the pointer leaves on the left, and the content must still come
    // back to its start.
    moveTo({-20, 180});
    advance(12s);
    EXPECT_EQ(content->position(), QPointF(0, 0));
    EXPECT_EQ(stage->numChildren(), 1);
}

TEST_F(ScrollingTest, WheelTrackAndThumbMoveTheContentAtOnce)
{
    const auto area = makeArea();
    wheel({100, 100}, -3);
    // The thumb can travel 197 and the content 600, so a thumb position of 19.4 puts the content
    // at about -59.1.
    EXPECT_NEAR(content->y(), -600 * 19.4 / 197, 1e-6);
    click({350, 298});
    EXPECT_EQ(content->y(), -600);

    // The thumb is at 197 here, so 100 up gives 97; the pointer's sideways distance from the bar
    // plays no part. A new content length in mid-drag must not make the thumb jump, and 10 further
    // up gives 87.
    press({350, 250});
    moveTo({700, 150});
    EXPECT_EQ(area->scrollBar()->barPosition(), 97);
    resizeContent(340, 10000);
    area->scrollBar()->setContentLength(10000);
    moveTo({700, 140});
    EXPECT_EQ(area->scrollBar()->barPosition(), 87);
    area->destroy();
    EXPECT_EQ(stage->numChildren(), 1);
}

TEST_F(ScrollingTest, WithoutABarOrPastAStaleOneTheWheelMovesTheContentWithinItsEnds)
{
    // An area without a bar, a strip that only scrolls sideways, and content that grew after the bar was measured.
    struct Case {
        ZdThrowScroll::Direction direction;
        bool bar;
        QSizeF grown;
        // One wheel line moves a fifteenth of the view, 300 / 15 = 20 down or 340 / 15 sideways.
        // The end is view less content, such as 340 - 1000 = -660.
        QPointF line, end;
    };
    for (const Case& each :
         {Case{ZdThrowScroll::Direction::Vertical, false, {340, 900}, {0, -20}, {0, -600}},
          Case{ZdThrowScroll::Direction::Horizontal, false, {1000, 300}, {-340.0 / 15, 0}, {-660, 0}},
          Case{ZdThrowScroll::Direction::Vertical, true, {340, 900}, {0, -20}, {0, -600}}}) {
        // With a bar, the content is first 100 high, so the bar is measured when there is nothing
        // to scroll; the content then grows to 900 without the bar being told.
        resizeContent(340, each.bar ? 100 : 900);
        const auto area = show(make<ZdThrowScroll>(
            {.content = content, .bounds = {0, 0, 340, 300}, .direction = each.direction, .useScrollBar = each.bar}));
        area->activateListeners(true);
        resizeContent(each.grown.width(), each.grown.height());
        wheel({100, 100}, -1);
        EXPECT_EQ(content->position(), each.line);
        wheel({100, 100}, -100);
        EXPECT_EQ(content->position(), each.end);
        wheel({100, 100}, 100);
        EXPECT_EQ(content->position(), QPointF(0, 0));
        area->destroy();
        content->setPosition(0, 0);
    }
}

TEST_F(ScrollingTest, AnAreaInsideAnotherTakesTheWheelUntilItsEnd)
{
    // A strip of cards that scrolls sideways, on a page that scrolls up and down.
    const auto strip = block(1000, 100);
    const auto holder = make<Sprite>();
    holder->addChild(make<Sprite>())->graphics().fillRect({0, 0, 340, 900}, 0xFFFFFF);
    const auto inner = holder->addChild(make<ZdThrowScroll>(
        {.content = strip, .bounds = {0, 0, 340, 100}, .direction = ZdThrowScroll::Direction::Horizontal}));
    inner->activateListeners(true);
    const auto outer = makeArea();
    content->addChild(holder);
    wheel({100, 50}, -1);
    EXPECT_EQ(strip->x(), -340.0 / 15);
    EXPECT_EQ(content->y(), 0) << "the page stays where it was";
    // A large turn takes the strip to its end at 340 - 1000 = -660; the next one finds no room
    // left there and moves the page.
    wheel({100, 50}, -100);
    EXPECT_EQ(strip->x(), -660);
    wheel({100, 50}, -1);
    EXPECT_LT(content->y(), 0) << "at the strip's end the page goes on";
    EXPECT_EQ(strip->x(), -660);
    outer->destroy();
    inner->destroy();
}

TEST_F(ScrollingTest, ContentThatShrankComesBackIntoView)
{
    resizeContent(900, 900);
    const auto area = makeArea(ZdThrowScroll::Direction::Both);
    area->setContentX(-300);
    area->setContentY(-600, {.animate = true, .onComplete = count});
    // The second call is not animated and ends the running animation, so its callback has run once
    // although no time was advanced.
    area->setContentY(-600);
    EXPECT_EQ(calls, 1);
    resizeContent(100, 500);
    area->update();
    // The content is now narrower than the view, so x returns to 0, and y moves up to the new end,
    // 300 - 500 = -200.
    EXPECT_EQ(content->position(), QPointF(0, -200));

    resizeContent(340, 300);
    area->update();
    wheel({100, 100}, -3);
    EXPECT_EQ(content->position(), QPointF(0, 0));
    EXPECT_EQ(area->width(), 367);
}

TEST_F(ScrollingTest, TheClassicWindowEasesAfterItsRulerAndAsksForMoreOncePerDistance)
{
    resizeContent(300, 1000);
    show(content);
    const auto window = show(make<ZdScrollWindow>({.content = content, .view = {0, 0, 300, 320}}));
    window->loadExtraContentCallback(240, count);
    window->positionContent();
    press({325, 20});
    // The ruler can travel 321 - 115.72 - 4 = 201.28, and 0.497 of that is about 100 pixels.
    moveTo({325, 20 + 0.497 * (321 - 115.72 - 4)});
    // Each frame covers a quarter of the distance left to -338.1: first 84.525, then a quarter of
    // 253.575, which gives 147.92 in all.
    for (const double expected : {-84.525, -147.92, -195.46}) {
        advanceFrames();
        EXPECT_NEAR(window->yValue(), expected, 0.01);
    }
    release(stage->mousePosition() + QPointF(500, 0));
    advance(2s);
    EXPECT_NEAR(window->yValue(), -338.1, 0.1);
    // Coming to rest at 338 has passed the distance of 240 once; the way on to 680 passes 480 but
    // does not reach 720, which fits the second call below.
    EXPECT_EQ(calls, 1);

    // The wheel moves the ruler, and the content eases after it all the way.
    wheel({100, 100}, -30);
    advance(2s);
    EXPECT_NEAR(window->yValue(), -(1000 - 320), 20);
    EXPECT_EQ(calls, 2);

    resizeContent(300, 100);
    // Content of 100 fits in the view of 320, so measuring again hides the bar and returns the
    // content to the top.
    window->positionContent();
    EXPECT_FALSE(window->scrollBarVisible());
    EXPECT_EQ(window->yValue(), 0);
}

} // namespace
