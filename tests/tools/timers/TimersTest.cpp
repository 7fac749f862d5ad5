/*
 * Drives the classroom timers the way a user does: a test places a tool by its number, clicks or
 * drags on it, lets time pass with advance(), then reads the digits, hand, colours or sound. The
 * fixture holds the placed tool in host, and its helpers turn points of the tool or dial into
 * points on the stage. Elapsed time adds up across a test, so each expectation depends on the
 * advances before it. Many tests check just before and just after the moment a count should end,
 * and several reopen the tool midway to see that its state survives.
 */
#include "board/controller/UIController.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "toolFramework/ToolAppBase.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "toolFramework/timers/digitalTimer.h"
#include "tools/timers/ColorTimer.h"
#include "tools/timers/TimeTimer.h"
#include "tools/timers/TimerSetup.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QJsonDocument>

#include <cmath>

namespace vistrel {
namespace {

using testing::ElementsAre;

class Timers : public ToolTest {
protected:
    void open(int id)
    {
        // The second that follows lets the tool settle before a test looks for its parts.
        host = placeTool(id);
        advance(1s);
    }
    void push(const QString& text) { click(findByText(text)); }
    void step(std::initializer_list<const char*> buttons)
    {
        for (const char* name : buttons)
            click(findByName(name));
    }
    QString display() const { return find<SegmentDigits>()->text(); }
    // Any active channel counts as the gong, so a sound left from an earlier step would also make
    // this true.
    bool gongSounds() const { return !SoundChannel::active().empty(); }
    QPointF onTool(QPointF point) const { return host->tool()->localToGlobal(point); }

    /// In the frame of the tool, about the dial's centre.
    QPointF onDial(QPointF point) const { return find<ZdValueContainerCircle>()->parent()->localToGlobal(point); }
    // The label must match the text as shown, and the target is measured from the dial's centre.
    // It goes through the parent of the wedge container because the container itself turns with
    // the length of the chain.
    void addWedge(const QString& minutes, QPointF to)
    {
        // The dial has these numbers too, but lies behind the toolbox.
        drag(centerOf(findByText(minutes)), onDial(to));
        advance(1s);
    }
    // A wedge's value is a part of an hour, so 7.5 minutes is 0.125 and gives 450. Rounding keeps
    // values such as a third of an hour from losing a second.
    std::vector<int> chain() const
    {
        std::vector<int> seconds;
        for (const auto& wedge : find<ZdValueContainerCircle>()->currentItems())
            seconds.push_back(int(std::lround(wedge->value() * 3600)));
        return seconds;
    }

