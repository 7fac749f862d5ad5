/*
 * Runs balloons and confetti on the test stage by stepping time and frames, and checks movement,
 * callbacks and clean-up. A balloon fades in by time, rises by its speed each frame, and reports
 * through its callback when it is pressed or has floated out at the top; the owner decides about a
 * restart, and without a callback the balloon restarts itself. Start values and dots are random,
 * so the tests check ranges or repeat. The fixture records each callback and keeps the confetti
 * layer below the balloons.
 */
#include "platform/display/Shape.h"
#include "platform/library/MovieClip.h"
#include "support/StageTest.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/objectTypes/rewards/Balon.h"
#include "toolFramework/objectTypes/rewards/Confettie.h"

namespace vistrel {

namespace {

// The tests look up the clip by the name "back"; its six frames differ in colour alone. The
// circles are centred on the origin, so a balloon's position is its middle.
const char* const BALLOON = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="rewardsTest_ballon">
    <g data-name="back">
      <circle data-frame="1" cx="0" cy="0" r="30" fill="#f00"/>
      <circle data-frame="2" cx="0" cy="0" r="30" fill="#0f0"/>
      <circle data-frame="3" cx="0" cy="0" r="30" fill="#00f"/>
      <circle data-frame="4" cx="0" cy="0" r="30" fill="#ff0"/>
      <circle data-frame="5" cx="0" cy="0" r="30" fill="#0ff"/>
      <circle data-frame="6" cx="0" cy="0" r="30" fill="#f0f"/>
    </g>
  </symbol>
</svg>)";

/// One call of a balloon's callback.
struct Burst {
    Ref<balon> balloon;
    // Empty when the balloon was pressed, and its position when it left at the top.
    std::optional<QPointF> at;
};

class Rewards : public StageTest {
protected:
    Ref<balon> balloon(bool withCallback = true)
    {
        const auto made =
            make<balon>(library->instanceClip("rewardsTest_ballon"),
                        withCallback ? balon::BurstCallback{unowned,
                                                            [this](const Ref<balon>& which, std::optional<QPointF> at) {
                                                                bursts.push_back({which, at});
                                                            }}
                                     : nullptr);
        return tool->addChild(made);
    }

    // Lists the dots in child order. The confetti test relies on this to match a dot with its
    // start after a second burst was added.
    std::vector<Ref<Shape>> dots() const
    {
        std::vector<Ref<Shape>> found;
        for (const auto& child : layer->children())
            if (const auto dot = as<Shape>(child.get()))
                found.push_back(dot);
        return found;
    }

