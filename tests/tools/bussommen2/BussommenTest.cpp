/*
 * Plays rides of tool 574 through clicks, presses and passing time, and checks the stops, counts,
 * sum line, prompts, sounds and saved state that come of them. A test places the tool, waits in
 * open until it is built and in arrive until the bus stands at a stop; board, alight and drive
 * then carry the ride on. Stops count from 0 and platforms from 1, so the children of
 * currentStop() 0 wait on platform(1). Seeding Random before the tool is placed keeps the drawn
 * rides repeatable. The fixture holds the placed tool in host, which a test must renew whenever it
 * reopens the tool.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Sound.h"
#include "tools/bussommen2/BusPeople.h"
#include "tools/bussommen2/BusScene.h"
#include "tools/bussommen2/BussommenDocClass_574.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdInfoDialog.h"

#include <set>

namespace vistrel {
namespace {

using Tool = BussommenDocClass_574;

// The waits throw when their time runs out instead of recording a failed expectation, so a test
// ends there and does not go on clicking at a bus that never came.
class Bussommen : public ToolTest {
protected:
    // Takes the host as an argument because a reopened tool has to be waited for in the same way
    // as a new one; any earlier tool reference then belongs to the old host.
    Ref<Tool> open(const Ref<StageObjectTool>& host)
    {
        const auto tool = host->tool().as<Tool>();
        if (!waitFor([&] { return tool->built(); }))
            throw std::runtime_error("The bus never comes");
        return tool;
    }
    // Gives a tool whose bus already stands at stop 0, ready for board. The host is kept in the
    // fixture, so the test can still save, reopen or destroy it.
    Ref<Tool> start()
    {
        host = placeTool(574);
        const auto tool = open(host);
        arrive(tool);
        return tool;
    }
    // The current stop is negative until the bus has reached its first one, so an idle tool alone
    // is not enough. After a change that restarts the ride this waits for the new arrival, which
    // works because the restart makes the tool busy or takes its stop away.
    void arrive(const Ref<Tool>& tool)
    {
        if (!waitFor([&] { return !tool->busy() && tool->currentStop() >= 0; }))
            throw std::runtime_error("The bus never stops");
    }
    Ref<ZdButton> button(const char* name) const { return findByName(name).as<ZdButton>(); }
    /// The children of a row that stand nearest the door.
    static Ref<person2> nearest(const Ref<persons2>& row) { return row->getPersonArray().back(); }
    // The platform counts from 1. The nearest child is looked up anew for each click, since the
    // one clicked before has set off. The clicks follow each other without a pause, so several
    // children may walk at once, and one wait at the end covers them all.
    void board(const Ref<Tool>& tool, int platform, int people)
    {
        for (int count = 0; count < people; ++count)
            click(nearest(tool->platform(platform))->localToGlobal({32, 60}));
        if (!waitFor([&] { return !tool->busy(); }))
            throw std::runtime_error("Nobody reaches the bus");
    }
    // Clicks the first person on the bus each time, with a pause before each click and none after
    // the last. That suffices for the checks that follow, as someone getting off is counted on the
    // click. With 0 people nothing is clicked and no time passes.
    void alight(const Ref<Tool>& tool, int people)
    {
        for (int count = 0; count < people; ++count) {
            advance(0.6s);
            click(tool->bus()->busPersons->getPersonArray().front()->localToGlobal({32, 40}));
        }
    }
    // The button is given by name, "volgendeHalte" for the next stop or "eindHalte" for the end
    // stop. It must be enabled, which in practice needs the right number on board first. The stop
    // is read before the click, so that the wait sees it grow.
    void drive(const Ref<Tool>& tool, const char* which)
    {
        const int from = tool->currentStop();
        click(button(which));
        if (!waitFor([&] { return tool->currentStop() > from; }))
            throw std::runtime_error("The bus never leaves");
        advance(0.6s);
    }
    static int frameOf(const Ref<person2>& person) { return person->character()->currentFrame(); }
    /// The end of the address of each sound that plays.
    static QStringList sounding()
    {
        QStringList names;
        // Drops the query and keeps the last two parts of the path: an address ending in
        // "/en_GB/3personen_in.ogg?v" gives "/en_GB/3personen_in.ogg". The folder stays in, so a
        // sound in the wrong language shows up too.
        for (const auto& channel : SoundChannel::active())
            if (channel->playing())
                names.append("/" + channel->sound()->url().section('?', 0, 0).section('/', -2));
        return names;
    }
    // Called just before an action whose sounds are counted, so that what still plays from the
    // ride is not counted with them.
    static void hush()
    {
        for (const auto& channel : SoundChannel::active())
            channel->stop();
    }

    // The tool placed last. Tests that place several tools destroy this one before they assign the
    // next.
    Ref<StageObjectTool> host;
};

TEST_F(Bussommen, TheBusComesAndChildrenGetOnAndOffUntilTheEndStop)
{
    Random::seed(1);
    host = placeTool(574);
    const auto tool = host->tool().as<Tool>();
    // Loading may be over before the first look at the tool, so either outcome is right here; only
    // a tool that is neither built nor showing its dialog fails.
    EXPECT_TRUE(tool->built() || tool->loadingDialog()->visible());
    open(host);
    EXPECT_FALSE(tool->loadingDialog()->visible());
    // It drives in from the left.
    EXPECT_LT(tool->bus()->x(), 135);
    arrive(tool);
    EXPECT_EQ(tool->bus()->x(), 135);
    EXPECT_EQ(tool->bus()->doors()->currentFrame(), 10);
    EXPECT_TRUE(tool->nextButton()->visible());
    EXPECT_FALSE(tool->endButton()->visible());
    // A set drops duplicates, so four entries after four platforms mean that no two groups of
    // children look alike.
    std::set<int> looks;
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(tool->platform(number)->personCount(), 10);
        looks.insert(tool->platform(number)->characterType());
    }
    EXPECT_EQ(looks.size(), 4u);
    EXPECT_EQ(tool->platform(1)->tile(0)->name(), "gray");
    advance(1s);
    saveScreenshot("bussommen-arrived-en");

    // Three get on; while one walks, the buttons wait.
    const auto walker = nearest(tool->platform(1));
    click(walker->localToGlobal({32, 60}));
    EXPECT_TRUE(walker->isMoving());
    EXPECT_FALSE(tool->nextButton()->buttonEnabled());
    EXPECT_FALSE(tool->againButton()->buttonEnabled());
    advance(0.5s);
    // The walk has two legs: to the right until the child is level with the door, then up into the
    // bus. Half a second falls in the first leg and a full second in the second.
    EXPECT_EQ(walker->state(), person2::WALKINGRIGHT);
    saveScreenshot("bussommen-walking-en");
    advance(0.5s);
    EXPECT_EQ(walker->state(), person2::WALKINGTOP);
    EXPECT_EQ(walker->x(), persons2::DOOR.x());
    // A setting changed meanwhile changes its control, and the ride goes on with its own bus.
    click(button("settings"));
    // The control reacts at once, as the taller flyout shows, but practice() still answers for the
    // ride under way because a child is walking. The second click takes the tick away again, and
    // the choice of twenty seats waits in the same way, leaving ten.
    click(findByName("oefenen"));
    EXPECT_EQ(tool->settingsFlyout()->windowHeight(), 180 + 5);
    EXPECT_FALSE(tool->practice());
    EXPECT_TRUE(walker->isMoving());
    click(findByName("oefenen"));
    click(findByName("radio20"));
    EXPECT_EQ(tool->seats(), 10);
    board(tool, 1, 2);
    // The walker and the two sent after it make three, although the settings were changed while it
    // was on its way.
    EXPECT_EQ(tool->ride().counts.at(0), 3);
    EXPECT_EQ(tool->bus()->busPersons->getPersonArray().size(), 3u);
    EXPECT_EQ(frameOf(tool->bus()->busPersons->getPersonArray().front()), 50);
    EXPECT_TRUE(tool->nextButton()->buttonEnabled());
    // The freed spots show their colours: spots 7 to 9 of the first group's second half are yellow.
    for (const int spot : {7, 8, 9})
        EXPECT_EQ(tool->platform(1)->tile(spot)->name(), "yellow");

    drive(tool, "volgendeHalte");
    EXPECT_EQ(tool->currentStop(), 1);
    EXPECT_EQ(tool->paralax()->scrollX(), 2600);
    // A platform offers no more children than there are free seats: ten seats less the three on
    // board leave seven.
    EXPECT_EQ(tool->platform(2)->personCount(), 7);
    EXPECT_TRUE(tool->endButton()->visible());
    alight(tool, 1);
    // A stop keeps its net change, with people getting off as a negative number. The one who got
    // off joins the row, making 7 + 1 = 8, while personCount stays at the number that stood there
    // on arrival.
    EXPECT_EQ(tool->ride().counts.at(1), -1);
    EXPECT_EQ(tool->platform(2)->personCount(), 7);
    EXPECT_EQ(tool->platform(2)->getPersonArray().size(), 8u);
    EXPECT_EQ(tool->label(Tool::L2)->shownText(), "-1");

    click(findByName("bussommen2_Symbol_eye"));
    EXPECT_TRUE(tool->sumPanel()->visible());
    EXPECT_FALSE(tool->symbolBackground()->visible());
    drive(tool, "eindHalte");
    // With two stops made, the end stop has index 2 and its people stand on platform 3. That
    // platform has no waiting children of its own, which personCount marks with -1.
    EXPECT_EQ(tool->currentStop(), 2);
    EXPECT_EQ(tool->label(Tool::L3A)->getText(), "?");
    EXPECT_FALSE(tool->label(Tool::L3B)->visible());
    EXPECT_EQ(tool->label(Tool::LINE)->getText(), "3 - 1 = ?");
    EXPECT_FALSE(tool->nextButton()->visible());
    EXPECT_FALSE(tool->endButton()->visible());
    EXPECT_EQ(tool->platform(3)->personCount(), -1);
    // Ten seats allow the answers 0 to 10, which makes eleven buttons. The index of a button is
    // the number it stands for, so at(3) below answers 3.
    ASSERT_EQ(tool->answerButtons().size(), 11u);
    EXPECT_EQ(tool->answerButtons().at(10)->x(), 32 + 10 * 41.8);
    saveScreenshot("bussommen-end-en");

    hush();
    // Three is wrong, since 3 - 1 = 2: the button is used up and the label turns to "!?", but the
    // panel stays open for another try.
    click(tool->answerButtons().at(3));
    EXPECT_FALSE(tool->answerButtons().at(3)->buttonEnabled());
    EXPECT_EQ(tool->label(Tool::L3A)->getText(), "!?");
    click(findByName("bussommen2_Symbol_plusminus"));
    EXPECT_TRUE(tool->label(Tool::LINE)->visible());
    // The right answer closes the panel, fills in the sum and empties the bus onto the platform of
    // the end stop, where everyone cheers.
    click(tool->answerButtons().at(2));
    EXPECT_FALSE(tool->answerPanel()->visible());
    EXPECT_EQ(tool->label(Tool::LINE)->getText(), "3 - 1 = 2");
    EXPECT_TRUE(tool->bus()->busPersons->getPersonArray().empty());
    for (const auto& person : tool->platform(3)->getPersonArray())
        EXPECT_EQ(person->state(), person2::CHEER);
    advance(1.5s);
    saveScreenshot("bussommen-cheering-en");
    // Done: the doors tell nothing more, and again starts a new ride.
    click(tool->bus()->doors()->localToGlobal({474, 200}));
    EXPECT_EQ(tool->label(Tool::LINE)->getText(), "3 - 1 = 2");
    click(button("opnieuw"));
    arrive(tool);
    EXPECT_EQ(tool->currentStop(), 0);
    EXPECT_EQ(tool->ride().counts.at(0), 0);
}

TEST_F(Bussommen, AFreeRideOffersTheStopsInTurnAndTheDoorsTellTheAnswer)
{
    Random::seed(2);
    // Practice is off in a newly placed tool, so the number getting on is up to the player and the
    // buttons do not wait for a target.
    const auto tool = start();
    // A click on the doors before the end stop tells nothing, and does not use them up.
    click(tool->bus()->doors()->localToGlobal({474, 200}));
    EXPECT_EQ(tool->label(Tool::LINE)->getText(), "0");
    board(tool, 1, 2);
    drive(tool, "volgendeHalte");
    board(tool, 2, 1);
    drive(tool, "volgendeHalte");
    // From the third stop the ride may go on or end; at the fourth, below, only the end stop is
    // offered, which is then index 4.
    EXPECT_TRUE(tool->nextButton()->visible());
    EXPECT_TRUE(tool->endButton()->visible());
    saveScreenshot("bussommen-stop2-en");
    drive(tool, "volgendeHalte");
    saveScreenshot("bussommen-stop3-en");
    EXPECT_FALSE(tool->nextButton()->visible());
    EXPECT_TRUE(tool->endButton()->visible());
    drive(tool, "eindHalte");
    EXPECT_EQ(tool->currentStop(), 4);
    EXPECT_EQ(tool->label(Tool::L5)->getText(), "?");
    // Each later part of the chain starts from the sum before it: 2 + 1 = 3, then 3 with nobody
    // added, twice. The uneven spaces around the plus belong to the expected text.
    EXPECT_EQ(tool->label(Tool::LINE)->getText(), "2 + 1 = 3 , 3+ 0 = 3 , 3+ 0 = ?");
    hush();
    click(tool->bus()->doors()->localToGlobal({474, 200}));
    EXPECT_EQ(tool->label(Tool::L5)->getText(), "3");
    EXPECT_FALSE(tool->answerPanel()->visible());
    // Counts the channels that play after hush, so the answer told by the doors must start exactly
    // one sound.
    int applause = 0;
    for (const auto& channel : SoundChannel::active())
        applause += channel->playing() ? 1 : 0;
    EXPECT_EQ(applause, 1);
    click(findByName("bussommen2_Symbol_eye"));
    click(findByName("bussommen2_Symbol_plusminus"));
    saveScreenshot("bussommen-line-en");

    // The twenty-seat bus: twenty each, and two rows of answers.
    click(button("settings"));
    // The ride is over and nobody walks, so this change starts a new ride at once, unlike a change
    // made while a child is on its way.
    click(findByName("radio20"));
    arrive(tool);
    EXPECT_EQ(tool->seats(), 20);
    EXPECT_EQ(tool->platform(4)->personCount(), 20);
    advance(1s);
    saveScreenshot("bussommen-twenty-en");
    board(tool, 1, 1);
    drive(tool, "volgendeHalte");
    drive(tool, "eindHalte");
    const auto& answers = tool->answerButtons();
    // Twenty seats give the answers 0 to 20. The first row holds 0 to 10 and the second starts
    // below 1, not below 0, so 11 stands under 1 and 20 under 10.
    ASSERT_EQ(answers.size(), 21u);
    EXPECT_EQ(answers.at(11)->x(), answers.at(1)->x());
    EXPECT_EQ(answers.at(20)->x(), answers.at(10)->x());
    EXPECT_GT(answers.at(11)->y(), answers.at(1)->y());
    saveScreenshot("bussommen-twenty-end-en");

    // Left unanswered, the doors of that end stop tell nothing on the next ride, not even on its way to the end.
    click(button("opnieuw"));
    arrive(tool);
    board(tool, 1, 2);
    drive(tool, "volgendeHalte");
    // Clicked directly and not through drive, which would wait for the arrival: the doors have to
    // be clicked while the bus is still moving. Both passengers staying on board shows that the
    // click told nothing.
    click(button("eindHalte"));
    advance(1s);
    click(tool->bus()->doors()->localToGlobal({474, 200}));
    EXPECT_EQ(tool->bus()->busPersons->getPersonArray().size(), 2u);
    if (!waitFor([&] { return tool->currentStop() == 2; }))
        FAIL() << "The bus never reaches its end stop";
    click(tool->bus()->doors()->localToGlobal({474, 200}));
    EXPECT_TRUE(tool->bus()->busPersons->getPersonArray().empty());
    EXPECT_EQ(tool->label(Tool::L3A)->getText(), "2");
}

TEST_F(Bussommen, TheLineOfSumsStaysInItsPanelAsChildrenGetOnAndOff)
{
    Random::seed(2);
    const auto tool = start();
    click(findByName("bussommen2_Symbol_eye"));
    click(findByName("bussommen2_Symbol_plusminus"));
    board(tool, 1, 4);
    drive(tool, "volgendeHalte");
    // Two get on and one gets off at the same stop, so the line shows their net change: 4 + 1, and
    // not 4 + 2 - 1.
    board(tool, 2, 2);
    alight(tool, 1);
    const auto line = tool->label(Tool::LINE);
    ASSERT_EQ(line->getText(), "4 + 1");
    // Both edges are measured in the coordinates of the tool; otherwise the text and the button,
    // which may have different parents, could not be compared.
    const double buttons = findByName("bussommen2_Symbol_rect_circle")->getBounds(host->tool()).left();
    EXPECT_LE(line->getBounds(host->tool()).right(), buttons);
    saveScreenshot("bussommen-line-during-a-stop-en");
}

TEST_F(Bussommen, PracticeAsksForEachStopAndOnlyThenLetsTheBusLeave)
{
    Random::seed(3);
    const auto tool = start();
    click(button("settings"));
    // The flyout is 100 taller once practice is ticked, from 80 to 180, with 5 added to each.
    EXPECT_EQ(tool->settingsFlyout()->windowHeight(), 80 + 5);
    click(findByName("oefenen"));
    EXPECT_EQ(tool->settingsFlyout()->windowHeight(), 180 + 5);
    saveScreenshot("bussommen-settings-en");
    arrive(tool);
    ASSERT_TRUE(tool->practice());
    // A reference into the ride of this tool, not a copy. The targets are copied before the tool
    // is reopened, since the old ride may go with it.
    const auto& p = tool->ride().targets;
    EXPECT_TRUE(tool->soundButton()->visible());
    // The number leads the name of the sound, so a target of 3 asks for "3personen_in".
    EXPECT_EQ(tool->promptSound(), QString("%1personen_in").arg(p.at(0)));
    EXPECT_TRUE(tool->promptText().endsWith(" on the bus.")) << tool->promptText().toStdString();
    EXPECT_FALSE(tool->nextButton()->buttonEnabled());
    hush();
    click(button("sound"));
    EXPECT_TRUE(tool->infoFlyout()->visible());
    EXPECT_EQ(sounding(), QStringList{"/en_GB/" + tool->promptSound() + ".ogg"});
    saveScreenshot("bussommen-practice-en");
    click(button("sound"));
    EXPECT_FALSE(tool->infoFlyout()->visible());

    // One child too many keeps the button locked just as too few would: only the exact target lets
    // the bus leave. The seed must therefore give a first target that leaves a seat for the extra
    // child.
    board(tool, 1, p.at(0) + 1);
    EXPECT_FALSE(tool->nextButton()->buttonEnabled());
    alight(tool, 1);
    EXPECT_TRUE(tool->nextButton()->buttonEnabled());
    drive(tool, "volgendeHalte");
    // Two stops: at stop 1 the last change, then the end stop.
    EXPECT_FALSE(tool->nextButton()->visible());
    EXPECT_TRUE(tool->endButton()->visible());
    EXPECT_FALSE(tool->endButton()->buttonEnabled());
    // In practice the line already holds the targets of both stops on arrival, before anyone has
    // moved at the second one.
    EXPECT_EQ(tool->label(Tool::LINE)->getText(), BusRide::chain(p, 2));
    // The sign tells the direction: 2 sends two children on board, -2 lets two get off. It is an
    // own copy, so it still serves after the reopening.
    const int change = p.at(1);
    if (change > 0)
        board(tool, 2, change);
    else
        alight(tool, -change);
    EXPECT_TRUE(tool->endButton()->buttonEnabled());

    // Saved here, it comes back at stop 1 with the prompt of its own targets.
    const auto targets = p;
    host = reopen(host);
    const auto back = open(host);
    EXPECT_EQ(back->currentStop(), 1);
    EXPECT_EQ(back->ride().targets, targets);
    // The sound takes the size of the change without its sign, and the ending gives the direction:
    // -2 becomes "2personen_uit".
    EXPECT_EQ(back->promptSound(), QString("%1personen_%2").arg(std::abs(change)).arg(change > 0 ? "in" : "uit"));
    EXPECT_TRUE(back->endButton()->buttonEnabled());

    drive(back, "eindHalte");
    EXPECT_EQ(back->promptSound(), "hoeveelpersonen");
    click(button("sound"));
    saveScreenshot("bussommen-question-en");
    EXPECT_TRUE(back->answerPanel()->visible());
    // The question leaves every answer in sight and within reach, so the right one is pressed with the box open.
    const QRectF box = back->infoFlyout()->back()->getBounds(back);
    for (const auto& answer : back->answerButtons())
        EXPECT_FALSE(box.intersects(answer->getBounds(back))) << answer->name().toStdString();
    // The box may reach one unit below the bounds of the tool, but not past its other edges.
    EXPECT_TRUE(back->getFixedBounds().adjusted(0, 0, 0, 1).contains(box)) << "on the tool";
    // The sum of the two targets is also the index of its button, since the answers start at 0.
    const int right = targets.at(0) + targets.at(1);
    // Practice answers on the press.
    press(back->answerButtons().at(std::size_t(right))->localToGlobal({16, 16}));
    EXPECT_FALSE(back->answerPanel()->visible());
    EXPECT_EQ(back->label(Tool::L3A)->getText(), QString::number(right));
    release(back->answerButtons().empty() ? QPointF() : QPointF(10, 10));
}

TEST_F(Bussommen, APromptSavedOpenWithoutWordsIsToldAgainOrStaysClosed)
{
    Random::seed(5);
    auto tool = start();
    click(button("settings"));
    click(findByName("oefenen"));
    arrive(tool);
    ASSERT_TRUE(tool->practice());
    const QString asked = tool->promptText();
    // Both states come from real rides, and only the two fields under test are altered below. The
    // practice tool is destroyed before start places the free one.
    const QJsonObject practice = ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState()));
    host->destroy();
    const QJsonObject free = ToolAppBase::XMLtoJsonObject(Xml::parse(start()->saveState()));
    host->destroy();

    // The box open (field 20) and its text (field 29) empty: in practice the prompt of the restored stop shows, in a
    // free ride, which has no prompt, the box stays closed.
    for (const auto& [saved, words] : {std::pair(practice, asked), std::pair(free, QString())}) {
        // The fields are split at the semicolons and counted from 0 here, so field 20 is index 19
        // and field 29 is index 28.
        QStringList status = saved.value("status").toString().split(';');
        status[19] = "true";
        status[28] = "";
        QJsonObject opened = saved;
        opened["status"] = status.join(';');
        host = onceReady(readTool(574, opened));
        tool = open(host);
        // The saved text is empty, so matching words can only have been made again from the
        // targets and the stop of the restored ride.
        EXPECT_EQ(tool->promptText(), words);
        EXPECT_EQ(tool->infoFlyout()->visible(), !words.isEmpty()) << words.toStdString();
        if (!words.isEmpty()) {
            EXPECT_TRUE(findByText(words)) << words.toStdString();
            saveScreenshot("bussommen-prompt-told-again");
        }
        host->destroy();
    }
}

TEST_F(Bussommen, APracticeRideOfFourStopsIsRevealedWithOneApplause)
{
    Random::seed(7);
    const auto tool = start();
    click(button("settings"));
    // Each change restarts the ride once the bus has come in.
    for (const char* setting : {"oefenen", "radio4", "minus"}) {
        click(findByName(setting));
        arrive(tool);
    }
    ASSERT_EQ(tool->stops(), 4);
    // A copy, so the expected sums do not depend on the tool while the ride goes on.
    const auto p = tool->ride().targets;
    for (int stop = 0; stop < 4; ++stop) {
        // Negative targets can come up now that "minus" is chosen. The platform is stop + 1, and
        // people getting off need no platform number, as they are taken from the bus.
        const int change = p.at(std::size_t(stop));
        if (change > 0)
            board(tool, stop + 1, change);
        else
            alight(tool, -change);
        // The fourth stop offers only the end stop, so the last round has to use the other button.
        drive(tool, stop < 3 ? "volgendeHalte" : "eindHalte");
    }
    EXPECT_EQ(tool->currentStop(), 4);
    EXPECT_EQ(tool->promptSound(), "hoeveelpersonen");
    const QString sum = QString::number(BusRide::total(p, 4));
    EXPECT_EQ(tool->label(Tool::LINE)->getText(), BusRide::chain(p, 4) + " = ?");
    hush();
    click(tool->bus()->doors()->localToGlobal({474, 200}));
    EXPECT_EQ(tool->label(Tool::L5)->getText(), sum);
    EXPECT_EQ(tool->label(Tool::LINE)->getText(), BusRide::chain(p, 4) + " = " + sum);
    EXPECT_EQ(sounding().size(), 1) << sounding().join(" ").toStdString();
}

TEST_F(Bussommen, ASavedRideComesBackAsItWasAndBadNumbersStartAFreshOne)
{
    Random::seed(4);
    auto tool = start();
    board(tool, 1, 2);
    drive(tool, "volgendeHalte");
    // One walks to the bus as the lesson is saved: it comes back on board, and counted. Practice, ticked meanwhile,
    // waits for the next ride.
    click(nearest(tool->platform(2))->localToGlobal({32, 60}));
    advance(0.3s);
    click(button("settings"));
    click(findByName("oefenen"));
    host = reopen(host);
    tool = open(host);
    EXPECT_EQ(tool->currentStop(), 1);
    EXPECT_EQ(tool->ride().counts.at(0), 2);
    // The walker counts as boarded: two from the first stop and this one make three on the bus,
    // and the row of 10 - 2 = 8 is left with seven.
    EXPECT_EQ(tool->ride().counts.at(1), 1);
    EXPECT_EQ(tool->bus()->busPersons->getPersonArray().size(), 3u);
    EXPECT_EQ(tool->platform(2)->getPersonArray().size(), 7u);
    EXPECT_EQ(tool->label(Tool::L2)->shownText(), "+1");
    EXPECT_FALSE(tool->practice());
    EXPECT_TRUE(tool->endButton()->visible());
    drive(tool, "eindHalte");
    click(tool->bus()->doors()->localToGlobal({474, 200}));
    EXPECT_EQ(tool->label(Tool::L3A)->getText(), "3");
    host = reopen(host);
    tool = open(host);
    EXPECT_EQ(tool->label(Tool::L3A)->getText(), "3");
    EXPECT_FALSE(tool->answerPanel()->visible());
    for (const auto& person : tool->platform(3)->getPersonArray())
        EXPECT_EQ(person->state(), person2::CHEER);
    // Found once, the answer is not applauded again.
    hush();
    click(tool->bus()->doors()->localToGlobal({474, 200}));
    EXPECT_TRUE(sounding().isEmpty());
    host->destroy();

    // A huge stop count, a missing look and people beyond the seats: bounded, and it opens at once.
    QJsonArray crowd;
    // Each person carries an index, a type and positions far outside any row, and there are four
    // times as many of them as the bus has seats.
    for (int person = 0; person < 40; ++person)
        crowd.append(QJsonObject{{"type", 7}, {"state", 55}, {"index", 999}, {"x", "nan"}, {"y", 1e300}});
    // The same crowd serves for all five platforms and the bus, with the largest 32-bit number as
    // its count. A tool that trusted this number in a loop would not open in time.
    QJsonObject row{{"persons", crowd}, {"personCount", 2147483647}};
    const QJsonObject saved{
        {"settings", "true;false;false;true;false;true;false;false;2147483647;false;"},
        {"initValue", "2147483647;0;0;0;0;0;0;0;0;7;"},
        {"status", "10;10;10;10;0;true;false;false;true;true;false;"},
        {"personArray",
         QJsonObject{
             {"peron1", row}, {"peron2", row}, {"peron3", row}, {"peron4", row}, {"peron5", row}, {"bus", row}}}};
    host = onceReady(readTool(574, saved));
    tool = open(host);
    // The stop comes out as 4, the end of a ride of four stops. Of the forty people stored for the
    // bus ten are left, and those stored for the end platform are not shown.
    EXPECT_EQ(tool->currentStop(), 4);
    EXPECT_EQ(tool->ride().counts.at(0), 10);
    EXPECT_EQ(tool->ride().characterType, 3);
    EXPECT_EQ(tool->bus()->busPersons->getPersonArray().size(), 10u);
    EXPECT_TRUE(tool->platform(5)->getPersonArray().empty());
    host->destroy();

    // A state without its parts starts a new ride.
    host = onceReady(readTool(574, QJsonObject{{"settings", "true;"}}));
    tool = open(host);
    arrive(tool);
    EXPECT_EQ(tool->currentStop(), 0);
    EXPECT_EQ(tool->platform(1)->personCount(), 10);
}

TEST_F(Bussommen, ASaveDuringTheLoadingKeepsTheStateThatWasRead)
{
    const QJsonObject saved{{"settings", "false;true;false;true;false;true;false;false;1;false;"}, {"extra", 5}};
    host = onceReady(readTool(574, saved));
    const auto tool = host->tool().as<Tool>();
    // Saving is compared only while the tool is still loading; if it is built already, this part
    // is passed over. Until then the state has to be written back unchanged, or a lesson saved
    // early would lose its ride.
    if (!tool->built()) {
        const QJsonObject written = ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState()));
        EXPECT_EQ(written, saved);
    }
    open(host);
    arrive(tool);
    // An unfinished state starts afresh, and the keys it held stay in what is saved.
    EXPECT_EQ(ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())).value("extra"), 5);
}

TEST_F(Bussommen, InGermanTheRideReadsInGerman)
{
    // The locale is set before the tool is placed, so that its texts are made in German from the
    // start.
    UserConfig::locale = "de_DE";
    Random::seed(5);
    const auto tool = start();
    EXPECT_EQ(tool->nextButton()->text(), "Nächster Halt");
    board(tool, 1, 4);
    click(findByName("bussommen2_Symbol_eye"));
    advance(1s);
    saveScreenshot("bussommen-arrived-de");
    click(button("settings"));
    // Four are on board but nobody walks, so practice begins a new ride at once and the targets
    // read below are those of that ride.
    click(findByName("oefenen"));
    arrive(tool);
    // The beginning stops short of the verb's ending, so it fits "steigt" for one person and
    // "steigen" for several.
    EXPECT_TRUE(tool->promptText().startsWith("Es steig")) << tool->promptText().toStdString();
    EXPECT_TRUE(tool->promptText().endsWith(" in den Bus ein.")) << tool->promptText().toStdString();
    click(button("sound"));
    saveScreenshot("bussommen-practice-de");
    click(button("sound"));
    board(tool, 1, tool->ride().targets.at(0));
    drive(tool, "volgendeHalte");
    advance(1s);
    saveScreenshot("bussommen-stop1-de");
}

// Runs the same steps on other kinds of board. Its SetUp takes the place of the inherited one, so
// that the board starts as the variant of the parameter.
class BussommenElsewhere : public Bussommen, public testing::WithParamInterface<Variant> {
protected:
    void SetUp() override { startBoard({.variant = GetParam()}); }
};

TEST_P(BussommenElsewhere, ARideIsPlayedThrough)
{
    Random::seed(6);
    const auto tool = start();
    board(tool, 1, 2);
    drive(tool, "volgendeHalte");
    drive(tool, "eindHalte");
    // Two got on at the first stop and nobody moved at the second, so the button with index 2 is
    // right.
    click(tool->answerButtons().at(2));
    EXPECT_FALSE(tool->answerPanel()->visible());
    EXPECT_EQ(tool->label(Tool::L3A)->getText(), "2");
    advance(1.5s);
    // Each variant has a name of its own, so that one run does not overwrite the picture of the
    // other.
    saveScreenshot(GetParam() == Variant::Tablet ? "bussommen-tablet-en" : "bussommen-web-en");
}

INSTANTIATE_TEST_SUITE_P(TabletAndWeb, BussommenElsewhere, testing::Values(Variant::Tablet, Variant::Web));

} // namespace
} // namespace vistrel
