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

// Where the screen is scaled, a whole point of the sky may end inside a pixel: the strips still meet without a line.
TEST_F(StageTest, TheBackdropShowsNoSeamOnAScaledScreen)
{
    resize({1280, 720}, 1.5);
    const auto backdrop = show(make<Backdrop>());
    backdrop->cover({1280, 720}, {213.4, 74.6, 853.3, 540.2});
    const QImage shown = screenshot();
    const QRgb sky = shown.pixel(0, 0);
    for (int y = 0; y < shown.height(); ++y)
        ASSERT_EQ(shown.pixel(10, y), sky) << "row " << y;
    for (int x = 0; x < shown.width(); ++x)
        ASSERT_EQ(shown.pixel(x, 10), sky) << "column " << x;
}

// A whole breath, dark to light and back, in no more than two repaints a second: the sky is most of the screen.
TEST_F(StageTest, TheBackdropBreathesSlowlyAndSeldomRepaints)
{
    constexpr int BREATH = 320;
    const auto backdrop = show(make<Backdrop>());
    backdrop->cover({1366, 768}, {});
    advanceFrames(1);
    int repaints = 0;
    Rgb shown = pixel({0, 0}), lightest = shown;
    for (int frame = 1; frame < BREATH; ++frame) {
        advanceFrames(1);
        repaints += pixel({0, 0}) != std::exchange(shown, pixel({0, 0}));
        lightest = std::max(lightest, shown);
    }
    EXPECT_EQ(lightest, 0xBCD5F2u) << "as light as the lower sky";
    EXPECT_LE(repaints, 2 * BREATH / 30);
    advanceFrames(1);
    EXPECT_EQ(pixel({0, 0}), 0x8CB7E8u) << "dark again after one breath";
}

} // namespace
