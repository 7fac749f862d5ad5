/*
 * Moves display objects through tweens and timelines and checks where they stand at chosen
 * moments. Typically a test sets up a tween, advances time part of the way to check the motion,
 * then goes past the end to check final values and callbacks. Neither tweens nor timelines need a
 * separate call to start. Completion is seen through a counter or a text log, whose letters also
 * give the order.
 */
#include "platform/tween/Tween.h"

#include "platform/display/Shape.h"
#include "platform/tween/Timeline.h"
#include "support/StageTest.h"

using namespace vistrel;

namespace {

class TweenTest : public StageTest {
protected:
    Ref<Sprite> sprite = make<Sprite>();
    int completed = 0;
    Callback<void()> count{unowned, [this] { ++completed; }};
};

TEST_F(TweenTest, EasesOutAfterItsDelayAndTurnsTheShorterWay)
{
    sprite->setRotation(170);
    Tween::to(sprite, 1s, {.x = 100, .shortRotation = -170, .autoAlpha = 0, .delay = 1s, .onComplete = count});
    // Half of the move is over after the 1 s delay, and the default ease has covered 75 % of it: x
    // is 75, and the 20 degree turn across 180 has done 15, from 170 to 185, which reads as -175.
    advance(1.5s);
    EXPECT_NEAR(sprite->x(), 75, 0.5);
    EXPECT_NEAR(sprite->rotation(), -175, 0.5);
    advance(1s);
    EXPECT_FALSE(sprite->visible());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ANewTweenTakesOverOnlyItsOwnProperties)
{
    Tween::to(sprite, 1s, {.x = 100, .y = 100});
    Tween::to(sprite, 1s, {.alpha = 0, .onComplete = count});
    // With zero duration, x and alpha are set at once and taken from the running tweens. The first
    // goes on with y to 100; the second has no property left, so its callback never runs.
    Tween::to(sprite, 0s, {.x = 5, .alpha = 1});
    advance(2s);
    EXPECT_EQ(sprite->position(), QPointF(5, 100));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, IsKilledWithOrWithoutCompleting)
{
    // The order matters: killing without completing leaves x at 0 for the second round, and the
    // counter carries over, so it is 0 and then 1.
    for (const bool complete : {false, true}) {
        Tween::to(sprite, 1s, {.x = 100, .onComplete = count});
        Tween::killTweensOf(sprite, complete);
        advance(2s);
        EXPECT_EQ(sprite->x(), complete ? 100 : 0);
        EXPECT_EQ(completed, int(complete));
    }
}

TEST_F(TweenTest, AThrowGlidesPastItsLimitAndSettlesOnIt)
{
    double furthest = 0;
    Tween::inertia(sprite, {.y = InertiaAxis{-3000, -100, 0},
                            .onUpdate = {unowned, [&] { furthest = std::min(furthest, sprite->y()); }}});
    advance(2s);
    EXPECT_LT(furthest, -110);
    EXPECT_EQ(sprite->y(), -100);
}

TEST_F(TweenTest, AThrowFollowsTimeAndGravityNotTheEasing)
{
    sprite->setPosition(100, 200);
    Tween::to(sprite, 2s, {.scale = 0.2, .physics2D = Physics2D{.velocity = 300, .angle = -60, .gravity = 400}});
    // Halfway, x is 100 + 150 = 250 and y is 200 - 259.8 + 200 = 140.2. The tolerances leave room
    // for about one frame, in which x moves 5 at 30 frames a second.
    advance(1s);
    // After t seconds: start + v (cos, sin) t + g t² / 2 downwards.
    EXPECT_NEAR(sprite->x(), 100 + 300 * std::cos(-std::numbers::pi / 3), 6);
    EXPECT_NEAR(sprite->y(), 200 + 300 * std::sin(-std::numbers::pi / 3) + 200, 8);
    advance(1.1s);
    // Past the end the position is that of exactly t = 2 s, not of the last frame before it: x is
    // 400 and y about 480.4.
    EXPECT_NEAR(sprite->x(), 100 + 300, 1e-6);
    EXPECT_NEAR(sprite->y(), 200 - 300 * std::sqrt(3) + 800, 1e-6);
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 0.2);
}

TEST_F(TweenTest, ScalingAboutTheCentreKeepsTheMiddleInPlace)
{
    // The rectangle lies off the origin, so its middle is at (360, 350) and scaling alone would
    // shift it. To hold it there, x must end at 360 - 60 * 1.2 = 288.
    sprite->graphics().fillRect({10, 20, 100, 60}, 0x2266AF);
    sprite->setPosition(300, 300);
    const QPointF middle = sprite->getBounds(stage).center();
    Tween::to(sprite, 1s, {.scale = 1.2, .aboutCenter = true, .ease = Ease::cubicIn});
    for (int frame = 0; frame < 6; ++frame) {
        advance(200ms);
        EXPECT_NEAR(QLineF(sprite->getBounds(stage).center(), middle).length(), 0, 1e-6);
    }
    EXPECT_NEAR(sprite->getBounds(stage).width(), 120, 1e-6);

    // Moved by the same tween, the middle follows the move.
    const double way = 400 - sprite->x();
    // From x = 288 the way is 112, so the middle goes from 360 to 472. At half scale the sprite's
    // own x therefore ends at 442, not 400.
    Tween::to(sprite, 1s, {.x = 400, .scale = 0.5, .aboutCenter = true});
    advance(1.1s);
    EXPECT_NEAR(sprite->getBounds(stage).width(), 50, 1e-6);
    EXPECT_NEAR(sprite->getBounds(stage).center().x(), middle.x() + way, 1e-6);
    EXPECT_NEAR(sprite->getBounds(stage).center().y(), middle.y(), 1e-6);
}

