/*
 * Tests the control bar, the time bar, the avatar and the flip card on the shared MediaFixture.
 * Time is moved by hand, so running clocks and half-finished turns can be checked at exact
 * moments, and avatar pictures come from the fixture's server.
 */
#include "MediaFixture.h"
#include "platform/graphics/Images.h"
#include "widgets/anim/FlipCard.h"
#include "widgets/ui/media/ZdControlBar.h"
#include "widgets/ui/media/ZdTimeBar.h"
#include "widgets/ui/tiles/ZdAvatarHolder.h"

namespace vistrel {
namespace {

using BarsAndCardsTest = MediaFixture;
using testing::ElementsAre;

TEST_F(BarsAndCardsTest, TheMarkerSeeksOnlyWhenItIsReleased)
{
    const auto bar = show(make<ZdControlBar>({.icons = icons}), {100, 200});
    std::vector<double> seeks;
    bar->addCallbacks({.onSeek = {unowned, [&](double time) { seeks.push_back(time); }}});
    bar->update(83500, 245000);
    // Fractions of a second are cut off: 83500 ms is shown as 1:23, and 245000 ms is 4:05.
    EXPECT_TRUE(findByText("00:01:23 / 00:04:05"));
    saveScreenshot("controlBar");

    // The marker's track starts at 60 and is 331 long, so at 83500 of 245000 the marker is 112
    // along it, at x 172 in the bar.
    press(bar->localToGlobal({60 + 331 * 83500 / 245000, -4})); // NOLINT(bugprone-integer-division): a whole pixel
    moveTo({1000, 500});
    advanceFrames(3);
    // An update during the drag must neither cause a seek nor take the marker from the pointer.
    // The release far to the right of the bar then seeks to the end, 245000.
    bar->update(84000, 245000);
    EXPECT_TRUE(seeks.empty());
    release({1000, 500});
    EXPECT_THAT(seeks, ElementsAre(245000));
}

TEST_F(BarsAndCardsTest, TheTimeBarFollowsTheClockButNotThroughAPause)
{
    int finished = 0;
    const auto bar = show(make<ZdTimeBar>({.width = 300, .onFinished = {unowned, [&] { ++finished; }}}), {20, 20});
    bar->setTime(3600000);
    bar->startTimer();
    // A full hour is shown as 00 minutes and 00 seconds.
    EXPECT_EQ(shownTexts().count("00"), 2);
    // One jump of the clock leaves 307 seconds, or 05:07, so the bar has to read the clock and not
    // count frames. The ten seconds during the pause take nothing away.
    Clock::advance(3600000 - 307000);
    advanceFrames();
    bar->pauseTimer();
    advance(10s);
    bar->continueTimer();
    advanceFrames();
    EXPECT_THAT(shownTexts(), ElementsAre("05", "07", ":"));
    saveScreenshot("timeBar");
    bar->setBoxLess(true);
    advanceFrames();
    EXPECT_THAT(shownTexts(), ElementsAre("05:07"));
    Clock::advance(307000);
    // Three frames pass after the end, yet onFinished may run only once.
    advanceFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bar->active());
}

TEST_F(BarsAndCardsTest, AnAvatarShowsInitialsOrTheLatestPicture)
{
    // A name of four letters is kept whole and one of five gives its first letter as a capital.
    // Several words give the first and last initial: ab cd ef becomes AE.
    const std::pair<QString, QString> names[] = {{"abcd", "abcd"}, {"abcde", "A"},   {"ab cd ef", "AE"},
                                                 {"ab cd ", "A"},  {"ab  cd", "A "}, {"ab\ncde", ""},
                                                 {"", ""}};
    for (const auto& [name, initials] : names)
        EXPECT_EQ(ZdAvatarHolder::initialsOf(name), initials);

    server.answer = [](const auto& request) {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The picture is sent with the 404 as well, so it is the status that must keep it from
        // being shown.
        return TestServer::Reply{Images::encodePng(picture), request.target == "/red" ? 200 : 404};
    };
    const auto avatar = show(make<ZdAvatarHolder>(60, 60));
    avatar->updateAvatar("Wil Wolf", 2, server.address("/red"));
    ASSERT_TRUE(waitFor([&] { return pixel({30, 30}) == 0xFF0000; }));
    // The picture is twice as wide as high, so even at the full width of 60 it covers only y 15 to
    // 45, and this point stays free.
    EXPECT_EQ(pixel({30, 5}), 0xCCCCCCu);

    avatar->updateAvatar("Wil Wolf", 2, server.address("/red"));
    // Replaces the request for the red picture before its reply is in. As its own picture fails,
    // the initials WW on their colour have to appear.
    avatar->updateAvatar("Wim Weg", 1, server.address("/gone"));
    ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    EXPECT_EQ(pixel({2, 20}), Rgb(107 << 16 | 87 << 8 | 113));
    EXPECT_LE(findByText("WW")->width(), 50);
}

TEST_F(BarsAndCardsTest, ACardTurnsInPlaceAndMayBeDestroyedMidway)
{
    const auto face = [](Rgb color) {
        const auto sprite = make<Sprite>();
        sprite->graphics().fillRect({0, 0, 100, 100}, color);
        return sprite;
    };
    const auto card = show(make<FlipCard>({.front = face(0xFF0000), .back = face(0x0000FF)}), {200, 0});
    for (const Rgb next : {0x0000FF, 0xFF0000}) {
        click(card);
        advance(300ms);
        // A click during the turn is ignored; otherwise the card would not end up on the next
        // side.
        click(card);
        EXPECT_EQ(pixel({150, 50}), next);
        // The card covers x 100 to 200 when at rest. Halfway through the turn it is narrower, so
        // the background shows at its left edge while the middle already has the new face.
        EXPECT_EQ(pixel({102, 50}), 0xCCCCCCu);
        advance(250ms);
        EXPECT_EQ(card->getBounds(), QRectF(-100, 0, 100, 100));
    }
    card->flipToBack();
    card->destroy();
    advance(1s);
    // The card was destroyed before the turn reached the back, and the second that passed must not
    // finish it.
    EXPECT_EQ(card->currentSide(), FlipCard::Side::Front);
}

} // namespace
} // namespace vistrel
