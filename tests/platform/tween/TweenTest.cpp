#include "platform/tween/Tween.h"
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
    Tween::to(sprite, 0s, {.x = 5, .alpha = 1});
    advance(2s);
    EXPECT_EQ(sprite->position(), QPointF(5, 100));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, IsKilledWithOrWithoutCompleting)
{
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

} // namespace
