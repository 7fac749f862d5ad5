/*
 * Sends simulated touches to a pad and records the phase and value that a pan and a pinch
 * recognizer report. Both listen to the same pad, so each touch reaches both, and the number of
 * fingers down decides which one speaks. Only sideways movement counts: a pan gives the step since
 * the last move, a pinch the ratio to the last distance.
 */
#include "core/input/GestureRecognizers.h"
#include "platform/display/Sprite.h"
#include "platform/input/Multitouch.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class GestureRecognizers : public testing::Test, public StageDriver {
protected:
    void SetUp() override
    {
        Multitouch::setSupportsTouchEvents(true);
        Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
        pad->graphics().fillRect({0, 0, 600, 400}, 0xCCCCCC);
        show(pad, {100, 100});
        pan.activateListeners(true);
        pinch.activateListeners(true);
    }
    void TearDown() override
    {
        pan.destroy();
        pinch.destroy();
        // Touch support is a static setting that would otherwise stay on for the tests that
        // follow.
        Multitouch::setSupportsTouchEvents(false);
    }

    struct Step {
        GesturePhase phase;
        double value;
    };
    // Members are built in this order, so the pad and the lists come before the recognizers that
    // refer to them.
    Ref<Sprite> pad = make<Sprite>();
    std::vector<Step> pans, pinches;
    ZdPanRecognizer pan{{.source = pad, .onPan = {pad.get(), [this](GesturePhase phase, double dx, QPointF) {
                                                      pans.push_back({phase, dx});
                                                  }}}};
    ZdPinchRecognizer pinch{{.source = pad, .onPinch = {pad.get(), [this](GesturePhase phase, double scale, QPointF) {
                                                            pinches.push_back({phase, scale});
                                                        }}}};
};

TEST_F(GestureRecognizers, OneFingerPansByItsSidewaysStepsAndASecondFingerEndsThePan)
{
    touchBegin(1, {200, 200});
    touchMove(1, {230, 210});
    touchMove(1, {220, 250});
    ASSERT_EQ(pans.size(), 2U);
    EXPECT_EQ(pans[0].phase, GesturePhase::Began);
    // From 200 to 230 is 30, and back to 220 is -10: a step and not the total of 20. The 40
    // downwards in the second move do not count.
    EXPECT_DOUBLE_EQ(pans[0].value, 30);
    EXPECT_EQ(pans[1].phase, GesturePhase::Changed);
    EXPECT_DOUBLE_EQ(pans[1].value, -10);

    // From here on neither finger pans. Once both are lifted, a new finger starts again with
    // Began.
    touchBegin(2, {400, 250});
    touchMove(1, {260, 250});
    touchMove(2, {500, 250});
    EXPECT_EQ(pans.size(), 2U);
    touchEnd(1, {260, 250});
    touchEnd(2, {500, 250});
    touchBegin(3, {300, 300});
    touchMove(3, {310, 300});
    ASSERT_EQ(pans.size(), 3U);
    EXPECT_EQ(pans[2].phase, GesturePhase::Began);
    touchEnd(3, {310, 300});
}

TEST_F(GestureRecognizers, TwoFingersPinchByTheRatioOfTheirSidewaysDistance)
{
    touchBegin(1, {200, 200});
    touchBegin(2, {300, 220});
    touchMove(2, {400, 300});
    touchMove(1, {250, 300});
    ASSERT_EQ(pinches.size(), 2U);
    EXPECT_EQ(pinches[0].phase, GesturePhase::Began);
    // The fingers start 100 apart. Finger 2 at 400 makes it 200, so the ratio is 2; finger 1 at
    // 250 makes it 150, which is 0.75 of the 200 before and not 1.5 of the start.
    EXPECT_DOUBLE_EQ(pinches[0].value, 2);
    EXPECT_EQ(pinches[1].phase, GesturePhase::Changed);
    EXPECT_DOUBLE_EQ(pinches[1].value, 0.75);
    // Fingers one above the other have no sideways distance to compare.
    touchMove(1, {400, 100});
    EXPECT_EQ(pinches.size(), 2U);
    touchEnd(2, {400, 300});
    // One finger left over has nothing to be compared with, so its move reports no pinch.
    touchMove(1, {420, 100});
    EXPECT_EQ(pinches.size(), 2U);
    touchEnd(1, {420, 100});
}

} // namespace
} // namespace vistrel
