#include "preloader/view/Backdrop.h"
#include "support/StageTest.h"

using namespace vistrel;
using preloader::Backdrop;

namespace {

// The sky is painted round the panel, which hides the rest: one even colour at every pulse, without seams.
TEST_F(StageTest, TheBackdropPulsesEvenlyRoundTheHoleThatThePanelCovers)
{
    const Rgb stageColour = pixel({683, 384});
    const auto backdrop = show(make<Backdrop>());
    backdrop->cover({1366, 768}, {233.4, 94.6, 899.7, 549.2});
    const QPointF around[]{{0, 0},    {683, 60},  {683, 700},  {100, 384}, {1300, 384},
                           {233, 94}, {233, 400}, {1133, 643}, {683, 643}};
    for (const int frames : {4, 60}) {
        advanceFrames(frames);
        const Rgb sky = pixel(around[0]);
        for (const QPointF point : around)
            EXPECT_EQ(pixel(point), sky) << frames << " frames, at " << point.x() << ", " << point.y();
        EXPECT_EQ(pixel({683, 384}), stageColour);
    }
    EXPECT_NE(pixel({0, 0}), 0x8CB7E8u) << "it pulses";

    backdrop->cover({1366, 768}, {});
    advanceFrames(4);
    EXPECT_EQ(pixel({683, 384}), pixel({0, 0}));
}

} // namespace
