#include "support/StageTest.h"
#include "widgets/assets/Assets.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/progress/ZdProgressBar.h"
#include "widgets/ui/progress/ZdProgressBarCircle.h"
#include "widgets/ui/progress/ZdProgressBarSimple.h"

using namespace vistrel;

namespace {

using ProgressTest = StageTest;

constexpr Rgb BLUE = 0x2266AF, GROUND = 0x6F9CCB;

TEST_F(ProgressTest, TheBarTweensButTheLastStepAlwaysTakesAThirdOfASecond)
{
    const auto bar = show(make<ZdProgressBar>(0, 200, 15), {10, 10});
    bar->setProgress(1, true, 5s);
    advance(150ms);
    EXPECT_EQ(pixel({10 + 80, 17}), BLUE);
    EXPECT_EQ(pixel({10 + 120, 17}), GROUND);
    advance(200ms);
    EXPECT_EQ(pixel({10 + 198, 17}), BLUE);

    bar->setProgress(0.5, true);
    EXPECT_EQ(pixel({10 + 110, 17}), GROUND);
    bar->setProgress(1.5);
    EXPECT_EQ(bar->progress(), 1);
    bar->setProgress(0.5);
    bar->setDimensions(400, 15);
    EXPECT_EQ(pixel({10 + 190, 17}), BLUE);
    EXPECT_EQ(pixel({10 + 210, 17}), GROUND);
}

TEST_F(ProgressTest, TheSimpleBarWritesItsPercentageAtOnce)
{
    const auto bar = show(make<ZdProgressBarSimple>(280, 12), {10, 10});
    bar->setProgress(42);
    ASSERT_TRUE(findByText("42%"));
    EXPECT_NEAR(bar->getBounds(stage).width(), 280 + 2 + findByText("42%")->width(), 1);
    EXPECT_EQ(pixel({10 + 1 + 0.41 * 278, 16}), BaseStyles::colorYellowLight);
    EXPECT_EQ(pixel({10 + 1 + 0.43 * 278, 16}), BaseStyles::colorWhite);

    bar->animateToProgress(80, 2s);
    EXPECT_TRUE(findByText("80%"));
    advance(1s);
    EXPECT_EQ(pixel({10 + 1 + 0.59 * 278, 16}), BaseStyles::colorYellowLight);
    EXPECT_EQ(pixel({10 + 1 + 0.63 * 278, 16}), BaseStyles::colorWhite);
}

TEST_F(ProgressTest, TheRingRunsClockwiseFromItsRightHandPoint)
{
    const auto ring = show(make<ZdProgressBarCircle>(45), {100, 100});
    ring->setProgress(25);
    // The radius is 19.5: a quarter reaches from the right-hand point down to the lowest one.
    EXPECT_EQ(pixel({100 + 19.5 * std::cos(0.3), 100 + 19.5 * std::sin(0.3)}), BLUE);
    EXPECT_NE(pixel({100 - 19.5, 100}), BLUE);
    EXPECT_NE(pixel({100, 100 - 19.5}), BLUE);
    ring->setProgress(100);
    EXPECT_EQ(pixel({100 - 19.5, 100}), BLUE);
    EXPECT_EQ(pixel({100, 100 - 19.5}), BLUE);
}

TEST_F(ProgressTest, TheLoadingArcGrowsForFortyFiveFramesThenCyclesEvery87)
{
    const auto icon = show(make<ZdLoadingIcon>(make<Assets>(), 120, BLUE));
    // Point k of the arc lies at k hundredths of a turn on a circle of radius 50 round the middle.
    const auto drawnAt = [&](int point) {
        const double angle = point * std::numbers::pi / 50;
        return pixel({60 + 50 * std::cos(angle), 60 + 50 * std::sin(angle)}) == BLUE;
    };
    EXPECT_FALSE(drawnAt(1));
    icon->animate(true);
    advanceFrames(45);
    // The arc started at point 0, moved on a point a frame and is 90 points long.
    EXPECT_TRUE(drawnAt(46) && drawnAt(134));
    EXPECT_FALSE(drawnAt(40) || drawnAt(140));

    // A cycle turns once, shrinks for 43 frames by 3 points a frame and grows for 43 by 1: the start moves on 172.
    advanceFrames(87);
    EXPECT_TRUE(drawnAt(17 + 2) && drawnAt(107 - 2));
    EXPECT_FALSE(drawnAt(12) || drawnAt(112));

    const QImage stopped = screenshot();
    icon->animate(false);
    advanceFrames(3);
    EXPECT_EQ(screenshot(), stopped);
    icon->animate(true);
    advanceFrames(87);
    EXPECT_TRUE(drawnAt(89 + 2) && drawnAt(179 - 2));
    EXPECT_FALSE(drawnAt(84) || drawnAt(184));
}

} // namespace