    Ref<AssetLibraryLoader> library = make<AssetLibraryLoader>(QByteArray(BALLOON));
    Ref<Sprite> tool = show(make<Sprite>());
    // Initialised after tool, which it needs, and added before any balloon, so balloons lie above
    // it and get their clicks.
    Ref<confettie> layer = tool->addChild(make<confettie>());
    std::vector<Burst> bursts;
};

TEST_F(Rewards, APressedBalloonCallsBackAloneAndTheOwnersRestartPutsItAtTheBottom)
{
    const auto rising = balloon();
    rising->setX(300);
    rising->start();
    EXPECT_TRUE(rising->visible());
    // Long enough for the fade to end, so what is measured next is the rise alone.
    advance(1s);
    EXPECT_DOUBLE_EQ(rising->alpha(), 1);
    const double startY = rising->y();
    const double speed = rising->speed;
    advanceFrames(10);
    // Up means a smaller y, and each frame takes off one speed.
    EXPECT_NEAR(rising->y(), startY - 10 * speed, 1e-6);

    click(centerOf(rising));
    ASSERT_EQ(bursts.size(), 1U);
    EXPECT_EQ(bursts[0].balloon, rising);
    EXPECT_FALSE(bursts[0].at);

    // The start values are random, so the ranges are tried twenty times. Size follows speed: 2
    // gives a scale of 0.7 and 6 gives 0.9, so faster balloons are larger.
    for (int restart = 0; restart < 20; ++restart) {
        rising->setStartParams();
        EXPECT_GE(rising->y(), 495);
        EXPECT_LT(rising->y(), 545);
        EXPECT_GE(rising->speed, 2);
        EXPECT_LT(rising->speed, 8);
        EXPECT_NEAR(rising->scaleX(), 0.7 + (rising->speed - 2) * 0.05, 1e-9);
        EXPECT_EQ(rising->scaleX(), rising->scaleY());
        const auto back = rising->find<MovieClip>("back");
        EXPECT_GE(back->currentFrame(), 1);
        EXPECT_LE(back->currentFrame(), balon::COLOURS);
    }
}

TEST_F(Rewards, ABalloonAboveTheTopCallsBackWithItsPositionOnceItsOwnerRestartsIt)
{
    const auto rising =
        make<balon>(library->instanceClip("rewardsTest_ballon"),
                    balon::BurstCallback{unowned, [&](const Ref<balon>& which, std::optional<QPointF> at) {
                                             bursts.push_back({which, at});
                                             // Restarting inside the callback puts the balloon
                                             // back at the bottom before the next frame, so it is
                                             // reported once. The position passed in still tells
                                             // where it left.
                                             which->setStartParams();
                                         }});
    tool->addChild(rising);
    rising->start();
    // The limit ends the loop if no callback comes. Even at the slowest speed of 2, 400 frames
    // rise 800 pixels, more than the way from the bottom to above the top.
    for (int frame = 0; frame < 400 && bursts.empty(); ++frame)
        advanceFrames(1);
    ASSERT_EQ(bursts.size(), 1U);
    ASSERT_TRUE(bursts[0].at);
    EXPECT_LT(bursts[0].at->y(), 0);
    advanceFrames(1);
    EXPECT_EQ(bursts.size(), 1U);
    EXPECT_GT(rising->y(), 400);
}

TEST_F(Rewards, ABalloonWithoutCallbackStartsAgainOnceWhollyAboveTheTop)
{
    const auto rising = balloon(false);
    rising->start();
    // Holds the smallest y seen, which is the highest point reached. With y back above 400 it
    // shows that the balloon went over the top and started again.
    double lowest = 0;
    for (int frame = 0; frame < 400; ++frame) {
        advanceFrames(1);
        lowest = std::min(lowest, rising->y());
        if (rising->y() > 400 && lowest < 0)
            break;
    }
    EXPECT_LT(lowest, -rising->height() + 8 + 1);
    EXPECT_GT(rising->y(), 400);
    click(centerOf(rising));
    EXPECT_TRUE(bursts.empty());
}

TEST_F(Rewards, AStoppedBalloonIsHiddenStillAndShowsAtOnceWhenStartedLater)
{
    const auto rising = balloon();
    rising->stopAnimating();
    EXPECT_FALSE(rising->visible());
    // The fade goes by time and also runs while hidden, so a balloon started late is opaque at
    // once, but its position must stay the same.
    advance(2s);
    const double y = rising->y();
    advanceFrames(5);
    EXPECT_EQ(rising->y(), y);
    EXPECT_DOUBLE_EQ(rising->alpha(), 1) << "the fade ran while hidden";

    rising->start();
    // A second start must not add a second frame handler, which would move the balloon by twice
    // its speed per frame.
    rising->start();
    advanceFrames(1);
    const double afterOne = rising->y();
    advanceFrames(1);
    EXPECT_NEAR(afterOne - rising->y(), rising->speed, 1e-9) << "one frame handler only";
    rising->stopAnimating();
    click(centerOf(rising));
    EXPECT_TRUE(bursts.empty()) << "a hidden balloon takes no press";

    rising->destroy();
    EXPECT_EQ(rising->numChildren(), 0);
    // There is nothing to compare here; the frames have to pass without a handler reaching for the
    // emptied balloon.
    advanceFrames(3);
}

TEST_F(Rewards, ConfettiDotsFlyUnderGravityShrinkAndAreGoneWhenTheirLifeEnds)
{
    // A count of zero or less makes no dots.
    layer->burstConfetti(400, 300, 0);
    layer->burstConfetti(400, 300, -5);
    EXPECT_TRUE(dots().empty());

    EXPECT_EQ(layer->myColors().size(), 10U);
    EXPECT_EQ(layer->myColors().front(), 0xFF3700U);
    // Leaves one colour in place of the ten default ones.
    layer->setMyColors({0x123456});
    layer->burstConfetti(400, 300, 30, 2, 200);
    ASSERT_EQ(dots().size(), 30U);
    std::vector<std::pair<QPointF, double>> starts;
    for (const auto& dot : dots()) {
        EXPECT_NEAR(dot->x(), 400, 30);
        EXPECT_NEAR(dot->y(), 300, 30);
        EXPECT_GE(dot->scaleX(), 0.5);
        // Measured in the dot's own coordinates, so its scale does not count: the radius is 5 to
        // 19, with half a pixel of room.
        const QRectF bounds = dot->getBounds(dot);
        EXPECT_GE(bounds.width() / 2, 5 - 0.5);
        EXPECT_LE(bounds.width() / 2, 19 + 0.5);
        starts.push_back({dot->position(), dot->scaleX()});
    }
    advance(0.5s);
    // These dots come after the first thirty in child order, so the indexes into starts stay
    // valid.
    layer->burstConfetti(100, 100, 10, 2, 200);
    EXPECT_EQ(dots().size(), 40U);
    advance(0.5s);
    // After a second each dot of the first burst has fallen 200 pixels more than its throw alone takes it, and its
    // throw is at most 300 pixels a second.
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const auto dot = dots().at(index);
        const QPointF moved = dot->position() - starts[index].first;
        // Takes off the 200 pixels of fall, so the length that is left is the throw alone, from
        // 100 to 300 with 2 pixels of room.
        const double thrown = std::hypot(moved.x(), moved.y() - 200);
        EXPECT_GE(thrown, 100 - 2);
        EXPECT_LE(thrown, 300 + 2);
        EXPECT_LT(dot->scaleX(), starts[index].second);
    }
    // The first burst is now 2.05 seconds old and past its life of 2. The second is 1.55 seconds
    // old and still flying until the next half second has passed.
    advance(1.05s);
    EXPECT_EQ(dots().size(), 10U) << "the first burst is gone two seconds after it";
    advance(0.5s);
    EXPECT_TRUE(dots().empty());

    layer->burstConfetti(0, 0, 50, 0.8, 200);
    // Let go while all fifty dots are still in flight. Their movement has to run on to the end of
    // its 0.8 seconds and remove them.
    layer->destroy();
    advance(0.85s);
    EXPECT_TRUE(dots().empty()) << "dots in flight finish after the layer is let go";
}

} // namespace

} // namespace vistrel