TEST_F(TweenTest, MotionBlurSmearsAlongTheWayAndEndsSharp)
{
    const auto column = show(make<Shape>(), {100, 100});
    column->graphics().fillRect({0, 0, 80, 80}, 0xE53935);
    column->setFilters({DropShadowFilter{.distance = 3}});
    std::vector<double> blurs;
    Tween::to(column, 1s,
              {.y = 500,
               .motionBlur = true,
               .ease = Ease::linear,
               .onUpdate = {unowned, [&] {
                                const auto filters = column->filters();
                                ASSERT_FALSE(filters.empty());
                                if (filters.size() == 2)
                                    blurs.push_back(std::get<BlurFilter>(filters[1]).blurY);
                            }}});
    advance(500ms);
    ASSERT_FALSE(blurs.empty());
    // A linear 400 pixels in one second makes the blur as long as the way of one frame, about 13.3
    // at 30 frames a second.
    EXPECT_NEAR(blurs.back(), 400 / Frames::rate(), 1);
    saveScreenshot("tween-motion-blur");
    advance(600ms);
    EXPECT_EQ(column->filters().size(), 1U);
    EXPECT_TRUE(std::holds_alternative<DropShadowFilter>(column->filters()[0]));
}

TEST_F(TweenTest, ATimelinePlacesTweensAndCallsAndEndsAsAWhole)
{
    QString log;
    const auto note = [&](const char* text) { return Callback<void()>{unowned, [&log, text] { log += text; }}; };
    const auto card = show(make<Sprite>());
    auto timeline = make<Timeline>(note("!"));
    timeline->to(0s, card, 1s, {.x = 100, .ease = Ease::linear, .onComplete = note("x")});
    timeline->to(1s, card, 1s, {.y = 50, .ease = Ease::linear});
    timeline->call(1.5s, note("c"));
    advance(1.5s);
    EXPECT_EQ(card->position(), QPointF(100, 25));
    EXPECT_EQ(log, "xc");
    advance(600ms);
    EXPECT_EQ(log, "xc!");
    EXPECT_FALSE(timeline->isRunning());

    // Ended early: completed, every tween at its end and every call made, in order; or killed where it is.
    for (const bool complete : {true, false}) {
        log.clear();
        card->setPosition(0, 0);
        timeline = make<Timeline>(note("!"));
        // The call at 3 s is placed before the one at 2 s, yet completing logs 2 before 3: time
        // decides, not the order of placing.
        timeline->call(3s, note("3"));
        timeline->to(0s, card, 1s, {.x = 100});
        timeline->call(2s, note("2"));
        timeline->to(1s, card, 1s, {.y = 50});
        advance(500ms);
        complete ? timeline->complete() : timeline->kill();
        advance(3s);
        EXPECT_EQ(log, complete ? "23!" : "");
        // When killed, x is compared with itself, so this checks only y; the next line bounds x.
        EXPECT_EQ(card->position(), complete ? QPointF(100, 50) : QPointF(card->x(), 0));
        EXPECT_LT(card->x(), complete ? 101 : 100);
    }

    // What is all due at once is done at once, and the timeline still ends as a whole, after what is placed with it.
    log.clear();
    timeline = make<Timeline>(note("!"));
    timeline->call(0s, note("0"));
    timeline->to(0s, card, 0s, {.x = 7});
    // Both entries have already run inside the calls that placed them, before time advances. The
    // end waits, so an entry at 0.5 s can still be added and postpones it.
    EXPECT_EQ(log, "0");
    EXPECT_EQ(card->x(), 7);
    EXPECT_TRUE(timeline->isRunning());
    timeline->call(0.5s, note("5"));
    advance(100ms);
    EXPECT_EQ(log, "0");
    advance(500ms);
    EXPECT_EQ(log, "05!");
    timeline = make<Timeline>(note("!"));
    timeline->call(0s, note("0"));
    advance(100ms);
    EXPECT_EQ(log, "05!0!");
    EXPECT_FALSE(timeline->isRunning());
}

TEST_F(TweenTest, GalleryOfABurstInFlight)
{
    resize({700, 420});
    const Rgb palette[] = {0xE53935, 0xFCC300, 0x43A047, 0x1E88E5, 0x8E24AA, 0xFB8C00};
    for (int index = 0; index < 120; ++index) {
        const auto dot = show(make<Shape>(), {350, 260});
        dot->graphics().beginFill(palette[index % 6]);
        dot->graphics().drawCircle(0, 0, 5 + 14 * Random::next());
        dot->graphics().endFill();
        dot->setScaleX(0.5 + Random::next() / 2);
        dot->setScaleY(0.5 + Random::next() / 2);
        Tween::to(dot, 2s,
                  {.scaleX = 0.1 + Random::next() / 5,
                   .scaleY = 0.1 + Random::next() / 5,
                   .physics2D =
                       Physics2D{.velocity = 200 + 200 * Random::next(), .angle = 360 * Random::next(), .gravity = 400},
                   .onComplete = {dot, &Shape::removeFromParent}});
    }
    advance(400ms);
    saveScreenshot("gallery-burst@1");
    resize({700, 420}, 2);
    saveScreenshot("gallery-burst@2");
    // Together with the 0.4 s before, this passes the 2 s of each tween, whose completion takes
    // its dot off the stage.
    advance(1.7s);
    EXPECT_EQ(stage->numChildren(), 0);
}

} // namespace