    // Tests that reopen the tool store the result here again, so that later lookups reach the new
    // one.
    Ref<StageObjectTool> host;
};

TEST_F(Timers, TheDigitsCarryAndStopAtBothEnds)
{
    open(419);
    step({"+60", "-10"});
    EXPECT_EQ(display(), "00:00:50");
    saveScreenshot("timer-419-setup");
    step({"-3600"});
    EXPECT_EQ(display(), "00:00:00");
    // With zero on the display Start has no effect, so no Pause button appears.
    push("Start");
    EXPECT_FALSE(findByText("Pause"));
    // Eleven presses add 110 hours, which is past what the digits can show.
    for (int clicks = 0; clicks < 11; ++clicks)
        step({"+36000"});
    EXPECT_EQ(display(), "99:59:59");
}

TEST_F(Timers, TheDigitalCountSurvivesAPauseAndReopening)
{
    open(419);
    step({"+10"});
    push("Start");
    advance(900ms);
    EXPECT_EQ(display(), "00:00:10");
    advance(600ms);
    EXPECT_FALSE(find<SegmentDigits>()->colonsLit());
    push("Pause");
    // Paused time must not count: 1.5 s before the pause and 3 s after it make 4.5 s, which reads
    // as 6 of the 10 seconds.
    advance(20s);
    push("Resume");
    advance(3s);
    host = reopen(host);
    EXPECT_EQ(display(), "00:00:06");
    // Now 10.5 s have run. The digits are at zero already, but the gong comes only within the next
    // second.
    advance(6s);
    EXPECT_EQ(display(), "00:00:00");
    EXPECT_FALSE(gongSounds());
    advance(1s);
    EXPECT_TRUE(gongSounds() && findByText("Start"));
}

// Behind the start screen the lesson is out of sight: a count in it neither runs on nor ends there.
TEST_F(Timers, TheCountWaitsWhileTheBoardIsBehindTheStartScreen)
{
    open(419);
    step({"+10"});
    push("Start");
    advance(900ms);
    app->setVisible(false);
    advance(20s);
    EXPECT_FALSE(gongSounds());
    app->setVisible(true);
    // Only 0.9 s and this second count, 1.9 s in all; the 20 s out of sight are left out.
    advance(1s);
    EXPECT_EQ(display(), "00:00:09");
    EXPECT_TRUE(findByText("Pause"));

    // At the program's start the board is hidden before a lesson named at launch is read: that one waits as well.
    app->Sprite::setVisible(false);
    host = reopen(host);
    advance(20s);
    app->setVisible(true);
    advance(1s);
    EXPECT_EQ(display(), "00:00:08");
    EXPECT_FALSE(gongSounds());
}

TEST_F(Timers, TheSandRunsAndTheGongWaitsForTheToolsReturn)
{
    open(421);
    step({"+10"});
    saveScreenshot("timer-421-setup");
    push("Start");
    advance(5070ms);
    saveScreenshot("timer-421");
    push("Pause");
    // About half of the 10 seconds is gone. The upper sand is scaled to the square root of a half,
    // the lower sand to a half.
    EXPECT_NEAR(host->find("zandBoven")->scaleY(), 0.707, 0.05);
    EXPECT_NEAR(host->find("zandOnder")->scaleY(), 0.5, 0.05);
    EXPECT_FALSE(findByName("zandAnim"));
    push("Resume");

    app->myUIcontroller->undo();
    // The count passes its 10 seconds while the tool is undone. The gong must sound as soon as
    // redo brings the tool back, with no further advance.
    advance(6s);
    EXPECT_FALSE(gongSounds());
    app->myUIcontroller->redo();
    EXPECT_TRUE(gongSounds());
    host = reopen(host);
    EXPECT_EQ(display(), "00:00:10");
}

TEST_F(Timers, TheRoundWedgeWarnsOfTheEnd)
{
    open(420);
    step({"+60"});
    push("Start");
    // The waits add up to 45, 50, 56 and 61 s of the 60, so the last colour must stay after the
    // end. The first entry spells out std::pair because the list takes its type from it.
    for (const auto& [time, color] : {std::pair{45s, 0x9AE900u}, {5s, 0xFFC300u}, {6s, 0xFF5B00u}, {5s, 0xFF5B00u}}) {
        advance(time);
        EXPECT_EQ(pixel(onTool({190, 143})), color);
        if (color == 0x9AE900u)
            saveScreenshot("timer-420");
    }
    EXPECT_TRUE(gongSounds() && findByText("Start"));
}

TEST_F(Timers, WedgesFormAChainOfAtMostAnHour)
{
    open(501);
    const QPointF place = host->position();
    addWedge("30", {-50, 0});
    addWedge("7.5", {-5, -80});
    addWedge("15", {80, 0});
    // Order follows the place on the dial, not the order of dropping. The chain ends at twelve and
    // is 52.5 minutes long, so it starts 45 degrees past twelve.
    EXPECT_THAT(chain(), ElementsAre(900, 1800, 450));
    saveScreenshot("timer-501");
    // Another 20 minutes would make 72.5, more than the hour, so this wedge is not taken. The next
    // drag grabs the 30 minute wedge, which spans 135 to 315 degrees, and pulls it off the dial.
    addWedge("20", {0, 50});
    drag(onDial({-60, 20}), onDial({-400, 0}));
    advance(1s);
    EXPECT_THAT(chain(), ElementsAre(900, 450));
    // The toolbox still has one wedge of each size, and two lie on the dial; the refused and the
    // removed wedge leave nothing behind.
    EXPECT_EQ(findAll<ValueItemWedge>().size(), ColorClockDocClass_501::MINUTE_SIZES.size() + 2);
    EXPECT_EQ(host->position(), place);
}

TEST_F(Timers, TheWedgesReadWithTheGermanDecimalComma)
{
    UserConfig::locale = "de_DE";
    open(501);
    EXPECT_FALSE(findByText("7.5"));
    addWedge("7,5", {-5, -80});
    EXPECT_THAT(chain(), ElementsAre(450));
    EXPECT_TRUE(findByText("2,5"));
}

TEST_F(Timers, AReopenedChainKeepsItsOrderAndRunsItsWholeLength)
{
    open(501);
    addWedge("5", {-5, -80});
    // This drop point put a wedge first in the chain of the earlier test. Here the chain starts at
    // 330 degrees, so the point is nearer to its end and the wedge comes last.
    addWedge("7.5", {80, 0});
    host = reopen(host);
    EXPECT_THAT(chain(), ElementsAre(300, 450));
    // The hand points at the start of the chain, 12.5 minutes before twelve, where the chain ends.
    EXPECT_NEAR(host->find("wijzer")->rotation(), -75, 0.5);
    EXPECT_NEAR(find<ZdValueContainerCircle>()->rotation(), -75, 0.5);
    push("Start");
    advance(749s);
    EXPECT_FALSE(gongSounds());
    advance(2s);
    EXPECT_TRUE(gongSounds() && findByText("Start"));
}

TEST_F(Timers, APausedChainRunsOutAfterReopening)
{
    open(501);
    addWedge("2.5", {-5, -50});
    push("Start");
    advance(100s);
    push("Pause");
    host = reopen(host);
    // Of 150 seconds 50 are left, and at 6 degrees a minute that is 5 degrees before twelve.
    EXPECT_NEAR(host->find("wijzer")->rotation(), -5, 0.2);
    push("Resume");
    // This time the tool is reopened while it runs, and the remaining 50 seconds must go on from
    // there.
    host = reopen(host);
    advance(49s);
    EXPECT_FALSE(gongSounds());
    advance(2s);
    EXPECT_TRUE(gongSounds() && findByText("Start"));
}

// A paused state that holds no record of the count has the hand where the count would start.
TEST_F(Timers, APausedChainWithoutItsCountHasTheHandAtItsStart)
{
    host = onceReady(readTool(501, QJsonDocument::fromJson(R"({"version":1,"timerSet":1350,"paused":true,)"
                                                           R"("itemValues":[[0.25,2.2],[0.125,2.2]]})")
                                       .object()));
    // The first pass checks the hand right after loading, the second that it stays put while
    // paused.
    for (const auto wait : {0s, 3s}) {
        advance(wait);
        EXPECT_NEAR(host->find("wijzer")->rotation(), -135, 0.5) << "22.5 minutes before twelve";
    }
    saveScreenshot("timer-501-paused");
    push("Resume");
    advance(1349s);
    EXPECT_FALSE(gongSounds());
    advance(2s);
    EXPECT_TRUE(gongSounds());
}

// Without a time of its own, or with one that is refused, a paused chain counts what it holds, where Resume ended at
// once.
TEST_F(Timers, APausedChainWithoutItsTimeRunsTheChain)
{
    for (const char* timeSet : {"", R"("timerSet":-1,)", R"("timerSet":"none",)", R"("timerSet":0,)"}) {
        host = onceReady(readTool(501, QJsonDocument::fromJson(QByteArray(R"({"version":1,"paused":true,)") + timeSet +
                                                               R"("itemValues":[[0.25,2.2],[0.125,2.2]]})")
                                           .object()));
        EXPECT_NEAR(host->find("wijzer")->rotation(), -135, 0.5) << timeSet << " 22.5 minutes before twelve";
        push("Resume");
        advance(1349s);
        EXPECT_FALSE(gongSounds()) << timeSet;
        advance(2s);
        EXPECT_TRUE(gongSounds()) << timeSet;
        // The tool is removed and time passes, so that this round's gong cannot be taken for one
        // in the next round.
        host->destroy();
        advance(10s);
    }
}

// The seconds last set are bounded by the dial's hour, so that a state set far beyond it still runs its hour.
TEST_F(Timers, APausedChainSetPastTheHourRunsTheHour)
{
    host = onceReady(readTool(501, QJsonDocument::fromJson(R"({"version":1,"timerSet":4000000,"paused":true,)"
                                                           R"("itemValues":[[0.5,2.2],[0.5,2.2]]})")
                                       .object()));
    // A whole hour is a full turn, so the remainder accepts 0 and -360 degrees alike.
    EXPECT_NEAR(std::remainder(host->find("wijzer")->rotation(), 360), 0, 0.5) << "a whole hour before twelve";
    push("Resume");
    advance(3599s);
    EXPECT_FALSE(gongSounds());
    advance(2s);
    EXPECT_TRUE(gongSounds());
}

TEST_F(Timers, TheDialIsSetByItsHand)
{
    // Time grows to the left from twelve. Just left of it gives 30 seconds, not zero, and just
    // right of it gives the full hour.
    for (const auto& [point, seconds] : {std::pair{QPointF(-1, -100), 30}, {{0, 100}, 1800}, {{1, -100}, 3600}})
        EXPECT_EQ(TimeTimerDocClass_507::secondsAt(point), seconds);

    open(507);
    // The play button sits at the dial's centre, so this point serves both for clicking and for
    // measuring where the hand is.
    const QPointF center = centerOf(findByName(Icons::ICONPLAY)), place = host->position();
    drag(center - QPointF(0, 66), center - QPointF(90, 1));
    EXPECT_EQ(display(), "15:00");
    EXPECT_EQ(host->position(), place);
    saveScreenshot("timer-507");

    // The hand now points left, so it is picked up there. Dropped just left of twelve, it sets 30
    // seconds.
    drag(center - QPointF(66, 0), center - QPointF(1, 90));
    click(center);
    advance(10500ms);
    click(center);
    host = reopen(host);
    // After 10.5 s there are 19.5 left, shown rounded up.
    EXPECT_EQ(display(), "00:20");
    click(center);
    advance(21s);
    EXPECT_EQ(display(), "00:00");
    EXPECT_TRUE(gongSounds());
    EXPECT_FALSE(findByName(Icons::ICONPLAY).as<ZdButton>()->buttonEnabled());
}

TEST_F(Timers, TheCountdownClipReportsEachSecondAndItsEnd)
{
    open(419);
    const auto clip = show(make<digitalTimer>(ClassSpace::get("digitalTimer_clip").create()), {100, 20});
    step({"d6min"});
    EXPECT_EQ(clip->find<TextField>("uren2")->text(), "9");

    std::vector<int> reported;
    clip->addEventListener(digitalTimerEvent::DIGITALTIMERCHANGED,
                           {unowned, [&](digitalTimerEvent& event) { reported.push_back(event.timeInSeconds); }});
    clip->updateOnEveryTick = false;
    clip->setNewTime(0, 0, 3);
    clip->startTimer();
    EXPECT_FALSE(findByName("d6min"));
    advance(5s);
    // Setting the time reports nothing, and neither does the starting value 3. Reports stop at 0
    // although two more seconds pass.
    EXPECT_THAT(reported, ElementsAre(2, 1, 0));
    EXPECT_TRUE(findByName("d6min"));
}

} // namespace
} // namespace vistrel
